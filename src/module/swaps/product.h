#pragma once

#include "module/frame/conditions/base_mgnt_qry_template.h"
#include "platform/widgets/grid/column.h"

namespace swaps {

/// The product's part of the instruction list's SQL, in which `a` is the instruction and `b` its security row.
struct InstructionSource
{
    QString fields;     ///< beyond those that every list has
    QStringList tables; ///< further ones, with their aliases and without the "t" or "this" that begins their names
    QString conditions; ///< that join them and choose the product
    QString sqlLog;     ///< leads the statement in the log; empty when it is not logged
    Columns columns;
};

/// The function of a sibling library in which the product's deals are entered.
struct DealEntry
{
    const char* library;
    const char* function;
    bool viewsDealt = true;     ///< it shows a dealt instruction, so its parameters begin with the mode
    QString lastParameter = {}; ///< tells apart what one function serves
    bool (*mayEnter)(const Record& instruction) = nullptr; ///< says why not
};

struct DealSource
{
    std::function<QString(const Record& instruction, bool withRolledBack)> sql;
    QString sqlLog;
    const char* statusField;
    Columns columns;
};

struct DealRollback
{
    /// Judges by the list, which may be out of date.
    std::function<bool(const Record& deal, bool history)> isOffered;

    /// Tells the dealer how it went; true when the deal was rolled back.
    std::function<bool(const Record& deal)> run;
};

/// All in which one confirmation screen differs from the others.
struct Product
{
    QString section; ///< of the operator configuration; the screen is named after it
    QString word;    ///< in messages, titles and file names
    QString logWord;
    const char* businClass;
    std::initializer_list<const char*> noticeTypes;
    const char* noticeSubType;
    int (*showQueryDialog)(QString& conditions, const TQueryDlgParams& params, const TSQLParams& sqlParams);
    InstructionSource instructions;
    DealEntry entry;
    DealSource deals;
    DealRollback rollback;

    QString Title() const { return word + "确认"; }
};

Product ProfitSwapProduct();
Product RateSwapProduct();
Product SwaptionProduct();
Product CapFloorProduct();
Product ExerciseProduct();

} // namespace swaps
