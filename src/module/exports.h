#pragma once

// All that a host sees of the module. Every function is called on the host's user-interface thread, after the host
// has installed itself (platform/host/host.h), and none lets an exception out.

#include "module/instruction/records/instruction_records.h"
#include "module/instruction/records/leg_records.h"

#include <QString>

#include <span>

class QObject;
class QWidget;

enum class LibraryReason : int { Detach = 0, Attach = 1 };

extern "C" {

/// Called with Attach once the library is loaded, and with Detach, all its windows closed, before it is unloaded.
void LibraryProc(LibraryReason reason);

// Screens. Each returns its window, a child of `owner`, or null after telling the user why not.
// The parameter text is not read.
QWidget* DoCDBTrade(QWidget* owner, const QString& parameter);
QWidget* DoViewCDBRealDeal(QWidget* owner, const QString& parameter);
QWidget* DoViewSwaptionRealDeal(QWidget* owner, const QString& parameter);
QWidget* SwaptionDeal(QWidget* owner, const QString& parameter);
QWidget* ProfitSwapDeal(QWidget* owner, const QString& parameter);

/// Places an instruction, or modifies the one whose numbers the header has. The records are completed in place, and the
/// outcome is written to `output`, which should be a fresh one.
///
/// Returns 0 when it was placed, 1 when it was placed with a warning, and below 0 when it was not. With at most one
/// security row, or for an agreement repo, that is -2 when the risk prompt stopped it and else -1. With more rows it
/// is -2, or -1 after an error that was shown. Go by the result: some refusals leave ErrCode 0.
///
/// `showSuccess` and `showWarning` ask for a message box on the results 0 and 1. `caller` and `riskPromptParam` are
/// for the risk-control library, and `warningRiskMode` "0" asks the server not to warn. Any leg may be null.
int InstrDirect(IN_DIRECT& header, std::span<IN_DAILYSTOCK> stocks, std::span<IN_DAILYBOND> bonds,
                OUT_INSTRUCTION& output, bool showSuccess, QObject* caller, bool isPreset, int riskPromptParam,
                int unread, bool showWarning, IN_DAILYRATEEXCHANGE* rateExchange, IN_TREATYHGDETAIL* treatyRepo,
                bool skipDayEndCheck, IN_FUTUREPLUSCOF* futureOrder, const QString& warningRiskMode,
                IN_DAILYINCOMESWAP* incomeSwap);

/// InstrDirect for a daily instruction, with risk warnings and the end-of-day check on.
int InstrModify(IN_DIRECT& header, std::span<IN_DAILYSTOCK> stocks, std::span<IN_DAILYBOND> bonds,
                OUT_INSTRUCTION& output, bool showSuccess, QObject* caller, int riskPromptParam, int unread,
                bool showWarning, IN_DAILYRATEEXCHANGE* rateExchange, int alsoUnread);

/// Cancels a daily instruction as the current operator. Returns 0 when that was done, 1 when it was done with a
/// warning, whose code is then in ErrCode, and else -1.
int InstrCancel(IN_DAILYCANCEL& cancel, OUT_DAILYCANCEL& output);

/// Writes the rows to TTEMPINSTRUCTIONSTOCK, all or none. A conversion or a warrant exercise becomes three rows.
void InsertTmpDailyStock(int tempNo, const QString& businClass, std::span<const IN_DAILYSTOCK> stocks);

/// Gives the select of the rows' fact prices (c_fund_frozen_class, vc_inter_code, FactPrice); empty without rows.
void GetTmpStockSQL(QString& sql, std::span<const IN_DAILYSTOCK> stocks);

// Refresh flags: whether the bond forward dealer has refreshed since the last message of that type arrived.
bool MsgIsDeal_5_50054();
bool MsgIsDeal_9_50054();
bool MsgIsDeal_10_50054();
bool MsgIsDeal_11_50054();
bool MsgIsDeal_318_50054();
bool MsgIsDeal_319_50054();
}
