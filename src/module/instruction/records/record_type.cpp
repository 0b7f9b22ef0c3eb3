#include "module/instruction/records/record_type.h"

#include <algorithm>
#include <span>
#include <type_traits>

namespace {

struct Member
{
    const char* name;
    RecordField::Kind kind;
    std::size_t offset;
    std::size_t size;
};

template <class Type>
constexpr Member MemberOf(const char* name, std::size_t offset)
{
    using enum RecordField::Kind;
    static_assert(std::is_same_v<Type, int> || std::is_same_v<Type, double> || std::is_same_v<Type, QString>);
    return {name,
            std::is_same_v<Type, int>      ? Integer
            : std::is_same_v<Type, double> ? Number
                                           : Text,
            offset, sizeof(Type)};
}

/// Whether the members are in their order, with nothing larger than padding between them.
constexpr bool Covers(std::span<const Member> members, std::size_t recordSize)
{
    std::size_t end = 0;
    for (const Member& member : members) {
        if (member.offset < end || member.offset - end >= std::min(member.size, alignof(double)))
            return false;
        end = member.offset + member.size;
    }
    return recordSize - end < alignof(double);
}

RecordType Describe(const char* name, std::span<const Member> members)
{
    RecordType type{.name = name};
    for (const Member& member : members) {
        type.byName << int(type.fields.size());
        type.fields << RecordField{member.name, member.kind, member.offset};
    }
    std::ranges::sort(type.byName, [&](int a, int b) {
        return type.fields[a].name.compare(type.fields[b].name, Qt::CaseInsensitive) < 0;
    });
    return type;
}

} // namespace

// clang-format off
#define F(member) MemberOf<decltype(Described::member)>(#member, offsetof(Described, member))
#define FIELD_TABLE(Type, ...)                                                                    \
    const RecordType& TypeOf(const Type&)                                                         \
    {                                                                                             \
        using Described = Type;                                                                   \
        static constexpr Member members[] = {__VA_ARGS__};                                        \
        static_assert(Covers(members, sizeof(Type)), "the table must follow the declaration");    \
        static const RecordType type = Describe(#Type, members);                                  \
        return type;                                                                              \
    }

FIELD_TABLE(IN_DIRECT,
    F(l_temp_no), F(l_instruction_no), F(l_daily_instruction_no), F(l_index_modify_instruction),
    F(l_index_daily_modify), F(l_fund_id), F(l_basecombi_id), F(c_entrust_restrict), F(c_instruction_type),
    F(c_target_type), F(en_target_value), F(l_begin_date), F(l_begin_time), F(c_clear_mode), F(c_institution_type),
    F(l_end_date), F(l_end_time), F(c_instruction_level), F(l_trade_rival_no), F(l_settle_speed), F(l_hg_days),
    F(c_first_settle_type), F(c_second_settle_type), F(l_first_settle_date), F(l_second_settle_date),
    F(c_require_origin), F(c_purpose_type), F(c_power_type), F(vc_etf_code), F(l_direct_operator),
    F(l_direct_instead_operator), F(vc_summary), F(vc_summary2), F(l_modify_operator), F(vc_modify_reason),
    F(l_stock_count), F(l_bond_count), F(c_judge_risk), F(c_trade_reason), F(c_busin_class),
    F(c_judge_availablebalance), F(c_judge_availableamount), F(l_batch_serial_no), F(l_group_id), F(l_bail_count),
    F(c_owner_bailtype), F(c_rival_bailtype), F(c_etf_auto), F(vc_broker_no), F(l_inquire_id), F(l_operator_no),
    F(c_price_control_type), F(vc_inquire_info), F(c_arbi_type), F(c_exec_phase), F(l_combitemplate_id),
    F(vc_short_code), F(vc_long_code), F(l_arbi_sets), F(l_toentr_sets), F(c_etf_manual), F(en_target_base),
    F(vc_active_mode), F(vc_active_param), F(vc_other_param), F(c_judge_flow), F(l_deposit_count), F(l_schema_id),
    F(l_futurepluscof_count), F(c_draft_flag), F(c_source), F(vc_source_no), F(c_cancel_approve_status),
    F(c_direct_approve_status), F(l_invest_adviser), F(c_target_base), F(c_approve_type), F(c_quote_side),
    F(c_special_flag), F(l_insider_trading_no), F(c_cancel_status), F(c_paystock_mode), F(l_org_id), F(l_dept_id),
    F(c_oper_flag), F(c_exchange_type), F(l_hg_batch_no), F(c_treatyhg_flag), F(vc_ip_address), F(vc_mac),
    F(vc_volserial_no), F(vc_adviser_station), F(c_search_source), F(vc_basket_no), F(l_default_operator),
    F(l_iscombi_risk), F(l_apply_no), F(l_crmw_batch_serial_no), F(c_dispute_resolutio), F(c_pledged_replace_type),
    F(c_quote_type), F(l_vouchplan_serial_no), F(c_multiday_control_type), F(vc_index), F(c_bankentr_auto),
    F(vc_trade_rival_name), F(l_profitswapstock_count), F(l_inquire_result_modify_index))

FIELD_TABLE(IN_DAILYSTOCK,
    F(vc_inter_code), F(c_entrust_direction), F(l_amount), F(en_balance), F(c_price_type), F(en_price1),
    F(en_fact_price), F(en_profit_ratio), F(en_interest), F(c_invest_type), F(c_cash_control_type),
    F(c_stock_control_type), F(l_basecombi_id), F(c_market_no), F(vc_other_inter_code), F(c_exceed_flag), F(en_fee),
    F(l_contract_no), F(c_amount_balance_flag), F(l_fund_id), F(en_earnest_balance), F(en_price2),
    F(en_instr_target_ratio), F(en_combi_target_ratio), F(en_interest_payment_balance), F(c_risk_influence_flag),
    F(c_fund_bonus_type), F(l_settle_speed), F(l_first_settle_date), F(c_first_settle_type), F(l_daily_maxamount),
    F(en_daily_maxbalance), F(en_estimate_fee), F(l_combi_arbi_sets), F(l_combi_toentr_sets), F(l_other_combi_id),
    F(c_other_invest_type), F(en_basis), F(en_rate_exchage), F(l_inquire_id), F(l_begin_date), F(l_begin_time),
    F(l_end_date), F(l_end_time), F(l_trade_rival_no), F(vc_engaged_no), F(l_second_settle_date),
    F(c_second_settle_type), F(l_stock_serial_no), F(l_quotation_operator), F(en_spring_price), F(vc_rivaltrader_name),
    F(l_rivalaccount_no), F(c_trade_type), F(vc_rival_seat), F(c_clear_type), F(c_yield_ratio_type),
    F(vc_rivaltrader_id), F(vc_rival_bank_account), F(en_prepay_balance), F(c_covered), F(vc_rival_holder),
    F(vc_source_no), F(l_other_fund_id), F(en_contract_balance), F(vc_origin_contract_no), F(c_autodrop_flag),
    F(c_reserve_flag), F(c_multi_ins_relate_flag), F(c_channel_no), F(vc_saleorg_code), F(c_clear_mode),
    F(c_institution_type), F(vc_vote_senate_no), F(vc_stockholder_id), F(vc_compact_id), F(c_bulkunderweight_flag),
    F(en_pricebp), F(vc_report_refid), F(l_Restricted_No), F(c_strategy_placing), F(c_fastredemption_flag),
    F(en_target_value), F(c_Restricted_flag), F(c_cashgroup_prop), F(en_profit_ratio2), F(c_fix_settle_type),
    F(l_virtual_combi_id), F(l_cashgroup_id), F(l_open_date), F(c_orderrestrictions), F(vc_rival_market_remark),
    F(vc_report_seat), F(l_affiliation), F(l_other_affiliation), F(c_cash_settle_type), F(c_original_direction),
    F(l_target_asset_id))

FIELD_TABLE(IN_DAILYBOND,
    F(l_fund_id), F(l_basecombi_id), F(vc_inter_code), F(c_invest_type), F(en_ratio), F(l_mortagage_amount),
    F(c_mortagage_side), F(c_bail_type), F(c_multi_ins_relate_flag), F(en_hg_balance), F(c_effect_status),
    F(l_old_mortagage_amount), F(c_judge_avaliable))

FIELD_TABLE(OUT_INSTRUCTION,
    F(ErrCode), F(ErrMsg), F(l_warn_code), F(vc_warn_msg), F(l_daily_instruction_no), F(l_index_daily_modify),
    F(l_instruction_no), F(l_index_modify_instruction), F(l_operator_no), F(vc_RiskMsg))

FIELD_TABLE(IN_DAILYCANCEL,
    F(l_daily_instruction_no), F(l_index_daily_modify), F(l_cancel_operator), F(vc_cancel_reason), F(vc_ip_address),
    F(vc_mac), F(vc_volserial_no), F(vc_terminalinfo_extend))

FIELD_TABLE(OUT_DAILYCANCEL,
    F(ErrCode), F(ErrMsg), F(l_warn_code), F(vc_warn_msg))

FIELD_TABLE(IN_DAILYDEPOSIT,
    F(vc_inter_no), F(vc_account_no), F(vc_account_name), F(vc_place), F(l_bank), F(vc_minor_bank), F(vc_deposit_owner),
    F(en_rate), F(l_limit_time), F(vc_remark), F(l_expire_date), F(l_notify_days), F(l_draw_date), F(c_draw_type),
    F(l_notify_date), F(l_deposit_confirm_no), F(l_confirm_no), F(l_interest_start_date), F(c_auto_redeposit),
    F(c_interest_deposit), F(vc_receipt_no), F(c_interest_pay_type), F(c_deposit_type), F(vc_provincecode),
    F(vc_cityno), F(l_basecombi_id), F(l_fund_id), F(c_advance_limit_flag), F(en_advance_rate), F(c_limit_unit),
    F(l_payback_count), F(l_interest_received_date), F(en_supposed_interest), F(en_punitive_balance),
    F(l_first_clear_date), F(l_account_id), F(vc_bank_branch_code), F(l_pay_inteval), F(c_pay_inteval_unit),
    F(l_interest_pay_date), F(c_settle_delay_type), F(c_pay_delay_type), F(l_use_days), F(c_advance_draw_cost_type),
    F(l_first_settle_date))

FIELD_TABLE(IN_DAILYRATEEXCHANGE,
    F(c_exchange_type), F(vc_limit_time), F(l_begin_date), F(l_end_date), F(l_first_begin_date), F(c_owner_rate_type),
    F(en_owner_rate), F(vc_owner_pay_period), F(c_owner_calc_method), F(c_owner_day_type), F(vc_owner_rate_period),
    F(l_owner_first_rate_date), F(l_owner_first_pay_date), F(c_owner_calc_days_type), F(c_owner_pay_date_type),
    F(c_owner_bail_changeflag), F(l_owner_bail_submit_date), F(c_rival_rate_type), F(en_rival_rate),
    F(vc_rival_pay_period), F(c_rival_calc_method), F(c_rival_day_type), F(vc_rival_rate_period),
    F(l_rival_first_rate_date), F(l_rival_first_pay_date), F(c_rival_calc_days_type), F(c_rival_pay_date_type),
    F(c_rival_bail_changeflag), F(l_rival_bail_submit_date), F(l_trade_date), F(en_dv01), F(en_irs_value))

FIELD_TABLE(IN_TREATYHGDETAIL,
    F(l_fund_id), F(l_basecombi_id), F(c_entrust_direction), F(vc_inter_code), F(l_hg_days), F(en_hg_ratio),
    F(c_market_no), F(l_trade_rival_no), F(l_start_date), F(l_end_date), F(en_instr_balance), F(c_fund_across),
    F(l_redeem_liquidate), F(c_first_settle_type), F(c_second_settle_type), F(l_second_trade_rival_no),
    F(en_instr_redeem_balance))

FIELD_TABLE(IN_FUTUREPLUSCOF,
    F(l_daily_instruction_no), F(l_index_daily_modify), F(l_valid_date), F(c_float_price_type), F(c_stop_profit),
    F(en_profit_offset_price), F(c_stop_order), F(en_order_offset_price), F(en_float_value), F(c_trigger_type),
    F(l_trigger_num), F(c_price_mode), F(en_offset_price))

FIELD_TABLE(IN_DAILYINCOMESWAP,
    F(l_trade_date), F(c_advance_close_flag), F(c_exchange_type), F(l_begin_cal_date), F(l_end_cal_date), F(en_balance),
    F(c_advance_close_enable), F(l_first_confirm_no), F(l_first_trade_date), F(en_fee), F(en_swap_value),
    F(en_fee_income_ratio), F(en_margin_balance), F(vc_contract_no), F(c_qyd_pay_period_type), F(vc_qyd_pay_period),
    F(c_qyd_pay_date_type), F(c_lld_rate_type), F(en_lld_rate), F(c_lld_pay_period_type), F(vc_lld_pay_period),
    F(c_lld_pay_date_type), F(c_lld_day_type), F(c_margin_direction), F(c_margin_day_type), F(vc_margin_pay_period),
    F(en_qyd_interest), F(en_margin_interest), F(en_lld_interest), F(c_margin_pay_date_type))

FIELD_TABLE(IN_SWAPTION,
    F(c_option_type), F(c_entrust_direction), F(vc_option_time), F(vc_inter_code), F(en_balance), F(en_price),
    F(en_fee_price), F(en_fee_ratio), F(en_fee), F(l_fee_pay_date), F(l_option_date), F(l_begin_date), F(c_rate_type),
    F(vc_rate_period), F(vc_pay_period), F(c_pay_date_type), F(c_institution_type), F(c_clear_mode), F(c_settle_type),
    F(vc_margin_type), F(C_DRAWBENCHMRK), F(l_iro_confirm_no), F(l_iro_trade_date), F(vc_remark), F(c_calc_days_type),
    F(l_first_rate_date), F(C_OPTION_DATE_TYPE), F(L_FIRST_BEGIN_DATE), F(C_CALC_METHOD), F(EN_RATE_SPREADS))

FIELD_TABLE(IN_PROFITSWAPSTOCK,
    F(c_target_type), F(vc_inter_code), F(c_entrust_direction), F(l_multiplicator), F(en_amount), F(en_price),
    F(en_advance_close_price), F(en_balance), F(c_ds_period), F(c_settle_price_type), F(c_paydate_type),
    F(en_margin_ratio), F(en_margin_balance), F(c_margin_type), F(en_margin_rate), F(en_dv01), F(en_swap_value))

FIELD_TABLE(IN_BATCH_DIRECT,
    F(l_instr_count), F(c_batch_type), F(c_warningrisk_mode), F(c_insriskmsg), F(c_insavailablemsg))

FIELD_TABLE(IN_INSTR_INTERACTION,
    F(l_daily_instruction_no), F(l_index_daily_modify), F(l_instruction_no), F(l_index_modify_instruction),
    F(c_interaction_type), F(c_source))

FIELD_TABLE(IN_APPROVE,
    F(c_approve_class), F(c_approve_type), F(l_daily_instruction_no), F(l_index_daily_modify), F(c_schema_no),
    F(c_serialno_list), F(c_approve_operate), F(c_reason), F(l_operator_id), F(vc_ip_address))

FIELD_TABLE(OUT_BATCH_DAILYDIRECT,
    F(ErrCode), F(ErrMsg), F(l_succes_count), F(l_warn_count), F(l_failed_count), F(c_risk_interaction),
    F(c_need_flow_approve), F(c_need_risk_approve))

FIELD_TABLE(OUT_DAILYRECODE,
    F(l_daily_instruction_no), F(l_index_daily_modify), F(l_instruction_no), F(l_index_modify_instruction),
    F(l_fund_id), F(l_combi_id), F(l_temp_no), F(l_service_code), F(vc_service_msg))

FIELD_TABLE(QIN_PUBLIC_NEW,
    F(vc_query_type), F(l_query_count), F(c_busin_class), F(c_amount_type), F(c_enable_point), F(c_need_exchange),
    F(l_batch_serial_no), F(l_clear_speed), F(l_hg_days), F(c_request), F(c_judge_date), F(l_other_count),
    F(c_exec_type), F(c_bulkunderweight_flag), F(c_bondfuture), F(c_strategy_placing), F(l_inquire_id),
    F(l_inquire_result_id), F(l_daily_instruction_no), F(c_cross_broker_transfer), F(c_entrust_type))

FIELD_TABLE(QOUT_PUBLIC_NEW,
    F(ErrCode), F(ErrMsg), F(l_return_count), F(l_out_other_count))

FIELD_TABLE(QIN_BALANCE_NEW,
    F(l_fund_id), F(l_asset_id), F(c_market_no), F(l_instruction_no), F(l_daily_instruction_no), F(vc_currency_no),
    F(c_entrust_direction), F(l_inquire_id), F(l_inquire_result_id))

FIELD_TABLE(QOUT_BALANCE_NEW,
    F(l_fund_id), F(l_asset_id), F(vc_currency_no), F(en_t0_balance), F(en_tn_balance), F(en_currency_t0_balance),
    F(en_currency_tn_balance), F(en_reference_balance), F(en_only_t0_balance), F(en_only_currency_t0_balance),
    F(en_t0_no_rz), F(en_tn_no_rz))

FIELD_TABLE(QIN_AMOUNT_NEW,
    F(c_entrust_direction), F(l_instruction_no), F(l_daily_instruction_no), F(l_basecombi_id), F(vc_inter_code),
    F(vc_stockholder_id), F(vc_seat_no), F(c_invest_type), F(l_inquire_id), F(l_inquire_result_id))

FIELD_TABLE(QOUT_AMOUNT_NEW,
    F(l_basecombi_id), F(vc_inter_code), F(l_t0_amount), F(l_tn_amount), F(l_hold_amount), F(l_Position_amount),
    F(vc_stockholder_id), F(vc_seat_no), F(c_invest_type), F(l_rzhg_amount))

FIELD_TABLE(IN_RISK,
    F(c_risk_type), F(l_fund_id), F(l_asset_id), F(l_basecombi_id), F(l_instruction_no), F(l_index_modify_instruction),
    F(l_daily_instruction_no), F(l_index_daily_modify), F(l_stock_serial_no), F(vc_inter_code), F(c_entrust_direction),
    F(l_amount), F(en_price), F(en_balance), F(vc_stockholder_id), F(l_entrust_serial_no), F(l_operator_no),
    F(vc_connection_id), F(vc_computer_name), F(vc_mac), F(vc_volserial_no), F(l_iswrite), F(c_businflag),
    F(l_currency_date), F(l_backcurrency_date), F(l_total_trigger_amount), F(l_daily_maxamount), F(l_temp_no),
    F(c_preinstruction_flag), F(l_begin_date), F(l_end_date), F(c_invest_type), F(l_rival_id), F(c_contract_type),
    F(en_interest), F(vc_other_inter_code), F(c_purpose_type), F(c_risk_influence_flag), F(c_stock_target_type),
    F(c_launch_flag), F(c_busin_class), F(en_earnest_balance), F(c_first_settle_type), F(c_second_settle_type),
    F(l_other_combi_id), F(c_other_invest_type), F(c_advance_limit_flag), F(vc_mortagage_info), F(c_withdraw_type),
    F(l_first_settle_date), F(c_source), F(vc_source_no), F(l_contract_no), F(vc_deposit_contract_no),
    F(l_interest_start_date), F(c_covered_call), F(en_rate), F(c_price_type), F(vc_report_seat), F(l_issplit),
    F(l_limit_time), F(l_notify_days), F(l_draw_date), F(c_limit_unit), F(l_kivistry), F(c_close_direction),
    F(en_yield_ratio), F(vc_contract_no), F(vc_contract_type), F(c_contract_subtype), F(c_transfer_pattern),
    F(c_credit_rating), F(c_executor_rating), F(c_executor_inner_rating), F(c_facility_rating), F(c_bank_kiv),
    F(execconfirm_no), F(clear_type), F(clear_speed), F(fee), F(hg_rate), F(first_net_price), F(first_full_price),
    F(first_settle_balance), F(first_net_balance), F(first_yield_rate), F(expire_net_price), F(expire_settle_balance),
    F(overdraft), F(asset_settle_flag), F(risk_warning_interactive), F(impawn_bonds_num), F(mortgageinfo),
    F(deal_confirm_no), F(pendsettle_serial_no), F(l_company_no), F(l_batch_serial_no), F(c_busin_kiv),
    F(vc_mortagage_no), F(l_hg_days), F(c_auto_drop_flag), F(c_apply_reserve_flag), F(c_arbitrage_type),
    F(vc_in_report_code), F(l_in_combi_id), F(vc_in_stockholder_id), F(vc_in_seat_id), F(c_exceed_flag),
    F(l_busin_flag), F(vc_sys_receipt_no), F(en_punish_interest_balance), F(en_interest_receivable), F(l_startcal_date),
    F(l_endcal_date), F(l_bankhead_id), F(l_advance_date), F(l_pay_settle_date), F(c_exchange_type), F(en_dv01),
    F(l_bondlending_amount), F(c_banktrade_flag), F(l_gold_rent_days), F(vc_sfbasket_ids), F(c_judge_zeltrisk),
    F(c_judge_yol), F(c_judge_available), F(fundlockinfo), F(stocklockinfo), F(l_expire_settle_date), F(hgmortgageinfo),
    F(c_confirm_flag), F(collateralinfo), F(collaterallockinfo), F(l_fee_pendsettle_serial_no), F(c_fee_deal_type),
    F(l_payment_date), F(l_use_days), F(l_hg_deal_date), F(l_maturity_date), F(vc_original_deal_no),
    F(vc_target_stockholder_id), F(vc_rival_tradercode), F(vc_deal_no), F(l_deal_time), F(jysmortgageinfo),
    F(l_report_serial_no), F(l_original_no), F(c_is_trade_try), F(en_in_balance), F(en_in_amount), F(en_in_price),
    F(en_in_fee), F(l_stock_overdraft), F(vc_first_option_inter_code), F(vc_second_option_inter_code), F(c_third_flag),
    F(jysbondmortgageinfo), F(l_expire_realdeal_no), F(l_company_id), F(vc_expire_deal_no), F(vc_pledge_code),
    F(en_pledge_amount), F(l_pledge_combi_id), F(en_pledge_ratio), F(c_position_type), F(l_kiv_func_no),
    F(c_bulkunderweight_flag), F(l_restricted_no), F(yhjcollateralinfo), F(yhjcollaterallockinfo), F(vc_bind_seat),
    F(c_is_remit), F(l_trade_platform_id), F(c_mrisk_sepcial_busin), F(en_ins_entrusted_amount),
    F(en_ins_entrusted_balance), F(en_ins_dealed_amount), F(en_ins_dealed_balance), F(l_in_fund_id), F(c_in_market_no),
    F(c_agreement_deposit_type), F(en_report_fee), F(l_wx_listing_date), F(l_confirm_time), F(en_refund_balance),
    F(en_modified_amount), F(en_modified_balance), F(en_closed_profit), F(l_is_entrust_modify), F(l_is_call_by_deal),
    F(vc_targetcode_info), F(vc_ins_key), F(vc_entrust_key), F(vc_original_entrust_key), F(vc_deposit_key),
    F(vc_deal_key), F(l_invest_advise_operator), F(en_limit_entrust_ratio), F(en_limit_ratio_option),
    F(en_limit_ratio_future), F(en_min_volume), F(c_entrust_origin), F(l_origin_open_date), F(c_approve_flag),
    F(l_approve_order), F(c_approve_result), F(vc_stockholder_meeting_no), F(vc_vote_senate_no), F(vc_entrust_flag),
    F(l_cancel_serial_no), F(c_fair_flag), F(c_combi_direction), F(l_serial_no), F(l_business_date), F(c_process_mode),
    F(vc_combistrategy_code), F(c_bs_direction), F(vc_rival_holdid), F(vc_rival_seat), F(vc_engaged_no),
    F(zrt_is_restructed), F(vc_bank_branch_code), F(c_instruction_type), F(c_multi_ins_relate_flag), F(l_direct_date),
    F(c_balance_type), F(vc_agency_code), F(l_begin_time), F(l_end_time), F(l_entrust_date), F(l_inquire_id),
    F(vc_trade_account), F(c_bid_target), F(vc_report_code3), F(vc_report_code4), F(vc_combistrategy_id),
    F(c_limit_price), F(l_trade_date), F(l_busin_type), F(l_external_func_no), F(c_inst_effective_flag), F(c_exec_type),
    F(vc_original_deal_str), F(c_not_sendto_wym), F(c_call_kiv), F(l_inquire_direct_date), F(vc_inquire_key),
    F(c_original_direction), F(en_irs_value), F(c_fund_direction), F(l_target_asset_id), F(l_withdraw_serial_no),
    F(vc_withdraw_entrust_key))
// clang-format on
