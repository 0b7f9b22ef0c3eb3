#pragma once

#include "module/frame/forms/vx_form.h"

class QLabel;
class QProgressBar;

/// The borderless "please wait" window. It fades out when it is closed.
class TfrmShowProcessing : public TVXForm
{
public:
    TfrmShowProcessing();

    virtual void ShowText(const QString& text);

    void setVisible(bool visible) override;

protected:
    void FormCreate() override;
    void FormClose() override;

private:
    void Animate(bool on);
    void FadeOut();

    QWidget* pnlText;
    QLabel* stxTip;
    QProgressBar* gauge;
};
