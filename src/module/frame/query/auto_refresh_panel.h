#pragma once

#include "module/frame/query/page_settings.h"

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;
class TVxCheckBox;
class TVxSpinEdit;

/// The switch and the interval of a query screen's automatic refresh.
class AutoRefreshPanel : public QWidget
{
public:
    AutoRefreshPanel();

    TVxCheckBox* const chkAutoRefresh;
    TVxSpinEdit* const edtAutoRefresh;
    QLabel* const Label1; ///< 秒

    /// Either control changed, by the user or by code.
    std::function<void()> OnChange;

    /// The user wants the setting kept.
    std::function<void()> OnSave;

    AutoRefreshSetting Setting() const;

    /// Shows it and calls OnChange once. Where the installation allows no automatic refresh, the panel hides itself and
    /// stays off.
    void ShowSetting(const AutoRefreshSetting& setting);

private:
    void edtAutoRefreshExit();

    QToolButton* btnQuery5;
    bool leftBlank = false; ///< the spin edit puts its last value back before it says that it was left
};
