#pragma once

// The exports of the two deal-entry libraries, which the module loads by name. They run their own dialogs and book
// what the dealer enters there.

#include <QString>

class QObject;
class QWidget;

namespace dealentry {

constexpr const char* rateLibraryName = "ostrelmark.dll";       ///< interest rate swaps and options
constexpr const char* profitSwapLibraryName = "quarrimont.dll"; ///< total-return swaps

namespace mode {
constexpr const char* Enter = "3";
constexpr const char* View = "4"; ///< an instruction that is already dealt
} // namespace mode

/// Opens an instruction of the business date and returns when its dialog has closed. `parameters` are fields joined by
/// "|". In the rate library (SwapdealInstr, SwaptiondealInstr, SwaptionSxdealInstr) they begin with the mode, the
/// instruction number and the modify number; in the other (ProfitSwapdealInstr) with the two numbers.
using DealInstr = int(const QString& mode, const QString& parameters, int flag);

/// Of the total-return swap library: makes the form that lists an instruction's underlyings. It belongs to `parent`.
using GetIncomeSwapStock = QWidget*(QObject* owner, QWidget* parent);

// That form's Qt properties. A form need not have them: ask `property(name).isValid()` first.
constexpr const char* gridProperty = "DBGrid";      ///< a QObject*, its TDBGridEh
constexpr const char* parameterProperty = "sParam"; ///< "date|number|modify number|1 for history, else 0"; set to load

} // namespace dealentry
