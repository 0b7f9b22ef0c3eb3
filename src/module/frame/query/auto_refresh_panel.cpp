#include "module/frame/query/auto_refresh_panel.h"

#include "platform/host/prompts.h"
#include "platform/host/settings.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"

#include <QLabel>

namespace {

constexpr int leastTypedSeconds = 3;
constexpr int mostSeconds = 999;

} // namespace

AutoRefreshPanel::AutoRefreshPanel()
    : chkAutoRefresh(CheckBox("chkAutoRefresh", "自动刷新")),
      edtAutoRefresh(Make<TVxSpinEdit>("edtAutoRefresh", leastTypedSeconds, mostSeconds, leastTypedSeconds)),
      Label1(Make<QLabel>("Label1", "秒")), btnQuery5(DropDownButton("btnQuery5"))
{
    setObjectName("pnlOptAutoRefresh");
    setLayout(Row({chkAutoRefresh, edtAutoRefresh, Label1, btnQuery5}));
    layout()->setContentsMargins({});
    btnQuery5->setToolTip("保存自动刷新和刷新时间间隔");

    auto* pmRefresh = Make<QMenu>("pmRefresh", this);
    OnClick(btnQuery5, this, [this, pmRefresh] { PopUpBelow(pmRefresh, btnQuery5); });
    OnClick(AddMenuItem(pmRefresh, "btnSaveRfresh", "保存自动刷新参数"), this, [this] {
        if (!leftBlank && edtAutoRefresh->value() != 0)
            OnSave();
    });
    OnClick(chkAutoRefresh, this, [this] { OnChange(); });
    Connect(edtAutoRefresh, &QSpinBox::valueChanged, this, [this] { OnChange(); });
    Connect(edtAutoRefresh, &QSpinBox::editingFinished, this, &AutoRefreshPanel::edtAutoRefreshExit);
    Connect(edtAutoRefresh->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, [this](const QString& text) {
        leftBlank = text.trimmed().isEmpty();
        btnQuery5->setEnabled(!leftBlank);
    });
}

AutoRefreshSetting AutoRefreshPanel::Setting() const
{
    return {chkAutoRefresh->isChecked(), edtAutoRefresh->value()};
}

void AutoRefreshPanel::ShowSetting(const AutoRefreshSetting& setting)
{
    const bool allowed = GetSysParameter(param::AutoRefreshAllowed, "0") == "1";
    {
        const QSignalBlocker quietSwitch(chkAutoRefresh);
        const QSignalBlocker quietInterval(edtAutoRefresh);
        chkAutoRefresh->setChecked(setting.on && allowed);
        edtAutoRefresh->setMinimum(MinRefreshSeconds());
        edtAutoRefresh->setValue(setting.seconds);
    }
    if (!allowed || chkAutoRefresh->isHidden())
        hide();
    OnChange();
}

void AutoRefreshPanel::edtAutoRefreshExit()
{
    btnQuery5->setEnabled(true);
    if (std::exchange(leftBlank, false))
        AppMsgBox("刷新时间必须为数字类型");
    else if (edtAutoRefresh->value() < leastTypedSeconds)
        edtAutoRefresh->setValue(leastTypedSeconds);
}
