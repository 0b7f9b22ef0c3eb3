/*
 * Checks when an edit's OnValidate rule runs and what its refusal holds back. The fixture shows a
 * dialog whose price edit refuses values above 100, next to a default button, a cancel button, a
 * note and a check box; counters record how often the rule and the two button handlers ran. The
 * tests type a price, leave the edit or press a button in various ways, and compare the counters,
 * the focus and the messages.
 */
#include "platform/widgets/buttons.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"
#include "support/desk.h"
#include "support/user.h"

namespace {

class Validation : public DeskTest
{
protected:
    Validation()
    {
        form.setLayout(Column({Form({{"价格:", edtPrice}, {"备注:", edtNote}}), chkUrgent, btnOk, btnCancel}));
        btnOk->setDefault(true);
        edtPrice->OnValidate = [this] {
            ++checks;
            if (edtPrice->AsFloat() > 100)
                AppMsgWarn("太高");
            return edtPrice->AsFloat() <= 100;
        };
        OnClick(btnOk, &form, [this] { ++confirmed; });
        OnClick(btnCancel, &form, [this] { ++cancelled; });
        form.show();
        Activate(&form);
    }

    using Way = std::pair<const char*, std::function<void()>>;

    QList<Way> WaysToConfirm()
    {
        return {
            {"mouse", [this] { Click(&form, "btnOk"); }},
            {"enter", [this] { Press(&form, Qt::Key_Return); }},
            {"code", [this] { btnOk->click(); }},
            {"mnemonic",
             [this] {
                 // Qt clicks a button by its mnemonic through animateClick, which emits clicked
                 // from a timer, so the test has to wait for it. The spy must stand before the key
                 // press, or a click that came at once would be missed.
                 QSignalSpy clicked(btnOk, &QPushButton::clicked);
                 Press(&form, Qt::ALT | Qt::Key_O);
                 ASSERT_TRUE(!clicked.isEmpty() || clicked.wait(60'000));
             }},
        };
    }

    QDialog form;
    TVxEdit* edtPrice = Edit("edtPrice", {.kind = EditKind::Float});
    TVxEdit* edtNote = Edit("edtNote");
    TVxCheckBox* chkUrgent = CheckBox("chkUrgent", "加急");
    TVxButton* btnOk = Button("btnOk", "确定(&O)");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消");
    int checks = 0;
    int confirmed = 0;
    int cancelled = 0;
};

TEST_F(Validation, RunsOnceBeforeAButtonAndBlocksItHoweverItIsPressed)
{
    for (const auto& [name, confirm] : WaysToConfirm()) {
        SCOPED_TRACE(name);
        checks = confirmed = 0;
        Type(&form, "edtPrice", "101");
        confirm();
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(confirmed, 0);
        EXPECT_TRUE(edtPrice->hasFocus());

        Type(&form, "edtPrice", "99");
        confirm();
        EXPECT_EQ(checks, 2);
        EXPECT_EQ(confirmed, 1);
    }
}

TEST_F(Validation, HoldsTheUserAgainstTabAndMouseButLetsHimCancel)
{
    Enter(&form, "edtPrice", "101");
    EXPECT_TRUE(edtPrice->hasFocus());
    Click(&form, "chkUrgent");
    EXPECT_FALSE(chkUrgent->isChecked());
    EXPECT_TRUE(edtPrice->hasFocus());
    EXPECT_EQ(checks, 2);

    Click(&form, "btnCancel");
    Press(&form, Qt::Key_Return);
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(checks, 2);

    // The way round by the other button is no way past the check.
    Click(&form, "btnOk");
    EXPECT_EQ(confirmed, 0);
}

TEST_F(Validation, ChecksAnUnchangedEditAndNotAgainAtTheButton)
{
    // Nothing was typed, yet leaving with Tab runs the rule; its passing result still stands at
    // the button.
    edtPrice->setFocus();
    Press(&form, Qt::Key_Tab);
    Click(&form, "btnOk");
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Validation, IsNotReenteredWhileItsOwnBoxIsOpen)
{
    // While the rule's warning is open, a nested dialog presses btnOk from code and moves the
    // focus about. Neither may start the rule again: the two checks come from Enter and from the
    // last Click.
    desk.prompts.meanwhile = [this](const Prompt&) {
        desk.OnDialog([this](QDialog&) { btnOk->click(); });
        QDialog(&form).exec();
        Activate(&form);
    };
    Enter(&form, "edtPrice", "101");
    Click(&form, "btnOk");
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(edtPrice->hasFocus());
}

TEST_F(Validation, WaitsWhileTheUserIsInAnotherWindow)
{
    Type(&form, "edtPrice", "101");
    QLineEdit other;
    other.show();
    Activate(&other);
    edtPrice->clearFocus();
    EXPECT_EQ(checks, 0);

    Click(&form, "btnOk");
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(confirmed, 0);
}

TEST_F(Validation, IsSkippedWhenCodeTakesTheEditAway)
{
    // 101 stays in the edit in each round, but since code and not the user took the edit away, the
    // button goes through unchecked: three rounds, three confirmations, no check.
    const std::function<void()> ways[] = {[this] { TrySetFocus(edtNote); }, [this] { edtPrice->hide(); },
                                          [this] { edtPrice->setEnabled(false); }};
    for (const auto& takeAway : ways) {
        Type(&form, "edtPrice", "101");
        takeAway();
        edtPrice->show();
        edtPrice->setEnabled(true);
        Click(&form, "btnOk");
    }
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(confirmed, 3);
}

TEST_F(Validation, ARuleThatRaisesHasFailed)
{
    edtPrice->OnValidate = []() -> bool { throw Error("查不到"); };
    Type(&form, "edtPrice", "1");
    Click(&form, "btnOk");
    EXPECT_EQ(confirmed, 0);
    EXPECT_THAT(desk.Messages(), ElementsAre("查不到"));
}

TEST_F(Validation, AnEditKeepsItsOwnLimits)
{
    edtPrice->SetOptions({.kind = EditKind::Float, .minimum = 1, .maximum = 50, .allowEmpty = false});
    // The edit's own limits come before OnValidate, so four texts end in messages and the rule
    // runs once. 1,000 is read as 1000 and exceeds 50; from -1x2.5.0 the minus, the x and the
    // second point are dropped, which leaves 12.50.
    for (const char* text : {"", ".", "0.5", "1,000", "-1x2.5.0"})
        Enter(&form, "edtPrice", text);
    EXPECT_THAT(desk.Messages(), ElementsAre("价格不能为空", "价格必须为有效数值", "价格不能小于1", "价格不能大于50"));
    EXPECT_EQ(edtPrice->text(), "12.50");
    EXPECT_EQ(checks, 1);
}

} // namespace
