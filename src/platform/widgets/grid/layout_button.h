#pragma once

#include "platform/widgets/grid/arrangement.h"

#include <QPointer>
#include <QToolButton>

class TDBGridEh;

/// Lets the operator show, hide and order the columns of a screen's grids, and keeps his layouts (with widths, sort and
/// the columns to print) in the operator configuration. A saved layout can reveal a column that is hidden at design,
/// unless that is not selectable.
class TLayoutBtn : public QToolButton
{
    Q_OBJECT

public:
    explicit TLayoutBtn(const QString& caption = "布局设置(&L)");

    /// The first grid is the active one, and afterwards whichever got the focus last. Its layout is kept under the two
    /// keys; the second defaults to the grid's name.
    void AddGrid(TDBGridEh* grid, const QString& key1, const QString& key2 = {});
    void ClearGrids();

    TDBGridEh* ActiveGrid() const;
    void SetActiveGrid(TDBGridEh* grid);

    /// Fields that are never offered, in any of the grids.
    void SetHiddenFields(const QStringList& fields);

    /// Applies the operator's saved layout to each grid.
    void LoadDefaultLayouts();

    /// That of the push buttons beside it.
    QSize sizeHint() const override;

private:
    struct Entry
    {
        QPointer<TDBGridEh> grid;
        QString section;
        QString key;
        datagrid::Arrangement designed;
    };

    Entry* EntryOf(const TDBGridEh* grid);
    void AdoptNewColumns(TDBGridEh* grid);
    void HideFields(TDBGridEh* grid) const;
    void EditActiveLayout();
    static void LoadLayout(const Entry& entry);

    QList<Entry> entries;
    QPointer<TDBGridEh> active;
    QStringList hiddenFields;
};
