#pragma once

#include "platform/widgets/grid/grid_printer.h"

#include <QStringList>

#include <functional>

/// Previews, prints and exports a data view's grid: whole, or a group of rows at a time.
class ViewOutput
{
public:
    struct GroupField
    {
        QString name;
        bool isText = false;
    };

    explicit ViewOutput(TDBGridEh* grid) { PrintDBGridEh.grid = grid; }

    TPrintDBGridEh PrintDBGridEh;

    /// Takes the place of the printer's title, unless it is empty.
    QString PrintTitle;

    // With groups, the data set is filtered for each in turn and left without a filter.
    QList<GroupField> PrintGroupFields;
    QList<QStringList> PrintGroupValues; ///< of each group, a value for each field

    /// Of the groups, only the first that has rows.
    void Preview();
    void Print();

    /// Asks for the file, proposing this one. Each group goes into a file beside it, named after its values.
    /// False when anything was not written.
    bool Export(const QString& proposal);

private:
    bool HasGroups() const { return !PrintGroupFields.isEmpty() && !PrintGroupValues.isEmpty(); }
    bool HasPrintableColumns() const;
    bool IsOpen() const;
    void PreparePrintHeader();

    /// Visits the groups that have rows, until `visit` answers false. Without groups, all rows are visited once.
    void ForEachGroup(const std::function<bool(const QStringList& values)>& visit);
};
