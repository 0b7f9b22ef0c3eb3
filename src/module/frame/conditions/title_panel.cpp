/*
 * Arranges two labels of the caller in a framed band, changing their font and indent on the way.
 */
#include "module/frame/conditions/title_panel.h"

#include "platform/widgets/layout.h"

#include <QFrame>
#include <QLabel>

QWidget* TitlePanel(QLabel* title, QLabel* detail)
{
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    detail->setIndent(16);

    auto* panel = Make<QFrame>("pnlBaseInfo");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    // The fixed vertical policy keeps the band at its natural height when the dialog grows.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    panel->setLayout(Column({title, detail}));
    panel->layout()->setContentsMargins(10, 8, 10, 8);
    return panel;
}
