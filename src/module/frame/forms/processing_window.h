#pragma once

#include "module/frame/forms/vx_form.h"

/// The borderless "please wait" window. It fades out when it is closed.
class TfrmShowProcessing : public TVXForm
{
public:
    TfrmShowProcessing();

    virtual void ShowText(const QString& text);
};
