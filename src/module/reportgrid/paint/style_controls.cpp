/*
 * Builds drop-down lists and applies a grid font and colour to a control.
 */
#include "module/reportgrid/paint/style_controls.h"

#include "module/reportgrid/paint/drawing.h"
#include "platform/widgets/layout.h"

#include <QComboBox>

namespace reportgrid {

QComboBox* Choice(const QString& name, const QStringList& items)
{
    auto* choice = Make<QComboBox>(name);
    choice->addItems(items);
    return choice;
}

QComboBox* PenStyleChoice(const QString& name)
{
    // An item's index is its pen style, so the order must match the styles table in DrawLine.
    return Choice(name, {"实线", "长虚线", "短虚线", "长短相间虚线", "两短一长相间虚线", "空白线", "框架线"});
}

void ShowIn(QWidget* control, const TextFont& font)
{
    QPalette colors = control->palette();
    // Input fields draw with Text and labels with WindowText, so both are set.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        colors.setColor(role, ToQColor(font.color));
    control->setPalette(colors);
    control->setFont(ToQFont(font));
}

} // namespace reportgrid
