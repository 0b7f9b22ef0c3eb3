/*
 * Works out the service and handling fee of a bond forward deal from its amount and price.
 * CalcDealFees gathers the deal's terms once and hands them to one of two sources, the host's
 * routine or a stored database function, depending on a system parameter. Both give the same
 * result type, whose `calculated` flag must be looked at before the amounts are used.
 */
#include "module/bondforward/confirmation/fees.h"

#include "module/bondforward/params.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/reference.h"

namespace bondforward {
namespace {

DealFees FromHost(const TFareYH& deal)
{
    const auto fares = GetYHFareDetail(deal);
    // The values are placed by position, so they depend on the order of the fields in DealFees.
    // Without a host result, the flag is false and both fees are 0.
    return fares ? DealFees{true, fares->serviceFee, fares->handlingFee} : DealFees{};
}

// An anonymous block is needed because the function returns its fees through output arguments; the
// block copies those of interest into bind variables that can be read after execution. The settle
// speed and contract value are not passed on here.
DealFees FromDatabase(const TFareYH& deal)
{
    TVXQuery vxqryCalFee;
    vxqryCalFee.SetSQL(Sql(R"(begin
          declare
            FeeJy tbusintotal.en_fee_jy%type;   FeeYh tbusintotal.en_fee_yh%type;
            FeeGh tbusintotal.en_fee_gh%type;   FeeYj tbusintotal.en_fee_yj%type;
            FeeJs tbusintotal.en_fee_js%type;   FeeZg tbusintotal.en_fee_zg%type;
            FeeQt tbusintotal.en_fee_qt%type;   RiskFund tbusintotal.en_risk_fund%type;
            FeeJs2 tbusintotal.en_fee_js2%type; FeeJg tbusintotal.en_fee_jg%type;
            Result NUMBER;
          begin
            Result := sf_fee_detail({}, {}, {}, {}, {}, {}, {}, {}, {}, 0, {}, {}, {},
                                    FeeJy, FeeYh, FeeGh, FeeYj, FeeJs, FeeZg, FeeQt, RiskFund, FeeJs2, FeeJg);
            :enFeeJs2 := FeeJs2;
            :enFeeJg := FeeJg;
            :enFeeGh := FeeGh;
            :FeeResult := Result;
          end;
        end;)",
                           deal.fundId, deal.combiId, deal.market, GetVirtualSeat(deal.market),
                           GetVirtualStockHolder(deal.market), deal.stockType, deal.interCode, deal.quantity,
                           deal.price, deal.businClass, deal.fixedFlag, deal.direction));
    vxqryCalFee.ExecSQL();
    // The fees are read whatever the function's result was. `service` comes from en_fee_js2 and
    // `handling` from en_fee_jg, as in the review list's columns.
    return {.calculated = vxqryCalFee.ParamByName("FeeResult").AsBoolean(),
            .service = vxqryCalFee.ParamByName("enFeeJs2").AsFloat(),
            .handling = vxqryCalFee.ParamByName("enFeeJg").AsFloat()};
}

} // namespace

DealFees CalcDealFees(const ConfirmContext& context, double amount, double price)
{
    const StockInfo security = StockInfoA(context.interCode);
    // Designated initializers must keep the order in which TFareYH declares its fields. The
    // contract value is price times amount, so 1,000 at 99.5 gives 99,500.
    const TFareYH deal{.fundId = context.fundId,
                       .quantity = amount,
                       .market = security.market,
                       .stockType = security.stockType,
                       .interCode = context.interCode,
                       .price = price,
                       .settleSpeed = context.settleSpeed,
                       .contractValue = price * amount,
                       .businClass = BusinClass::BondForward,
                       .direction = context.direction,
                       .fixedFlag = "1",
                       .combiId = context.combiId};
    return GetSysParameterInt(param::FeesFromHost) == 1 ? FromHost(deal) : FromDatabase(deal);
}

} // namespace bondforward
