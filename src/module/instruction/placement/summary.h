#pragma once

#include "module/instruction/placement/batch.h"

#include <QStringList>

namespace placement {

/// What the dealer is told of a batch that did not wholly succeed.
struct Summary
{
    void AddRow(int fundId, const QString& combiName, const QString& detail);

    /// A sentence on one array with its Outcome, and a row for each failure and warning in it.
    void Add(const QString& operation, const TBatchInstrDirect& batch, int outcome);

    void Show() const;

    QString message;
    QStringList rows;
};

} // namespace placement
