#pragma once

#include "platform/widgets/control.h"

#include <optional>

class QAction;
class QKeyEvent;
class QLineEdit;
class SearchList;

/// What every selector is: a box that offers entries, narrows them by key, code or name as the user types, and holds
/// one of them or several. Typed text that names no entry fails validation. The entries are loaded when first needed.
class TVxSearchCombox : public QWidget, public Validating
{
    Q_OBJECT

public:
    struct Entry
    {
        QString key;  ///< what GetID gives
        QString name; ///< shown behind the code
        QString code; ///< what the user knows it by; empty when that is the key

        /// As the box and its list show it.
        QString Label() const;
    };

    void SetMultiSelect(bool several);
    void SetAllowEmpty(bool allowed);

    /// Shows its selection but takes no input.
    void SetReadOnly(bool readOnly);

    /// Loads the entries again, after a limit was changed; the selection keeps those that are still offered.
    void Refresh();
    QList<Entry> Entries() const;

    /// The selected keys, joined by ","; empty for none.
    QString GetID() const;

    /// Keys that are not offered are left out.
    void SetID(const QString& keys);
    QList<Entry> Selected() const;

    /// The name of the first selected entry.
    QString SelectedName() const;

signals:
    /// The selection changed, by the user or by code.
    void Changed();

protected:
    TVxSearchCombox();
    virtual QList<Entry> LoadEntries() const = 0;

    bool CheckOwnLimits() override;
    bool TakesInput() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QList<Entry>& Offered() const;
    void Select(const QList<Entry>& chosen);
    QString SelectionText() const;
    QStringList TypedParts() const;

    /// Makes the typed text the selection; gives the part of it that names no entry, and then changes nothing.
    std::optional<QString> TakeTypedText();

    void OpenList(const QString& search);
    void ToggleList();
    void Pick(const Entry& entry);
    bool HandleKey(const QKeyEvent& key);
    bool HandleListKey(const QKeyEvent& key);

    QLineEdit* edit;
    QAction* arrow;
    SearchList* list = nullptr; ///< made when it is first opened
    mutable std::optional<QList<Entry>> entries;
    QList<Entry> selection;
    bool multiSelect = false;
    bool allowEmpty = true;
};
