/*
 * Reads the finding of a collateral check, answers whether an order may be sent again or
 * continued, and shows the lines to the dealer. The packed text is parsed into lines on which both
 * questions and the dialog rest. A line without a remark is in order; one with a remark stops a
 * resend, and stops continuing too unless it carries the flag for that.
 */
#include "module/instruction/trading/white_list.h"

#include "module/frame/forms/vx_form.h"
#include "module/instruction/trading/flags.h"
#include "platform/base/package.h"
#include "platform/data/query.h"
#include "platform/host/reference.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"

#include <QHeaderView>

#include <algorithm>

namespace {

// One security of the finding. The ratios stay text as received and are turned into numbers when
// the grid displays them.
struct CollateralLine
{
    QString interCode;
    QString ratio;
    QString maxRatio;
    QString remark;
    bool mayContinue = false;

    bool IsInOrder() const { return remark.isEmpty(); }
};

QList<CollateralLine> ReadLines(const QString& finding)
{
    const TvxPackage packet(finding);
    QList<CollateralLine> lines;
    // Items are numbered bond0, bond1 and so on, and the count of lines read so far is the next
    // number. Reading ends at the first number missing, so a gap hides what follows it.
    while (const auto item = packet.GetItem(Text("bond{}", lines.size()))) {
        // An item holds code, ratio, highest ratio, remark and flag: "A|0.5|0.4|text|1" is a line
        // with a remark that may be continued. Parts missing at the end are read as empty.
        const QStringList values = item->split(u'|');
        lines << CollateralLine{values.value(0), values.value(1), values.value(2), values.value(3),
                                FlagToBool(values.value(4))};
    }
    return lines;
}

// Both security columns hold the inter code, and this looks up the wanted member of StockInfo for
// display. An unknown security shows "未维护".
CellDisplay SecurityText(QString StockInfo::*text)
{
    return [text](const Value& interCode) {
        const StockInfo stock = StockInfoA(interCode.AsString());
        return stock ? stock.*text : QString("未维护");
    };
}

// Ratios are fractions, so 0.5 shows as "50%". With showZero a 0 is a real value and only null is
// blank; without it a 0 is blank as well, as for an upper limit that is not set.
CellDisplay Percent(bool showZero)
{
    return {CellDisplay::Kind::Number, [showZero](const Value& ratio, const Record&) {
                const bool blank = showZero ? ratio.IsNull() : ratio.AsFloat() == 0;
                return blank ? QString() : FloatToStr(ratio.AsFloat() * 100) + "%";
            }};
}

Columns CollateralColumns()
{
    return {
        {"l_no", "序号"},
        {"vc_inter_code", "证券代码", SecurityText(&StockInfo::reportCode)},
        {"vc_stock_name", "证券名称", SecurityText(&StockInfo::name)},
        {"en_ratio", "实际质押比例", Percent(true)},
        {"en_max_ratio", "质押比例上限", Percent(false)},
        {"vc_remark", "说明"},
    };
}

/// Accepted only through its button "继续".
class TfrmWhiteListCheckMor : public TVXForm
{
public:
    TfrmWhiteListCheckMor(const QList<CollateralLine>& lines, bool mayContinue)
        : TVXForm(nullptr, "frmWhiteListCheckMor", "质押品校验")
    {
        setLayout(Column({Grow(dbgdRet), Row({Stretch, btnContinue, btnOk})}));
        resize(720, 320);
        dbgdRet->SetReadOnly(true);
        dbgdRet->horizontalHeader()->setStretchLastSection(true);
        // The default button is the one that rejects, so pressing Enter does not continue by
        // accident.
        btnOk->setDefault(true);
        btnContinue->setVisible(mayContinue);
        // With two buttons the rejecting one must read as a cancel. Standing alone it keeps "确定",
        // yet still closes the form as rejected.
        if (mayContinue)
            btnOk->setText("取消(&O)");
        OnClick(btnContinue, this, [this] { accept(); });
        OnClick(btnOk, this, [this] { reject(); });
        Fill(lines);
    }

private:
    void Fill(const QList<CollateralLine>& lines)
    {
        // Keeps the grid from following each appended row; it is released when Fill returns.
        const DisableControls frozen(*vxqryRet);
        // The condition 1=2 returns no rows, only the columns that the lines below are appended
        // to.
        vxqryRet->Open("select 0 l_no,'' vc_inter_code,'' vc_stock_name,0 en_ratio,0 en_max_ratio,'' vc_remark"
                       " from dual where 1=2");
        QSet<QString> shown;
        for (int i = 0; i < lines.size(); ++i) {
            const CollateralLine& line = lines[i];
            // Lines alike in code, ratio and remark are shown once, even if their limit or flag
            // differs.
            const QString key = Join("|", line.interCode, line.ratio, line.remark);
            if (shown.contains(key))
                continue;
            shown << key;
            // The number is the line's place in the finding, so it jumps after a repeat: if the
            // second of three lines repeats the first, the grid shows 1 and 3.
            vxqryRet->Append({{"l_no", i + 1},
                              {"vc_inter_code", line.interCode},
                              {"vc_stock_name", line.interCode},
                              {"en_ratio", line.ratio},
                              {"en_max_ratio", line.maxRatio},
                              {"vc_remark", line.remark}});
        }
        vxqryRet->First();
    }

    // Members are initialised in this order before the constructor's body runs; the query must
    // stay above the grid that is given it.
    TVXQuery* vxqryRet = new TVXQuery(this, "vxqryRet");
    TDBGridEh* dbgdRet = Make<TDBGridEh>("dbgdRet", vxqryRet, CollateralColumns());
    TVxButton* btnContinue = Button("btnContinue", "继续(&C)");
    TVxButton* btnOk = Button("btnOk", "确定(&O)");
};

} // namespace

// Stricter than WhiteListAllowsContinue: a single remark is enough for no, even if that line may
// be continued. A finding without lines gives true.
bool WhiteListAllowsResend(const QString& finding)
{
    return std::ranges::all_of(ReadLines(finding), &CollateralLine::IsInOrder);
}

bool WhiteListAllowsContinue(const QString& finding)
{
    return std::ranges::all_of(ReadLines(finding),
                               [](const CollateralLine& line) { return line.IsInOrder() || line.mayContinue; });
}

// Returns true when there is nothing to show or the dealer presses "继续". The argument forced
// offers that button whatever the lines say, but the dealer still has to press it.
bool ShowWhiteListCheck(const QString& finding, bool forced)
{
    if (finding.isEmpty())
        return true;

    // Where he may not go on some line has a remark, so the check has failed whatever he presses.
    return CreateForm<TfrmWhiteListCheckMor>(ReadLines(finding), forced || WhiteListAllowsContinue(finding))
        ->ShowModal();
}
