/*
 * Opens queries with their duration in the log, and offers small operations on data sets. Both
 * opening functions go through OpenAndLog, which logs only a success; they log failures themselves
 * and differ in what they raise.
 */
#include "module/instruction/trading/queries.h"

#include "module/instruction/trading/stopwatch.h"
#include "platform/base/error.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/log.h"

namespace {

void OpenAndLog(TVXQuery& query, const QString& sql, const char* timeUnit)
{
    const qint64 start = GetPerfCounter();
    query.Open(sql);
    vxWriteLog(5, Text("[VX]执行SQL:{} 耗时:{}{}", sql, GetElapsedMs(start), timeUnit));
}

} // namespace

std::unique_ptr<TVXQuery> InstrdOpenQuery(const QString& sql)
{
    auto query = std::make_unique<TVXQuery>();
    try {
        OpenAndLog(*query, sql, " 毫秒");
    } catch (const std::exception& error) {
        const QString message = Text("函数InstrdOpenQuery出错!{}\r\n出错SQL: {}", ErrorText(error), sql);
        vxWriteLog(message + "\r\n");
        // The caller gets a new Error with the statement in it, not the original exception type,
        // which OpenTVxQuery keeps.
        throw Error(message);
    }
    return query;
}

void OpenTVxQuery(TVXQuery& query, const QString& sql)
{
    try {
        OpenAndLog(query, sql, "");
    } catch (const std::exception&) {
        vxWriteLog(0, Text("OpenTVxQuery执行出错SQL[{}]", sql));
        throw;
    }
}

int GetSequenceValue(const QString& sequence)
{
    // Each call uses up a number, even if the caller then drops it.
    return FetchSQL(Sql("select {}.nextval val from dual", RawSql{sequence})).AsInteger();
}

bool FieldHasValue(const TVxDataSet& dataSet, const QString& field)
{
    return !dataSet[field].IsNull();
}

void SetAllCheckFlags(TVxDataSet& dataSet, CheckMode mode)
{
    const QString field = "b_check_flag";
    const DisableControls frozen(dataSet);
    // Toggle flips each row by itself, so a mixed list stays mixed.
    for (const Record& row : dataSet)
        dataSet.Set(row, field, mode == CheckMode::Toggle ? !row.Flag(field) : mode == CheckMode::Set);
}

void CopyFieldDefs(const TVXQuery& source, TVXQuery& target)
{
    for (const FieldDef& field : source.Fields()) {
        // Fields that the target already has are skipped, so it can be filled again.
        if (field.calculated && !target.FindField(field.name))
            target.AddCalculatedField(field.name);
    }
    target.Open(source.SQL());
}
