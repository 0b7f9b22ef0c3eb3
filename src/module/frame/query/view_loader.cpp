/*
 * Moves a statement's rows into a data set, in one opening or, in step mode, by repeated bounded
 * fetches. Start stores the statement and raises `more`; each load then passes through Load, which
 * refuses nested loads, disables the controls and puts the current row back. `more` falls once the
 * end is reached, and further loads do nothing until the next Start.
 */
#include "module/frame/query/view_loader.h"

#include "module/frame/query/data_set_sql.h"
#include "platform/base/ini_file.h"
#include "platform/base/text.h"
#include "platform/host/clock.h"
#include "platform/host/log.h"
#include "platform/host/session.h"

#include <QScopeGuard>

namespace {

constexpr int currentTimeout = 3;
constexpr int historyTimeout = 8;
constexpr int rowsPerBulkFetch = 1000;

void LogTiming(const QString& name, qint64 milliseconds, const QString& sql)
{
    constexpr int levelWithSql = 3;
    const int level = IniFile(ExecutableIniPath()).ReadInteger("Custom", "LogLevel");
    if (level <= 0)
        return;
    const QString timing =
        Text("[{}查询]：查询耗时：{}s", name, FormatFloatEx("#,##0.000", double(milliseconds) / 1000));
    vxWriteLog(level < levelWithSql ? timing : Text("{}\r\n[{}查询]：SQL：{}", timing, name, sql));
}

} // namespace

void ViewLoader::Start(TVxDataSet& dataSet, const QString& sql)
{
    if (StepMode)
        fetcher.SetSQL(sql);
    else
        SetDataSetSQL(&dataSet, sql);
    more = true;
}

void ViewLoader::LoadPage(TVxDataSet& dataSet, const Direct& direct)
{
    if (StepMode)
        return LoadRows(dataSet, fetcher.PageSize);
    Load(dataSet, [&] {
        const qint64 start = GetTickCount();
        OpenDataSet(dataSet, direct.history ? historyTimeout : currentTimeout);
        // Reached only when the opening did not raise; after a failure `more` stays true, so the
        // load can be repeated.
        more = false;
        LogTiming(direct.logName, GetTickCount() - start, GetDataSetSQL(&dataSet));
    });
}

void ViewLoader::LoadRows(TVxDataSet& dataSet, int count)
{
    Load(dataSet, [&] { Fetch(dataSet, count); });
}

void ViewLoader::LoadAll(TVxDataSet& dataSet, const QString& sql)
{
    // Load would return at once with `more` false, so a finished statement is started again as
    // well as a different one.
    if (!more || sql != fetcher.SQL())
        Start(dataSet, sql);
    const Lifetime::Watch alive = lifetime.Watched();
    Load(dataSet, [&] {
        while (more)
            Fetch(dataSet, rowsPerBulkFetch);
    });
    if (alive)
        dataSet.First();
}

void ViewLoader::Load(TVxDataSet& dataSet, const std::function<void()>& work)
{
    if (busy || !more)
        return;
    // The data set tells of the load as the last thing here, and its handlers may show boxes, under which the host may
    // delete the view, and this with it.
    busy = true;
    const auto loaded = qScopeGuard([this, alive = lifetime.Watched()] {
        if (alive)
            busy = false;
    });
    const DisableControls quiet(dataSet);
    // Declared last, so it runs first: the row is set while the controls are still disabled, and
    // `busy` falls after they are enabled. An old position of 75 in a data set that now has 40
    // rows becomes 0.
    const auto keepRow = qScopeGuard(
        [&dataSet, position = dataSet.Position()] { dataSet.MoveTo(position < dataSet.RecordCount() ? position : 0); });
    work();
}

void ViewLoader::Fetch(TVxDataSet& dataSet, int count)
{
    // Rows of the previous statement must go first, or FetchRows would count them as already read
    // or append to them.
    if (fetcher.FetchedRows() == 0)
        dataSet.Close();
    more = !fetcher.NextRows(dataSet, count);
}
