#pragma once

#include "platform/data/data_set.h"

/// Reads one select, a page at a time, through the server's SQL service into a data set whose fields are declared
/// in the order of the select list. Only the fields that the select fills are filled.
///
/// The fetches answer whether the end was reached. One that fails raises and changes nothing, so it can be repeated.
/// The service escapes nothing, so a "|" or "&" in a value shifts the rest of its row; a page that shows it fails.
class TBaseExecuteSQL
{
public:
    enum class Window { RowNumbers, Everything };

    int PageSize = 1000;

    /// Starts over with this statement.
    void SetSQL(const QString& text);
    const QString& SQL() const { return sql; }
    void Reset() { fetchedRows = 0; }

    /// The upper bound of the last fetch.
    int FetchedRows() const { return fetchedRows; }

    /// -1 when the statement is not a select.
    int ColumnCount() const { return columnCount; }

    /// Appends the rows after `from` up to `to`, unless the data set holds that many already.
    bool FetchRows(TVxDataSet& dataSet, int from, int to);
    bool NextRows(TVxDataSet& dataSet, int count) { return FetchRows(dataSet, fetchedRows, fetchedRows + count); }
    bool NextPage(TVxDataSet& dataSet) { return NextRows(dataSet, PageSize); }

    /// The statement rewritten to give each row as one text, its values joined by "|".
    QString BuildPageSQL(int from, int to, Window window = Window::RowNumbers) const;

private:
    QString sql;
    int columnCount = -1;
    int fetchedRows = 0;
};
