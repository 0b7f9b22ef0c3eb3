#pragma once

// The queries for available cash and positions, and their replies. Names and order are the server's.

#include <QString>

/// What the two queries have in common.
struct QIN_PUBLIC_NEW
{
    QString vc_query_type;
    int l_query_count = 0;
    QString c_busin_class;
    QString c_amount_type;
    QString c_enable_point;
    QString c_need_exchange;
    int l_batch_serial_no = 0;
    int l_clear_speed = 0;
    int l_hg_days = 0;
    QString c_request;
    QString c_judge_date;
    int l_other_count = 0;
    QString c_exec_type;
    QString c_bulkunderweight_flag;
    QString c_bondfuture;
    QString c_strategy_placing;
    int l_inquire_id = 0;
    int l_inquire_result_id = 0;
    int l_daily_instruction_no = 0;
    QString c_cross_broker_transfer;
    QString c_entrust_type;
};

/// What the two replies have in common.
struct QOUT_PUBLIC_NEW
{
    int ErrCode = 0;
    QString ErrMsg;
    int l_return_count = 0;
    int l_out_other_count = 0;
};

/// Asks for a fund's available cash.
struct QIN_BALANCE_NEW
{
    int l_fund_id = 0;
    int l_asset_id = 0;
    QString c_market_no;
    int l_instruction_no = 0;
    int l_daily_instruction_no = 0;
    QString vc_currency_no;
    QString c_entrust_direction;
    int l_inquire_id = 0;
    int l_inquire_result_id = 0;
};

/// Cash that is available today (t0) and on the settlement day (tn).
struct QOUT_BALANCE_NEW
{
    int l_fund_id = 0;
    int l_asset_id = 0;
    QString vc_currency_no;
    double en_t0_balance = 0;
    double en_tn_balance = 0;
    double en_currency_t0_balance = 0;
    double en_currency_tn_balance = 0;
    double en_reference_balance = 0;
    double en_only_t0_balance = 0;
    double en_only_currency_t0_balance = 0;
    double en_t0_no_rz = 0;
    double en_tn_no_rz = 0;
};

/// Asks for a portfolio's available position.
struct QIN_AMOUNT_NEW
{
    QString c_entrust_direction;
    int l_instruction_no = 0;
    int l_daily_instruction_no = 0;
    int l_basecombi_id = 0;
    QString vc_inter_code;
    QString vc_stockholder_id;
    QString vc_seat_no;
    QString c_invest_type;
    int l_inquire_id = 0;
    int l_inquire_result_id = 0;
};

/// The position that is available today (t0) and on the settlement day (tn).
struct QOUT_AMOUNT_NEW
{
    int l_basecombi_id = 0;
    QString vc_inter_code;
    double l_t0_amount = 0;
    double l_tn_amount = 0;
    double l_hold_amount = 0;
    double l_Position_amount = 0;
    QString vc_stockholder_id;
    QString vc_seat_no;
    QString c_invest_type;
    double l_rzhg_amount = 0;
};
