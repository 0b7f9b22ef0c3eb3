#pragma once

#include <QDialog>

#include <functional>

/// Plays the user in each modal dialog that opens, in the order in which the scripts were added. A dialog without a
/// script fails the test; one that its script leaves open is cancelled.
class DialogScripts : public QObject
{
public:
    using Script = std::function<void(QDialog&)>;

    DialogScripts();
    ~DialogScripts() override;

    /// Plays the dialogs for which no script was added.
    Script otherwise;

    void Add(Script script) { scripts << std::move(script); }

    /// From now on a dialog without a script is merely cancelled.
    void AllowAny() { anyAllowed = true; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Play(QDialog& dialog);

    QList<Script> scripts;
    bool anyAllowed = false;
};
