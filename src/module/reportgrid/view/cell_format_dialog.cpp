/*
 * Edits the format of the selected cells in four tabs. The controls start from what the selection
 * has in common, and a property on which the cells differ may stay undecided. Each tab builds its
 * controls and binds them to properties or adds a function that writes into a FormatChange.
 * Refresh reads the decided values to update the examples, hints and font preview, and the OK
 * button applies them to the grid.
 */
#include "module/reportgrid/view/cell_format_dialog.h"

#include "module/reportgrid/paint/style_controls.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

#include <QFontDatabase>

namespace reportgrid {
namespace {

// What the type tab shows for one data style. ShowType finds the entry by using the style as an
// index, so a new style needs its entry at the same place.
struct CellType
{
    const char* name;
    const char* examples;
    const char* hint;
    const char* formatHint = "";
};

/// In the order of TDataStyle.
constexpr CellType cellTypes[] = {
    {"常规", "中文字符\n12345678\nABCDEFG HIJKLMN\n~!@#$%^&*()_+",
     "常规类型的单元格可以输入任意字符，而不作特殊的处理。"},
    {"数值", "123\n12345.6789\n-98765.4321\n0.0005\n￥123,456.70",
     "数值类型的单元格用于一般数字的显示和输入\n\r（前导标识可以设置为货币标识，仅显示和输出时有效）。"},
    {"日期", "2004-07-02\n2005年12月09日\n2006年 五月 星期四",
     "日期类型的单元格允许按日期格式显示和输入内容\n\r（格式串中允许设置自定义格式，仅显示和输出时有效）。",
     "如：YYYY'年'MM'月'DD'日'   YYYY/MM/DD"},
    {"时间", "8:30\n00:00:01\n12:00:00\n23:59:59\n11:00 AM\n3:00:07 PM",
     "时间类型的单元格允许按时间格式显示和输入内容\n\r（格式串中允许设置自定义格式，仅显示和输出时有效）。",
     "如：HH:NN:SS   HH:NN AM/PM"},
};

// Runs parallel to the rows of lstFontStyle, and is searched to select a row and indexed to read
// one: row 1 is italic, row 3 bold and italic.
constexpr std::array<TFontStyles, 4> listedStyles = {0, fsItalic, fsBold, fsBold | fsItalic};
constexpr int widestBorder = 99;

QListWidget* List(const QString& name, const QStringList& items)
{
    auto* list = Make<QListWidget>(name);
    list->addItems(items);
    // The size hints are ignored, so long lists don't stretch the dialog and the layout alone
    // shares out the space.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return list;
}

// A missing property means undecided, and the fallback stands in for it. The result is a copy, so
// a temporary may be passed as the fallback.
Value PropOr(const FormatChange& change, CellProp code, const Value& fallback)
{
    return change.props.contains(code) ? change.props.at(code) : fallback;
}

} // namespace

TfrmZTCellProp::TfrmZTCellProp(GridModel& grid, QWidget* owner)
    : QDialog(owner), controls(CommonFormat(grid.sheet, grid.Selection(), grid.Current()), [this] { Refresh(); }),
      PageCtlCellProp(Make<TPageControl>("PageCtlCellProp")), memoExample(Make<QPlainTextEdit>("memoExample")),
      lblTypeHint(Make<QLabel>("lblTypeHint")), pnlFontPreview(Make<QLabel>("pnlFontPreview", "中文字体 AaBbCc"))
{
    setObjectName("frmZTCellProp");
    setWindowTitle("单元格格式");
    // The tabs are built before the first Refresh, which uses pnlNumber and edtFormatString, both
    // created in TypeTab.
    PageCtlCellProp->AddPage("tsType", "类 型", TypeTab());
    PageCtlCellProp->AddPage("tsAlign", "对 齐", AlignmentTab());
    PageCtlCellProp->AddPage("tsFont", "字 体", FontTab());
    PageCtlCellProp->AddPage("tsOther", "其 他", OtherTab());

    TVxButton* btnOk = Button("btnOk", "确定");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消");
    setLayout(Column({PageCtlCellProp, Row({Stretch, btnOk, btnCancel})}));
    TabInLayoutOrder(this);
    resize(520, 440);
    btnOk->setDefault(true);
    // The dialog closes only after the format has been applied; if ApplyFormat raises, accept is
    // not reached. The grid is held by reference and must outlive the dialog.
    OnClick(btnOk, this, [this, &grid] {
        ApplyFormat(grid, controls.Decided());
        accept();
    });
    OnClick(btnCancel, this, &QDialog::reject);
    Refresh();
}

QLayout* TfrmZTCellProp::TypeTab()
{
    // Filled in table order, so that the row number is the data style itself.
    QListWidget* lstCellType = List("lstCellType", {});
    for (const CellType& type : cellTypes)
        lstCellType->addItem(type.name);
    controls.Bind(lstCellType, CellProp::DataStyle);
    memoExample->setReadOnly(true);
    memoExample->setFocusPolicy(Qt::NoFocus);
    memoExample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // Kept as a member, like edtFormatString, because ShowType shows or hides it with the chosen
    // type.
    pnlNumber = Panel("pnlNumber",
                      Row({Form({{"最大长度", controls.Number("edtMaxLength", CellProp::MaxLength, maxDigits, 255)},
                                 {"整数位数", controls.Number("edtIntLength", CellProp::IntLength, maxDigits, 4)},
                                 {"小数位数", controls.Number("edtDecLength", CellProp::DecLength, maxDigits, 2)},
                                 {"前导标识", controls.Text("edtPreFixed", CellProp::PreFixed)}}),
                           Column({controls.Flag("chkAllowNeg", "是否允许输入负数", CellProp::AllowNegative),
                                   controls.Flag("chkThousandSep", "使用千分分隔符", CellProp::ThousandSep),
                                   controls.Flag("chkTrailingZero", "在小数部分末尾补零", CellProp::TrailingZero),
                                   controls.Flag("chkZeroNull", "数值为零时不显示内容", CellProp::ZeroNull)})}));
    edtFormatString = controls.Text("edtFormatString", CellProp::FormatString);

    return Column(
        {Grow(Row({Grow(Column({"分类", Grow(lstCellType)})),
                   Grow(Column({"示例", Grow(memoExample), pnlNumber, Form({{"格式串", edtFormatString}})}), 3)})),
         lblTypeHint});
}

QLayout* TfrmZTCellProp::AlignmentTab()
{
    QComboBox* horizontal = Choice("cboHAlign", {"文本居左", "文本居中", "文本居右"});
    QComboBox* vertical = Choice("cboVAlign", {"文本居上", "文本居中", "文本居下"});
    // One number holds both directions, vertical * 3 + horizontal: 5 splits into horizontal 2,
    // right, and vertical 1, middle. When the selected cells differ, -1 leaves both boxes blank.
    const int mode = PropOr(controls.Common(), CellProp::AlignMode, -1).AsInteger();
    horizontal->setCurrentIndex(mode < 0 ? -1 : mode % 3);
    vertical->setCurrentIndex(mode < 0 ? -1 : mode / 3);
    // The two make one value, so that deciding either decides both.
    for (QComboBox* choice : {horizontal, vertical}) {
        // Starting from blank, choosing horizontal 2 moves vertical from -1 to 0, which gives mode
        // 2. The other box's handler then sets an index that is already current; QComboBox emits
        // nothing for that, so the two don't call each other endlessly.
        Connect(choice, &QComboBox::currentIndexChanged, this, [other = choice == horizontal ? vertical : horizontal] {
            other->setCurrentIndex(std::max(0, other->currentIndex()));
        });
    }
    // While the boxes are blank the property stays out of the change.
    controls.Add([horizontal, vertical](FormatChange& change) {
        if (horizontal->currentIndex() >= 0 && vertical->currentIndex() >= 0)
            change.props[CellProp::AlignMode] = vertical->currentIndex() * 3 + horizontal->currentIndex();
    });

    return Column({Group("文本对齐", Form({{"水平对齐", horizontal}, {"垂直对齐", vertical}})),
                   Group("文本控制", Column({controls.Flag("ChkBoxAutoWordBreak", "自动换行", CellProp::AutoWordBreak),
                                             controls.Flag("ChkBoxMerge", "合并单元格", &FormatChange::merged)})),
                   Stretch});
}

QLayout* TfrmZTCellProp::FontTab()
{
    const QStringList families = QFontDatabase::families();
    // The same list supplies the captions and the bound values, so row and font name can't drift
    // apart.
    QListWidget* names =
        controls.Bind(List("lstFontName", families), CellProp::FontName, {families.begin(), families.end()});

    QListWidget* styles = List("lstFontStyle", {"常规", "倾斜", "加粗", "加粗倾斜"});
    // Without a common style no row is selected.
    if (const std::optional<TFontStyles> style = controls.Common().boldAndItalic)
        styles->setCurrentRow(int(std::ranges::find(listedStyles, *style) - listedStyles.begin()));
    // Goes by the selected items, not the current row, since a list can have a current row with
    // nothing selected. With no selection boldAndItalic stays as it was.
    controls.Add([styles](FormatChange& change) {
        for (const QListWidgetItem* item : styles->selectedItems())
            change.boldAndItalic = listedStyles.at(styles->row(item));
    });
    Connect(styles, &QListWidget::itemSelectionChanged, this, &TfrmZTCellProp::Refresh);

    // The edit holds the size; the list beside it merely fills in the text, so sizes not listed
    // can be typed.
    QLineEdit* size = controls.Number("EditFontSize", CellProp::FontSize, maxFontSize, maxFontSize);
    QListWidget* sizes = List("lstFontSize", {"6", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26",
                                              "28", "36", "48", "72"});
    // A size that is not listed, such as 13, finds no item; value(0) is then null and no row
    // becomes current.
    sizes->setCurrentItem(sizes->findItems(size->text(), Qt::MatchExactly).value(0));
    Connect(sizes, &QListWidget::itemSelectionChanged, size, [sizes, size] {
        for (const QListWidgetItem* item : sizes->selectedItems())
            size->setText(item->text());
    });

    pnlFontPreview->setFrameShape(QFrame::StyledPanel);
    pnlFontPreview->setAlignment(Qt::AlignCenter);
    // The fixed height and ignored width keep a large font from resizing the dialog.
    pnlFontPreview->setFixedHeight(70);
    pnlFontPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return Column({Grow(Row({Grow(Column({"字体", Grow(names)}), 3), Grow(Column({"字形", Grow(styles)})),
                             Grow(Column({"字号", size, Grow(sizes)}))})),
                   Row({controls.Flag("ChkBoxUnderLine", "下划线(&U)", &FormatChange::underline), "颜色",
                        controls.Color("FontColor", CellProp::FontColor)}),
                   pnlFontPreview});
}

QLayout* TfrmZTCellProp::OtherTab()
{
    // Captions and corner values are paired by position, so both lists must be reordered together.
    QComboBox* corner =
        controls.Bind(Choice("cboSplitFlowTo", {"左上角", "右上角", "左下角", "右下角"}), CellProp::SplitFlowTo,
                      {int(splitTopLeft), int(splitTopRight), int(splitBottomLeft), int(splitBottomRight)});
    return Column(
        {Group("边框", Column({Row({controls.Flag("ChkBoxDrawLeft", "左边边框", CellProp::DrawLeft),
                                    controls.Flag("ChkBoxDrawTop", "顶部边框", CellProp::DrawTop),
                                    controls.Flag("ChkBoxDrawRight", "右边边框", CellProp::DrawRight),
                                    controls.Flag("ChkBoxDrawBottom", "底部边框", CellProp::DrawBottom)}),
                               Form({{"线宽", controls.Number("edtFrameSize", CellProp::LineWidth, widestBorder, 1)},
                                     {"线型", controls.Bind(PenStyleChoice("CbxPenStyle"), CellProp::PenStyle)}},
                                    2)})),
         Group("斜线",
               Form({{"条数", controls.Number("edtSplitNumbers", CellProp::SplitNumbers, maxSplitLines, maxSplitLines)},
                     {"汇聚于", corner}},
                    2)),
         Row({"背景颜色", controls.Color("BackColor", CellProp::Color)}),
         controls.Flag("ChkBoxReadOnly", "设置单元格为只读", CellProp::ReadOnly), Stretch});
}

void TfrmZTCellProp::Refresh()
{
    // Read once, so that both views show the same state.
    const FormatChange decided = controls.Decided();
    ShowType(decided);
    ShowFont(decided);
}

void TfrmZTCellProp::ShowType(const FormatChange& decided)
{
    // An undecided style becomes -1, which must not reach the table. It gets a blank entry, and
    // both the number panel and the format field are hidden.
    const int style = PropOr(decided, CellProp::DataStyle, -1).AsInteger();
    const CellType type = style < 0 ? CellType{"", "", ""} : cellTypes[style];
    memoExample->setPlainText(type.examples);
    // The hints break lines with "\n\r"; dropping the "\r" leaves one plain line break.
    lblTypeHint->setText(QString(type.hint).remove(u'\r'));
    pnlNumber->setVisible(style == dsNumber);
    edtFormatString->setVisible(style == dsDate || style == dsTime);
    edtFormatString->setToolTip(type.formatHint);
    edtFormatString->setPlaceholderText(type.formatHint);
}

void TfrmZTCellProp::ShowFont(const FormatChange& decided)
{
    ShowIn(pnlFontPreview,
           {PropOr(decided, CellProp::FontSize, 1).AsInteger(),
            TFontStyles(decided.boldAndItalic.value_or(0) | (decided.underline == true ? fsUnderline : 0)),
            TColor(PropOr(decided, CellProp::FontColor, 0).AsInt64()),
            PropOr(decided, CellProp::FontName, defaultFontName).AsString()});
}

} // namespace reportgrid
