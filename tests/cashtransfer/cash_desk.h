/*
 * Books settlements on a test desk and hands them to the direct cash transfer, so that tests can
 * look at what reached the outside cash systems. Book or Settlement gives a serial number,
 * HandOver or SentAgain passes it on, and Sent reads a field of the last delivery. Deposits take
 * another way in: AddDeposit prepares instruction 9 and Distribute names it in place of a
 * settlement. UseChannel decides beforehand where a transfer goes.
 */
#pragma once

#include "module/instruction/trading/cash_transfer.h"
#include "support/desk.h"
#include "workbench/host/cash_systems.h"

/// A desk with settlements to hand to cash transfer.
class CashDeskTest : public DeskTest
{
protected:
    /// Books a bond forward deal of 40,100 through the server, and returns its serial number.
    QString Book(const QString& dealNo = "D1")
    {
        // Counting gives the next number as long as the instructions run from 1 without a gap: 1
        // on an empty table, then 2.
        const int number = desk.Fetch("select count(*) + 1 from tinstruction").AsInteger();
        desk.AddInstruction({.number = number});
        // 400 at the price of 100.25 make the 40,100, while en_balance counts the same 400 at 100
        // and is 40000.
        const TvxPackage deal = TvxPackage()
                                    .Add("l_date", today)
                                    .Add("l_daily_instruction_no", number)
                                    .Add("l_index_daily_modify", 1)
                                    .Add("l_fund_id", known::Fund)
                                    .Add("l_basecombi_id", known::Combi)
                                    .Add("c_invest_type", "1")
                                    .Add("vc_inter_code", known::Contract)
                                    .Add("c_entrust_direction", "V")
                                    .Add("vc_deal_no", dealNo)
                                    .Add("l_deal_amount", 400)
                                    .Add("en_balance", 40000)
                                    .Add("en_first_net_price", 100.25, 4)
                                    .Add("l_settle_date", today);
        return CallService("svc_cdb_deal", deal).Packet().String("l_serial_no");
    }

    /// The settlement of such a deal, as if it were one of another business, off the exchange.
    QString Settlement(const QString& businClass, const QString& changes = {})
    {
        const QString serial = Book();
        // The booked settlement is turned into one of the other business instead of being built
        // from nothing. changes goes into the statement as raw SQL behind the last assignment, so
        // it must start with a comma, as in ", l_busin_flag = 73174".
        desk.Execute(Sql(R"(update tpendsettle
                               set c_busin_class = {}, c_market_no = '6', vc_bind_seat = 'SEAT6',
                                   vc_stockholder_id = 'HOLDER6' {}
                             where vc_original_no = {})",
                         businClass, RawSql{changes}, serial));
        // With the deal gone, the transfer has only the settlement to go by. The serial number
        // still finds it through vc_original_no.
        desk.Execute(Sql("delete tbankrealdeal where l_serial_no = {}", serial));
        return serial;
    }

    // The default class goes with Book. A settlement from Settlement has to be handed over under
    // the class it was given there.
    CashTransferOutcome HandOver(const QString& serials, const QString& businClass = "26", const QString& bill = {})
    {
        return CallDirectCashTransfer({serials, businClass, bill});
    }

    /// A multi-day deposit of 5,000,000, instruction 9.
    void AddDeposit()
    {
        // Shared by both tables below, so that the security has the same key in each; only
        // tstockinfo adds the name.
        const FieldValues security = {{"vc_inter_code", "870001CW"},
                                      {"l_date", today},
                                      {"vc_report_code", "870001"},
                                      {"c_market_no", "6"},
                                      {"c_stock_type", "E"}};
        desk.Insert("tstockinfo", security + FieldValues{{"vc_stock_name", "定期存款"}});
        desk.Insert("tstockmarketinfo", security);
        desk.Insert("tstockholder", {{"vc_stockholder_id", "OTHER6"}, {"c_market_no", "6"}, {"l_fund_id", 2}});
        desk.AddInstruction({.number = 9,
                             .amount = 5'000'000,
                             .price = 1,
                             .direction = "F",
                             .businClass = "B",
                             .interCode = "870001CW"});
        // Tied to the instruction above by the same date and the number 9.
        desk.Insert("tinstructiondepositdetail", {{"l_date", today},
                                                  {"l_daily_instruction_no", 9},
                                                  {"l_bank", 1},
                                                  {"en_rate", 2.35},
                                                  {"l_limit_time", 3},
                                                  {"c_limit_unit", "3"}});
    }

    // Needs AddDeposit first, and passes no settlement serials.
    CashTransferOutcome Distribute() { return CallDirectCashTransfer({.businClass = "B", .instrNo = "9"}); }

    /// A field of the last instruction that reached a cash system.
    QString Sent(const QString& field) const
    {
        // Without deliveries the index is -1, for which value() gives a default entry instead of
        // reading out of range.
        return outside.deliveries.value(outside.deliveries.size() - 1)[field].AsString();
    }

    /// Hands the settlements over as if they had not been sent yet, and returns that field.
    QString SentAgain(const QString& field, const QString& serials, const QString& businClass, const QString& bill = {})
    {
        // Every settlement goes back to 1, the status that failed transfers leave. Clearing the
        // deliveries makes sure that Sent cannot pick up one of an earlier round.
        desk.Execute("update tpendsettle set c_cash_status = '1'");
        outside.deliveries.clear();
        // A message counts as a failure here, so this helper suits only transfers that should go
        // through, even where their bill is left out.
        EXPECT_THAT(HandOver(serials, businClass, bill).messages, IsEmpty());
        return Sent(field);
    }

    void UseChannel(const QString& channel, const QString& address = {})
    {
        // 61272 selects the channel. 61875 holds a list of servers for channel 5 and a URL for 7
        // and 8; leaving the address out overwrites the one set before with an empty value.
        desk.SetParameter(61272, channel);
        desk.SetParameter(61875, address);
    }

    // Gives one digit per settlement in order of serial number. It still reads "1" after a
    // transfer that failed.
    QString CashStatuses()
    {
        QString statuses;
        for (const Record& row : desk.Select("select c_cash_status from tpendsettle order by l_serial_no"))
            statuses += row.At(0).AsString();
        return statuses;
    }

    workbench::CashSystems& outside = workbench::OutsideCashSystems();
};
