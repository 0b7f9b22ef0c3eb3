#pragma once

// The records of an instruction request, read into the columns that the workbench keeps of them.

#include "workbench/services/service.h"

#include <QMap>

namespace workbench {

/// Texts by the field's name in lower case.
using Fields = QMap<QString, QString>;

/// A list of positional records in an instruction request.
struct RecordList
{
    const char* item;
    const char* table;
    const char* fields; ///< in their order, as far as any is kept, by the names of their columns
};

extern const RecordList stockList;

/// The further lists of a daily instruction that a screen shows.
extern const QList<RecordList> legLists;

Fields TaggedFields(const TvxPackage& packet);
QList<Fields> ListedFields(const TvxPackage& instruction, const RecordList& list);

/// Inserts the fields that the table has a column for. An empty one leaves the column's default.
void InsertFields(const ServiceCall& call, const QString& table, const QList<Fields>& rows);

} // namespace workbench
