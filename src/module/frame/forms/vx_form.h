#pragma once

#include "module/frame/forms/caption_terms.h"
#include "module/frame/forms/zoom_form.h"
#include "platform/host/frame.h"
#include "platform/host/guard.h"

#include <memory>
#include <optional>

class HoverHints;
class WindowMessage;
class QKeyEvent;

/// The base of the module's screens and of most of its dialogs. It fits into the host: zoom, skin, the installation's
/// terms in every caption, focus and ownership.
///
/// A form is made in two phases, by CreateForm or OpenScreen: its constructor builds the controls and connects them,
/// then it is zoomed and FormCreate runs. What belongs to its end goes into its destructor, through Quietly. No control
/// calls a handler of the form once the form's destructor has run. All the virtual handlers run inside the guard,
/// except FormCreate, whose errors reach whoever creates the form.
class TVXForm : public TZoomForm
{
public:
    enum class Style {
        Dialog,   ///< Esc cancels it
        Normal,   ///< a screen in a window of its own
        MdiChild, ///< a screen in the host's frame
    };

    ~TVXForm() override;

    /// The second phase: zoom, skin, FormCreate and the tab order.
    void FinishCreation();

    /// Shows it and waits; true when it was closed with accept(). False also when it was deleted while it was open,
    /// with the window that it belongs to: then nothing of it may be touched.
    bool ShowModal();

    /// Whether it is shown and enabled, and, where the host runs its frame, part of the window in front.
    bool CanFocus() const;
    bool IsShowing() const;

    /// Whether the user is working in the host and this form can take the focus.
    bool IsInFront() const;

    /// The text with the installation's words in place of "@JJ@", "@JG@" and "@ZH@".
    QString ReplaceTerms(const QString& text) const;

    /// Shows a screen in the host's frame or in its own window. From then on it deletes itself when it is closed.
    void ShowAsScreen();

    int exec() override;
    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    /// `name` is the form's objectName, which keys its settings. Neither Esc nor Enter closes a screen, be it docked or
    /// not. A screen that is to be docked into a container's page may have any style but Dialog.
    TVXForm(QWidget* owner, const QString& name, const QString& caption, Style style = Style::Dialog);

    virtual void FormCreate() {}

    /// At every show, after the terms were replaced; for a modal form, before it appears.
    virtual void FormShow() {}
    virtual void FormClose() {}

    /// Sees every key before the focused control does; true swallows it.
    virtual bool FormKeyDown(const QKeyEvent& key);

    /// A sent or posted window message. An override passes on those that it does not know.
    virtual void HandleMessage(WindowMessage& message);

    virtual bool IsTopForm();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    /// The controls whose tool tip is shown when the cursor rests on them, inside the Pryn trading process.
    QStringList HintNames;

private:
    class KeyPreview;
    class FrameWatch;

    /// Runs what precedes a show; false when FormShow closed the form.
    bool BeginShow();
    void BeginClose();
    int ExecOnTop();

    /// Closed while the module's code runs: deleted once that has returned (see DeleteAfterGuardedCalls).
    void HoldDeletion();

    Style formStyle;
    std::unique_ptr<KeyPreview> keyPreview;
    std::unique_ptr<HoverHints> hoverHints;
    mutable std::optional<CaptionTerms> terms;
    bool shown = false;
    bool closed = false;
};

/// A dialog that belongs to the host's main window, or to the top dialog from which it was opened.
class TVXTopForm : public TVXForm
{
protected:
    using TVXForm::TVXForm;
    bool IsTopForm() override { return true; }
};

/// `CreateForm<TfrmErrorDlg>(arguments...)->ShowModal()`. A form shown modally may be deleted while it is open, with
/// the window that it stays above; the pointer then holds nothing.
template <class Window, class... Arguments>
WatchedPtr<Window> CreateForm(Arguments&&... arguments)
{
    auto form = NewDialog<Window>(std::forward<Arguments>(arguments)...);
    form->FinishCreation();
    return form;
}

/// For the screen exports: creates the screen, shows it and hands it over to the host. What it raises is logged and
/// shown, and gives null, as does a screen closed while it opened, under a box: that one is on its way out.
template <class Window, class... Arguments>
QWidget* OpenScreen(Arguments&&... arguments)
{
    QWidget* screen = nullptr;
    Guarded([&] {
        auto form = CreateForm<Window>(std::forward<Arguments>(arguments)...);
        form->ShowAsScreen();
        if (IsDeletionHeld(form.get()))
            form.release();
        else
            screen = form.release();
    });
    return screen;
}
