#pragma once

#include <QDialog>

/// The root of the module's windows: rescales its controls' bounds, fixed sizes and fonts.
class TZoomForm : public QDialog
{
public:
    /// Rescales from the percent now shown to this one. 0 or less is ignored.
    void SetResolutionRate(double percent);

    /// Gives every control this font size and rescales in proportion. 0 or less is ignored.
    void SetZoomFontSize(int size);
    void SetAutoResolution(bool on);

    /// The ratio that the last zoom applied, and the percent now shown.
    double ResolutionRate() const;
    double OldResolutionRate() const;

protected:
    explicit TZoomForm(QWidget* owner);
};
