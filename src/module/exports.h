#pragma once

// All that a host sees of the module. Every function is called on the host's user-interface thread, after the host
// has installed itself (platform/host/host.h), and none lets an exception out.

#include <QString>

class QWidget;

enum class LibraryReason : int { Detach = 0, Attach = 1 };

extern "C" {

/// Called with Attach once the library is loaded, and with Detach, all its windows closed, before it is unloaded.
void LibraryProc(LibraryReason reason);

// Screens. Each returns its window, a child of `owner`, or null after telling the user why not.
// The parameter text is not read.
QWidget* DoCDBTrade(QWidget* owner, const QString& parameter);
QWidget* DoViewCDBRealDeal(QWidget* owner, const QString& parameter);
QWidget* DoViewSwaptionRealDeal(QWidget* owner, const QString& parameter);
QWidget* SwaptionDeal(QWidget* owner, const QString& parameter);
QWidget* ProfitSwapDeal(QWidget* owner, const QString& parameter);

// Refresh flags: whether the bond forward dealer has refreshed since the last message of that type arrived.
bool MsgIsDeal_5_50054();
bool MsgIsDeal_9_50054();
bool MsgIsDeal_10_50054();
bool MsgIsDeal_11_50054();
bool MsgIsDeal_318_50054();
bool MsgIsDeal_319_50054();
}
