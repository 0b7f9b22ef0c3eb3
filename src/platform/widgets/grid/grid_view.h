#pragma once

#include "platform/widgets/grid/column.h"

#include <QHash>
#include <QTableView>

namespace datagrid {

class CellPainter;
class GridFooter;
class GridHeader;
class GridModel;

/// The picture of a grid: where its cells stand, how wide they are and how they are painted. All rows have one height
/// and scroll whole, so nothing here takes longer for a longer list.
class GridView : public QTableView
{
public:
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void ScrollToRow(int row);
    bool IsRowInView(int row) const;
    int RowsInView() const;

    /// Brings the header, the footer and the scroll bars up to date, and repaints.
    void Relayout();

protected:
    GridView();

    virtual bool ShowsSelected(const Record& row) const = 0;

    void ShowColumns(const Columns& columns);

    /// Gives each column its width. One that has none yet is fitted to its title and its first rows; it keeps that
    /// width, but widens when later rows, or its total once that is seen, would be cut in it, until the dealer or a
    /// layout gives it a width of its own.
    void SizeColumns();
    bool ShowsFooter() const;

    /// Widens the fitted columns whose totals would be cut, when the last sizing left out totals that are seen now.
    void FitFooter();

    /// What the column widths are proportional to.
    int FontSize() const { return fontSize; }

    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    int sizeHintForColumn(int column) const override;

    GridModel* const gridModel;
    GridHeader* const header;
    bool footerOn = true;
    bool tinted = true;
    QColor tint = QColor(0xEF, 0xF4, 0xF8);

private:
    /// What the texts of the sampled rows and the footer, when it is seen, need, up to a limit; `numberRoom` is
    /// added to numbers.
    int ContentWidth(int column, const QString& numberRoom) const;
    bool IsFitted(const GridColumn& column) const;
    bool FooterSeen() const;
    int RowPitch() const;
    void FollowFont();
    void PaintRow(CellPainter& painter, int position, const QList<int>& columns);

    GridFooter* const footer;
    QHash<QString, int> fitted; ///< by field: the width that the grid itself gave
    int fontSize = 0;
    bool sizing = false;
    bool placing = false;
    bool footerOwed = false; ///< the widths were given while the footer was not seen
};

} // namespace datagrid
