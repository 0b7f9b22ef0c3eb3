#include "module/instruction/records/batch_reply.h"
#include "support/desk.h"

namespace {

template <class R>
class EveryRecord : public testing::Test
{
};

using AllRecords =
    testing::Types<IN_DIRECT, IN_DAILYSTOCK, IN_DAILYBOND, IN_DAILYDEPOSIT, IN_DAILYRATEEXCHANGE, IN_TREATYHGDETAIL,
                   IN_FUTUREPLUSCOF, IN_DAILYINCOMESWAP, IN_SWAPTION, IN_PROFITSWAPSTOCK, IN_BATCH_DIRECT,
                   IN_DAILYCANCEL, IN_INSTR_INTERACTION, IN_APPROVE, OUT_INSTRUCTION, OUT_DAILYCANCEL,
                   OUT_BATCH_DAILYDIRECT, OUT_DAILYRECODE, QIN_PUBLIC_NEW, QOUT_PUBLIC_NEW, QIN_BALANCE_NEW,
                   QOUT_BALANCE_NEW, QIN_AMOUNT_NEW, QOUT_AMOUNT_NEW, IN_RISK>;
TYPED_TEST_SUITE(EveryRecord, AllRecords);

/// A different value for each field, as it is written.
QString DistinctValues(const RecordType& type)
{
    QStringList values;
    for (const RecordField& field : type.fields) {
        const char* pattern = field.kind == RecordField::Kind::Text     ? "文 {}"
                              : field.kind == RecordField::Kind::Number ? "{}.250000000000"
                                                                        : "-{}";
        values << Text(pattern, values.size() + 1);
    }
    return values.join(u'|');
}

TYPED_TEST(EveryRecord, SurvivesBothTextsAndACopy)
{
    TypeParam first, second, third;
    QString text = DistinctValues(TypeOf(first));
    DealPackageClass(first, text, Conversion::FromPositional);
    DealPackageClass(first, text, Conversion::ToTagged);
    DealPackageClass(second, text, Conversion::FromTagged);
    DealClass(second, third);
    DealPackageClass(third, text, Conversion::ToPositional);
    EXPECT_EQ(text, DistinctValues(TypeOf(first)));
}

TEST(RecordText, IsInTheServersOrderWithTheDefaults)
{
    const OUT_DAILYCANCEL cancel{.ErrMsg = "ok", .l_warn_code = 2};
    EXPECT_EQ(ObjectToRecordText(cancel), "0|ok|2|");
    EXPECT_EQ(ObjectToPackage(cancel).GetText(),
              "<ErrCode>0</ErrCode><ErrMsg>ok</ErrMsg><l_warn_code>2</l_warn_code><vc_warn_msg></vc_warn_msg>");
    EXPECT_EQ(ObjectToPackage(IN_SWAPTION()).GetItemName(0), "c_calc_days_type") << "case does not count";

    const QString header = ObjectToRecordText(IN_DIRECT());
    EXPECT_EQ(HowMany(header, "|"), 107);
    EXPECT_EQ(GetDelimitedItem(header, 65), "1") << "c_judge_flow";
    EXPECT_EQ(GetDelimitedItem(header, 80), "2") << "c_cancel_status";
    EXPECT_EQ(GetDelimitedItem(ObjectToRecordText(IN_DAILYSTOCK()), 38), "1.000000000000") << "en_rate_exchage";
    EXPECT_EQ(ObjectToRecordText(IN_BATCH_DIRECT()), "0||1|0|0");
}

TEST(RecordText, ReadingStopsAtTheFieldThatDoesNotConvert)
{
    OUT_DAILYCANCEL cancel{.vc_warn_msg = "kept"};
    EXPECT_THAT(
        [&] { RecordTextToObject("5|abc", cancel); },
        Raises("接口转换函数DealPackageClass发生异常错误：\r\n接口名：OUT_DAILYCANCEL\r\n字段名：l_warn_code，"));
    PackageToObject("<errcode>9</errcode><l_warn_code>3</l_warn_code>", cancel);
    EXPECT_EQ(ObjectToRecordText(cancel), "5|abc|3|kept");

    OUT_INSTRUCTION wider;
    DealClass(cancel, wider);
    EXPECT_EQ(wider.l_warn_code, 3);
    EXPECT_THAT([&] { DealClass(wider, cancel); },
                Raises("转换函数DealClass发生异常错误：\r\n接口名：OUT_INSTRUCTION"));
}

class Packets : public DeskTest
{
protected:
    Packets()
    {
        TInInstrDirect& instruction = batch.instructions.emplace_back();
        instruction.main = &main;
        instruction.stock = {&bought, &sold};
        instruction.treatyhg = {nullptr};
    }

    IN_DIRECT main{.l_temp_no = 5};
    IN_DAILYSTOCK bought{.vc_inter_code = "A", .c_entrust_direction = "3"};
    IN_DAILYSTOCK sold{.vc_inter_code = "B", .c_entrust_direction = "4"};
    TInBatchInstrDirect batch;
};

TEST_F(Packets, AnInstructionHasItsHeaderAndThenEveryList)
{
    const TvxPackage instruction = TvxPackage(batch.GetPackageText()).Nested("Instruction0");
    EXPECT_EQ(instruction.Integer("l_temp_no"), 5);
    QStringList lists;
    for (const auto& item : instruction.Items().mid(108))
        lists << item.name + "=" + item.value.left(3);
    EXPECT_THAT(lists, ElementsAre("stock0=A|3", "stock1=B|4", "bond0=", "deposit0=", "rateexchange0=", "treatyhg0=",
                                   "futurepluscof0=", "instructionprofitswap0=", "swaption0=", "profitswapstock0="));

    TInBatchInstrCancel cancel;
    cancel.cancels = {{.l_daily_instruction_no = 7, .vc_cancel_reason = "a<b"}};
    EXPECT_THAT(cancel.GetPackageText(), Contains("</l_instr_count><instr0>7|0|0|a<b||||</instr0>"));
    TInBatchInstrAPP approval;
    approval.approvals = {{}, {.c_serialno_list = "1|2"}};
    EXPECT_EQ(TvxPackage(approval.GetPackageText()).Nested("InstrsApp1").String("c_serialno_list"), "1|2");
}

TEST_F(Packets, AValueThatWouldShiftFieldsOrAddItemsIsNeverSent)
{
    const std::pair<QString*, const char*> cases[] = {
        {&sold.vc_engaged_no, "1|2"},
        {&sold.vc_engaged_no, "</stock1><stock2>"},
        {&main.vc_summary, "</vc_summary><c_judge_risk>0</c_judge_risk>"},
    };
    for (const auto& [field, value] : cases) {
        ASSERT_TRUE(batch.Pack());
        *field = value;
        EXPECT_EQ(batch.GetPackageText(), "");
        const ServiceReply reply = batch.SendPacked("bch_dailydirect");
        EXPECT_TRUE(reply.Failed());
        EXPECT_EQ(reply.ErrCode(), -1);
        EXPECT_THAT(reply.ErrMsg(), Contains("字段名：vc_"));
        field->clear();
    }
    EXPECT_THAT(desk.Requests("bch_dailydirect"), IsEmpty());
    EXPECT_THAT(desk.log.Lines(), HasLine("打包批量指令数据包发生异常："));
}

TEST_F(Packets, ACopyHasRecordsOfItsOwn)
{
    QList<TInInstrDirect> chunk;
    {
        TInInstrDirect copy;
        batch.instructions[0].CopyTo(&copy);
        chunk << copy;
    }
    main.l_temp_no = 6;
    sold.vc_inter_code = "C";
    EXPECT_EQ(chunk[0].main->l_temp_no, 5);
    EXPECT_EQ(chunk[0].stock.value(1)->vc_inter_code, "B");
    EXPECT_THAT(chunk[0].treatyhg, IsEmpty());
}

TEST_F(Packets, AReplyListsSuccessesThenWarningsThenFailures)
{
    const QString reply =
        "<l_succes_count>1</l_succes_count><l_warn_count>1</l_warn_count><l_failed_count>1</l_failed_count>"
        "<failed0>0|0|0|0|1|101|3|9|否</failed0><warn0>8|1|0|0|1|101|2|4|警</warn0>";
    EXPECT_THAT([&] { ParseBatchOutputDirect(reply); }, Raises("OUT_DAILYRECODE"));

    const TBatchOutputDirect output = ParseBatchOutputDirect(reply + "<succes0>7|1|0|0|1|101|1|0|</succes0>");
    ASSERT_THAT(output.results, SizeIs(3));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(output.results[i].l_temp_no, i + 1);
    EXPECT_EQ(output.warnings.value(0).vc_service_msg, "警");
}

TEST_F(Packets, RiskRecordsAreMadeForWhatWasStoredOrStoppedByRiskControl)
{
    const auto judged = [&](int number, int code) {
        TShowInsRisk holder;
        const OUT_DAILYRECODE result{
            .l_daily_instruction_no = number, .l_combi_id = 101, .l_temp_no = 5, .l_service_code = code};
        EXPECT_TRUE(holder.ParseRiskResult(batch, {.results = {result}}, "0", "<InsRiskMsg><a>1</a></InsRiskMsg>"));
        EXPECT_EQ(holder.InsRiskMsg, "<a>1</a>");
        QStringList records;
        for (const IN_RISK& risk : holder.risks)
            records << Join(" ", risk.c_risk_type, risk.l_daily_instruction_no, risk.l_basecombi_id,
                            risk.vc_inter_code);
        return records;
    };
    EXPECT_THAT(judged(7, 0), ElementsAre("2 7 101 A", "2 7 101 B"));
    EXPECT_THAT(judged(0, 2150), SizeIs(2));
    EXPECT_THAT(judged(0, 2151), IsEmpty());

    IN_TREATYHGDETAIL repo{.c_entrust_direction = "2"};
    main.c_busin_class = "f";
    batch.instructions[0].treatyhg = {&repo};
    EXPECT_THAT(judged(7, 0), ElementsAre("2 7 101 A"));
    repo.c_entrust_direction = "1";
    EXPECT_THAT(judged(7, 0), ElementsAre("2 7 101 B"));
}

TEST_F(Packets, AnInteractionsTypeFollowsFromItsSourceAndDraftFlag)
{
    batch.header.c_warningrisk_mode = "0";
    const IN_RISK risk{.l_daily_instruction_no = 7, .l_index_daily_modify = 2, .l_temp_no = 5};
    TInBatchInstrInteraction packet;
    packet.AddInteraction(batch, risk, "3", false);
    packet.AddInteraction(batch, risk, "1", true);
    packet.AddInteraction(batch, risk, "3", true);
    main.c_draft_flag = "2";
    packet.AddInteraction(batch, risk, "3", true);

    EXPECT_THAT(packet.GetPackageText(),
                Contains("<c_warningrisk_mode>0</c_warningrisk_mode><l_instr_count>4</l_instr_count>"
                         "<instr0>7|2|0|0|1|3</instr0><instr1>7|2|0|0|2|1</instr1>"
                         "<instr2>7|2|0|0|3|3</instr2><instr3>7|2|0|0|2|3</instr3>"));
}

} // namespace
