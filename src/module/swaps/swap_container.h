#pragma once

#include "module/frame/forms/vx_form.h"

class TPageControl;

namespace swaps {

class ConfirmationScreen;

/// The swap desk: one page, with the screen of its mode, which gets the host's notices and shortcuts. With any other
/// mode the page stays empty.
class TSwapDealExForm : public TVXForm
{
public:
    enum class Mode { RateSwap = 0, ProfitSwap = 1 };

    TSwapDealExForm(QWidget* owner, Mode mode);

protected:
    void FormCreate() override;
    bool FormKeyDown(const QKeyEvent& key) override;
    void HandleMessage(WindowMessage& message) override;

private:
    void pgMainChange();

    /// Made and docked when it is first needed; null for an unknown mode.
    ConfirmationScreen* Screen();

    const Mode mode;
    TPageControl* pgMain;
    QWidget* tsSwapDeal;
    ConfirmationScreen* screen = nullptr;
};

} // namespace swaps
