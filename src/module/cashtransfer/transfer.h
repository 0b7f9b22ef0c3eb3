#pragma once

#include "module/cashtransfer/cmd_total_info.h"
#include "module/cashtransfer/surroundings.h"

namespace cashtransfer {

/// The instruction number that asks for pending settlement records instead of a deposit's distribution.
constexpr const char* noInstruction = "0";

/// What holds for all rows of one run.
struct Run : Surroundings
{
    QString operatorNo;
    QString operatorName;
    QString sInstrNo;
    QString businClass;
    QString billPath;     ///< the caller's attachment
    QString accountLevel; ///< param::AccountLevel
    int businessDate = 0;

    bool IsDistribution() const { return sInstrNo != noInstruction; }
};

/// One row on its way to becoming an instruction. Nothing in it outlives the row.
struct Transfer
{
    const Run& run;
    Record row;
    TCmdTotalInfo cmd;
    int custodian = 0; ///< the local custodian bank, once it has been looked up

    QString InterCode() const { return row.String("vc_inter_code"); }
};

/// A step's reason for not sending its row. The other rows go on.
class Refusal : public Error
{
public:
    using Error::Error;
};

} // namespace cashtransfer
