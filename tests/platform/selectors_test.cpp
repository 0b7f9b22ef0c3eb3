/*
 * Drives search boxes through typed text, keys and mouse clicks, and reads back the keys they
 * hold. The fixture puts a fund box and a default button on a dialog; the button's handler notes
 * the fund key it finds, so confirmed shows both whether a press got through and with what value.
 * Some tests also set up boxes outside the dialog and look at their entries, narrowed by limits
 * and by the operator's rights.
 */
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"
#include "support/desk.h"
#include "support/user.h"

namespace {

QString Offered(TVxSearchCombox& box)
{
    box.Refresh();
    QStringList keys;
    for (const auto& entry : box.Entries())
        keys << entry.key;
    return keys.join(u',');
}

class Selector : public DeskTest
{
protected:
    Selector()
    {
        form.setLayout(Column({Form({{"基金:", fund}}), btnOk}));
        btnOk->setDefault(true);
        OnClick(btnOk, &form, [this] { confirmed << fund->GetID(); });
        form.show();
        Activate(&form);
    }

    QListView* List() const { return fund->findChild<QListView*>(); }
    QLineEdit* Box() const { return fund->findChild<QLineEdit*>(); }

    void ClickRow(int row) const
    {
        // visualRect answers in viewport coordinates, so the click must go to the viewport and not
        // to the list itself.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                          List()->visualRect(List()->model()->index(row, 0)).center());
    }

    QDialog form;
    TFundCombox* fund = Make<TFundCombox>("fund");
    TVxButton* btnOk = Button("btnOk", "确定");
    QStringList confirmed;
};

TEST_F(Selector, TakesACodeAKeyOrANameButNeverAPartOfOne)
{
    // Five texts give four confirmations: 700002 is the code of fund 2, 3 is a key, the name finds
    // fund 1 and empty text confirms no fund. 00002 is just the tail of a code, so a message
    // appears and the button's handler does not run.
    for (const char* text : {"700002", "3", known::FundName, "", "00002"}) {
        Type(&form, "fund", text);
        Click(&form, "btnOk");
    }
    EXPECT_THAT(confirmed, ElementsAre("2", "3", "1", ""));
    EXPECT_THAT(desk.Messages(), ElementsAre("基金[00002]不存在，请重新选择"));
    EXPECT_TRUE(Box()->hasFocus());
}

TEST_F(Selector, NarrowsAsTheUserTypesAndItsKeysStayOutOfTheDialog)
{
    Type(&form, "fund", "双利");
    EXPECT_EQ(List()->model()->rowCount(), 1);
    Press(&form, Qt::Key_Return);
    EXPECT_EQ(Box()->text(), "700002 青岚双利增强");
    EXPECT_THAT(confirmed, IsEmpty());

    Press(&form, Qt::Key_Down);
    Press(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(List()->isVisible());

    // From fund 2 the two Downs reach fund 3 and Tab takes it, after which Return gets through to
    // the default button, unlike the Return above that picked an entry.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return})
        Press(&form, key);
    EXPECT_THAT(confirmed, ElementsAre("3"));
}

TEST_F(Selector, HoldsSeveralByMouseAndByKeyboard)
{
    fund->SetMultiSelect(true);
    QTest::mouseClick(Box(), Qt::LeftButton);
    // A click adds a row or takes it out again, and the keys keep the order of picking: rows 0, 2,
    // 1 give 1,3,2, and the second click on row 0 leaves 3,2.
    for (const int row : {0, 2, 1, 0})
        ClickRow(row);
    EXPECT_EQ(fund->GetID(), "3,2");
    EXPECT_TRUE(List()->isVisible());
    Screenshot(List(), "selector-list");

    Type(&form, "fund", "700003，稳健");
    Press(&form, Qt::Key_Return);
    EXPECT_EQ(fund->GetID(), "3,1");

    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return})
        Press(&form, key);
    EXPECT_EQ(fund->GetID(), "3");
}

TEST_F(Selector, KeepsWhatIsStillOfferedAndTellsOfEachChange)
{
    TCombiCombox combi;
    combi.SetMultiSelect(true);
    const QSignalSpy changes(&combi, &TCombiCombox::Changed);
    // 999 is not offered and the second 101 is a duplicate, so two keys remain, and SetID and
    // Refresh together count as one change.
    combi.SetID("101,999,201,101");
    combi.Refresh();
    EXPECT_EQ(combi.GetID(), "101,201");
    EXPECT_EQ(changes.size(), 1);

    combi.fundIds = "2,3";
    EXPECT_EQ(Offered(combi), "201,202,301");
    EXPECT_EQ(combi.GetID(), "201");
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(Selector, OffersOnlyWhatTheOperatorMayUse)
{
    EXPECT_EQ(Offered(*fund), "1,2,3");
    desk.LogIn(known::JuniorDealer);
    EXPECT_EQ(Offered(*fund), "1,2");
    fund->rightKinds = right::Operate;
    EXPECT_EQ(Offered(*fund), "1");

    TTradeRivalCombox rival;
    rival.SetID(ToText(known::InvalidRival));
    EXPECT_EQ(rival.GetID(), "");
}

TEST_F(Selector, ReadsSecuritiesAndStatements)
{
    TStockCodeCombox stock;
    stock.stockTypeLimit = "41";
    stock.SetInterCodes(Join(",", known::Bond, known::Contract));
    EXPECT_EQ(stock.GetID(), known::ContractCode);
    EXPECT_EQ(stock.InterCodes(), known::Contract);

    TDictionaryCombox issuer;
    issuer.sql = "select l_issuer_id, vc_issuer_name from tissuer order by 1";
    issuer.codeLimit = "1,3";
    EXPECT_EQ(Offered(issuer), "1,3");
    issuer.SetID("1");
    EXPECT_EQ(issuer.SelectedName(), "财政部");
}

} // namespace
