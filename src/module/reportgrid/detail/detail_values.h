#pragma once

#include "module/reportgrid/model/grid_model.h"
#include "platform/base/package.h"

namespace reportgrid {

/// Printed where the security rows of an instruction differ.
inline constexpr auto mixedText = "混合";

/// What a builder writes to: the values of the form's macros, and the rows of its lists.
class DetailValues
{
public:
    DetailValues(TvxPackage& package, GridModel& grid) : package(package), grid(grid) {}

    /// Key and text.
    using Values = QList<std::pair<QString, QString>>;

    void Set(const QString& key, const QString& text);
    void Set(const Values& values);

    /// Inserts a row of macros for each entry; their keys are the entry's followed by the row's number.
    void InsertList(int firstRow, const QList<Values>& entries);

    /// The same, but a list without entries gets one empty row.
    void InsertListOrBlank(int firstRow, const QList<Values>& entries);

private:
    TvxPackage& package;
    GridModel& grid;
};

} // namespace reportgrid
