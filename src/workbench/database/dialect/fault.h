#pragma once

#include "platform/base/error.h"

namespace workbench::dialect {

/// What is wrong with a statement, and where in its text.
class Fault : public Error
{
public:
    enum class Kind {
        Invalid, ///< the statement cannot run at all; no exception handler catches this
        Failed,
        NoData, ///< a `select ... into` found no row
    };

    Fault(int offset, const QString& message, Kind kind = Kind::Invalid) : Error(message), offset(offset), kind(kind) {}

    /// The message, with the line, the column and the words at the place.
    QString Describe(const QString& source) const;

    int offset;
    Kind kind;
};

} // namespace workbench::dialect
