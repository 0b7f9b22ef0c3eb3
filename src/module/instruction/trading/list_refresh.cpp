/*
 * Refreshes a list by a timer and limits how often it can be refreshed by hand. In the panel, the
 * check box and the interval each act on the timer and are saved at once, while FollowParameters
 * applies the installation's limits. RefreshThrottle works apart from the panel and remembers when
 * its last refresh ended.
 */
#include "module/instruction/trading/list_refresh.h"

#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/screen_helpers.h"
#include "module/instruction/trading/stopwatch.h"
#include "platform/host/log.h"
#include "platform/host/settings.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"

namespace {

constexpr int firstSeconds = 60;
constexpr int mostSeconds = 999;

} // namespace

ListRefreshPanel::ListRefreshPanel(const QString& name, const QString& spinName, QString section,
                                   std::function<void()> refresh)
    : section(std::move(section)), chkAutoRefresh(CheckBox("chkAutoRefresh", "自动刷新 间隔")),
      spedtInterval(Make<TVxSpinEdit>(spinName, 0, mostSeconds, firstSeconds)),
      tmrAutoRefresh(new TTimer(this, "tmrAutoRefresh", firstSeconds * 1000, std::move(refresh)))
{
    setObjectName(name);
    setLayout(Row({chkAutoRefresh, spedtInterval, "秒"}));
    layout()->setContentsMargins({});
    spedtInterval->setEnabled(false);
    OnClick(chkAutoRefresh, this, &ListRefreshPanel::chkAutoRefreshClick);
    Connect(spedtInterval, &QSpinBox::valueChanged, this, &ListRefreshPanel::spedtIntervalChange);
}

// FbAutoRefresh is still false before the first FollowParameters, so a restored tick does not
// start the timer yet.
void ListRefreshPanel::Load()
{
    LoadPanelOptions(this, section);
    SetupRefreshSpin(chkAutoRefresh, spedtInterval);
}

void ListRefreshPanel::Save() const
{
    SavePanelOptions(this, section, ToText(spedtInterval->value()));
}

void ListRefreshPanel::FollowParameters()
{
    FbAutoRefresh = GetSysParameterInt(param::AutoRefreshAllowed, 1) == 1;
    setVisible(FbAutoRefresh);
    SetupRefreshSpin(chkAutoRefresh, spedtInterval);
    const int FiMinInterval = GetSysParameterInt(param::MinRefreshSeconds, 1);
    // If the value is below the new minimum, the spin box raises it and reports the change: with 5
    // set and a minimum of 10, spedtIntervalChange sets the timer to 10000 ms and saves 10.
    spedtInterval->setMinimum(FiMinInterval);
    tmrAutoRefresh->SetEnabled(FbAutoRefresh && chkAutoRefresh->isChecked());
}

void ListRefreshPanel::chkAutoRefreshClick()
{
    const bool on = chkAutoRefresh->isChecked();
    tmrAutoRefresh->SetEnabled(FbAutoRefresh && on);
    spedtInterval->setEnabled(on);
    vxSetOpConfig(section, chkAutoRefresh->objectName(), BoolToFlag(on));
}

void ListRefreshPanel::spedtIntervalChange()
{
    tmrAutoRefresh->SetInterval(spedtInterval->value() * 1000);
    vxSetOpConfig(section, spedtInterval->objectName(), ToText(spedtInterval->value()));
}

bool RefreshThrottle::Run(const std::function<void()>& refresh)
{
    const bool allowed = !FbRefreshPrimed || CheckRefreshInterval(FiLastRefreshTick);
    if (allowed) {
        const qint64 start = GetPerfCounter();
        const Lifetime::Watch alive = lifetime.Watched();
        // A copy, because the log line is written even if refresh() has deleted this object.
        const QString name = logName;
        refresh();
        vxWriteLog(5, Text("[{}]刷新耗时：{} ms", name, GetElapsedMs(start)));
        if (!alive)
            return true;
        // Taken after the refresh, so the time that a slow query needs does not count towards the
        // interval.
        FiLastRefreshTick = GetTickCount();
    }
    // Must follow refresh(), which may itself call Reset; set earlier, the flag would be cleared
    // again and the next run would not be checked.
    FbRefreshPrimed = true;
    return allowed;
}
