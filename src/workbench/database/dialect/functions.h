#pragma once

// The dialect's functions of plain values. To add one, add a line to the table in functions.cpp.

#include "workbench/database/dialect/syntax.h"

#include <span>

namespace workbench::dialect {

using Arguments = std::span<const Value>;

struct Function
{
    const char* name;
    std::vector<Type> parameters; ///< what the arguments are converted to; Type::Null leaves one as it is
    std::size_t required;
    Type result;
    Value (*compute)(Arguments);
    bool takesNulls = false; ///< otherwise a null argument makes the result null

    /// SQLite knows it by another name, since it has functions of its own that differ from ours.
    QString SqliteName() const { return QString("f_") + name; }
};

std::span<const Function> Functions();

/// Null when there is none.
const Function* FindFunction(const QString& name);

/// A stored function with OUT arguments, which only the right side of a block's assignment can call.
struct StoredFunction
{
    std::size_t inputs;
    std::size_t outputs;

    /// Gives the result, followed by the outputs.
    std::vector<Value> (*compute)(Arguments);
};

std::optional<StoredFunction> FindStoredFunction(const QString& name);

} // namespace workbench::dialect
