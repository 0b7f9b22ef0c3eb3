#pragma once

#include "module/reportgrid/print/device_metrics.h"
#include "module/reportgrid/print/page_text_editors.h"
#include "platform/widgets/page_control.h"

#include <QDialog>
#include <QRadioButton>

namespace reportgrid {

/// Edits a copy of a grid's page settings.
class TfrmZTPageSetup : public QDialog
{
public:
    /// `printerSetup` runs the system's dialog and gives whether it was confirmed.
    TfrmZTPageSetup(const TZTGridPageInfo& settings, std::function<bool()> printerSetup, QWidget* owner);

    /// After it was accepted.
    const TZTGridPageInfo& Settings() const { return settings; }

    int Tab() const { return tabs->currentIndex(); }
    void SetTab(int index) { tabs->setCurrentIndex(index); }

private:
    QLayout* PageTab();
    QLayout* MarginsTab();
    QLayout* StripsTab();
    QLayout* TitlesTab();
    QLayout* GridTab();

    // Controls that show a setting, and write it back on OK.
    QCheckBox* Flag(const QString& name, const QString& caption, bool& setting);
    TVxSpinEdit* Number(const QString& name, int& setting, Span range, int shownOffset = 0);
    MillimetreEdit* Length(const QString& name, int& setting, Axis axis, int mostMillimetres);
    QLineEdit* Conjunction(const QString& name, QString& setting);
    void Either(QRadioButton* whenOn, QRadioButton* whenOff, bool& setting);

    void OrientationChanged();
    void btnPrinterClick();
    void btnOkClick();

    TZTGridPageInfo settings;
    TCommonPageInfo& page = settings.common;
    Paper paper = PaperOf(page);
    std::function<bool()> printerSetup;
    std::vector<std::function<void()>> writeBacks;

    TPageControl* tabs;
    QRadioButton* RBtnVPrint;
    QRadioButton* RBtnHPrint;
    TVxSpinEdit* SEditFromPage = nullptr;
    TVxSpinEdit* SEditToPage = nullptr;
};

} // namespace reportgrid
