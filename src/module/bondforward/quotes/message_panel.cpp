/*
 * Finds the entrust that a quote notice refers to and shows it in a panel that slides over the
 * screen's lower edge. Two timers drive the panel: tmrMessage decides each second whether it
 * stays, and tmrSlide moves it step by step towards the end that `rising` names. ShowMessagePanel
 * fills the labels and restarts the stay; Dismiss stops both timers.
 */
#include "module/bondforward/quotes/message_panel.h"

#include "module/instruction/trading/codes.h"
#include "platform/base/numbers.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/log.h"
#include "platform/host/messages.h"
#include "platform/host/reference.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/timer.h"

#include <QLabel>

namespace bondforward::quotes {
namespace {

constexpr int checkMilliseconds = 1000;
constexpr int stayMilliseconds = 6000;
constexpr int stepMilliseconds = 10;
constexpr int stepPixels = 5;
constexpr int panelWidth = 260;

/// The columns of a quote notice's parameter.
enum NoticeColumn { QuoteId, SerialNumber, InstructionNumber };

// Subtypes 71, 73 and 75 look up by quote id and take the highest serial number; rownum stands
// outside the ordered select because Oracle numbers rows before sorting them. Subtypes 72 and 74
// need a positive serial number. Anything else gives an empty text, for which EntrustOfNotice
// returns an empty record without a query.
QString EntrustSql(const TvxMsg& notice)
{
    if (IsOneOf(notice.MsgSubType, {"71", "73", "75"}))
        return Sql(R"(select * from (select * from tbankentrust t where t.vc_quote_id = {}
                                      order by t.l_entrust_serial_no desc)
                       where rownum = 1)",
                   vxGetCol(notice.MsgParameter, QuoteId));
    const int serial = StrToIntNE(vxGetCol(notice.MsgParameter, SerialNumber));
    if (IsOneOf(notice.MsgSubType, {"72", "74"}) && serial > 0)
        return Sql("select * from tbankentrust t where t.l_entrust_serial_no = {}", serial);
    return {};
}

/// Its text comes from outside, and so is never read as markup.
QLabel* PlainLabel(const QString& name)
{
    auto* label = Make<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

Record EntrustOfNotice(const TvxMsg& notice)
{
    const QString sql = EntrustSql(notice);
    vxWriteLog(5, "处理报价消息sql:" + sql);
    return sql.isEmpty() ? Record() : SelectFirst(sql);
}

MessagePanel::MessagePanel(QWidget* screen)
    : QFrame(screen), txtDate(PlainLabel("txtDate")), edtTitle(PlainLabel("edtTitle")), txtCode(PlainLabel("txtCode")),
      txtEntrust(PlainLabel("txtEntrust")), txtPrice(PlainLabel("txtPrice")), txtBalance(PlainLabel("txtBalance")),
      txtInstr(PlainLabel("txtInstr")),
      tmrMessage(new TTimer(this, "tmrMessage", checkMilliseconds, [this] { tmrMessageTimer(); })),
      tmrSlide(new TTimer(this, "tmrSlide", stepMilliseconds, [this] { SlideStep(); }))
{
    setObjectName("pnlMessage");
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    setFixedWidth(panelWidth);
    setLayout(Column({txtDate, edtTitle, txtCode, txtEntrust, txtPrice, txtBalance, txtInstr}));

    QFont bold = edtTitle->font();
    bold.setBold(true);
    edtTitle->setFont(bold);
    hide();
}

void MessagePanel::ShowMessagePanel(const TvxMsg& notice, const Record& entrust)
{
    txtDate->setText(Join("-", vxGetInitDate(), notice.time));
    edtTitle->setText(notice.MsgContent);
    txtCode->setText("证券代码：" + StockInfoA(entrust.String("vc_inter_code")).name);
    txtEntrust->setText("委托方向："
                        + EntrustDirectionA(MarketNo::Interbank, entrust.String("c_entrust_direction")).name);
    txtPrice->setText("价格(元)：" + FormatFloatEx("#,##0.0000", entrust.Number("en_first_net_price")));
    txtBalance->setText("券面总额(万元)：" + FormatFloatEx("#,##0", entrust.Number("en_balance") / 10000));
    txtInstr->setText("指令序号：" + vxGetCol(notice.MsgParameter, InstructionNumber));
    // The width is fixed and the labels wrap, so the height depends on the texts. It must be set
    // before sliding, as SlideStep rises to height().
    resize(width(), heightForWidth(width()));

    filledAt = GetTickCount();
    tmrMessage->SetEnabled(true);
    // A hidden panel is left to the next tick of tmrMessage, which starts its rise.
    if (!isHidden())
        Slide(true);
}

void MessagePanel::Dismiss()
{
    // A slide timer left running could show the panel again after hide().
    tmrMessage->SetEnabled(false);
    tmrSlide->SetEnabled(false);
    risen = 0;
    hide();
}

void MessagePanel::tmrMessageTimer()
{
    // Being hidden counts as staying, so a waiting panel rises however late the tick comes. After
    // 6000 ms it stays, after 7000 ms it sinks unless the mouse is on it; the timer then stops
    // until the next notice.
    const bool stays = isHidden() || IsUnderMouse() || GetTickCount() - filledAt <= stayMilliseconds;
    tmrMessage->SetEnabled(stays);
    Slide(stays);
}

void MessagePanel::Slide(bool up)
{
    rising = up;
    tmrSlide->SetEnabled(true);
    // The first step is taken at once. On a panel already at full height it changes nothing but
    // the position, which follows a resized screen.
    SlideStep();
}

void MessagePanel::SlideStep()
{
    // The clamp ends the movement exactly at its limit: at a height of 152, a step up from 150
    // gives 152 and not 155.
    risen = std::clamp(risen + (rising ? stepPixels : -stepPixels), 0, height());
    move(parentWidget()->width() - width(), parentWidget()->height() - risen);
    setVisible(risen > 0);
    raise();
    if (risen == (rising ? height() : 0))
        tmrSlide->SetEnabled(false);
}

bool MessagePanel::IsUnderMouse() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()), true);
}

} // namespace bondforward::quotes
