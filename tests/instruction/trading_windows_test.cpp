/*
 * Drives the error dialog and the saved panel options through their widgets. A script handed to
 * desk.OnDialog runs while ShowErrorDlg holds the dialog open: it reads the widgets, presses
 * buttons or keys, and so decides what the call returns. Each script is therefore registered
 * before the call that opens its dialog. The last test needs no dialog: it saves a panel under one
 * name, changes the widgets and compares them after loading.
 */
#include "module/instruction/trading/error_dialog.h"
#include "module/instruction/trading/screen_helpers.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"
#include "support/desk.h"
#include "support/user.h"

#include <QTreeWidget>

namespace {

class TradingWindows : public DeskTest
{
protected:
    // Columns are parted by ^, and the row strings give their fields in the same order, so the
    // message is column 2, whose colour the test reads.
    const QString columns = "基金|100^组合|100^提示信息|300";
};

TEST_F(TradingWindows, ABatchResultKeepsItsRedRowsBehindTheDetailButton)
{
    desk.OnDialog([](QDialog& dialog) {
        const auto* list = Find<QTreeWidget>(&dialog, "lsvDetail");
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(TextOf(&dialog, "spbDetail"), "显示明细>>");
        EXPECT_GE(dialog.width(), 400);
        // Taken before the first click, so that both the growth and the return to the old height
        // are measured against it.
        const int collapsed = dialog.height();
        Screenshot(&dialog, "batch_result");

        Click(&dialog, "spbDetail");
        Screenshot(&dialog, "batch_result_details");
        EXPECT_TRUE(list->isVisible());
        EXPECT_GT(dialog.height(), collapsed + 100);
        // The rows end in clRed and clred, and just the first spelling is expected to turn the
        // message red.
        EXPECT_EQ(list->topLevelItem(0)->foreground(2).color(), Qt::red);
        EXPECT_NE(list->topLevelItem(1)->foreground(2).color(), Qt::red);

        Click(&dialog, "spbDetail");
        EXPECT_EQ(dialog.height(), collapsed);
        Click(&dialog, "btnOk");
    });
    EXPECT_TRUE(ShowErrorDlg(
        "指令下达部分成功\r\n\r\n其中成功 1 条指令，\r\n警告 0 条指令,失败 1 条指令。", columns,
        {"青岚稳健债券|稳健利率组合|指令下达失败\r\n[2145]触犯风控|clRed", "青岚双利增强|双利配置组合|成功|clred"},
        {.minWidth = 400, .colorRows = true}));
}

TEST_F(TradingWindows, TheModeChoosesTheButtonsAndEnterPressesTheFocusedOne)
{
    // The expected text lists the visible buttons in the order btnOk, btnCancel, btnAbort, with
    // brackets round the focused one, then 明细 if the list is open without a click.
    const std::tuple<ErrorDlgOptions, const char*, bool> cases[] = {
        {{.mode = ErrorDlgMode::CancelWithDetails}, "[取消] 明细", false},
        {{.mode = ErrorDlgMode::OkWithDetails, .highlight = true}, "[确定] 明细", true},
        {{.yesNo = true, .focus = ErrorDlgFocus::Cancel}, "是 [否]", false},
        {{.yesNo = true, .mode = ErrorDlgMode::Cancel, .focus = ErrorDlgFocus::ThirdButton}, "是 否 [取消]", false},
    };
    for (const auto& [options, expected, result] : cases) {
        QStringList seen;
        desk.OnDialog([&seen, highlight = options.highlight](QDialog& dialog) {
            if (highlight)
                Screenshot(&dialog, "batch_result_highlighted");
            for (const char* name : {"btnOk", "btnCancel", "btnAbort"}) {
                if (const QWidget* button = Find(&dialog, name); button->isVisible())
                    seen << Text(button == dialog.focusWidget() ? "[{}]" : "{}", TextOf(&dialog, name));
            }
            if (Find(&dialog, "lsvDetail")->isVisible())
                seen << "明细";
            // Return is sent to the dialog rather than to a button. With focus on 否 the call must
            // give false, with focus on 确定 true.
            Press(&dialog, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(ShowErrorDlg("指令下达全部成功", columns, {"a|b|c"}, options), result) << expected;
        EXPECT_EQ(seen.join(u' '), expected);
    }
}

TEST_F(TradingWindows, APanelsOptionsAreKeptPerScreen)
{
    TVxCheckBox* box = CheckBox("chkAuto", "自动刷新", true);
    TVxCheckBox* nested = CheckBox("chkNested", "");
    auto* spin = Make<TVxSpinEdit>("seInterval", 1, 999, 5);
    const std::unique_ptr<QWidget> panel(Panel("pnl", Row({box, spin, Panel("inner", Row({nested}))})));
    const auto state = [&] { return Join(" ", int(box->isChecked()), int(nested->isChecked()), spin->value()); };

    // The third argument is what the spin box gets back: it holds 5 here, yet loading First gives
    // 17.
    SavePanelOptions(panel.get(), "First", "17");
    box->setChecked(false);
    nested->setChecked(true);
    LoadPanelOptions(panel.get(), "Second");
    // Nothing was saved under Second; the spin box then goes to 60 instead of keeping its 5.
    EXPECT_EQ(state(), "0 1 60");
    LoadPanelOptions(panel.get(), "First");
    // The box in the inner panel was off when First was saved and is still on after the load, so
    // it is not restored with the outer panel's widgets.
    EXPECT_EQ(state(), "1 1 17");
}

} // namespace
