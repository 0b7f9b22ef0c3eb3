/*
 * Opens a sample query dialog, works its controls by name, and checks what comes back: the
 * condition text, the controls refilled from such text, and the favourites kept in the database. A
 * condition is field|operator|value, conditions are joined by ^, and the result ends in ~CurQuery
 * or ~HisQuery with two dates. Run queues a script and then opens the dialog, which plays it. Text
 * from one run is often fed into the next, so writing and reading have to agree.
 */
#include "module/frame/conditions/condition_string.h"
#include "module/frame/conditions/instruction_query_dialog.h"
#include "module/frame/conditions/query_dialog_result.h"
#include "module/frame/sql/list_routines.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"
#include "support/desk.h"
#include "support/user.h"

namespace {

class SampleDialog : public TfrmInstructionQueryDlg
{
public:
    SampleDialog() : TfrmInstructionQueryDlg("frmSample", "b.l_basecombi_id|||2")
    {
        // An item is code|caption|value. Choosing codes 1,2 puts the third parts, 'B','S', into
        // the condition, and reading it back has to find the codes again.
        const QStringList sides = {"1|买入|B", "2|卖出|S"};
        // edtCode sits inside pnlInner, so its condition reaches the result only if the dialog
        // also looks below nested panels.
        pnlCtl->setLayout(
            Form({{"指令序号:", edtInstrDailyNo},
                  {"名称:", WithCondition(Edit("edtName"), "vc_name")},
                  {"@JJ@编号:", fmFundID},
                  {"组合编号:", fmCombiID},
                  {"指令日期:", vxdtpDateFrom},
                  {"到:", vxdtpDateTo},
                  {"方向:", WithCondition(Make<Tvxcheckcombo>("cboSides", sides), "c_side||1|2")},
                  {"代码:", Panel("pnlInner", Row({WithCondition(Edit("edtCode"), "vc_code|LIKE|1|0")}))}},
                 2));
    }
};

class ConditionDialog : public DeskTest
{
protected:
    /// The result's text; nothing when the dialog was left open.
    std::optional<QString> Run(QString conditions, DialogScripts::Script script, const TQueryDlgParams& params = usual,
                               const TSQLParams& tables = {})
    {
        // The script has to be queued first, because ExecQueryDialog returns only when the dialog
        // is done. It writes the result into conditions, a copy of the caller's text. A return
        // other than 1 becomes nothing, so a cancel and a refused OK look the same here.
        desk.OnDialog(std::move(script));
        return ExecQueryDialog<SampleDialog>(conditions, params, tables) == 1 ? std::optional(conditions)
                                                                              : std::nullopt;
    }

    /// Confirms the dialog with this name entered, asking for it to be saved as a favourite.
    bool Save(const QString& favorite, const QString& name)
    {
        return Run({},
                   [&](QDialog& dialog) {
                       Type(&dialog, "edtName", name);
                       Click(&dialog, "spbFav");
                       Click(&dialog, "chkFavSave");
                       Enter(&dialog, "cboFavorite", favorite);
                       Click(&dialog, "btnOk");
                   })
            .has_value();
    }

    static void Pick(QDialog& dialog, const QString& favorite)
    {
        Type(&dialog, "cboFavorite", favorite);
        Press(&dialog, Qt::Key_Return);
    }

    static void Confirm(QDialog& dialog) { Click(&dialog, "btnOk"); }
    static QString ConditionsOf(const std::optional<QString>& result)
    {
        // value() throws when the dialog gave no result, so a refused run can't pass for empty
        // conditions.
        return QueryDialogResult::Parse(result.value()).conditions;
    }

    /// name:default flag:value
    static QStringList Stored()
    {
        // The flag is 1 for the default favourite and 2 for others. The join gives one line for
        // each stored field and leaves out a favourite without fields.
        return OpenSQLList(R"(select a.vc_config_name, a.c_default, b.vc_config_value
                                from ttemplatequeryconfig a, ttemplatefieldinfo b
                               where a.l_config_id = b.l_config_id order by a.vc_config_name)",
                           u':');
    }

    static inline const TQueryDlgParams usual{.title = "样例", .callerFormName = "frmCaller"};
};

TEST_F(ConditionDialog, WritesItsControlsAndRestoresThem)
{
    const auto result = Run({}, [](QDialog& dialog) {
        EXPECT_EQ(TextOf(&dialog, "lblTitleDetail"), "设置样例的详细查询条件");
        EXPECT_FALSE(Find(&dialog, "pnlCtlPlus")->isVisible());
        Type(&dialog, "edtInstrDailyNo", "7");
        Find<TFundCombox>(&dialog, "fmFundID")->SetID("1,2");
        Find<TCombiCombox>(&dialog, "fmCombiID")->SetID("101,201,301");
        Find<Tvxcheckcombo>(&dialog, "cboSides")->SetValue("1,2");
        Type(&dialog, "edtCode", "AbC");
        Screenshot(&dialog, "condition_dialog");
        Confirm(dialog);
    });
    EXPECT_EQ(result, "a.l_daily_instruction_no|=|7^a.l_fund_id|IN|1,2^b.l_basecombi_id|IN|101,201^c_side|IN|'B','S'"
                      "^lower(vc_code)|LIKE|'abc'~CurQuery~20260311~20260311");
    // Confirming the restored dialog untouched gives the same text only if each control takes back
    // the clause it wrote.
    EXPECT_EQ(Run(ConditionsOf(result), Confirm), result);

    // Marking A.L_FUND_ID true for the table makes the fund list quoted; without that the same
    // control wrote 1,2 bare.
    const TSQLParams quotedFunds = {{"T", {{"A.L_FUND_ID", true}}}};
    EXPECT_EQ(ConditionsOf(Run("a.l_fund_id|IN|'1','2'", Confirm, usual, quotedFunds)), "a.l_fund_id|IN|'1','2'");

    const auto clear = [](QDialog& dialog) {
        Press(&dialog, Qt::CTRL | Qt::Key_Z);
        Confirm(dialog);
    };
    EXPECT_EQ(ConditionsOf(Run(ConditionsOf(result), clear)), "");
    EXPECT_EQ(Run({}, [](QDialog& dialog) { Click(&dialog, "btnCancel"); }), std::nullopt);
}

TEST_F(ConditionDialog, WhatIsTypedMatchesOnlyItself)
{
    // Each text would change the query if it were taken for syntax. The last one, for example,
    // would read as a second condition on a.l_fund_id.
    const QStringList texts = {"x' or '1'='1", "a|b^c", "1 or 1=1", "a~b", "1,2", "x^a.l_fund_id|IN|1"};
    for (int row = 0; row < texts.size(); ++row)
        desk.Insert("tbanksysparameter", {{"l_serial_no", -row - 1}, {"vc_name", texts[row]}});
    for (const QString& text : texts) {
        const QString conditions = ConditionsOf(Run({}, [&](QDialog& dialog) {
            Type(&dialog, "edtName", text);
            Confirm(dialog);
        }));
        // GetConditionSQL starts each clause with "and", hence the 1 = 1 before it. All six rows
        // are present, and only the typed one may match.
        EXPECT_THAT(OpenSQLList("select vc_name from tbanksysparameter where 1 = 1" + GetConditionSQL(conditions)),
                    ElementsAre(text));
        EXPECT_EQ(ConditionsOf(Run(conditions, Confirm)), conditions);
    }
}

TEST_F(ConditionDialog, StaysOpenForMoreThanAThousandChoices)
{
    const auto result = Run({}, [](QDialog& dialog) {
        QStringList items, codes;
        // 1001 is the first count above the limit.
        for (int code = 1; code <= 1001; ++code) {
            items << Join("|", code, code, code);
            codes << ToText(code);
        }
        Find<Tvxcheckcombo>(&dialog, "cboSides")->SetItems(items);
        Find<Tvxcheckcombo>(&dialog, "cboSides")->SetValue(codes.join(u','));
        Confirm(dialog);
    });
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(desk.LastMessage(), "查询下拉框的选项超过1000个!请重新选择查询条件");
}

TEST_F(ConditionDialog, TheDatesGoTogetherAndChooseTheTables)
{
    const auto result = Run({}, [&](QDialog& dialog) {
        auto* from = Find<TVxDateTimePicker>(&dialog, "vxdtpDateFrom");
        auto* to = Find<TVxDateTimePicker>(&dialog, "vxdtpDateTo");
        from->findChild<QCheckBox*>()->click();
        EXPECT_TRUE(to->Checked());
        from->SetAsInteger(20260302);
        // The start is now in the past while the end still stands on its first date, so the range
        // would span history and current data. Moving the end to 20260305 puts both in the past
        // and selects HisQuery.
        EXPECT_FALSE(to->Validate());
        EXPECT_EQ(desk.LastMessage(), "警告：不能同时查询当前数据和历史数据!");
        to->SetAsInteger(20260305);
        Confirm(dialog);
    });
    EXPECT_EQ(result, "a.l_date|>=|20260302^a.l_date|<=|20260305~HisQuery~20260302~20260305");
    // Only the conditions go back in, so HisQuery and both dates have to be recovered from the two
    // a.l_date clauses.
    EXPECT_EQ(Run(ConditionsOf(result), Confirm), result);
}

TEST_F(ConditionDialog, AFavouriteRefillsTheControlsNextTime)
{
    EXPECT_TRUE(Save("常^用", "a|b^c"));
    EXPECT_EQ(desk.LastMessage(), "保存条件成功");

    Run({}, [](QDialog& dialog) {
        Click(&dialog, "spbFav");
        Pick(dialog, "常^用");
        EXPECT_EQ(TextOf(&dialog, "edtName"), "a|b^c");
        Screenshot(&dialog, "condition_dialog_favorites");
    });
    Run("vc_name|=|'a|b^c'",
        [](QDialog& dialog) { EXPECT_EQ(Find<QComboBox>(&dialog, "cboFavorite")->currentText(), "常^用"); });

    // Favourites are kept per user: the second dealer sees none of the first one's.
    desk.LogIn(known::SecondDealer);
    Run({}, [](QDialog& dialog) { EXPECT_EQ(Find<QComboBox>(&dialog, "cboFavorite")->count(), 0); });
}

TEST_F(ConditionDialog, NamesAndConditionsOfFavouritesStayUnique)
{
    Save("A", "a");
    Save("B", "b");
    // The steps share one store and run in order, starting from A='a' and B='b'. Saving 'a' as C,
    // once agreed, renames A; saving 'd' as B replaces 'b'. That leaves B='d' and C='a'. Where the
    // only answer is no, the last message is the question itself.
    const struct
    {
        const char* favorite;
        const char* name;
        QList<bool> answers;
        bool saved;
        const char* message;
    } steps[] = {
        {" ", "c", {}, false, "保存条件失败: 名称不能为空"},
        {"A", "a", {}, false, "保存条件失败: 未做修改"},
        {"B", "a", {true}, false, "保存条件失败: 名称已被其他条件使用"},
        {"C", "a", {false}, false, "已存在对应的条件,确定修改为当前名称吗?"},
        {"C", "a", {true}, true, "保存条件成功"},
        {"B", "c", {false}, false, "已存在该条件名称,确定覆盖吗?"},
        {"B", "d", {true}, true, "保存条件成功"},
    };
    for (const auto& step : steps) {
        desk.prompts.answers = step.answers;
        EXPECT_EQ(Save(step.favorite, step.name), step.saved) << step.message;
        EXPECT_EQ(desk.LastMessage(), step.message);
    }
    EXPECT_THAT(Stored(), ElementsAre("B:2:'d'", "C:2:'a'"));

    // The failure comes while B is being replaced, after the overwrite was agreed, and the old
    // value 'd' has to survive it.
    desk.FailStatements("insert into TTemplateFieldInfo");
    desk.Answer(true);
    EXPECT_FALSE(Save("B", "e"));
    EXPECT_THAT(Stored(), ElementsAre("B:2:'d'", "C:2:'a'"));
}

TEST_F(ConditionDialog, TheDefaultFavouriteComesFirstButIsNotApplied)
{
    // spbDefault alone stores the favourite: the dialog is never confirmed, yet A appears with
    // flag 1.
    Run("vc_name|=|'a'", [](QDialog& dialog) {
        Click(&dialog, "spbFav");
        Type(&dialog, "cboFavorite", "A");
        Click(&dialog, "spbDefault");
    });
    Save("B", "b");
    EXPECT_THAT(Stored(), ElementsAre("A:1:'a'", "B:2:'b'"));

    Run({}, [&](QDialog& dialog) {
        Click(&dialog, "spbFav");
        Pick(dialog, "B");
        Click(&dialog, "spbDefault");
        EXPECT_EQ(TextOf(&dialog, "spbDefault"), "取消默认");
    });
    // There is one default at a time, so making B the default turns A back to 2.
    EXPECT_THAT(Stored(), ElementsAre("A:2:'a'", "B:1:'b'"));

    Run({}, [&](QDialog& dialog) {
        // B comes before A only because it is the default, and the empty edtName shows that it was
        // not applied.
        EXPECT_EQ(Find<QComboBox>(&dialog, "cboFavorite")->itemText(0), "B");
        EXPECT_EQ(TextOf(&dialog, "edtName"), "");
        Click(&dialog, "spbFav");
        Pick(dialog, "B");
        // The failed change reports its message and leaves the dialog usable. Deleting B then
        // moves on to the remaining favourite A and fills in its 'a'.
        desk.FailStatements("set c_default");
        Click(&dialog, "spbDefault");
        EXPECT_THAT(desk.LastMessage(), Contains("默认条件操作失败:"));
        Click(&dialog, "spbDelete");
        EXPECT_EQ(TextOf(&dialog, "edtName"), "a");
    });
    EXPECT_THAT(Stored(), ElementsAre("A:2:'a'"));
}

TEST_F(ConditionDialog, TheReviewModeOffersThoseWhoEnteredAndChecked)
{
    desk.Workbench().Db().RunScript("create table tchecksample (l_input_no integer);");
    desk.Insert("tchecksample", {{"l_input_no", 1}});
    desk.Insert("tcheck",
                {{"l_input_no", 1}, {"l_input_operator", known::Dealer}, {"l_check_operator", known::Manager}});

    // The operators in lower case and the order of the clauses have to come back exactly as given,
    // for the review controls and for edtName alike.
    const QString conditions = "c_check_flag|in|'1','3'^l_check_operator|in|1003^vc_name|=|'a'";
    const auto script = [](QDialog& dialog) {
        EXPECT_THAT(Find<Tvxcheckcombo>(&dialog, "chkcboInputOperator")->Items(), ElementsAre("1001|林晓舟"));
        Screenshot(&dialog, "condition_dialog_review");
        Confirm(dialog);
    };
    EXPECT_EQ(ConditionsOf(Run(conditions, script, {.mode = TQueryDlgParams::reviewMode}, {{"TSAMPLE"}})), conditions);
}

} // namespace
