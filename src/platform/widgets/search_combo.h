#pragma once

#include "platform/widgets/control.h"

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
};
