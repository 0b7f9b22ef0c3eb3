/*
 * Builds the page setup dialog around its own copy of the settings, which the caller takes over
 * only after OK. Most controls are made by small helpers that show a setting and queue a
 * write-back holding a reference into that copy; btnOkClick runs the queue. The title editors are
 * the exception and change the copy while the user types. The paper goes another way: it is
 * exchanged with the host's current printer, kept in `paper`, and put into the copy last.
 */
#include "module/reportgrid/print/page_setup_dialog.h"

#include "module/reportgrid/paint/style_controls.h"
#include "platform/base/codepage.h"
#include "platform/host/printers.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

#include <QPainter>
#include <QPrinter>

namespace reportgrid {
namespace {

QRadioButton* Radio(const QString& name, const QString& caption)
{
    return Make<QRadioButton>(name, caption);
}

/// A picture of sheets of paper with their labels, two in a row. Clicking it checks the radio button.
QWidget* Picture(const QString& name, QRadioButton* choice, QSize sheet, const QStringList& labels)
{
    // The sheets are centred as a square arrangement, as many rows as columns, so one label or
    // four fit. Four sheets of 18 by 20 leave a margin of 4 and 2, and the last one starts at 22,
    // 22.
    QPixmap picture(44, 44);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(Qt::white);
    const int perRow = labels.size() > 1 ? 2 : 1;
    const QSize margin = (picture.size() - sheet * perRow) / 2;
    for (int index = 0; index < labels.size(); ++index) {
        const QRect rect(
            QPoint(margin.width() + index % perRow * sheet.width(), margin.height() + index / perRow * sheet.height()),
            sheet);
        painter.drawRect(rect);
        painter.drawText(rect, Qt::AlignCenter, labels[index]);
    }
    // The pixmap must be free of its painter before it is copied into the icon.
    painter.end();

    auto* button = Make<QToolButton>(name);
    button->setIcon(picture);
    button->setIconSize(picture.size());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The radio button is also the connection's context, so the lambda cannot run after the button
    // is gone.
    OnClick(button, choice, [choice] { choice->setChecked(true); });
    return button;
}

} // namespace

// The tabs built in the body bind to `page` and read `paper`, and PageTab places the two
// orientation buttons, so all of these have to exist before the body runs. The write-backs keep
// references into this object's `settings`, which therefore must stay where it is for the dialog's
// life.
TfrmZTPageSetup::TfrmZTPageSetup(const TZTGridPageInfo& initial, std::function<bool()> printerSetup, QWidget* owner)
    : QDialog(owner), settings(initial), printerSetup(std::move(printerSetup)),
      tabs(Make<TPageControl>("PageCtlSetup")), RBtnVPrint(Radio("RBtnVPrint", "纵向(&V)")),
      RBtnHPrint(Radio("RBtnHPrint", "横向(&H)"))
{
    setObjectName("frmZTPageSetup");
    setWindowTitle("页面设置");
    // The order of the pages is their index: btnOkClick returns to the page tab as 0, and the
    // caller remembers the last tab by number.
    tabs->AddPage("tsPage", "页面", PageTab());
    tabs->AddPage("tsMargins", "页边距", MarginsTab());
    tabs->AddPage("tsHeaders", "页眉/页脚", StripsTab());
    tabs->AddPage("tsTitles", "标题/结尾", TitlesTab());
    tabs->AddPage("tsGrid", "表格", GridTab());

    TVxButton* btnPrinter = Button("btnPrinter", "打印机(&P)");
    TVxButton* btnOk = Button("btnOk", "确定(&O)");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消(&C)");
    setLayout(Column({tabs, Row({btnPrinter, Stretch, btnOk, btnCancel})}));
    TabInLayoutOrder(this);
    btnOk->setDefault(true);

    OnClick(RBtnHPrint, this, &TfrmZTPageSetup::OrientationChanged);
    OnClick(btnPrinter, this, &TfrmZTPageSetup::btnPrinterClick);
    OnClick(btnOk, this, &TfrmZTPageSetup::btnOkClick);
    OnClick(btnCancel, this, &QDialog::reject);
}

QLayout* TfrmZTPageSetup::PageTab()
{
    QRadioButton* all = Radio("RBtnPrintAll", "全部(&A)");
    QRadioButton* range = Radio("RBtnPageRange", "页码范围(&R)");
    Either(all, range, page.printAll);
    (paper.orientation == Orientation::Landscape ? RBtnHPrint : RBtnVPrint)->setChecked(true);
    // Stored pages count from 0 and shown ones from 1, hence the offset of 1; the limits apply to
    // the shown numbers.
    SEditFromPage = Number("SEditFromPage", page.fromPage, {1, 10000}, 1);
    SEditToPage = Number("SEditToPage", page.toPage, {1, 10000}, 1);

    return Column({Group("方向", Row({Picture("ImageVertPrint", RBtnVPrint, {28, 38}, {"A"}), RBtnVPrint, Stretch,
                                      Picture("ImageHorzPrint", RBtnHPrint, {38, 28}, {"A"}), RBtnHPrint, Stretch})),
                   Group("缩放和页码", Form({{"缩放比例(%)", Number("SEditScale", page.scale, {minScale, maxScale})},
                                             {"起始页码", Number("SEditStartPageNo", page.startPageNo, {1, 9999})}},
                                            2)),
                   Group("打印范围", Column({all, Row({range, "从", SEditFromPage, "到", SEditToPage, Stretch})})),
                   Stretch});
}

QLayout* TfrmZTPageSetup::MarginsTab()
{
    // Upright lengths use the row axis and sideways ones the column axis, since a millimetre is
    // looked up separately for each. The last argument is the upper limit in millimetres.
    return Column({Group("页边距(毫米)", Form({{"上", Length("SEditTMargin", page.topMargin, Axis::Row, 100)},
                                               {"下", Length("SEditBMargin", page.bottomMargin, Axis::Row, 100)},
                                               {"左", Length("SEditLMargin", page.leftMargin, Axis::Col, 100)},
                                               {"右", Length("SEditRMargin", page.rightMargin, Axis::Col, 100)},
                                               {"页眉", Length("SEditHeaderSize", page.header.size, Axis::Row, 20)},
                                               {"页脚", Length("SEditFooterSize", page.footer.size, Axis::Row, 20)}},
                                              2)),
                   Group("居中方式", Row({Flag("ChkBoxHorzCenter", "水平居中(&H)", settings.centerHorizontally),
                                          Flag("ChkBoxVertCenter", "垂直居中(&V)", settings.centerVertically)})),
                   Stretch});
}

QLayout* TfrmZTPageSetup::StripsTab()
{
    auto* strips = new StripsPage(page);
    strips->layout()->setContentsMargins({});
    // The strips keep their edits to themselves until this runs, unlike the title editors.
    writeBacks.push_back([this, strips] { strips->Store(page); });
    return Column({strips});
}

QLayout* TfrmZTPageSetup::TitlesTab()
{
    // The entries must stand in the order of TailPosition, because the index is cast to it and
    // back.
    QComboBox* tailPosition = Choice("cboTailPos", {"页尾输出", "紧随输出"});
    tailPosition->setCurrentIndex(int(page.tailPosition));
    writeBacks.push_back([this, tailPosition] { page.tailPosition = TailPosition(tailPosition->currentIndex()); });

    // Both editors get a view into the dialog's copy and write there directly, so only the two
    // area heights need a write-back. The view would dangle if the titles were moved or resized
    // while the dialog is open.
    const std::span<TTitle> titles(page.titles);
    return Column(
        {new TitleEditor("Title", "标题",
                         {"--- 主标题 ---", "小标题_1(居左)", "小标题_1(居中)", "小标题_1(居右)", "小标题_2(居左)",
                          "小标题_2(居中)", "小标题_2(居右)"},
                         titles.first(firstTail), Length("SEditTitleExtent", page.titleHeight, Axis::Row, 100)),
         new TitleEditor(
             "Tail", "结尾",
             {"结尾_1(居左)", "结尾_1(居中)", "结尾_1(居右)", "结尾_2(居左)", "结尾_2(居中)", "结尾_2(居右)"},
             titles.subspan(firstTail), Length("SEditTailExtent", page.tailHeight, Axis::Row, 100)),
         Row({"结尾位置", tailPosition, Stretch})});
}

QLayout* TfrmZTPageSetup::GridTab()
{
    QRadioButton* across = Radio("RBtnHorzSplit", "水平分页(&H)");
    QRadioButton* down = Radio("RBtnVertSplit", "垂直分页(&V)");
    QRadioButton* withWords = Radio("RBtnPrintConjunction", "打印承接词");
    QRadioButton* withoutWords = Radio("RBtnNoConjunction", "不打印承接词");
    Either(across, down, settings.splitAcrossFirst);
    Either(withWords, withoutWords, settings.printConjunctions);

    // The labels are laid out row by row, so "1", "3" over "2", "4" shows the order that goes down
    // first.
    return Column(
        {Group("分页顺序", Row({Picture("ImageHorzSplit", across, {18, 20}, {"1", "2", "3", "4"}), across, Stretch,
                                Picture("ImageVertSplit", down, {18, 20}, {"1", "3", "2", "4"}), down, Stretch})),
         Group("承接词", Column({Row({withoutWords, withWords}),
                                 Form({{"页首", Conjunction("EditTopConjunction", settings.topConjunction)},
                                       {"页末", Conjunction("EditBottomConjunction", settings.bottomConjunction)}},
                                      2)})),
         Group("打印", Row({Column({Flag("ChkBoxMonoColored", "单色打印", settings.monoPrint),
                                    Flag("ChkBoxPrintColTitle", "打印列标", settings.printColTitles),
                                    Flag("ChkBoxPrintFixedCols", "在每页打印固定列", settings.repeatFixedCols)}),
                            Column({Flag("ChkBoxPrintGridLine", "打印网格线", settings.printGridLines),
                                    Flag("ChkBoxPrintRowTitle", "打印行号", settings.printRowNumbers),
                                    Flag("ChkBoxPrintFixedRows", "在每页打印固定行", settings.repeatFixedRows)})})),
         Stretch});
}

QCheckBox* TfrmZTPageSetup::Flag(const QString& name, const QString& caption, bool& setting)
{
    QCheckBox* box = CheckBox(name, caption, setting);
    // Capturing a reference by reference binds to the setting itself, not to the parameter, so the
    // lambda may run long after this method has returned.
    writeBacks.push_back([box, &setting] { setting = box->isChecked(); });
    return box;
}

TVxSpinEdit* TfrmZTPageSetup::Number(const QString& name, int& setting, Span range, int shownOffset)
{
    // With an offset of 1, a stored 0 is shown as 1, and an entered 3 is stored as 2. The range is
    // not shifted.
    auto* edit = Make<TVxSpinEdit>(name, range.first, range.last, setting + shownOffset);
    writeBacks.push_back([edit, &setting, shownOffset] { setting = edit->value() - shownOffset; });
    return edit;
}

MillimetreEdit* TfrmZTPageSetup::Length(const QString& name, int& setting, Axis axis, int mostMillimetres)
{
    auto* edit = Make<MillimetreEdit>(name, axis, mostMillimetres);
    // The setting is in layout units and the control shows millimetres; SetUnits and Units convert
    // between them.
    edit->SetUnits(setting);
    writeBacks.push_back([edit, &setting] { setting = edit->Units(); });
    return edit;
}

QLineEdit* TfrmZTPageSetup::Conjunction(const QString& name, QString& setting)
{
    auto* edit = Make<QLineEdit>(name, setting);
    // The limit is in bytes of code page 936, where a Chinese character takes two, so a length
    // limit in characters on the control could not express it. The text is cut on OK, not while
    // typing.
    writeBacks.push_back([edit, &setting] { setting = LeftCp936(edit->text(), conjunctionBytes); });
    return edit;
}

void TfrmZTPageSetup::Either(QRadioButton* whenOn, QRadioButton* whenOff, bool& setting)
{
    (setting ? whenOn : whenOff)->setChecked(true);
    // Only the first button is read, so the two must exclude each other. Qt does this for radio
    // buttons with the same parent, which is why each pair has a group of its own.
    writeBacks.push_back([whenOn, &setting] { setting = whenOn->isChecked(); });
}

void TfrmZTPageSetup::OrientationChanged()
{
    if (QPrinter* printer = HostPrinters().Current()) {
        printer->setPageOrientation(RBtnHPrint->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The paper is read back from the printer after the turn, so that size and orientation
        // come from the same source. Without a printer the paper stays as it was.
        paper = PaperOf(*printer, DeviceMetrics::Current());
    }
}

void TfrmZTPageSetup::btnPrinterClick()
{
    // Hands over the paper chosen here first, so that the system's dialog starts from it.
    if (QPrinter* printer = HostPrinters().Current())
        LoadPaper(*printer, paper, DeviceMetrics::Current());
    // The current printer is asked for anew, as the system's dialog may have changed it. After a
    // cancel `paper` keeps its value.
    if (!printerSetup() || !HostPrinters().Current())
        return;
    // Measured afresh instead of taken from Current(), because the printer may be another one now.
    paper = PaperOf(*HostPrinters().Current(), DeviceMetrics::Measure());
    (paper.orientation == Orientation::Landscape ? RBtnHPrint : RBtnVPrint)->setChecked(true);
}

void TfrmZTPageSetup::btnOkClick()
{
    // This comes before any write-back, so a refused OK leaves those settings untouched. Equal
    // numbers pass and mean a single page.
    if (SEditToPage->value() < SEditFromPage->value()) {
        ShowPrompt({Prompt::Kind::Warning, "起始页不能大于终止页。", "提示"});
        SetTab(0);
        SEditToPage->setFocus();
        return;
    }
    for (const auto& writeBack : writeBacks)
        writeBack();
    // Orientation, code and size are copied together, as they describe one sheet. All of it has to
    // precede accept(), since the caller reads Settings() once exec() returns.
    page.orientation = paper.orientation;
    page.paperSize = paper.code;
    page.pageWidth = paper.size.width();
    page.pageHeight = paper.size.height();
    accept();
}

} // namespace reportgrid
