// The skin library: a light look with a blue accent.
//
// The screens colour their edits, labels, check boxes and grid rows through palettes, and those colours mean
// something. A style sheet overrides a palette, so this one keeps to buttons, tabs, headers and frames.

#include <QCoreApplication>
#include <QWidget>

namespace {

constexpr auto controlRules = R"(
QPushButton { background: #ffffff; border: 1px solid #b9c3d0; border-radius: 3px; padding: 4px 10px; }
QPushButton:hover { background: #eaf2fc; border-color: #6f9fdc; }
QPushButton:focus, QPushButton:default { border-color: #2f6fc1; }
QPushButton:pressed, QPushButton:checked { background: #d3e3f8; }
QPushButton:disabled { background: #f0f2f5; border-color: #d8dde4; color: #9aa3af; }

QTabWidget::pane { border: 1px solid #ccd4de; top: -1px; }
QTabBar::tab { background: #e8ecf2; border: 1px solid #ccd4de; margin-right: -1px; padding: 4px 14px; }
QTabBar::tab:last, QTabBar::tab:only-one { margin-right: 0; }
QTabBar::tab:hover { background: #eaf2fc; }
QTabBar::tab:selected { background: #ffffff; color: #1f5aa6; }

QHeaderView::section { background: #e9eef5; border: 0; border-right: 1px solid #ccd4de;
                       border-bottom: 1px solid #ccd4de; padding: 3px 4px; }
QSplitter::handle:hover { background: #c5d8f2; }
)";

} // namespace

/// For a screen inside the host's frame, which takes the frame's background.
extern "C" void SkinCtrl(QWidget* form)
{
    // Otherwise the controls under a style sheet no longer take their font and palette from their parent.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    if (!form->styleSheet().contains(controlRules))
        form->setStyleSheet(controlRules + form->styleSheet());
}

/// For a window of its own.
extern "C" void SkinFormAndCtrl(QWidget* form)
{
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(0xf4, 0xf6, 0xf9));
    form->setPalette(palette);
    SkinCtrl(form);
}
