/*
 * Counts the listed deals by state and shows one coloured label for each. The counters table is
 * indexed by the numeric value of DealState and serves both the labels and StyleOf, so rows and
 * labels share their colours.
 */
#include "module/realdeal/windows/status_counters.h"

#include "platform/base/text.h"
#include "platform/data/data_set.h"
#include "platform/widgets/control.h"
#include "platform/widgets/layout.h"

#include <QLabel>

namespace realdeal {
namespace {

struct Counter
{
    const char* name;
    const char* format;
    Qt::GlobalColor color;
    bool alwaysShown;
};

/// In the order of DealState.
constexpr std::array counters = {
    Counter{"pnlDealed", "已处理 [{}]笔", Qt::black, true},
    Counter{"pnlPreDeal", "待处理 [{}]笔", Qt::blue, true},
    Counter{"pnlUnMatched", "未匹配 [{}]笔", Qt::darkRed, true},
    Counter{"pnlCancel", "撤单 [{}]笔", Qt::darkGray, false},
    Counter{"pnlInvalid", "无效数据 [{}]笔", Qt::red, false},
};

constexpr int panelWidth = 124;

void SetBold(QLabel* label, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

} // namespace

CellStyle StyleOf(DealState state)
{
    // A state without an entry in the table makes at() throw, so a new DealState needs a counter
    // too.
    return {.text = counters.at(size_t(state)).color, .bold = state == DealState::Invalid};
}

StatusCounters::StatusCounters()
{
    setObjectName("pnlInfoTip");
    auto* caption = new QLabel("统计：");
    SetBold(caption, true);
    QList<LayoutItem> items = {caption};
    for (const Counter& counter : counters) {
        // The number of labels made so far is the state of the next one, so this must be read
        // before the label is appended.
        const CellStyle style = StyleOf(DealState(panels.size()));
        auto* panel = Make<QLabel>(counter.name);
        panel->setMinimumWidth(panelWidth);
        SetTextColor(panel, style.text);
        SetBold(panel, style.bold);
        panels << panel;
        items << panel;
    }
    setLayout(Row(items));
    layout()->setContentsMargins({});
}

void StatusCounters::Count(const Product& product, const TVxDataSet& deals)
{
    std::array<int, counters.size()> counts{};
    for (const Record& deal : deals)
        ++counts.at(size_t(product.StateOf(deal.String(product.statusField))));
    for (size_t i = 0; i < counters.size(); ++i) {
        panels[i]->setText(Text(counters[i].format, counts[i]));
        // Cancelled and invalid deals get a label only when there are some; the other three also
        // show a count of 0.
        panels[i]->setVisible(counters[i].alwaysShown || counts[i] != 0);
    }
}

} // namespace realdeal
