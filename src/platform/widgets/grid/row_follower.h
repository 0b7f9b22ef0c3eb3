#pragma once

#include <QObject>

#include <optional>

namespace datagrid {

class GridModel;
class GridView;

/// Keeps a view on its data set's current row, without letting a reload move the list under the dealer's eyes.
class RowFollower : public QObject
{
public:
    RowFollower(GridView& view, GridModel& model);

    // The data set's signals, in the order in which it sends them.
    void RowsChanged();
    void RowMoved();
    void ChangeEnded() { reloading = false; }

    /// Puts the view's cursor on the current row, without scrolling.
    void PlaceCursor();

    /// Whether it is this, and not the user, that moves the view's cursor.
    bool IsMoving() const { return moving; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The list as it was last seen. Closing, opening and finding the row again are three steps, and each starts here.
    struct Seen
    {
        int top;
        int current;
        bool currentInView;
    };

    GridView& view;
    GridModel& model;
    std::optional<Seen> seen;
    bool reloading = false;
    bool moving = false;
};

} // namespace datagrid
