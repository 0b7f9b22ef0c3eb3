#pragma once

#include "platform/widgets/control.h"

#include <QComboBox>

/// A choice of one among items "code|text". An item without "|" is its own code.
class TVxComboBox : public QComboBox, public Validating
{
    Q_OBJECT

public:
    explicit TVxComboBox(const QStringList& items = {});

    /// Leaves nothing selected.
    void SetItems(const QStringList& items);
    QStringList Items() const;

    /// The selected item whole, and its code; empty when none is selected.
    QString ItemText() const;
    QString AsString() const;

    /// Selects nothing when no item has that code.
    void SetAsString(const QString& code);
};

/// A choice of several among items "code|text".
class Tvxcheckcombo : public QComboBox, public Validating
{
    Q_OBJECT

public:
    explicit Tvxcheckcombo(const QStringList& items = {});

    /// Leaves nothing checked.
    void SetItems(const QStringList& items);
    QStringList Items() const;
    QStringList CheckedItems() const;

    /// The checked codes in item order, joined by ",".
    QString GetValue() const;
    void SetValue(const QString& codes);

signals:
    /// The check marks changed, by the user or by code.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsChecked(int index) const;
    void Toggle(int index);
    void Announce();

    bool settingMarks = false;
};
