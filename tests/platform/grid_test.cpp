/*
 * Acts on a grid through mouse and keys and compares what it shows with its data set, in both
 * directions: clicks and keys move, sort, edit or select, while loads, filters and moves of the
 * data set change what is drawn. Rows are addressed by their place in the current order, so a
 * deal's number is its row plus 1 just while the list is unsorted and unfiltered. The last tests
 * store a column layout per operator and rebuild the columns to see it restored.
 */
#include "grid_fixture.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/grid/bands.h"
#include "platform/widgets/grid/cell_painter.h"
#include "platform/widgets/grid/layout_button.h"

namespace {

class Grid : public GridTest
{
protected:
    QList<int> Selected() const
    {
        QList<int> numbers;
        for (const Record& row : grid->SelectedRows())
            numbers << row.Integer("l_no");
        return numbers;
    }

    // Clicks 4 pixels above the bottom of the header, which hits the column's own title even under
    // a shared band. The place across is taken from row 0, so the list must not be empty.
    void ClickTitle(const QString& field)
    {
        const QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, {Area(0, field).center().x(), header->height() - 4});
    }

    QColor Ground(int row, const QString& field) const
    {
        return grid->viewport()->grab().toImage().pixelColor(Area(row, field).topLeft() + QPoint(2, 3));
    }

    int Width(const QString& field) const { return grid->columnWidth(grid->IndexOf(0, field).column()); }
    int Top() const { return grid->indexAt({1, 1}).row(); }
    void TypeInCell(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
};

TEST_F(Grid, ShowsTextsColoursAndFootersThatFollowTheFilter)
{
    grid->OnCellStyle = [](const Record& row, const QString&) {
        return CellStyle{.text = row.Integer("l_no") % 3 == 0 ? QColor(Qt::red) : QColor()};
    };
    deals.Load(Deals(1200));
    EXPECT_EQ(CellText(grid, 1, "en_amount"), "2,000.25");
    EXPECT_EQ(grid->DisplayText("l_date"), "2026-03-11");
    EXPECT_EQ(grid->FooterText("l_no"), "1,200条");
    // The sum of 1 to 1200 is 720,600; times 1000, plus 1200 quarters, it gives the total.
    EXPECT_EQ(grid->FooterText("en_amount"), "720,600,300.00");

    deals.MoveTo(2);
    grid->clearFocus();
    // Deal 3 is the current row, and without the focus its ground takes the red of its text.
    EXPECT_EQ(Ground(2, "vc_code"), QColor(Qt::red));
    EXPECT_EQ(Ground(1, "vc_code"), grid->EvenRowColor());
    ClickTitle("en_bid");
    ClickRow(grid, 1);
    Screenshot(&window, "grid");

    deals.SetFilter([](const Record& row) { return row.Integer("l_no") < 3; });
    EXPECT_EQ(grid->FooterText("en_amount"), "3,000.50");
    // Deal 2 is current, so its 2,000.25 leaves the sum and 1,000.25 remains.
    deals.Set("en_amount", 0);
    EXPECT_EQ(grid->FooterText("en_amount"), "1,000.25");
    EXPECT_EQ(grid->model()->rowCount(), 2);
}

TEST_F(Grid, ReadsOnlyVisibleCellsAndSurvivesWhatTheyRaise)
{
    int read = 0;
    grid->SetColumns({{"l_no", "序号", [&](const Value& value) { return ++read, value.AsString(); }},
                      {"l_no", "不是日期", display::Date},
                      {"no_such_field", "缺失"}});
    // A style that throws, a number shown as a date and a field that does not exist must not bring
    // up messages while the grid paints.
    grid->OnCellStyle = [](const Record&, const QString&) -> CellStyle { throw Error("style"); };
    deals.Load(Deals(20'000));
    deals.MoveTo(19'999);
    window.grab();
    EXPECT_LT(read, 200);
    EXPECT_TRUE(grid->viewport()->rect().contains(Area(19'999, "l_no")));
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "");
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

TEST_F(Grid, ARefreshLeavesTheListWhereTheDealerPutIt)
{
    deals.Load(Deals(500));
    ClickTitle("l_no");
    // The second click turns the order round, so row 200 holds deal 300.
    ClickTitle("l_no");
    ClickRow(grid, 200);
    grid->setColumnWidth(grid->IndexOf(0, "vc_remark").column(), 33);
    const TKeyFields key = GetLocateKey(deals, "l_no");

    for (const int top : {197, 400}) // with the current row in view, and scrolled away from it
        for (const bool quietly : {true, false}) {
            grid->verticalScrollBar()->setValue(top);
            Settle();
            {
                // The optional holds the guard for the quiet half only and releases it at the
                // brace, before the position is compared.
                std::optional<DisableControls> quiet;
                if (quietly)
                    quiet.emplace(deals);
                deals.Close();
                deals.Load(Deals(500));
                Locate(deals, key);
            }
            Settle();
            EXPECT_EQ(Top(), top) << quietly;
            EXPECT_EQ(grid->currentIndex().row(), 200);
        }
    EXPECT_EQ(grid->DisplayText("l_no"), "300");
    EXPECT_EQ(Width("vc_remark"), 33);

    // Row 10 lies above the view, which scrolls up just far enough to put it on top.
    deals.MoveTo(10);
    EXPECT_EQ(Top(), 10);
    ClickTitle("l_no");
    EXPECT_EQ(CellText(grid, 0, "l_no"), "1");
}

TEST_F(Grid, FitsColumnsToTheFirstRowsWidensThemOnlyForLongerTextsAndFollowsTheFont)
{
    // This is EN_AMOUNT, with the hidden fund column counted.
    const int column = 7;
    const int toTitle = grid->columnWidth(column);
    // An empty load must not count as the fit to the rows; otherwise the next load would leave the
    // column at the width of its title.
    deals.Load(Deals(0));
    grid->SetColumns(grid->GetColumns());
    deals.Load(Deals(100));
    const int toRows = grid->columnWidth(column);
    EXPECT_GT(toRows, toTitle);
    deals.Load(Deals(3));
    EXPECT_EQ(grid->columnWidth(column), toRows);
    // The total grows from 5,050,025.00 for 100 deals to 12,502,501,250.00, which needs more room.
    deals.Load(Deals(5000));
    const int toLonger = grid->columnWidth(column);
    EXPECT_GT(toLonger, toRows);

    const int height = Area(0, "l_no").height();
    QFont doubled = grid->font();
    doubled.setPixelSize(2 * grid->fontInfo().pixelSize());
    window.setFont(doubled);
    EXPECT_EQ(grid->columnWidth(column), 2 * toLonger);
    EXPECT_GT(Area(0, "l_no").height(), 1.7 * height);

    // A width that the dealer gave stays, whatever comes.
    grid->horizontalHeader()->resizeSection(column, toTitle);
    deals.Load(Deals(9000));
    EXPECT_EQ(grid->columnWidth(column), toTitle);
}

TEST_F(Grid, SumsTotalsOnlyWhereTheyAreSeenAndWidensForThemThere)
{
    int reads = 0;
    // Each calculation of the fee is counted, so reads tells how many rows were sampled or summed.
    deals.AddCalculatedField("en_fee", [&](const Record& row) { return ++reads, Value(row.Number("en_amount")); });
    const Columns columns = {{"L_NO", "成交序号"},
                             {"EN_FEE", "费用", display::Number("#,##0.00"), {}, {Footer::Kind::Sum, "#,##0.00"}}};
    auto* pages = new QTabWidget;
    pages->addTab(new QWidget, "其他");
    pages->addTab(grid, "成交");
    pages->setCurrentIndex(1);
    window.layout()->addWidget(pages);
    const auto totalIsWhole = [&] {
        QFont bold = grid->font();
        bold.setBold(true);
        return grid->columnWidth(1) >= datagrid::CellWidth(QFontMetrics(bold), grid->FooterText("en_fee"));
    };

    const std::tuple<const char*, std::function<void()>, std::function<void()>> unseen[] = {
        {"switched off", [&] { grid->SetFooterVisible(false); }, [&] { grid->SetFooterVisible(true); }},
        {"behind another page", [&] { pages->setCurrentIndex(0); }, [&] { pages->setCurrentIndex(1); }},
        {"in a window not shown", [&] { window.hide(); }, [&] { window.show(); }},
    };
    for (const auto& [how, hide, show] : unseen) {
        deals.Load(Deals(3));
        // Setting the columns anew drops the width that the case before had gained.
        grid->SetColumns(columns);
        hide();
        reads = 0;
        deals.Load(Deals(5000));
        Settle();
        // The sampled rows, and none for the total.
        EXPECT_LT(reads, 500) << how;
        const int toRows = grid->columnWidth(1);
        reads = 0;
        show();
        Settle();
        EXPECT_GE(reads, 5000) << how;
        EXPECT_GT(grid->columnWidth(1), toRows) << how;
        EXPECT_TRUE(totalIsWhole()) << how;
    }

    // Seen, a total is summed once for its width and its paint alike.
    reads = 0;
    deals.Load(Deals(20'000));
    window.grab();
    EXPECT_GE(reads, 20'000);
    // One pass over 20,000 deals plus some samples stays below this; a second sum would take
    // 40,000 reads.
    EXPECT_LT(reads, 20'500);
    EXPECT_TRUE(totalIsWhole());
}

TEST_F(Grid, AStretchedLastColumnShrinksWithItsWindow)
{
    grid->horizontalHeader()->setStretchLastSection(true);
    // The wide window comes first, so that the narrow one has to take width back from the last
    // column.
    for (const int width : {900, 700}) {
        deals.Load(Deals(4));
        window.resize(width, 300);
        Settle();
        EXPECT_EQ(grid->horizontalHeader()->length(), grid->viewport()->width());
    }
}

TEST_F(Grid, RemembersTheOrderOfClicks)
{
    deals.Load(Deals(8));
    ClickRow(grid, 3);
    ClickRow(grid, 1, Qt::ControlModifier);
    EXPECT_THAT(Selected(), ElementsAre(2));

    grid->SetMultiSelect(true);
    // Deal 2 is selected already. The second click on row 0 takes deal 1 out again, which leaves
    // 2, 6, 4.
    for (const int row : {5, 0, 3, 0})
        ClickRow(grid, row, Qt::ControlModifier);
    EXPECT_THAT(Selected(), ElementsAre(2, 6, 4));
    ClickTitle("vc_remark");
    EXPECT_THAT(Selected(), ElementsAre(2, 6, 4));
    // Back in load order, row n holds deal n + 1 again.
    deals.SortBy({});

    ClickRow(grid, 4);
    ClickRow(grid, 2, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
    // A right click on a selected row leaves the selection as it is.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, Area(3, "l_no").center());
    EXPECT_THAT(Selected(), ElementsAre(5, 4, 3, 2));
    deals.SetFilter([](const Record& row) { return row.Integer("l_no") != 4; });
    EXPECT_THAT(Selected(), ElementsAre(5, 3, 2));

    deals.Load(Deals(8));
    EXPECT_THAT(Selected(), ElementsAre(1));
}

TEST_F(Grid, FrozenColumnsStayUnderThePointer)
{
    window.resize(360, 300);
    deals.Load(Deals(5));
    grid->SetFrozenColumns(2);
    Settle();
    const QRect frozen = Area(1, "l_no");
    ClickCell(grid, 1, "vc_remark");
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(Area(1, "l_no"), frozen);
    EXPECT_EQ(grid->indexAt(frozen.center()), grid->IndexOf(1, "l_no"));
    ClickTitle("l_no");
    EXPECT_EQ(deals.SortField(), "L_NO");
    Screenshot(&window, "grid_frozen");

    // From column 8 the steps go to 7, 6, 5, 3 and 2, as column 4 is hidden.
    for (int step = 0; step < 5; ++step) // past a hidden column
        QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->currentIndex(), grid->IndexOf(1, "vc_code"));
    EXPECT_GT(Area(1, "vc_code").left(), frozen.right());
}

TEST_F(Grid, ACheckBoxTurnsOnceAndOnlyWhenItMay)
{
    deals.Load(Deals(3));
    QSignalSpy edits(grid, &TDBGridEh::CellEdited);
    QSignalSpy doubleClicks(grid, &TDBGridEh::RowDoubleClicked);
    // A double click on the box turns it once, not twice, and does not count as a double click on
    // the row.
    DoubleClickRow(grid, 1, "b_lock");
    EXPECT_TRUE(deals.At(1).Flag("b_lock"));
    EXPECT_EQ(doubleClicks.count(), 0);

    // Another deal slips under the pointer while the button is down.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, Area(0, "b_lock").center());
    deals.SortBy("l_no", Qt::DescendingOrder);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, Area(0, "b_lock").center());
    deals.SetReadOnly(true);
    ClickCell(grid, 2, "b_lock");
    EXPECT_EQ(edits.count(), 1);

    DoubleClickRow(grid, 0);
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(deals.Integer("l_no"), 3);
}

TEST_F(Grid, EnterDoesWhatADoubleClickDoesUnlessItOpensTheCellOrTheRowsHaveNoAction)
{
    deals.Load(Deals(3));
    int actions = 0;
    Connect(grid, &TDBGridEh::RowDoubleClicked, &window, [&] { ++actions; });
    ClickRow(grid, 1);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Left, Qt::Key_Enter})
        Press(grid, key);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(deals.Integer("l_no"), 2);
    EXPECT_FALSE(deals.At(1).Flag("b_lock"));

    // Left had moved to column 0. Six steps from there skip the hidden column 4 and end at 7, the
    // editable en_amount, where Enter opens the cell.
    for (int column = 0; column < 6; ++column)
        Press(grid, Qt::Key_Right);
    Press(grid, Qt::Key_Return);
    EXPECT_EQ(actions, 2);
    EXPECT_NE(QApplication::focusWidget(), grid);
    Press(grid, Qt::Key_Escape);

    QDialog dialog;
    // Nothing listens to RowDoubleClicked on this grid, so Enter is left to the dialog's default
    // button.
    auto* list = new TDBGridEh(&deals, DealColumns());
    TVxButton* ok = Button("btnOk", "确定");
    ok->setDefault(true);
    OnClick(ok, &dialog, [&] { dialog.accept(); });
    dialog.setLayout(new QVBoxLayout);
    dialog.layout()->addWidget(list);
    dialog.layout()->addWidget(ok);
    dialog.show();
    ClickRow(list, 0);
    Press(list, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(Grid, ARefusedEntryChangesNothingAndStopsTheButton)
{
    TVxButton* send = Button("btnSend", "发送");
    window.layout()->addWidget(send);
    QList<double> sent;
    OnClick(send, &window, [&] { sent << deals.At(0).Number("en_amount"); });
    grid->OnValidateCell = [](const Record&, const QString&, const Value& value) { return value.AsFloat() <= 5000; };
    deals.Load(Deals(3));
    Settle();

    ClickCell(grid, 0, "en_amount");
    TypeInCell("5001");
    // Clicking the button posts the open entry first; a refused one keeps the button's handler
    // from running.
    Click(&window, "btnSend");
    EXPECT_THAT(sent, IsEmpty());
    TypeInCell("4,000.5");
    Click(&window, "btnSend");
    EXPECT_THAT(sent, ElementsAre(4000.5));

    ClickCell(grid, 0, "en_amount");
    TypeInCell("12x\r");
    EXPECT_THAT(desk.Messages(), ElementsAre("'12x'不是有效的数字"));
    TypeInCell("7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(deals.Number("en_amount"), 4000.5);

    // Down posts 8 and moves to the next deal; the click on row 2 posts 9.
    TypeInCell("8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    TypeInCell("9");
    ClickRow(grid, 2);
    EXPECT_THAT(ColumnTexts(grid, "en_amount"), ElementsAre("8.00", "9.00", "3,000.25"));

    ClickCell(grid, 0, "en_amount");
    TypeInCell("1");
    // The load ends the open entry, so PostEdit finds nothing to post and still returns true.
    deals.Load(Deals(3));
    EXPECT_TRUE(grid->PostEdit());
    EXPECT_EQ(deals.Number("en_amount"), 1000.25);
}

TEST_F(Grid, MakesColumnsFromFieldsAndOutlivesItsDataSet)
{
    auto other = std::make_unique<TVxDataSet>();
    grid->SetDataSet(other.get());
    // With no columns given, the grid makes one for each of the 8 fields of the load.
    grid->SetColumns({});
    other->Load(Deals(2));
    EXPECT_THAT(grid->GetColumns(), SizeIs(8));
    ClickRow(grid, 1);
    // The data set goes while the grid still has a selected row; painting afterwards must find an
    // empty list.
    other.reset();
    window.grab();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_THAT(grid->SelectedRows(), IsEmpty());
}

TEST(Bands, JoinNeighboursOnly)
{
    // Each expected rectangle gives first column, first row, columns and rows. 代码 has no band and
    // spans both rows; 买 joins columns 1 and 2 but not 4, because 卖 stands between.
    const QStringList captions{"代码", "买|价", "买|量", "卖|价", "买|方"};
    QList<QRect> areas;
    for (const datagrid::Title& title : datagrid::LayOutTitles(captions, datagrid::HeaderRows(captions)))
        areas << title.area;
    EXPECT_THAT(areas, ElementsAre(QRect(0, 0, 1, 2), QRect(1, 0, 2, 1), QRect(1, 1, 1, 1), QRect(2, 1, 1, 1),
                                   QRect(3, 0, 1, 1), QRect(3, 1, 1, 1), QRect(4, 0, 1, 1), QRect(4, 1, 1, 1)));
}

class GridLayouts : public Grid
{
protected:
    GridLayouts()
    {
        button->setObjectName("btnLayOut");
        window.layout()->addWidget(button);
        button->AddGrid(grid, "Deals");
        deals.Load(Deals(3));
        Settle();
    }

    /// The visible columns of the screen when it is next opened.
    QString Reopened(const Columns& columns)
    {
        // The columns and the order are reset first, so whatever differs from the design was
        // loaded by the button.
        grid->SetColumns(columns);
        deals.SortBy({});
        button->LoadDefaultLayouts();
        QStringList fields;
        for (const GridColumn& column : grid->GetColumns())
            if (column.IsVisible())
                fields << column.field;
        return fields.join(u' ');
    }

    TLayoutBtn* button = new TLayoutBtn;
};

TEST_F(GridLayouts, AreKeptPerOperatorAndNeverRevealWhatIsNotSelectable)
{
    const QString designed = "B_LOCK L_NO VC_CODE L_DATE EN_BID EN_OFFER EN_AMOUNT VC_REMARK";
    grid->setColumnWidth(2, 123);
    ClickTitle("en_amount");
    desk.OnDialog([](QDialog& chooser) {
        auto* list = Find<QTreeWidget>(&chooser, "lstColumns");
        Screenshot(&chooser, "grid_chooser");
        // Hiding all and pressing OK brings the message and leaves the chooser open. Then L_NO,
        // VC_CODE and L_FUND_ID are checked, and VC_CODE moves up past L_NO.
        Click(&chooser, "btnHideAll");
        Click(&chooser, "btnOk");
        for (const int shown : {1, 2, 4})
            list->topLevelItem(shown)->setCheckState(0, Qt::Checked);
        list->setCurrentItem(list->topLevelItem(2));
        Click(&chooser, "btnUp");
        Click(&chooser, "btnOk");
    });
    Click(&window, "btnLayOut");
    EXPECT_THAT(desk.Messages(), ElementsAre("请至少选择一列！"));

    Columns later = DealColumns();
    EXPECT_EQ(Reopened(later), "VC_CODE L_NO L_FUND_ID");
    EXPECT_EQ(Width("vc_code"), 123);
    EXPECT_EQ(deals.SortField(), "EN_AMOUNT");

    // L_FUND_ID was stored as shown but may no longer be chosen, so it stays hidden. VC_NEW is
    // unknown to the stored layout and appears after VC_CODE, its neighbour in the design.
    later[4].options |= column::NotSelectable;
    later.insert(3, {"VC_NEW", "新增"});
    EXPECT_EQ(Reopened(later), "VC_CODE VC_NEW L_NO");

    // The second operator has stored nothing and gets the design.
    desk.LogIn(known::SecondDealer);
    EXPECT_EQ(Reopened(DealColumns()), designed);

    desk.LogIn(known::Dealer);
    // The first operator's layout has to be back before the chooser can replace it by the default.
    Reopened(DealColumns());
    desk.OnDialog([](QDialog& chooser) {
        Click(&chooser, "btnDefault");
        Click(&chooser, "btnOk");
    });
    Click(&window, "btnLayOut");
    EXPECT_EQ(Reopened(DealColumns()), designed);
}

} // namespace
