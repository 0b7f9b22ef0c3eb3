#pragma once

#include <QDialog>

#include <optional>

/// The root of the module's windows: rescales its controls' bounds, fixed sizes and fonts.
class TZoomForm : public QDialog
{
public:
    /// Rescales from the percent now shown to this one. 0 or less is ignored.
    void SetResolutionRate(double percent);

    /// Gives every control this font size and rescales in proportion. 0 or less is ignored.
    void SetZoomFontSize(int size);
    int ZoomFontSize() const { return zoomFontSize; }

    /// Only remembered: every zoom switches it off and goes by the rate.
    void SetAutoResolution(bool on) { autoResolution = on; }
    bool AutoResolution() const { return autoResolution; }

    /// The ratio that the last zoom applied, and the percent now shown.
    double ResolutionRate() const { return resolutionRate; }
    double OldResolutionRate() const { return oldResolutionRate; }

    /// The size of the monitor at the first zoom; 0 until then.
    int ParentWindowWidth() const { return parentWindowSize.width(); }
    int ParentWindowHeight() const { return parentWindowSize.height(); }

protected:
    explicit TZoomForm(QWidget* owner);

private:
    void Zoom(std::optional<int> fontSize);

    double resolutionRate = 0;
    double oldResolutionRate = 100;
    int zoomFontSize = 9;
    bool autoResolution = true;
    QSize parentWindowSize{0, 0};
};
