/*
 * Saves query conditions and grid layouts under a name, then opens the screen again as one
 * operator or another to see what is applied. The name dialog and the organiser are worked by
 * scripts registered before the menu item is chosen. Ownership, the public mark and each
 * operator's own default decide what an opening brings. Questions take their answers from the
 * desk, so a test queues these before the step that asks.
 */
#include "sample_query_screen.h"

#include "module/frame/query/saved_set_menus.h"
#include "module/frame/sql/list_routines.h"

namespace {

class SavedSets : public QueryScreenTest
{
protected:
    // Types the name before it clicks the boxes, then confirms. The same dialog serves conditions
    // and layouts, and the menu item decides which is stored. A name already in use raises a
    // question first.
    void Save(const QString& name, const QStringList& boxes = {}, const QString& item = "mnuSaveFavorite")
    {
        desk.OnDialog([=](QDialog& dialog) {
            Type(&dialog, "cboCaption", name);
            for (const QString& box : boxes)
                Click(&dialog, box);
            Screenshot(&dialog, "input_caption");
            Click(&dialog, "btnOK");
        });
        Choose(item);
    }

    // The script need not confirm anything: a name changed in the grid is stored by the time the
    // organiser has closed.
    void Organise(const std::function<void(QDialog&, QTableWidget&)>& script, const QString& item = "mnuOptFavorite")
    {
        desk.OnDialog([=](QDialog& dialog) { script(dialog, *Find<QTableWidget>(&dialog, "grdConfigInfo")); });
        Choose(item);
    }

    // Column 1 holds the default mark, which a double click turns on or off. Mouse events of a
    // table go to its viewport.
    static void ToggleDefault(QTableWidget& grid, int row)
    {
        const QPoint cell = grid.visualItemRect(grid.item(row, 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    }

    // No query is run after opening, so the conditions can only come from a default set. An empty
    // result means that the operator has none.
    QString ConditionsOnOpening(int operatorNo)
    {
        Reopen(operatorNo);
        return View().WhereSQL;
    }

    QStringList MenuTexts()
    {
        QStringList texts;
        // The menu also holds commands such as saving. The sets are told apart from them by being
        // checkable.
        for (const QAction* item : screen->savedSets->pmQuery->actions()) {
            if (item->isCheckable())
                texts << item->text();
        }
        return texts;
    }
};

TEST_F(SavedSets, TheDefaultSetIsAppliedForItsOperatorOnly)
{
    Query("edtUpTo", "20");
    const QString package = View().ConditionPackage();
    Save("月报", {"chkDefault"});
    EXPECT_EQ(ConditionsOnOpening(known::SecondDealer), "");
    EXPECT_EQ(ConditionsOnOpening(known::Dealer), "l_no <= 20");
    EXPECT_EQ(View().ConditionPackage(), package);
    EXPECT_EQ(View().GetQueryInfo(), "查询条件:[月报]");

    Query("edtUpTo", "30");
    // The overwriting fails halfway, at the insert. The old set must come through whole, so the
    // next opening still applies 20 and not 30.
    desk.FailStatements("insert into TTemplateFieldInfo");
    desk.Answer(true);
    Save("月报", {"chkDefault"});
    EXPECT_THAT(desk.Messages(), ElementsAre("定制【月报】已经存在，覆盖它吗？", Contains("添加到收藏夹异常：")));
    EXPECT_EQ(ConditionsOnOpening(known::Dealer), "l_no <= 20");

    desk.FailStatements({});
    // The opening before has put the conditions back to 20, so 30 is entered again.
    Query("edtUpTo", "30");
    desk.Answer(true);
    // Saved without the default box, so overwriting also takes the default mark away. The set is
    // still in the menu and can be chosen there.
    Save("月报");
    EXPECT_EQ(ConditionsOnOpening(known::Dealer), "");
    Choose("mnuFavItem_0");
    EXPECT_EQ(RowCount(), 30);
    EXPECT_THAT(MenuTexts(), ElementsAre("月报"));
}

TEST_F(SavedSets, APublicSetIsTheDefaultOfThoseWhoChoseIt)
{
    Query("edtUpTo", "20");
    Save("a^b", {"chkDefault", "CheckPublic"});
    EXPECT_EQ(ConditionsOnOpening(known::Dealer), "l_no <= 20");
    // The limit is 16, with a Chinese character counting as two. Fifteen letters and one such
    // character make 17, so the name is cut to the 15 letters. The set stays its owner's default
    // under the new name.
    Organise([](QDialog&, QTableWidget& grid) { grid.item(0, 0)->setText("abcdefghijklmno中"); });
    EXPECT_EQ(ConditionsOnOpening(known::Dealer), "l_no <= 20");

    // The default mark of a public set holds for its owner alone. Another operator sees the set in
    // the menu, but nothing is applied.
    EXPECT_EQ(ConditionsOnOpening(known::SecondDealer), "");
    Query("edtUpTo", "30");
    Save("mine", {"chkDefault"});
    EXPECT_THAT(MenuTexts(), ElementsAre("mine", "公共:abcdefghijklmno"));
    Organise([](QDialog& dialog, QTableWidget& grid) {
        // Row 1 is the public set, after the operator's own. Marking it takes the default from
        // "mine", as an operator has one default at a time.
        ToggleDefault(grid, 1);
        Screenshot(&dialog, "organiser");
    });
    EXPECT_EQ(ConditionsOnOpening(known::SecondDealer), "l_no <= 20");
    EXPECT_EQ(ConditionsOnOpening(known::Manager), "");

    Reopen(known::Dealer);
    // The owner clears only his own choice, and the second dealer's stays.
    Organise([](QDialog&, QTableWidget& grid) { ToggleDefault(grid, 0); });
    EXPECT_EQ(ConditionsOnOpening(known::Dealer), "");
    EXPECT_EQ(ConditionsOnOpening(known::SecondDealer), "l_no <= 20");
}

TEST_F(SavedSets, OnlyItsOwnerChangesASet)
{
    Query("edtUpTo", "20");
    Save("Shared", {"CheckPublic"});
    const auto renameAndDelete = [](QDialog& dialog, QTableWidget& grid) {
        grid.item(0, 0)->setText("other");
        grid.setCurrentCell(0, 0);
        Click(&dialog, "btnDelFavorite");
    };

    Reopen(known::SecondDealer);
    Query("edtUpTo", "30");
    // Three questions will be asked: overwriting, deleting by the second dealer, and deleting by
    // the owner near the end of the test.
    desk.prompts.answers = {true, true, true};
    // Names are compared without regard to case, so this meets the other operator's "Shared" and
    // is refused even after the question is confirmed.
    Save("SHARED");
    Organise(renameAndDelete);
    EXPECT_THAT(desk.Messages(),
                ElementsAre(Contains("已经存在"), "只能修改自己创建的模板！", "只能编辑自己创建的模板！",
                            "确认要删除收藏【Shared】吗？", "只能删除自己创建的模板！"));
    // The refused renaming has not stuck either, and the question about deleting above already
    // names the set "Shared".
    EXPECT_THAT(MenuTexts(), ElementsAre("公共:Shared"));

    Reopen(known::Dealer);
    Organise(renameAndDelete);
    EXPECT_THAT(MenuTexts(), IsEmpty());
    // Deleting the set removes its rows from the field table too.
    EXPECT_THAT(desk.Select("select * from ttemplatefieldinfo"), IsEmpty());
}

TEST_F(SavedSets, RefusesBadNamesAndOverlongConditions)
{
    const auto setPackageOf = [&](int bytes) {
        // The fixed part takes 19 bytes: 13 before the Chinese character, 2 for it and 4 after.
        // The rest is filled with x to reach the length asked for.
        View().SetConditionPackage(Text("<a>vc_name|0|中{}</a>", QString(bytes - 19, u'x')), true);
        screen->savedSets->Update();
    };
    // One byte below the length that is refused further down, so the conditions are acceptable and
    // only the name can be at fault.
    setPackageOf(3999);
    for (const auto& [name, message] : {std::pair{"o'k", "名称中不能有英文引号出现"},
                                        {"a&b", "名称中不能有&符号出现"},
                                        {" ", "请输入待保存的定制的名称！"},
                                        {"一二三四五六七八x", "定制的名称长度不能超过16！"}}) {
        Save(name);
        EXPECT_EQ(desk.LastMessage(), message);
    }
    // Eight characters of two make exactly 16, which is allowed. The x added in the list above
    // made 17.
    Save("一二三四五六七八");
    setPackageOf(4000);
    Save("long");
    EXPECT_EQ(desk.LastMessage(), "保存条件总长度不能超过最大长度4000位");
    EXPECT_THAT(MenuTexts(), ElementsAre("一二三四五六七八"));
}

TEST_F(SavedSets, ALayoutIsStoredAndTheDesignedOneComesBack)
{
    TDBGridEh* grid = View().DBGridEh;
    grid->SetColumnVisible("L_DATE", false);
    grid->SetFrozenColumns(1);
    View().Output.PrintDBGridEh.orientation = QPageLayout::Landscape;
    Save("窄", {"chkDefault"}, "mnuSaveLayout");
    EXPECT_THAT(OpenSQLList("select c_config_type, c_default, l_fixed_cols, c_orientation from ttemplatequeryconfig"),
                ElementsAre("1|1|1|1"));
    // A hidden column is stored as well, in its place and marked 0, so the order of the columns is
    // complete.
    EXPECT_THAT(OpenSQLList("select vc_field_name, c_visible from ttemplatefieldinfo order by l_index"),
                ElementsAre("L_NO|1", "L_DATE|0", "VC_NAME|1", "C_SIDE|1"));

    // Going back to the designed layout asks first. It undoes the hidden column and the frozen
    // one, although the saved layout is the default.
    desk.Answer(true);
    Choose("mnuDefaultLayout");
    EXPECT_TRUE(grid->IsColumnVisible("L_DATE"));
    EXPECT_EQ(grid->FrozenColumns(), 0);
    EXPECT_EQ(grid->GetColumns()[2].caption, "基金名称");

    const TemplateScope scope = View().Layouts.Saved.Scope();
    DeleteTemplateConfig(scope, "窄", templatekind::Layout);
    // The first call has removed the layout, so the second finds nothing and raises an error
    // instead of passing in silence.
    EXPECT_THAT([&] { DeleteTemplateConfig(scope, "窄", templatekind::Layout); }, Raises("没有可供删除的配置信息！"));
}

} // namespace
