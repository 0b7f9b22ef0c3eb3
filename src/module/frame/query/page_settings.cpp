/*
 * Keeps an operator's settings for a page as rows of topconfigure. A row is found by two keys and
 * the operator's number: the first key is always form and page together, and the second tells the
 * settings apart. Reading and writing share OwnEntry, so both address the same row.
 */
#include "module/frame/query/page_settings.h"

#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/prompts.h"
#include "platform/host/session.h"
#include "platform/host/settings.h"

namespace {

constexpr int defaultRefreshSeconds = 3;

RawSql OwnEntry(const QString& key1, const QString& key2)
{
    return {Sql("vc_key_no1={} and vc_key_no2={} and l_operator_no={}", key1, key2, vxGetOperatorNo())};
}

} // namespace

int MinRefreshSeconds()
{
    return GetSysParameterInt(param::MinRefreshSeconds, defaultRefreshSeconds);
}

std::optional<AutoRefreshSetting> PageSettings::AutoRefresh() const
{
    // This setting uses the page's key for both keys, while the print title has the page alone as
    // its second.
    const QString value = ReadSetting(key);
    if (value.trimmed().isEmpty())
        return std::nullopt;
    const int seconds = StrToIntNE(vxGetCol(value, 1), defaultRefreshSeconds);
    // A saved "1|10" means on, every 10 seconds; with a minimum of 15 it is read as 15. Any first
    // part but "0" counts as on. The minimum is applied on reading, so a raised one also holds for
    // settings saved earlier.
    return AutoRefreshSetting{.on = vxGetCol(value, 0) != "0", .seconds = std::max(seconds, MinRefreshSeconds())};
}

void PageSettings::SetAutoRefresh(const AutoRefreshSetting& setting) const
{
    WriteSetting(key, "自动刷新", Join("|", int(setting.on), setting.seconds));
}

QString PageSettings::ReadSetting(const QString& secondKey) const
{
    return FetchSQL(Sql("select vc_key_value from topconfigure where {}", OwnEntry(key, secondKey))).AsString();
}

void PageSettings::WriteSetting(const QString& secondKey, const QString& name, const QString& value) const
{
    try {
        // The statements are built inside the try as well, so that an error there is shown like
        // one from the database.
        const RawSql entry = OwnEntry(key, secondKey);
        const QString update = Sql("update topconfigure set vc_key_value = {} where {}", value, entry);
        const QString insert = Sql(R"(insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2,
                                          vc_key_name1, vc_key_name2, vc_key_value, c_key_status)
                                      values (-1, {}, {}, {}, '', '', {}, '1'))",
                                   vxGetOperatorNo(), key, secondKey, value);
        // An update of a row that does not exist would change nothing without an error, so the
        // count decides between update and insert.
        const bool exists = FetchSQL(Sql("select count(*) from topconfigure where {}", entry)).AsInteger() > 0;
        ExecuteSQL(SqlBlock({exists ? update : insert}));
    } catch (const std::exception& error) {
        AppMsgBox(Text("保存{}参数失败！{}", name, ErrorText(error)));
    }
}
