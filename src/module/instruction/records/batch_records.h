#pragma once

// The records that only travel between the module and the batch services. Names and order are the server's.

#include <QString>

/// The header of every batch request.
struct IN_BATCH_DIRECT
{
    int l_instr_count = 0;
    QString c_batch_type;
    QString c_warningrisk_mode = "1";
    QString c_insriskmsg = "0";
    QString c_insavailablemsg = "0";
};

/// A request that one stored instruction take effect, or be discarded.
struct IN_INSTR_INTERACTION
{
    int l_daily_instruction_no = 0;
    int l_index_daily_modify = 0;
    int l_instruction_no = 0;
    int l_index_modify_instruction = 0;
    QString c_interaction_type; ///< "1" new, "2" modified, "3" modified at its source
    QString c_source = "1";
};

/// A request to approve one instruction.
struct IN_APPROVE
{
    QString c_approve_class;
    QString c_approve_type;
    int l_daily_instruction_no = 0;
    int l_index_daily_modify = 0;
    QString c_schema_no;
    QString c_serialno_list;
    QString c_approve_operate;
    QString c_reason;
    int l_operator_id = 0;
    QString vc_ip_address;
};

/// The header of every batch reply.
struct OUT_BATCH_DAILYDIRECT
{
    int ErrCode = 0;
    QString ErrMsg;
    int l_succes_count = 0;
    int l_warn_count = 0;
    int l_failed_count = 0;
    QString c_risk_interaction; ///< "1" or "2": the dealer must see the risk findings
    QString c_need_flow_approve;
    QString c_need_risk_approve;
};

/// One instruction's result in a batch reply.
struct OUT_DAILYRECODE
{
    int l_daily_instruction_no = 0;
    int l_index_daily_modify = 0;
    int l_instruction_no = 0;
    int l_index_modify_instruction = 0;
    int l_fund_id = 0;
    int l_combi_id = 0;
    int l_temp_no = 0;
    int l_service_code = 0;
    QString vc_service_msg;
};
