#pragma once

#include <QHeaderView>

namespace datagrid {

class CellPainter;
class GridModel;

/// The titles with their bands and the sort mark. It also knows where each column stands, the frozen ones included.
class GridHeader : public QHeaderView
{
public:
    explicit GridHeader(const GridModel& model);

    /// How many of the first visible columns stay in place while the others scroll.
    int FrozenCount() const { return frozenCount; }
    void SetFrozenCount(int count) { frozenCount = std::max(count, 0); }

    /// 0 when the frozen columns would leave no room for the others: then all of them scroll.
    int FrozenWidth() const;
    bool IsFrozen(int column) const { return sectionPosition(column) < FrozenWidth(); }

    /// The column's place in the viewport, between these heights.
    QRect AreaOf(int column, int top, int height) const;
    int ColumnAt(int x) const;

    /// The columns that can be seen, in the order of painting: the frozen ones last, as they cover the others.
    QList<int> ColumnsInView() const;

    /// What a title needs to stand whole beside a sort mark.
    int TitleWidth(int column) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    QSize sectionSizeFromContents(int column) const override { return {TitleWidth(column), sizeHint().height()}; }

private:
    QList<int> ShownColumns() const;
    QStringList Captions(const QList<int>& columns) const;
    void PaintTitles(CellPainter& painter, const QList<int>& columns);
    int MarkWidth() const { return fontMetrics().height() / 2; }

    const GridModel& gridModel;
    int frozenCount = 0;
    int pointerShift = 0;
};

} // namespace datagrid
