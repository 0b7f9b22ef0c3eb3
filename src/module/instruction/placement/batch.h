#pragma once

// An instruction on its way to the server, and batches of them.

#include "module/instruction/records/batch_reply.h"

#include <memory>
#include <span>

namespace placement {

/// c_draft_flag
namespace DraftFlag {
constexpr const char* Draft = "1";
constexpr const char* FromDraft = "2"; ///< new, although it has the draft's numbers
constexpr const char* EnableNew = "A";
constexpr const char* EnableModified = "B";
} // namespace DraftFlag

/// What a placement, a cancel, or a part of either comes to.
namespace Outcome {
constexpr int Done = 0;
constexpr int Partly = 1; ///< or with a warning
constexpr int Failed = -1;
constexpr int Stopped = -2;
} // namespace Outcome

/// The most security rows in one request.
constexpr int maxRows = 1200;

/// It points at its caller's records: what is changed through it, also through a const one, is changed in them.
struct TInstrDirect
{
    IN_DIRECT* header = nullptr;
    IN_DAILYRATEEXCHANGE* rateExchange = nullptr;
    IN_TREATYHGDETAIL* treatyRepo = nullptr;
    std::span<IN_DAILYSTOCK> stocks;
    std::span<IN_DAILYBOND> bonds;
    std::span<IN_DAILYDEPOSIT> deposits;
    IN_FUTUREPLUSCOF* futureOrder = nullptr;
    OUT_INSTRUCTION* output = nullptr;
    IN_SWAPTION* swaption = nullptr;
    IN_DAILYINCOMESWAP* incomeSwap = nullptr;
    IN_PROFITSWAPSTOCK* profitSwapStock = nullptr;

    /// A clone's records, which go with its last copy.
    QList<std::shared_ptr<void>> owned;

    /// An empty row when it has none.
    const IN_DAILYSTOCK& FirstRow() const;

    /// Of the first row's security.
    QString Market() const;

    /// Of the first row's fund, else the system's.
    int BusinessDate() const;

    /// Whether it has the numbers of a daily instruction that it replaces.
    bool ModifiesDaily() const;

    /// Whether it is part of a trade scheme, whose instructions stand or fall together.
    bool IsAllOrNothing() const;

    /// Writes ErrCode -1 and the reason to the output; always false.
    bool Fail(const QString& reason) const;
};

using TBatchInstrDirect = QList<TInstrDirect>;

/// Appends a copy of each instruction with all the records that it has.
void CloneBatch(const TBatchInstrDirect& source, TBatchInstrDirect& target);

/// Whether it is one instruction with several security rows, or with none.
bool IsOneBasket(const TBatchInstrDirect& batch);

/// Whether some instruction wants a risk judgement.
bool WantsRiskJudgement(const TBatchInstrDirect& batch);

/// Requests of whole instructions, in their order, with at most `maxRows` rows each. An instruction without rows that
/// begins a request goes alone.
QList<TBatchInstrDirect> Chunks(const TBatchInstrDirect& batch);

/// The packet of a whole batch, marked as one; it points at the instructions' records.
TInBatchInstrDirect PacketOf(const TBatchInstrDirect& batch, const QString& warningRiskMode);

/// One of the requests that a batch is sent in, which is not marked as a batch: copies of the records, marked with the
/// operator's company and department.
TInBatchInstrDirect CopiedPacketOf(const TBatchInstrDirect& batch, const QString& warningRiskMode);

QString TooManyRowsText();

/// For a reply that says nothing of an instruction.
constexpr const char* noResultText = "指令服务未返回处理结果";

/// Writes one instruction's result, its warning or its failure, and its numbers.
void WriteResult(const TInstrDirect& instruction, const OUT_DAILYRECODE& result, bool isPreset);

/// Writes the reply to a request into the outputs of that request's instructions.
void ReComposeOutput(const TBatchInstrDirect& request, const TBatchOutputDirect& reply, bool isPreset);

/// System parameter 60254, which the screens of executed deals read.
QString GetInsSysParameter60254(const QString& fallback);

} // namespace placement
