#pragma once

#include "module/reportgrid/model/cell_transfer.h"

#include <QCursor>
#include <QTimer>

namespace reportgrid {

class TCustomZTGrid;

enum class GridState { Normal, Selecting, RowSizing, ColSizing, Moving, Copying, Filling };

/// A mouse gesture, from its press to its release.
struct Gesture
{
    GridState state = GridState::Normal;

    // Sizing.
    int index = 0;
    int grabOffset = 0; ///< From the mouse to the line.
    int linePosition = 0;

    // Moving, copying and filling.
    TGridRect source;
    TGridCoord startCell;
    TGridCoord offset;
    FillReach reach;

    bool IsSizing() const { return state == GridState::RowSizing || state == GridState::ColSizing; }
    Axis SizedAxis() const { return state == GridState::ColSizing ? Axis::Col : Axis::Row; }

    /// The cells that a release would write to.
    std::optional<TGridRect> Target() const;
};

/// What the mouse does in a grid. Points are in the grid's viewport.
class GridMouse
{
public:
    explicit GridMouse(TCustomZTGrid& grid);

    const Gesture& Current() const { return gesture; }

    void LeftPress(QPoint point, Qt::KeyboardModifiers modifiers);
    void RightPress(QPoint point);
    void DoubleClick(QPoint point);
    void Move(QPoint point, Qt::KeyboardModifiers modifiers);
    void LeftRelease(QPoint point);
    void Wheel(int delta);

    /// Ends the gesture without effect.
    void Cancel();

    /// Whether the grid was clicked so recently that another click makes a double click.
    bool TakeRecentClick();

    /// The sizing that a press here would begin; its state is Normal when there is none.
    Gesture HitTestSizing(QPoint point) const;

private:
    Gesture HitTest(QPoint point, Qt::KeyboardModifiers modifiers) const;
    Gesture HitTestLine(Axis axis, QPoint point) const;
    Gesture HitTestFrame(QPoint point, bool control) const;

    void Click(TGridCoord cell, bool shift);
    void Track(QPoint point);
    void TrackFill(TGridCoord cell);
    void AutoScrollSelection();
    TGridCoord StepsOutside(QPoint point) const;
    void FinishSizing(const Gesture& sizing);
    void ShowCursor(GridState state);

    TCustomZTGrid& grid;
    Gesture gesture;
    QPoint lastPoint;
    std::optional<qint64> lastClickTick;
    QTimer* autoScroll;
    QCursor cellCursor;
};

} // namespace reportgrid
