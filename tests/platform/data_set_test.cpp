/*
 * Checks a query's records, filter, order and change signals against three stored instructions.
 * The constructor opens the select once, and a later Open without arguments runs it again, so the
 * tests can change rows, in the list or in the table, and see what a reload restores or drops.
 */
#include "platform/data/query.h"
#include "support/desk.h"

namespace {

class DataSets : public DeskTest
{
protected:
    DataSets()
    {
        for (const auto& [number, amount] : {std::pair(1, 300), {2, 100}, {3, 200}})
            desk.AddInstruction({.number = number, .amount = double(amount)});
        list.AddCalculatedField("b_mark");
        list.AddCalculatedField("en_face", [](const Record& row) { return row.Number("l_amount") * 100; });
        // The name l_amount comes twice and the first one counts; with the 0 of the second,
        // en_face would be 0.
        list.Open("select l_daily_instruction_no n, l_amount, 0 l_amount from tinstructionstock order by 1");
    }

    QList<int> Numbers() const
    {
        QList<int> numbers;
        for (const Record& row : list)
            numbers << row.Integer("N");
        return numbers;
    }

    TVXQuery list;
};

TEST_F(DataSets, ARecordOutlivesItsLoad)
{
    ASSERT_TRUE(list.Locate({{"n", "2"}}));
    const Record held = list.Current();
    const TKeyFields key = GetLocateKey(list, "n;L_AMOUNT");

    desk.Execute("delete tinstructionstock where l_daily_instruction_no = 1");
    list.Open();
    EXPECT_EQ(held.Number("en_face"), 10000);
    // The record from the earlier load keeps its values but is no longer a row of the list; the
    // key finds the row by its values.
    EXPECT_FALSE(list.GoTo(held));
    EXPECT_TRUE(Locate(list, key));

    EXPECT_THROW(list.Open("select nothing from dual"), DatabaseError);
    EXPECT_FALSE(list.Active());
    EXPECT_EQ(list.String("n"), "");
    EXPECT_THAT([&] { held["misspelt"]; }, Raises("misspelt"));
}

TEST_F(DataSets, FilterAndOrderKeepTheCurrentRowAndSurviveAReload)
{
    list.MoveTo(2);
    list.SortBy("en_face", Qt::DescendingOrder);
    list.SetFilter([](const Record& row) { return row.Number("l_amount") > 100; });
    EXPECT_THAT(Numbers(), ElementsAre(1, 3));
    EXPECT_EQ(list.Integer("n"), 3);

    list.Append({{"n", 4}, {"l_amount", 900}});
    // The appended row stays last although its amount of 900 would sort it first, so row 0 is
    // still number 1.
    list.Delete(list.At(0));
    EXPECT_THAT(Numbers(), ElementsAre(3, 4));
    EXPECT_EQ(list.Integer("n"), 4);

    list.Open();
    EXPECT_THAT(Numbers(), ElementsAre(1, 3));
}

TEST_F(DataSets, ChangesAreHeldBackUnderDisableControls)
{
    QStringList events;
    QObject::connect(&list, &TVxDataSet::FieldChanged, [&](const Record&, const QString& field) { events << field; });
    QObject::connect(&list, &TVxDataSet::DataChanged, [&] { events << "data"; });

    list.Set("b_mark", true);
    list.Set("b_mark", true);
    {
        // Inside this scope the l_amount changes are not reported field by field.
        const DisableControls quiet(list);
        for (const Record& row : list)
            list.Set(row, "l_amount", 5);
        list.MoveTo(1);
    }
    EXPECT_THAT(events, ElementsAre("b_mark", "data", "data"));
    EXPECT_EQ(list.Number("en_face"), 500);
    EXPECT_FALSE(list.Current().Flag("b_mark"));
}

} // namespace
