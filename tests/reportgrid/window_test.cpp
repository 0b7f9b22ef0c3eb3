#include "grid_window.h"
#include "module/reportgrid/model/cell_ranges.h"
#include "module/reportgrid/paint/cell_painter.h"
#include "module/reportgrid/paint/drawing.h"
#include "module/reportgrid/view/grid_clipboard.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

#include <map>

namespace reportgrid {
namespace {

class GridWindow : public WindowTest
{
protected:
    TColor ColorAt(QPoint point) { return ToTColor(window.viewport()->grab().toImage().pixelColor(point)); }

    QMenu* RightClickOn(TGridCoord cell)
    {
        QTest::mousePress(window.viewport(), Qt::RightButton, {}, At(cell));
        QTest::mouseRelease(window.viewport(), Qt::RightButton, {}, At(cell));
        auto* menu = window.findChild<QMenu*>("pmGrid");
        if (menu)
            menu->close();
        return menu;
    }

    void Choose(TGridCoord cell, const QString& caption)
    {
        for (QAction* item : RightClickOn(cell)->findChildren<QAction*>()) {
            if (item->text() == caption)
                return item->trigger();
        }
        FAIL() << caption.toStdString();
    }

    /// Sizes the window so that its body shows that many whole lines of the default size, and half of the next
    /// when asked.
    void ShowWholeLines(Axis axis, int count, bool halfOfTheNext)
    {
        const int pitch = sheet.Lines(axis).DefaultSize() + window.Geometry().LineWidths()[axis];
        const int room = window.Geometry().FrozenEnd(axis) + count * pitch + (halfOfTheNext ? pitch / 2 : 0);
        const QSize frame = window.size() - window.viewport()->size();
        window.resize(axis == Axis::Col ? QSize(frame.width() + room, window.height())
                                        : QSize(window.width(), frame.height() + room));
        Settle();
        ASSERT_EQ(window.Geometry().VisibleCount(axis), count);
    }

    int ViewStart(Axis axis) { return window.Scroller().First()[axis]; }

    /// Hides some lines and gives some their own sizes (-1 hides as well); the rest take the default size.
    void SizeLines(Axis axis, const std::vector<int>& hidden, const std::map<int, int>& sizes)
    {
        for (int index = 1; index < sheet.Lines(axis).Count(); ++index) {
            const auto own = sizes.find(index);
            grid.SetSize(axis, index,
                         own != sizes.end()                  ? own->second
                         : std::ranges::count(hidden, index) ? -1
                                                             : sheet.Lines(axis).DefaultSize());
        }
        Settle();
    }
};

TEST_F(GridWindow, KeysMoveByBlocksAndPassOverWhatIsHidden)
{
    MergeCells(grid, {2, 2, 3, 3}, false);
    grid.SetSize(Axis::Row, 5, -1);
    grid.SetSize(Axis::Row, 8, -1);
    sheet.Lines(Axis::Col).SetTabStop(5, false);
    constexpr auto none = Qt::NoModifier, shift = Qt::ShiftModifier, control = Qt::ControlModifier;
    const std::tuple<TGridCoord, Qt::Key, Qt::KeyboardModifier, TGridRect> cases[] = {
        {{2, 2}, Qt::Key_Right, none, {4, 2, 4, 2}},    {{2, 2}, Qt::Key_Down, none, {2, 4, 2, 4}},
        {{4, 3}, Qt::Key_Left, none, {2, 2, 3, 3}},     {{1, 4}, Qt::Key_Down, none, {1, 6, 1, 6}},
        {{1, 7}, Qt::Key_Down, none, {1, 7, 1, 7}},     {{1, 1}, Qt::Key_Up, none, {1, 1, 1, 1}},
        {{4, 1}, Qt::Key_Tab, none, {6, 1, 6, 1}},      {{6, 1}, Qt::Key_Tab, none, {6, 1, 6, 1}},
        {{6, 1}, Qt::Key_Backtab, shift, {4, 1, 4, 1}}, {{4, 4}, Qt::Key_Home, none, {1, 4, 1, 4}},
        {{4, 4}, Qt::Key_End, control, {6, 7, 6, 7}},   {{4, 4}, Qt::Key_Home, control, {1, 1, 1, 1}},
        {{1, 2}, Qt::Key_Right, shift, {1, 2, 3, 3}},   {{4, 4}, Qt::Key_End, shift, {4, 4, 6, 4}},
    };
    for (const auto& [from, key, modifier, selected] : cases) {
        grid.FocusCell(from);
        Key(key, modifier);
        EXPECT_EQ(grid.Selection(), selected) << QKeySequence(modifier | key).toString().toStdString();
        EXPECT_EQ(grid.Current(), selected.TopLeft());
    }

    sheet[{5, 4}].ForeText = "x";
    Key(Qt::Key_Delete);
    EXPECT_EQ(sheet.GetForeText(5, 4), "");
    grid.events.OnSelectCell = [](int, int row, bool& allowed) { allowed = row != 6; };
    Key(Qt::Key_Down);
    EXPECT_EQ(grid.Current(), (TGridCoord{4, 4}));
}

TEST_F(GridWindow, ScrollsUnderItsFrozenRows)
{
    EXPECT_FALSE(window.verticalScrollBar()->isVisible());
    grid.SetCount(Axis::Row, 101);
    grid.SetFixed(Axis::Row, 1);
    Settle();
    const int page = window.Geometry().VisibleCount(Axis::Row);
    const QRect frozen = RectOf({1, 1});
    const auto top = [&] { return window.Scroller().First().Y; };

    Key(Qt::Key_PageDown);
    EXPECT_EQ(grid.Current().Y, 2 + page);
    EXPECT_EQ(top(), 3);
    EXPECT_TRUE(RectOf({1, 2}).isEmpty());
    EXPECT_EQ(RectOf({1, 1}), frozen);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(top(), 2);

    QScrollBar* bar = window.verticalScrollBar();
    bar->triggerAction(QScrollBar::SliderPageStepAdd);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(top(), 3 + page);
    bar->triggerAction(QScrollBar::SliderToMaximum);
    bar->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(top(), 101 - page);
    EXPECT_EQ(bar->value(), 127);

    bar->setSliderDown(true);
    bar->setSliderPosition(0);
    EXPECT_EQ(top(), 101 - page);
    bar->setSliderDown(false);
    EXPECT_EQ(top(), 2);

    // Held below the window, the mouse extends the selection a row at a time.
    QTest::mousePress(window.viewport(), Qt::LeftButton, {}, At({2, 3}));
    QTest::mouseMove(window.viewport(), {At({2, 3}).x(), 900});
    const int reached = grid.Selection().Bottom;
    QMetaObject::invokeMethod(Find<QTimer>(&window, "tmrAutoScroll"), "timeout");
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 3, 2, reached + 1}));
    QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, {At({2, 1}).x(), 900});
    EXPECT_FALSE(Find<QTimer>(&window, "tmrAutoScroll")->isActive());

    grid.SetCount(Axis::Col, 2);
    grid.SetSize(Axis::Col, 1, 2000);
    window.horizontalScrollBar()->setValue(50);
    EXPECT_EQ(RectOf({1, 1}), QRect(frozen.x(), frozen.y(), 2000 - 50, frozen.height()));
}

TEST_F(GridWindow, TheWheelPassesOverHiddenRows)
{
    for (int row : {3, 7, 8})
        grid.SetSize(Axis::Row, row, -1);
    const std::tuple<int, int, int> cases[] = {{2, -120, 4}, {4, 120, 2}, {6, -120, 6}, {1, 120, 1}};
    for (const auto& [from, delta, to] : cases) {
        grid.FocusCell({2, from});
        QWheelEvent wheel(At({2, from}), {}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.viewport(), &wheel);
        EXPECT_EQ(grid.Current(), (TGridCoord{2, to})) << "from row " << from << " by " << delta;
    }
}

TEST_F(GridWindow, AMoveWithNothingShownFurtherOnLeavesTheCurrentCellWhereItIs)
{
    // A key with its modifiers, or without a key a turn of the wheel (above 0 away from the user).
    struct Input
    {
        Qt::Key key = Qt::Key_unknown;
        Qt::KeyboardModifiers modifiers = {};
        int wheel = 0;
    };
    const Input wheelUp{.wheel = 120}, wheelDown{.wheel = -120}, up{Qt::Key_Up}, down{Qt::Key_Down}, left{Qt::Key_Left},
        right{Qt::Key_Right}, tab{Qt::Key_Tab}, backTab{Qt::Key_Backtab, Qt::ShiftModifier}, pageUp{Qt::Key_PageUp},
        pageDown{Qt::Key_PageDown}, home{Qt::Key_Home}, end{Qt::Key_End},
        topOfPage{Qt::Key_PageUp, Qt::ControlModifier}, bottomOfPage{Qt::Key_PageDown, Qt::ControlModifier},
        first{Qt::Key_Home, Qt::ControlModifier}, last{Qt::Key_End, Qt::ControlModifier},
        widenDown{Qt::Key_Down, Qt::ShiftModifier}, widenLeft{Qt::Key_Left, Qt::ShiftModifier};
    struct Hidden
    {
        const char* name;
        std::vector<int> rows, cols;
        std::vector<TGridRect> merged = {};
    };
    // The data cells run from (1, 1) to (6, 8). A load, a bookmark or FocusCell may put the current cell on a line
    // that is hidden.
    const Hidden ends{"first and last lines hidden", {1, 8}, {1, 6}}, none{"nothing hidden", {}, {}},
        middle{"rows 3 and 4 and column 3 hidden", {3, 4}, {3}},
        blocks{"column 1 and row 1 hidden across merged blocks", {1}, {1}, {{1, 1, 2, 2}, {1, 7, 2, 8}, {5, 1, 6, 2}}};
    // clang-format off
    const std::tuple<const Hidden&, TGridCoord, Input, TGridCoord> cases[] = {
        // On a hidden end, a move towards it goes nowhere.
        {ends, {2, 1}, wheelUp, {2, 1}},       {ends, {2, 1}, up, {2, 1}},            {ends, {2, 1}, pageUp, {2, 1}},
        {ends, {2, 8}, wheelDown, {2, 8}},     {ends, {2, 8}, down, {2, 8}},          {ends, {2, 8}, pageDown, {2, 8}},
        {ends, {2, 8}, widenDown, {2, 8}},     {ends, {1, 2}, left, {1, 2}},          {ends, {1, 2}, home, {1, 2}},
        {ends, {1, 2}, backTab, {1, 2}},       {ends, {1, 2}, widenLeft, {1, 2}},     {ends, {6, 2}, right, {6, 2}},
        {ends, {6, 2}, end, {6, 2}},           {ends, {6, 2}, tab, {6, 2}},
        // Away from it, moves go on as ever.
        {ends, {2, 1}, wheelDown, {2, 2}},     {ends, {2, 1}, down, {2, 2}},          {ends, {2, 8}, up, {2, 7}},
        {ends, {2, 8}, pageUp, {2, 2}},        {ends, {1, 2}, right, {2, 2}},         {ends, {6, 2}, left, {5, 2}},
        {ends, {6, 2}, home, {2, 2}},          {ends, {1, 2}, end, {5, 2}},
        // Next to a hidden end, a move towards it stays rather than step onto it.
        {ends, {2, 2}, wheelUp, {2, 2}},       {ends, {2, 7}, wheelDown, {2, 7}},     {ends, {2, 2}, up, {2, 2}},
        {ends, {2, 7}, pageDown, {2, 7}},      {ends, {2, 2}, left, {2, 2}},          {ends, {5, 2}, tab, {5, 2}},
        // The first and last cells of the grid or of the page are the shown ones, wherever the move starts.
        {ends, {2, 1}, topOfPage, {2, 2}},     {ends, {2, 8}, bottomOfPage, {2, 7}},  {ends, {1, 1}, first, {2, 2}},
        {ends, {6, 8}, last, {5, 7}},          {ends, {6, 8}, first, {2, 2}},         {ends, {4, 4}, first, {2, 2}},
        {ends, {4, 4}, last, {5, 7}},
        // The ends of a grid with nothing hidden.
        {none, {2, 1}, wheelUp, {2, 1}},       {none, {2, 8}, wheelDown, {2, 8}},     {none, {2, 1}, up, {2, 1}},
        {none, {2, 8}, down, {2, 8}},          {none, {1, 2}, left, {1, 2}},          {none, {6, 2}, right, {6, 2}},
        {none, {1, 2}, backTab, {1, 2}},       {none, {6, 2}, tab, {6, 2}},           {none, {2, 1}, pageUp, {2, 1}},
        {none, {2, 8}, pageDown, {2, 8}},      {none, {1, 1}, first, {1, 1}},         {none, {6, 8}, last, {6, 8}},
        // Lines hidden in the middle are passed over either way, also from a current cell on one of them.
        {middle, {2, 2}, wheelDown, {2, 5}},   {middle, {2, 5}, wheelUp, {2, 2}},     {middle, {2, 2}, down, {2, 5}},
        {middle, {2, 5}, up, {2, 2}},          {middle, {2, 2}, right, {4, 2}},       {middle, {4, 2}, left, {2, 2}},
        {middle, {2, 2}, tab, {4, 2}},         {middle, {4, 2}, backTab, {2, 2}},     {middle, {2, 3}, up, {2, 2}},
        {middle, {2, 3}, wheelDown, {2, 5}},   {middle, {3, 2}, right, {4, 2}},       {middle, {3, 2}, left, {2, 2}},
        // Out of a block that a hidden line crosses, a move lands on a line of the block that is shown...
        {blocks, {1, 1}, down, {2, 3}},        {blocks, {1, 1}, right, {3, 2}},       {blocks, {1, 7}, up, {2, 6}},
        {blocks, {5, 1}, left, {4, 2}},        {blocks, {1, 1}, tab, {3, 2}},         {blocks, {5, 1}, backTab, {4, 2}},
        // ...and at the end of the grid it stays.
        {blocks, {1, 7}, down, {1, 7}},        {blocks, {5, 1}, right, {5, 1}},       {blocks, {1, 1}, up, {1, 1}},
        {blocks, {1, 1}, left, {1, 1}},        {blocks, {5, 1}, tab, {5, 1}},         {blocks, {1, 1}, backTab, {1, 1}},
    };
    // clang-format on
    for (const auto& [hidden, from, input, to] : cases) {
        SizeLines(Axis::Row, hidden.rows, {});
        SizeLines(Axis::Col, hidden.cols, {});
        SplitCells(grid, sheet.DataCells());
        for (const TGridRect& block : hidden.merged)
            MergeCells(grid, block, false);
        grid.FocusCell(from);
        if (input.wheel == 0) {
            Key(input.key, input.modifiers);
        } else {
            QWheelEvent wheel(window.viewport()->rect().center(), {}, {}, {0, input.wheel}, {}, {}, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(window.viewport(), &wheel);
        }
        const std::string move = input.wheel > 0   ? "wheel up"
                                 : input.wheel < 0 ? "wheel down"
                                                   : QKeySequence(input.modifiers | input.key).toString().toStdString();
        SCOPED_TRACE(move + " from " + std::to_string(from.X) + "," + std::to_string(from.Y) + ", " + hidden.name);
        EXPECT_EQ(grid.Current(), to);
        EXPECT_EQ(grid.Selection(), sheet[to].MergeRect);
    }
}

TEST_F(GridWindow, TheTopAndBottomOfThePageAreItsShownRowsAndTheViewStays)
{
    grid.SetCount(Axis::Row, 42);
    ShowWholeLines(Axis::Row, 11, true);
    const QSize wholeRows = window.size(), small(window.width(), wholeRows.height() - window.viewport()->height() + 63);
    struct Press
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Press topOfPage{Qt::Key_PageUp, Qt::ControlModifier}, bottomOfPage{Qt::Key_PageDown, Qt::ControlModifier},
        widenToBottom{Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier};
    // In a window 63 pixels high the body has room for a row of 30 but not for one of 50, and the scroll bar can put
    // the view at a hidden row in front of that one.
    const std::map<int, int> tallAtTheTop{{1, 30}, {2, -1}, {3, 50}, {4, 30}, {5, 30}},
        tallAtTheEnd{{39, 30}, {40, 50}, {41, -1}}, tallAfterAHiddenFirst{{1, -1}, {2, 50}, {3, 30}};
    struct Case
    {
        std::vector<int> hidden;
        int from; // reached from row 1 by Down, which scrolls no more than it must
        Press input;
        TGridRect selected;
        int view; // where the view starts, before the key and after it
        // Rows of their own heights, in the small window with the view put at `view` by the scroll bar; and where
        // the view starts after the key, when it has gone on to the shown row that it counts as starting at.
        std::map<int, int> heights = {};
        int viewAfter = 0;
    };
    const Case cases[] = {
        // The row half shown below the page is not on it, even when the page ends on a hidden row.
        {{12}, 2, bottomOfPage, {2, 11, 2, 11}, 1},
        {{12, 13}, 2, bottomOfPage, {2, 11, 2, 11}, 1},
        {{12}, 2, widenToBottom, {2, 2, 2, 11}, 1},
        {{}, 2, bottomOfPage, {2, 11, 2, 11}, 1},
        // A view that starts at a hidden row has its first shown row below it, not the row above.
        {{5}, 16, topOfPage, {2, 6, 2, 6}, 5},
        {{5}, 16, bottomOfPage, {2, 16, 2, 16}, 5},
        {{1, 13}, 6, topOfPage, {2, 2, 2, 2}, 1},
        {{1, 13}, 6, bottomOfPage, {2, 12, 2, 12}, 1},
        // A page that holds no whole shown row has the row that it counts as starting at for its top and its bottom,
        // and a view that shows nothing from its start on has no bottom: nothing moves or scrolls up on its way down.
        {{}, 3, bottomOfPage, {2, 3, 2, 3}, 2, tallAtTheTop, 3},
        {{}, 1, bottomOfPage, {2, 3, 2, 3}, 2, tallAtTheTop, 3},
        {{}, 3, widenToBottom, {2, 3, 2, 3}, 2, tallAtTheTop, 3},
        {{}, 3, topOfPage, {2, 3, 2, 3}, 2, tallAtTheTop, 3},
        {{}, 40, bottomOfPage, {2, 40, 2, 40}, 41, tallAtTheEnd},
        {{}, 1, bottomOfPage, {2, 1, 2, 1}, 41, tallAtTheEnd},
        {{}, 40, topOfPage, {2, 40, 2, 40}, 41, tallAtTheEnd, 40},
        {{}, 2, bottomOfPage, {2, 2, 2, 2}, 1, tallAfterAHiddenFirst, 2},
        {{}, 2, topOfPage, {2, 2, 2, 2}, 1, tallAfterAHiddenFirst, 2},
    };
    for (const Case& c : cases) {
        window.resize(c.heights.empty() ? wholeRows : small);
        SizeLines(Axis::Row, c.hidden, c.heights);
        grid.FocusCell({2, 1});
        for (int press = 0; press < c.from && grid.Current().Y < c.from; ++press)
            Key(Qt::Key_Down);
        if (!c.heights.empty())
            window.Scroller().ScrollTo({ViewStart(Axis::Col), c.view});
        ASSERT_EQ(ViewStart(Axis::Row), c.view) << "at row " << c.from;
        Key(c.input.key, c.input.modifiers);
        SCOPED_TRACE(QKeySequence(c.input.modifiers | c.input.key).toString().toStdString() + " from row "
                     + std::to_string(c.from) + " with the view at row " + std::to_string(c.view));
        EXPECT_EQ(grid.Selection(), c.selected);
        EXPECT_EQ(ViewStart(Axis::Row), c.viewAfter ? c.viewAfter : c.view);
    }
}

TEST_F(GridWindow, WithWholeRowsLeftAndRightScrollPastThePageOverHiddenColumns)
{
    grid.SetCount(Axis::Col, 31);
    AddOptions(goRowSelect);
    ShowWholeLines(Axis::Col, 7, false);
    const QSize wholeColumns = window.size(),
                narrow(wholeColumns.width() - window.viewport()->width() + 200, window.height());
    // In a window 200 pixels wide the body has room for a column of 100 but not for one of 150.
    const std::map<int, int> wideAtTheEnd{{28, 100}, {29, 150}, {30, -1}}, wideAtTheStart{{1, -1}, {2, 150}, {3, 100}};
    struct Case
    {
        std::vector<int> hidden;
        int from, viewStart;
        Qt::Key key;
        int to, viewAfter;
        std::map<int, int> widths = {}; // columns of their own widths, in the narrow window
    };
    // With the view at column 10 the page runs to column 16 and ends at the window's edge; the current column may lie
    // on either side of it.
    const Case cases[] = {
        {{9}, 1, 10, Qt::Key_Left, 8, 8},
        {{9}, 12, 10, Qt::Key_Left, 8, 8},
        {{9}, 8, 8, Qt::Key_Left, 7, 7},
        {{}, 29, 10, Qt::Key_Left, 9, 9},
        {{17}, 29, 10, Qt::Key_Right, 18, 11},
        {{17}, 1, 10, Qt::Key_Right, 18, 11},
        {{}, 1, 10, Qt::Key_Right, 17, 11},
        {{17, 18, 19}, 12, 10, Qt::Key_Right, 20, 11},
        // Where nothing is shown before or after the page, the view stays and the current column goes to its edge.
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 12, 10, Qt::Key_Left, 10, 10},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 10, Qt::Key_Left, 10, 10},
        {{}, 5, 1, Qt::Key_Left, 1, 1},
        {{}, 5, 24, Qt::Key_Right, 30, 24},
        // A view that starts at a hidden column starts at the next shown one; one that shows nothing from its start on
        // has nothing past it, and neither the view nor the current column goes back.
        {{}, 5, 30, Qt::Key_Right, 5, 30, wideAtTheEnd},
        {{}, 29, 30, Qt::Key_Right, 29, 30, wideAtTheEnd},
        {{}, 5, 30, Qt::Key_Left, 29, 29, wideAtTheEnd},
        {{}, 5, 1, Qt::Key_Right, 3, 3, wideAtTheStart},
        {{}, 5, 1, Qt::Key_Left, 2, 2, wideAtTheStart},
    };
    for (const Case& c : cases) {
        window.resize(c.widths.empty() ? wholeColumns : narrow);
        SizeLines(Axis::Col, c.hidden, c.widths);
        grid.FocusCell({c.from, 3});
        window.Scroller().ScrollTo({c.viewStart, ViewStart(Axis::Row)});
        ASSERT_EQ(ViewStart(Axis::Col), c.viewStart);
        Key(c.key);
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString() + " from column " + std::to_string(c.from)
                     + " with the view at column " + std::to_string(c.viewStart));
        EXPECT_EQ(grid.Current(), (TGridCoord{c.to, 3}));
        EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 30, 3}));
        EXPECT_EQ(ViewStart(Axis::Col), c.viewAfter);
    }
}

TEST_F(GridWindow, TheEditorAndTheFrameStayInsideTheBodyOfAColumnScrolledByPixels)
{
    grid.SetCount(Axis::Col, 2);
    grid.SetSize(Axis::Col, 1, 2000);
    grid.SetFixed(Axis::Row, 1);
    window.horizontalScrollBar()->setValue(300);
    Keys("wide");
    ASSERT_EQ(EditorText(), "wide");
    Screenshot(&window, "reportgrid_scrolled_editor");

    const GridGeometry geometry = window.Geometry();
    const QRect body(geometry.FrozenEnd(Axis::Col), geometry.FrozenEnd(Axis::Row), geometry.BodyRoom(Axis::Col),
                     geometry.BodyRoom(Axis::Row));
    const QRect cell = RectOf(grid.Current());
    EXPECT_EQ(cell.left(), body.left());
    const QRect editor = window.Editor().Showing()->geometry();
    EXPECT_TRUE(body.contains(editor)) << editor.x() << "," << editor.y() << " " << editor.width();
    EXPECT_EQ(editor.left(), cell.left() + 2);

    Key(Qt::Key_Return);
    EXPECT_EQ(sheet.GetForeText(1, 2), "wide");
    EXPECT_NE(ColorAt({body.left() / 2, cell.top()}), clBlack) << "the frame runs over the row number";
}

TEST_F(GridWindow, ClicksSelectWholeBlocks)
{
    grid.SetFixed(Axis::Col, 1);
    MergeCells(grid, {3, 3, 4, 4}, false);
    const std::tuple<TGridCoord, Qt::KeyboardModifier, TGridRect> clicks[] = {
        {{4, 4}, Qt::NoModifier, {3, 3, 4, 4}}, {{1, 1}, Qt::NoModifier, {3, 3, 4, 4}},
        {{1, 0}, Qt::NoModifier, {3, 3, 4, 4}}, {{6, 6}, Qt::ShiftModifier, {3, 3, 6, 6}},
        {{3, 0}, Qt::NoModifier, {3, 1, 4, 8}}, {{6, 0}, Qt::ShiftModifier, {3, 1, 6, 8}},
        {{0, 4}, Qt::NoModifier, {2, 3, 6, 4}}, {{0, 0}, Qt::NoModifier, {2, 1, 6, 8}},
    };
    for (const auto& [cell, modifier, selected] : clicks) {
        ClickOn(cell, modifier);
        EXPECT_EQ(grid.Selection(), selected) << cell.X << "," << cell.Y;
    }
    Drag(At({6, 6}), At({4, 4}));
    EXPECT_EQ(grid.Selection(), (TGridRect{3, 3, 6, 6}));
    EXPECT_EQ(grid.Current(), (TGridCoord{6, 6}));

    QWheelEvent wheel(At({2, 2}), {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.viewport(), &wheel);
    EXPECT_EQ(grid.Selection(), (TGridRect{6, 7, 6, 7}));
    AddOptions(goRowSelect);
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 7, 6, 7}));
}

TEST_F(GridWindow, LinesAreDraggedAmongTheTitles)
{
    const auto size = [&](Axis axis, int index) { return sheet.Lines(axis).Size(index); };
    const auto dragEdge = [&](TGridCoord cell, QPoint by) {
        const QPoint edge =
            by.x() ? QPoint(RectOf(cell).right(), At(cell).y()) : QPoint(At(cell).x(), RectOf(cell).bottom());
        Drag(edge, edge + by);
    };
    sheet.Lines(Axis::Col).SetSizable(4, false);
    dragEdge({2, 0}, {25, 0});
    dragEdge({0, 3}, {0, -40});
    dragEdge({4, 0}, {10, 0});
    dragEdge({0, 0}, {10, 0});
    dragEdge({5, 6}, {0, 10});
    EXPECT_THAT(
        (QList{size(Axis::Col, 2), size(Axis::Row, 3), size(Axis::Col, 4), size(Axis::Col, 0), size(Axis::Row, 6)}),
        ElementsAre(105, -1, 80, 80, 22));

    grid.Set(&GridSettings::ClientSizeable, true);
    dragEdge({1, 5}, {0, 10});
    EXPECT_EQ(size(Axis::Row, 5), 32);
}

TEST_F(GridWindow, InDesignStateItOnlyLetsLinesBeDragged)
{
    TZTGrid designed(nullptr, ComponentState::Designing);
    int changes = 0;
    designed.Model().events.OnDesignChanged = [&] { ++changes; };
    designed.show();
    QTest::mouseClick(designed.viewport(), Qt::LeftButton, {}, At({2, 2}));
    QTest::mousePress(designed.viewport(), Qt::LeftButton, {}, {161, 5});
    QTest::mouseRelease(designed.viewport(), Qt::LeftButton, {}, {171, 5});
    EXPECT_EQ(designed.Model().Current(), (TGridCoord{1, 1}));
    EXPECT_EQ(designed.Model().sheet.Lines(Axis::Col).Size(1), 90);
    EXPECT_EQ(changes, 1);

    window.SetColCount(300);
    designed.SetColCount(300);
    EXPECT_THAT(desk.Messages(), ElementsAre("网格列数不能超过256。"));
}

TEST_F(GridWindow, TheFrameMovesAndCopiesAndItsHandleFills)
{
    const GridSettings settings = sheet.settings;
    grid.Load(SheetOf("a...../....../......"));
    sheet.settings = settings;
    MergeCells(grid, {1, 1, 2, 1}, false);
    const auto frame = [&] { return RectOf(grid.Current()).topLeft() + QPoint(20, -2); };

    Drag(frame(), At({1, 2}));
    EXPECT_EQ(PictureOf(sheet), "....../a...../......");
    Drag(frame(), At({1, 3}), Qt::ControlModifier);
    EXPECT_EQ(PictureOf(sheet), "....../a...../a.....");
    Drag(frame(), At({6, 3}));
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 2, 3})) << "it would have left the grid";

    Drag(RectOf({2, 3}).bottomRight() + QPoint(2, 2), At({5, 3}));
    EXPECT_EQ(PictureOf(sheet), "....../a...../a.a.a.");
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 6, 3}));
    EXPECT_THAT(BlocksOf(sheet), SizeIs(4));
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

TEST_F(GridWindow, ABlockTravelsToAnotherGridWithItsFormatsAndMerges)
{
    EXPECT_EQ(RightClickOn({2, 2}), nullptr) << "only a designer is offered the menu";
    grid.Set(&GridPreferences::DesignerMode, true);
    CopyCellProps({.Color = 0x00FFFF, .FontName = "黑体", .ForeText = "合计"}, sheet[{2, 2}]);
    MergeCells(grid, {2, 2, 3, 2}, false);
    const TCellInfo copied = sheet[{2, 2}];
    grid.Select({2, 2, 3, 3});
    Choose({3, 3}, "剪切(&T)");
    EXPECT_TRUE(IsBlank(sheet, sheet.DataCells()));

    GridModel other;
    PasteFromClipboard(other, {3, 1});
    EXPECT_THAT(BlocksOf(other.sheet), ElementsAre(TGridRect{3, 1, 4, 1}));
    other.sheet[{3, 1}].MergeRect = copied.MergeRect;
    EXPECT_TRUE((other.sheet[{3, 1}] == copied));

    Choose({5, 5}, "粘贴(&P)");
    Choose({1, 1}, "插入整行");
    Choose({1, 1}, "删除整列");
    EXPECT_THAT(BlocksOf(sheet), ElementsAre(TGridRect{4, 6, 5, 6}));

    sheet[{1, 1}].ReadOnly = true;
    Choose({1, 1}, "剪切(&T)");
    EXPECT_EQ(desk.LastMessage(), "不能对含有只读单元格的区域进行剪切操作。");

    auto* broken = new QMimeData;
    broken->setData(clipboardFormat, QApplication::clipboard()->mimeData()->data(clipboardFormat).chopped(9));
    QApplication::clipboard()->setMimeData(broken);
    Choose({2, 2}, "粘贴(&P)");
    EXPECT_THAT(BlocksOf(sheet), SizeIs(1));

    grid.Set(&GridSettings::Options, defaultOptions);
    QStringList enabled;
    for (const QAction* item : RightClickOn({2, 2})->actions()) {
        if (item->isEnabled() && !item->isSeparator())
            enabled << item->text();
    }
    EXPECT_THAT(enabled, ElementsAre("复制(&C)"));
}

TEST_F(GridWindow, PaintsStripesSelectionLinesAndBorders)
{
    sheet[{2, 2}].Color = 0x0000FF;
    MergeCells(grid, {3, 3, 4, 3}, false);
    CopyCellProps({.DrawBottom = true, .ForeText = "key", .BackText = "#MCname"}, sheet[{1, 5}]);
    CopyCellProps({.BackText = "#MCunseen", .SplitFlowTo = splitTopLeft, .SplitNumbers = 3}, sheet[{2, 5}]);
    QSet<QString> macros;
    grid.events.OnParseCellMacro = [&](int, int, const QString& flag, const QString& content, QString& fore, QString&) {
        macros << flag + "|" + content;
        fore = "名称 gy";
    };
    grid.Select({5, 6, 6, 7});
    Screenshot(&window, "reportgrid_window");

    EXPECT_EQ(ColorAt(At({1, 3})), clWhite);
    EXPECT_EQ(ColorAt(At({1, 4})), 16315631u);
    EXPECT_EQ(ColorAt(At({2, 2})), 0x0000FFu);
    EXPECT_EQ(ColorAt(At({5, 6})), 16315631u) << "the current cell is not highlighted";
    EXPECT_EQ(ColorAt(At({6, 7})), clBlack);
    EXPECT_EQ(ColorAt(RectOf({2, 3}).topRight() + QPoint(1, 5)), clSilver);
    EXPECT_EQ(ColorAt(RectOf({3, 3}).topRight() + QPoint(1, 5)), clWhite) << "no line runs through a block";
    EXPECT_EQ(ColorAt(RectOf({1, 5}).bottomLeft() + QPoint(5, 1)), clBlack);
    EXPECT_THAT(macros, ElementsAre("#MC|name"));
    EXPECT_EQ(sheet.GetForeText(1, 5), "名称 gy");

    EXPECT_THAT(
        SplitLinePoints({.SplitFlowTo = splitTopRight, .SplitNumbers = 5}, {0, 0, 90, 30}),
        ElementsAre(QPoint(90, 0), QPoint(60, 30), QPoint(0, 10), QPoint(30, 30), QPoint(0, 20), QPoint(0, 30)));
    EXPECT_THAT(SplitLinePoints({.SplitFlowTo = 4, .SplitNumbers = 1}, {0, 0, 90, 30}), IsEmpty());
}

} // namespace
} // namespace reportgrid
