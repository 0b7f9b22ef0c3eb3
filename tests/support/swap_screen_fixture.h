#pragma once

#include "platform/widgets/date_time_picker.h"
#include "support/confirmation_user.h"
#include "support/swap_desk.h"

/// A dealer on one of the swap and option screens, whose lists have the names of the bond forward page's.
class SwapScreenTest : public DeskTest, public ConfirmationUser
{
protected:
    using DeskTest::DeskTest;

    static constexpr int yesterday = today - 1;

    /// Starts the query, and confirms its dialog with these days.
    void QueryDays(int from, int to)
    {
        desk.OnDialog([=](QDialog& dialog) {
            for (const auto& [name, date] : {std::pair{"vxdtpDateFrom", from}, std::pair{"vxdtpDateTo", to}}) {
                auto* picker = Find<TVxDateTimePicker>(&dialog, name);
                picker->SetChecked(true);
                picker->SetAsInteger(date);
            }
            Click(&dialog, "btnOk");
        });
        Click(screen, "btnQuery");
    }

    /// Books the instruction's deal in the library's dialog.
    void Book(int number)
    {
        Select(number);
        AcceptDealEntry(desk);
        Click(screen, "btnConfirm");
    }

    /// "number/modify number" of each version that the database has locked.
    QStringList Locked(const QString& table = "tinstruction")
    {
        QStringList versions;
        for (const Record& row : desk.Select(Sql(R"(select l_daily_instruction_no, l_index_daily_modify from {}
                                                     where c_lock_flag = '1' order by 1, 2)",
                                                 RawSql{table})))
            versions << Join("/", row.At(0).AsInteger(), row.At(1).AsInteger());
        return versions;
    }

    bool OffersRollBack() const { return Find(screen, "BtnRollBack")->isEnabled(); }

    /// Each field with the text that the grid's first row must show in it.
    static void ExpectCells(const TDBGridEh* grid, const QList<std::pair<QString, QString>>& cells)
    {
        for (const auto& [field, text] : cells)
            EXPECT_EQ(CellText(grid, 0, field), text) << field.toStdString();

        // Painting would hide a column whose field is not selected, or whose display raises.
        const Record row = grid->DataSet()->At(0);
        for (const GridColumn& column : grid->GetColumns())
            EXPECT_NO_THROW(column.display(row[column.field], row)) << column.field.toStdString();
    }

    DealEntryCalls library;
};
