#pragma once

#include "platform/data/record.h"
#include "platform/data/rows.h"

#include <QHash>

/// One load of a data set, shared with its records. Private to the data layer.
struct ResultTable
{
    /// A field beside the selected ones: what was written to it, else its calculation, else null.
    struct Extra
    {
        Calculation calculate;
        QHash<int, Value> written;
    };

    explicit ResultTable(Rows loaded);

    void AddExtra(const QString& name, Calculation calculate);

    /// Selected columns come first, then the extras; -1 when there is no such field.
    int Find(const QString& name) const;

    /// Raises when there is none.
    int Require(const QString& name) const;

    Rows rows;
    std::vector<Extra> extras;

private:
    mutable QHash<QString, int> indexes; ///< by upper-case name, and by each spelling that was asked for
};
