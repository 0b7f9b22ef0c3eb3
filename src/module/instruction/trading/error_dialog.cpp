#include "module/instruction/trading/error_dialog.h"

#include "module/frame/forms/vx_form.h"
#include "platform/base/text.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/control.h"
#include "platform/widgets/layout.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QTreeWidget>

namespace {

constexpr int colorValue = 3;
constexpr int widestMessage = 640;
constexpr int listMargins = 48; ///< the window's, and room for a scroll bar

class TfrmErrorDlg : public TVXTopForm
{
public:
    TfrmErrorDlg(const QString& message, const QString& columns, const QStringList& rows,
                 const ErrorDlgOptions& options)
        : TVXTopForm(nullptr, "frmErrorDlg", "提示"), options(options)
    {
        BuildUi();
        ShowMessage(message);
        ChooseButtons();
        FillColumns(columns);
        FillRows(rows);
        spbDetail->setHidden(rows.isEmpty() || DetailsAlwaysShown());
    }

private:
    void BuildUi();
    void ShowMessage(const QString& message);
    void ChooseButtons();
    void FillColumns(const QString& columns);
    void FillRows(const QStringList& rows);
    void FormShow() override;
    void ShowDetails(bool shown);

    bool DetailsAlwaysShown() const
    {
        return options.mode == ErrorDlgMode::CancelWithDetails || options.mode == ErrorDlgMode::OkWithDetails;
    }

    ErrorDlgOptions options;
    QLabel* lblMsg = Make<QLabel>("lblMsg");
    QLabel* lbl = Make<QLabel>("lbl", "替人下达");
    QWidget* pnlGround = Panel("pnlGround", Row({Stretch, lblMsg, lbl, Stretch}));
    QToolButton* spbDetail = Make<QToolButton>("spbDetail");
    TVxButton* btnOk = Button("btnOk", "确定");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消");
    TVxButton* btnAbort = CancelButton("btnAbort", "取消");
    QFrame* bvlTop = Make<QFrame>("bvlTop");
    QWidget* pnlBvl = Panel("pnlBvl", Column({bvlTop}));
    QTreeWidget* lsvDetail = Make<QTreeWidget>("lsvDetail");
};

void TfrmErrorDlg::BuildUi()
{
    QWidget* pnlTop = Panel("pnlTop", Column({Grow(pnlGround), Row({spbDetail, Stretch, btnOk, btnCancel, btnAbort})}));
    setLayout(Column({Panel("pnlBase", Column({pnlTop, pnlBvl, Grow(lsvDetail)}))}));

    pnlGround->layout()->setContentsMargins(20, 16, 20, 16);
    spbDetail->setAutoRaise(true);
    bvlTop->setFrameStyle(int(QFrame::HLine) | QFrame::Sunken);
    lsvDetail->setRootIsDecorated(false);
    lsvDetail->setAllColumnsShowFocus(true);
    lsvDetail->setMinimumHeight(180);

    OnClick(spbDetail, this, [this] { ShowDetails(lsvDetail->isHidden()); });
    OnClick(btnOk, this, [this] { accept(); });
    OnClick(btnCancel, this, [this] { reject(); });
    OnClick(btnAbort, this, [this] { reject(); });
}

void TfrmErrorDlg::ShowMessage(const QString& message)
{
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setText(message);
    lbl->setVisible(options.highlight);
    if (options.highlight) {
        QFont bold = lblMsg->font();
        bold.setBold(true);
        lblMsg->setFont(bold);
        lbl->setFont(QFont("黑体", 14, QFont::Bold));
        QPalette yellow;
        yellow.setColor(QPalette::Window, Qt::yellow);
        pnlGround->setPalette(yellow);
        pnlGround->setAutoFillBackground(true);
        SetTextColor(lblMsg, Qt::blue);
        SetTextColor(lbl, Qt::red);
    }
    if (lblMsg->sizeHint().width() > widestMessage) {
        lblMsg->setWordWrap(true);
        lblMsg->setFixedWidth(widestMessage);
    }
}

void TfrmErrorDlg::ChooseButtons()
{
    const bool hasOk = options.mode == ErrorDlgMode::Ok || options.mode == ErrorDlgMode::OkWithDetails;
    btnOk->setVisible(options.yesNo || hasOk);
    btnCancel->setVisible(options.yesNo || !hasOk);
    btnAbort->setVisible(options.yesNo && options.mode == ErrorDlgMode::Cancel);
    if (options.yesNo) {
        btnOk->setText("是");
        btnCancel->setText("否");
    }
    // Enter presses the button that has the focus, which may have been put on "否" on purpose.
    for (TVxButton* button : {btnOk, btnCancel, btnAbort})
        button->setAutoDefault(true);
}

void TfrmErrorDlg::FillColumns(const QString& columns)
{
    const QStringList items = columns.split(u'^', Qt::SkipEmptyParts);
    lsvDetail->setColumnCount(int(items.size()));
    for (int i = 0; i < items.size(); ++i) {
        lsvDetail->headerItem()->setText(i, vxGetCol(items[i], 0));
        lsvDetail->setColumnWidth(i, StrToInt(vxGetCol(items[i], 1)));
    }
}

void TfrmErrorDlg::FillRows(const QStringList& rows)
{
    const qsizetype valueCount = rows.value(0).count(u'|') + 1;
    QList<QTreeWidgetItem*> items;
    for (const QString& row : rows) {
        const QStringList values = row.split(u'|').mid(0, valueCount);
        const bool red = options.colorRows && values.value(colorValue) == "clRed";
        auto* item = items.emplace_back(new QTreeWidgetItem(values));
        for (int i = 0; i < values.size(); ++i) {
            item->setToolTip(i, Qt::convertFromPlainText(values[i], Qt::WhiteSpaceNormal));
            if (red)
                item->setForeground(i, QColor(Qt::red));
        }
    }
    lsvDetail->addTopLevelItems(items);
}

void TfrmErrorDlg::FormShow()
{
    const int columnsWidth = lsvDetail->topLevelItemCount() > 0 ? lsvDetail->header()->length() + listMargins : 0;
    resize(std::min(std::max(options.minWidth, columnsWidth), screen()->availableGeometry().width()), height());
    ShowDetails(DetailsAlwaysShown());

    TVxButton* focused = btnOk->isHidden() ? btnCancel : btnOk;
    if (options.focus == ErrorDlgFocus::Cancel && !btnCancel->isHidden())
        focused = btnCancel;
    else if (options.focus == ErrorDlgFocus::ThirdButton && !btnAbort->isHidden())
        focused = btnAbort;
    focused->setFocus();
}

void TfrmErrorDlg::ShowDetails(bool shown)
{
    spbDetail->setText(shown ? "隐藏明细<<" : "显示明细>>");
    pnlBvl->setVisible(shown);
    lsvDetail->setVisible(shown);

    // The nested layouts must catch up before the window's own knows its new height.
    lsvDetail->parentWidget()->layout()->activate();
    layout()->activate();
    resize(std::max(width(), sizeHint().width()), sizeHint().height());
}

} // namespace

bool ShowErrorDlg(const QString& message, const QString& columns, const QStringList& rows,
                  const ErrorDlgOptions& options)
{
    return CreateForm<TfrmErrorDlg>(message, columns, rows, options)->ShowModal();
}
