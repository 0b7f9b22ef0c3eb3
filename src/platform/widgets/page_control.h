#pragma once

#include <QTabWidget>

class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    TPageControl();

    /// A named page around the layout; without one, an empty page to dock a screen in.
    QWidget* AddPage(const QString& name, const QString& caption, QLayout* layout = nullptr);

    void SetPageVisible(QWidget* page, bool visible);

    /// Whether its tab is offered, not whether it is in front.
    bool IsPageVisible(QWidget* page) const;

signals:
    /// The user chose another page. Changing it from code does not send this.
    void PageChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
