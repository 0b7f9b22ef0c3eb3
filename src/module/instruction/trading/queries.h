#pragma once

// Opening queries with a line in the log, and what the lists of several screens do with their rows.

#include "platform/data/query.h"

#include <memory>

/// Opens a new query. A failure is logged and raised with the statement in its message.
std::unique_ptr<TVXQuery> InstrdOpenQuery(const QString& sql);

/// Opens, or reopens, the query. A failure is logged with the statement and raised as it is.
void OpenTVxQuery(TVXQuery& query, const QString& sql);

/// The next value of a database sequence.
int GetSequenceValue(const QString& sequence);

/// Whether the data set has a current row in which the field is not null.
bool FieldHasValue(const TVxDataSet& dataSet, const QString& field);

enum class CheckMode { Set = 0, Clear = 1, Toggle = 2 };

/// Changes b_check_flag of every row that is shown. The current row stays.
void SetAllCheckFlags(TVxDataSet& dataSet, CheckMode mode);

/// Makes the target a working copy: it gets the source's calculated fields, as empty ones, and opens the source's SQL.
void CopyFieldDefs(const TVXQuery& source, TVXQuery& target);
