/*
 * Turns each request into a Qt dialog over the window in use, runs it through ExecAbove and
 * translates how it ended. Show() gives a bool, and the others an optional that is empty unless
 * the dialog was accepted, so an accepted empty text differs from a cancelled one.
 */
#include "workbench/app/dialog_prompts.h"

#include "platform/host/frame.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace workbench {
namespace {

// A modal dialog comes first, so that a question asked from within it stands over it. Null when
// the application has no active window.
QWidget* Owner()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

/// A question may come in the middle of work that shows the wait cursor.
class ArrowCursor
{
public:
    // Override cursors form a stack: each one set needs exactly one restore, which the destructor
    // gives on every way out.
    ArrowCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(ArrowCursor)
};

// The defaults make a box with Ok alone. NoButton is 0, so it adds nothing to the buttons and
// tests as false.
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
    // The first pattern counts: "(*.xls *.xlsx)" gives "xls". "*.*" does not match and gives an
    // empty suffix.
    return QRegularExpression(R"(\*\.(\w+))").match(filter).captured(1);
}

} // namespace

bool DialogPrompts::Show(const Prompt& prompt)
{
    const BoxStyle style = StyleOf(prompt.kind);
    // The module ends its lines in all three ways.
    const QString text = QString(prompt.text).replace("\r\n", "\n").replace(u'\r', u'\n');
    const auto box = NewDialog<QMessageBox>(style.icon, prompt.caption.isEmpty() ? style.caption : prompt.caption, text,
                                            style.accept | style.reject, Owner());
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The second button can be the default only where there is one; a warning that asks for it
    // gets Ok.
    box->setDefaultButton(prompt.defaultButton == 2 && style.reject ? style.reject : style.accept);

    const ArrowCursor arrow;
    // Escape counts as No or Cancel where the box has one, which gives false. In a box with Ok
    // alone it counts as Ok.
    return ExecAbove(*box) == int(style.accept);
}

std::optional<QString> DialogPrompts::AskText(const QString& caption, const QString& label, const QString& text)
{
    const auto dialog = NewDialog<QInputDialog>(Owner());
    dialog->setWindowTitle(caption);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setLabelText(label);
    dialog->setTextValue(text);
    if (ExecAbove(*dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

std::optional<QString> DialogPrompts::AskSaveFile(const QString& proposal, const QString& filter)
{
    const auto dialog = NewDialog<QFileDialog>(Owner(), QString(), proposal, filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the extension itself, so it asks about overwriting the file that will really be written.
    dialog->setDefaultSuffix(SuffixOf(dialog->selectedNameFilter()));
    // Keeps the suffix in step with the filter: after a change from *.xlsx to *.csv, a name typed
    // without an extension ends in csv. The dialog is also the context of the connection, so the
    // captured pointer cannot outlive it.
    QObject::connect(dialog.get(), &QFileDialog::filterSelected, dialog.get(),
                     [dialog = dialog.get()](const QString& chosen) { dialog->setDefaultSuffix(SuffixOf(chosen)); });

    const ArrowCursor arrow;
    if (ExecAbove(*dialog) != QDialog::Accepted)
        return std::nullopt;
    // value(0) gives an empty string if the list should be empty, where an index would fail.
    return dialog->selectedFiles().value(0);
}

std::optional<QColor> DialogPrompts::AskColor(const QColor& initial)
{
    const auto dialog = NewDialog<QColorDialog>(initial, Owner());
    if (ExecAbove(*dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog->selectedColor();
}

std::optional<QFont> DialogPrompts::AskFont(const QFont& initial)
{
    const auto dialog = NewDialog<QFontDialog>(initial, Owner());
    if (ExecAbove(*dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog->selectedFont();
}

} // namespace workbench
