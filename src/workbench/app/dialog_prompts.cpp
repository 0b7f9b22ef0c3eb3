#include "workbench/app/dialog_prompts.h"

#include "platform/host/frame.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>

namespace workbench {
namespace {

/// A screen in a window of its own may be closed and deleted meanwhile, and take its dialogs with it; so these are
/// made with new and watched.
QWidget* Owner()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

/// Deletes the dialog at the end of the scope, unless its owner already has.
template <class Dialog>
auto Deleting(const QPointer<Dialog>& dialog)
{
    return qScopeGuard([dialog] { delete dialog.data(); });
}

/// A question may come in the middle of work that shows the wait cursor.
class ArrowCursor
{
public:
    ArrowCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(ArrowCursor)
};

struct BoxStyle
{
    QMessageBox::Icon icon;
    const char* caption;
    QMessageBox::StandardButton accept = QMessageBox::Ok;
    QMessageBox::StandardButton reject = QMessageBox::NoButton;
};

BoxStyle StyleOf(Prompt::Kind kind)
{
    switch (kind) {
    case Prompt::Kind::Warning:
        return {QMessageBox::Warning, "警告"};
    case Prompt::Kind::Stop:
        return {QMessageBox::Critical, "错误"};
    case Prompt::Kind::YesNo:
        return {QMessageBox::Question, "确认", QMessageBox::Yes, QMessageBox::No};
    case Prompt::Kind::OkCancel:
        return {QMessageBox::Question, "确认", QMessageBox::Ok, QMessageBox::Cancel};
    case Prompt::Kind::Information:
        break;
    }
    return {QMessageBox::Information, "提示"};
}

/// "xlsx" of "工作簿 (*.xlsx)"
QString SuffixOf(const QString& filter)
{
    return QRegularExpression(R"(\*\.(\w+))").match(filter).captured(1);
}

} // namespace

bool DialogPrompts::Show(const Prompt& prompt)
{
    const BoxStyle style = StyleOf(prompt.kind);
    // The module ends its lines in all three ways.
    const QString text = QString(prompt.text).replace("\r\n", "\n").replace(u'\r', u'\n');
    const QPointer box = new QMessageBox(style.icon, prompt.caption.isEmpty() ? style.caption : prompt.caption, text,
                                         style.accept | style.reject, Owner());
    const auto end = Deleting(box);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setDefaultButton(prompt.defaultButton == 2 && style.reject ? style.reject : style.accept);

    const ArrowCursor arrow;
    return ExecAbove(*box) == int(style.accept);
}

std::optional<QString> DialogPrompts::AskText(const QString& caption, const QString& label, const QString& text)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(Owner(), caption, label, QLineEdit::Normal, text, &accepted);
    return accepted ? std::optional(answer) : std::nullopt;
}

std::optional<QString> DialogPrompts::AskSaveFile(const QString& proposal, const QString& filter)
{
    const QPointer dialog = new QFileDialog(Owner(), {}, proposal, filter);
    const auto end = Deleting(dialog);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the extension itself, so it asks about overwriting the file that will really be written.
    dialog->setDefaultSuffix(SuffixOf(dialog->selectedNameFilter()));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog = dialog.data()](const QString& chosen) { dialog->setDefaultSuffix(SuffixOf(chosen)); });

    const ArrowCursor arrow;
    if (ExecAbove(*dialog) != QDialog::Accepted || !dialog)
        return std::nullopt;
    return dialog->selectedFiles().value(0);
}

std::optional<QColor> DialogPrompts::AskColor(const QColor& initial)
{
    const QColor color = QColorDialog::getColor(initial, Owner());
    return color.isValid() ? std::optional(color) : std::nullopt;
}

std::optional<QFont> DialogPrompts::AskFont(const QFont& initial)
{
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, initial, Owner());
    return accepted ? std::optional(font) : std::nullopt;
}

} // namespace workbench
