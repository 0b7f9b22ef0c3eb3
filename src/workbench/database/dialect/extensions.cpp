/*
 * Registers the SQL functions and aggregates that translated statements call on a SQLite
 * connection. SQLite calls back with raw values; these are converted to Value or Number, computed
 * on, and handed back through the context. A callback that sets no result yields null, and many of
 * the early returns rely on that. Aggregates keep their state in memory that SQLite holds for each
 * group, from the first row to the final call.
 */
#include "workbench/database/dialect/extensions.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "workbench/database/dialect/functions.h"
#include "workbench/database/dialect/numeric.h"
#include "workbench/database/dialect/sequences.h"
#include "workbench/database/dialect/sqlite.h"

#include <QVarLengthArray>

#include <sqlite3.h>

#include <string>

namespace workbench::dialect {
namespace {

using Values = std::span<sqlite3_value*>;

/// No exception may pass through SQLite.
template <void (*function)(sqlite3_context*, Values)>
void Guarded(sqlite3_context* context, int count, sqlite3_value** values)
{
    // The callback is a template parameter, so each one gets a plain function of its own, which
    // SQLite's C interface can take.
    try {
        function(context, Values(values, count));
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

bool IsNull(sqlite3_value* value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

std::string_view Utf8(sqlite3_value* value)
{
    // The order matters: asking for the text may convert the value, and the byte count is then
    // that of the converted text. The view lasts no longer than SQLite's value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text, std::size_t(sqlite3_value_bytes(value))};
}

Value ValueOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qint64(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    default:
        return QString::fromUtf8(Utf8(value));
    }
}

std::optional<Number> NumberOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return Number{.integer = sqlite3_value_int64(value)};
    default:
        // Text lands here too, and SQLite reads its leading number: '12abc' gives 12.0, 'abc'
        // gives 0.0. Integers keep all 64 bits.
        return Number{.isReal = true, .real = sqlite3_value_double(value)};
    }
}

void Return(sqlite3_context* context, const std::string& text)
{
    // An empty text sets no result and so becomes null. SQLITE_TRANSIENT makes SQLite copy the
    // bytes, as the string dies with its caller.
    if (!text.empty())
        sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Return(sqlite3_context* context, Number number)
{
    if (number.isReal)
        sqlite3_result_double(context, number.real);
    else
        sqlite3_result_int64(context, number.integer);
}

void CallFunction(sqlite3_context* context, Values values)
{
    const auto& function = *static_cast<const Function*>(sqlite3_user_data(context));
    QVarLengthArray<Value, 4> arguments;
    for (sqlite3_value* value : values) {
        arguments.push_back(ValueOf(value));
        // One null argument makes the result null, unless the function asks to see nulls itself.
        if (arguments.back().IsNull() && !function.takesNulls)
            return;
    }
    const Value result = function.compute(Arguments(arguments.data(), arguments.size()));
    if (result.IsInteger())
        sqlite3_result_int64(context, result.AsInt64());
    else if (result.IsNumber())
        sqlite3_result_double(context, result.AsFloat());
    else
        Return(context, result.AsString().toStdString());
}

void CalculateChain(sqlite3_context* context, Values values)
{
    const unsigned char* operations = sqlite3_value_text(values[0]);
    std::optional<Number> result = NumberOf(values[1]);
    // The operation for values[i] is at i - 2: calculate('+-', 10, 4, 3) goes 10 + 4 = 14, then 14
    // - 3 = 11. A null operand makes the whole chain null.
    for (std::size_t i = 2; result && i < values.size(); ++i) {
        const std::optional<Number> operand = NumberOf(values[i]);
        if (!operand)
            return;
        result = Calculate(*result, char(operations[i - 2]), *operand);
    }
    if (result)
        Return(context, *result);
}

void JoinTexts(sqlite3_context* context, Values values)
{
    std::string text;
    for (sqlite3_value* value : values) {
        // SQLite would write a whole real as 2.0, so reals are formatted by FloatToStr instead.
        if (sqlite3_value_type(value) == SQLITE_FLOAT)
            text += FloatToStr(sqlite3_value_double(value)).toStdString();
        else if (!IsNull(value))
            text += Utf8(value);
    }
    Return(context, text);
}

void NextValue(sqlite3_context* context, Values values)
{
    auto& sequences = *static_cast<Sequences*>(sqlite3_user_data(context));
    sqlite3_result_int64(context, sequences.Next(QString::fromUtf8(Utf8(values[0])), sqlite3_value_int64(values[1]),
                                                 sqlite3_value_int(values[2])));
}

void CurrentValue(sqlite3_context* context, Values values)
{
    auto& sequences = *static_cast<Sequences*>(sqlite3_user_data(context));
    sqlite3_result_int64(context, sequences.Current(QString::fromUtf8(Utf8(values[0]))));
}

/// An aggregate's memory, which SQLite fills with zeros when it is first asked for.
template <class State>
State& StateOf(sqlite3_context* context)
{
    void* memory = sqlite3_aggregate_context(context, sizeof(State));
    // Thrown for Guarded to report, as SQLite gives null when memory runs out.
    if (!memory)
        throw std::bad_alloc();
    return *static_cast<State*>(memory);
}

// All zeros must be a valid start, since no constructor runs: an integer sum of 0 over 0 rows.
struct Total
{
    Number sum;
    qint64 count;
};

template <char operation>
void Accumulate(sqlite3_context* context, Values values)
{
    // With '-' this takes back a row that leaves a window frame. Nulls are skipped in both
    // directions, so the count covers just the values in the sum.
    if (const auto number = NumberOf(values[0])) {
        Total& total = StateOf<Total>(context);
        total.sum = Calculate(total.sum, operation, *number);
        total.count += operation == '+' ? 1 : -1;
    }
}

template <bool average>
void ReturnTotal(sqlite3_context* context)
{
    // Serves as both the final and the running window result, so it leaves the total unchanged.
    // Size 0 asks for existing memory without allocating any. With no values the result is null;
    // for 1, 2 and null the average is 3 / 2.
    const auto* total = static_cast<const Total*>(sqlite3_aggregate_context(context, 0));
    if (total && total->count > 0)
        Return(context, average ? Calculate(total->sum, '/', {.integer = total->count}) : total->sum);
}

void KeepOnlyValue(sqlite3_context* context, Values values)
{
    auto& kept = StateOf<sqlite3_value*>(context);
    // A null in the first row is kept as a value object too, so a second row fails even then.
    if (kept)
        throw Error("single-row subquery returns more than one row");
    // SQLite's argument lasts only for this call, hence the copy, which ReturnOnlyValue frees.
    kept = sqlite3_value_dup(values[0]);
}

void ReturnOnlyValue(sqlite3_context* context)
{
    const auto* kept = static_cast<sqlite3_value**>(sqlite3_aggregate_context(context, 0));
    if (kept && *kept) {
        // SQLite copies the value into the result, so it can be freed right after.
        sqlite3_result_value(context, *kept);
        sqlite3_value_free(*kept);
    }
}

} // namespace

void InstallExtensions(Sqlite& sqlite, Sequences& sequences)
{
    constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3* const handle = sqlite.Handle();
    const auto addScalar = [handle](const char* name, int flags, const void* data, auto function) {
        // The -1 accepts any number of arguments. SQLite keeps the bare data pointer, so the
        // function table and the sequences must outlive their use by the connection.
        sqlite3_create_function(handle, name, -1, flags, const_cast<void*>(data), function, nullptr, nullptr);
    };
    const auto addTotal = [handle](const char* name, auto result) {
        sqlite3_create_window_function(handle, name, 1, pure, nullptr, Guarded<Accumulate<'+'>>, result, result,
                                       Guarded<Accumulate<'-'>>, nullptr);
    };

    for (const Function& function : Functions())
        addScalar(function.SqliteName().toUtf8(), pure, &function, Guarded<CallFunction>);
    addScalar("calculate", pure, nullptr, Guarded<CalculateChain>);
    addScalar("join_texts", pure, nullptr, Guarded<JoinTexts>);
    // Not marked deterministic: SQLite may compute such a call once and reuse the result, but a
    // sequence changes between calls.
    addScalar("nextval", SQLITE_UTF8, &sequences, Guarded<NextValue>);
    addScalar("currval", SQLITE_UTF8, &sequences, Guarded<CurrentValue>);
    addTotal("decimal_sum", ReturnTotal<false>);
    addTotal("decimal_avg", ReturnTotal<true>);
    sqlite3_create_function(handle, "only_value", 1, pure, nullptr, nullptr, Guarded<KeepOnlyValue>, ReturnOnlyValue);
}

} // namespace workbench::dialect
