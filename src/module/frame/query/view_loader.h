#pragma once

#include "module/frame/sql/base_execute_sql.h"
#include "platform/base/lifetime.h"

/// Fills a data view's data set: at once, or in step mode a page at a time. After a load the current row is at the
/// position it had. A load that fails raises, keeps the pages that are there, and can be tried again.
class ViewLoader
{
public:
    struct Direct
    {
        QString logName; ///< in the timing log
        bool history = false;
    };

    bool StepMode = false;

    /// True during a load, and while the data set tells its grids and handlers of it.
    bool Busy() const { return busy; }

    /// Whether rows may remain to be loaded.
    bool HasMore() const { return more; }

    void SetPageSize(int rows) { fetcher.PageSize = rows; }

    /// The next load begins with this statement's first row, and replaces the rows that are there.
    void Start(TVxDataSet& dataSet, const QString& sql);

    /// Outside step mode, all rows are one page.
    void LoadPage(TVxDataSet& dataSet, const Direct& direct);

    // These two are for step mode.
    void LoadRows(TVxDataSet& dataSet, int count);

    /// The rest of the statement's rows; all of them afresh when it is not the one being read.
    void LoadAll(TVxDataSet& dataSet, const QString& sql);

private:
    void Load(TVxDataSet& dataSet, const std::function<void()>& work);
    void Fetch(TVxDataSet& dataSet, int count);

    TBaseExecuteSQL fetcher;
    bool busy = false;
    bool more = false;
    Lifetime lifetime; ///< the view's, which the handlers of a load may see deleted under their boxes
};
