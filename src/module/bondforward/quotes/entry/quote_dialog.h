#pragma once

#include <QString>

#include <vector>

namespace bondforward::quotes {

/// What a quote without instruction starts from: a row of the market depth. Empty without an inter code.
struct THQInfo
{
    int kind = 0;
    int subKind = 0;
    QString interCode;
    QString direction;
    double price = 0;
    double lots = 0;
};

/// One modification of an instruction that a new quote draws on.
struct QuotedInstruction
{
    int number = 0;
    int modification = 0;
};

/// What the dealer may still do with an existing quote.
enum class EditMode {
    Live = 0,  ///< withdraw only
    Draft = 1, ///< change, save, send, withdraw
    View = 2,
};

/// The modal dialog of one click quote. Each routine answers whether the dialog closed with OK.
class TFrmCDBSwap
{
public:
    static bool CreateClickSwap(const QString& interCode, const QString& businClass, const QString& direction,
                                double price, double instructionLots, double unentrustedLots,
                                const std::vector<QuotedInstruction>& instructions);
    static bool CreateClickSwapNoInstr(const THQInfo& seed);
    static bool CreateClickSwapModify(int date, int serialNo, EditMode mode);
    static bool CreateClickSwapModifyNoInstr(int date, int serialNo, EditMode mode);
    static bool CreateClickSwapCopy(int date, int serialNo);
    static bool CreateClickSwapCopyNoInstr(int date, int serialNo);
};

} // namespace bondforward::quotes
