/*
 * Supplies a complete instruction request that a test alters where it matters, and lists the
 * versions that end up stored. Header and rows name the same combination, so a change to one may
 * need the same change in the other.
 */
#pragma once

#include "module/instruction/records/instruction_records.h"
#include "support/desk.h"

#include <vector>

/// The records of a new bond forward instruction for today, as a host fills them in.
struct Order
{
    /// Above it a row is warned of, and above the second forbidden, once `LimitRisk` was called.
    static constexpr double warned = 5001;
    static constexpr double forbidden = 9001;

    static void LimitRisk(Desk& desk)
    {
        // An amount of 5001 exceeds the first limit only, 9001 exceeds both.
        desk.Execute(R"(insert into trisklimit (l_max_amount, c_forbid_flag, vc_message)
                        values (5000, '0', '数量偏大'), (9000, '1', '数量过大'))");
    }

    // The rows are identical copies, each with the full amount: Order(2, 1000) asks for 2000 in
    // total. `bonds` and `output` are left as they are.
    explicit Order(int rowCount = 1, double amount = 1000)
    {
        header.l_temp_no = 1;
        header.c_busin_class = "26";
        header.c_instruction_type = "1";
        header.l_fund_id = known::Fund;
        header.l_basecombi_id = known::Combi;
        header.l_begin_date = header.l_end_date = Desk::today;
        // Times are digits of hours, minutes and seconds: 9'00'00 is the number 90000.
        header.l_begin_time = 9'00'00;
        header.l_end_time = 17'00'00;
        header.l_direct_operator = known::Manager;
        rows.assign(rowCount, {.vc_inter_code = known::Contract,
                               .c_entrust_direction = "V",
                               .l_amount = amount,
                               .en_price1 = 100.5,
                               .c_invest_type = "1",
                               .l_basecombi_id = known::Combi,
                               .c_market_no = "5",
                               .l_fund_id = known::Fund});
    }

    // Returns the order itself for chaining. Called on a temporary, the reference is valid only
    // until the end of that statement.
    Order& Replacing(int number, int modifyNumber = 1)
    {
        header.l_daily_instruction_no = number;
        header.l_index_daily_modify = modifyNumber;
        return *this;
    }

    IN_DIRECT header;
    std::vector<IN_DAILYSTOCK> rows;
    std::vector<IN_DAILYBOND> bonds;
    OUT_INSTRUCTION output;
};

/// Each stored version as "number-modify number:status".
inline QStringList StoredVersions(Desk& desk)
{
    // Modify number 2 of instruction 7 with status "1" reads "7-2:1". Covers the whole table,
    // sorted so that lists can be compared.
    QStringList versions;
    for (const Record& row :
         desk.Select("select * from tinstruction order by l_daily_instruction_no, l_index_daily_modify")) {
        versions << Text("{}-{}:{}", row.Integer("l_daily_instruction_no"), row.Integer("l_index_daily_modify"),
                         row.String("c_instruction_status"));
    }
    return versions;
}
