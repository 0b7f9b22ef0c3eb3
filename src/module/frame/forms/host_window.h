#pragma once

// What a form asks of the host's window libraries.

#include "platform/host/frame.h"

using ActiveFormQuery = WindowHandle();

/// The host's GetActiveFormHandle. Raises when its library or the export is missing.
ActiveFormQuery* GetFormHandleProc();

/// The form that is in front inside the host; 0 when that cannot be had.
WindowHandle HostActiveFormHandle();

/// False when the host's frame has another window in front of the form, or has it minimised.
bool IsInActiveFrame(const QWidget* form);

/// Skins the controls, and the window too when it is the form's own. Nothing happens without the skin library.
void ApplySkin(QWidget* form, bool ownWindow);
