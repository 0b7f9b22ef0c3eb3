#pragma once

// The kinds of data set that a data view can show: TVXQuery, TVXTable and CommandDataSet.

#include "platform/data/data_set.h"

/// The kind for step mode: rows in memory, with the select that they come from. Declare its fields.
class CommandDataSet : public TVxDataSet
{
public:
    using TVxDataSet::TVxDataSet;

    QString commandText;
};

/// Raises when the data set is of none of the kinds, or of the wrong one for step mode.
void CheckDataSetKind(const TVxDataSet& dataSet, bool stepMode);

/// Its statement, without a closing line break; empty when there is no data set.
QString GetDataSetSQL(const TVxDataSet* dataSet);

/// False when there is no data set.
bool SetDataSetSQL(TVxDataSet* dataSet, const QString& sql);

/// Runs that statement. When it fails, this raises and the data set is closed.
void OpenDataSet(TVxDataSet& dataSet, int timeoutSeconds);

/// The names of its fields that are not calculated, joined by ", "; " * " when none is known.
QString GetSelectFields(const TVxDataSet* dataSet);
