/*
 * Shows a modal grid in which the operator renames, deletes and picks a default among the entries
 * of a ViewTemplates. The dialog works on its own copy of the list: deletions go to the store at
 * once, while names and the default wait in the copy until the dialog closes. OrganiseTemplates
 * then writes the default, then the names, and finally reloads the list. After an action changes
 * or rejects something, the grid is filled again from the copy, so the copy and not the grid
 * decides what is stored.
 */
#include "module/frame/templates/opt_template_config.h"

#include "module/frame/templates/input_caption.h"
#include "platform/base/codepage.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/frame.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

enum GridColumnIndex { NameColumn, DefaultColumn, PublicColumn };

void ShowFailure(const std::exception& error)
{
    AppMsgStop("整理收藏夹异常：" + ErrorText(error));
}

/// Deletes at once; names and the default are only noted in its own copy of the list.
class TfrmOptTemplateConfig : public QDialog
{
public:
    TfrmOptTemplateConfig(QWidget* owner, ViewTemplates& templates)
        : QDialog(owner), Lines(templates.List()), templates(templates)
    {
        const bool layouts = templates.Kind() == templatekind::Layout;
        setObjectName("frmOptTemplateConfig");
        setWindowTitle(layouts ? "整理收藏的布局" : "整理收藏夹");
        auto* lblTitleDetail = Make<QLabel>("lblTitleDetail", layouts ? "整理布局设置收藏夹" : "整理过滤条件收藏夹");
        TVxButton* btnCancel = CancelButton("btnCancel", "关闭(&C)");
        setLayout(Column({lblTitleDetail, grdConfigInfo, Row({btnDelFavorite, Stretch, btnCancel})}));
        resize(380, 300);

        grdConfigInfo->setHorizontalHeaderLabels({"名称", "默认", "公共"});
        grdConfigInfo->horizontalHeader()->setDefaultSectionSize(60);
        grdConfigInfo->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
        grdConfigInfo->setSelectionMode(QAbstractItemView::SingleSelection);
        grdConfigInfo->setTabKeyNavigation(false);
        Fill();

        Connect(grdConfigInfo, &QTableWidget::cellChanged, this, [this](int row, int) { Rename(row); });
        Connect(grdConfigInfo, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
            if (column == DefaultColumn)
                ToggleDefault(row);
        });
        OnClick(btnDelFavorite, this, &TfrmOptTemplateConfig::btnDelFavoriteClick);
        OnClick(btnCancel, this, &QDialog::reject);
    }

    // The id handed to SetDefaultTemplate on closing; 0 tells it to leave the operator without a
    // default.
    int GetDefaultId() const
    {
        const auto found = std::ranges::find_if(Lines, &SavedTemplate::IsDefault);
        return found == Lines.end() ? 0 : found->id;
    }

    QList<SavedTemplate> Lines;
    // Set by a deletion too, although that is already stored by then, so that the caller of
    // OrganiseTemplates learns of it.
    bool Changed = false;

private:
    void Fill()
    {
        // Setting a cell's text emits cellChanged, which would call Rename, which calls Fill
        // again. Blocking the grid's signals breaks that circle.
        const QSignalBlocker notEdits(grdConfigInfo);
        grdConfigInfo->setRowCount(int(Lines.size()));
        for (int row = 0; row < Lines.size(); ++row) {
            Cell(row, NameColumn)->setText(Lines[row].name);
            Cell(row, DefaultColumn)->setText(Lines[row].IsDefault() ? "√" : "");
            Cell(row, DefaultColumn)->setToolTip("双击设置/取消默认属性");
            Cell(row, PublicColumn)->setText(Lines[row].isPublic ? "是" : "否");
        }
        grdConfigInfo->setEnabled(!Lines.isEmpty());
        btnDelFavorite->setEnabled(!Lines.isEmpty());
    }

    QTableWidgetItem* Cell(int row, int column)
    {
        if (!grdConfigInfo->item(row, column)) {
            auto* cell = new QTableWidgetItem;
            // Only names can be typed over, so an edit that reaches Rename comes from the name
            // column and the column number needs no test.
            if (column != NameColumn) {
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
                cell->setTextAlignment(Qt::AlignCenter);
            }
            grdConfigInfo->setItem(row, column, cell);
        }
        return grdConfigInfo->item(row, column);
    }

    // Clears every mark before setting one, so at most one row is the default. With row 0 marked,
    // a double click on row 2 moves the mark there; a second one on row 2 leaves no row marked.
    void ToggleDefault(int row)
    {
        const bool wasDefault = Lines[row].IsDefault();
        for (SavedTemplate& line : Lines)
            line.defaultFlag = defaultflag::NoForView;
        if (!wasDefault)
            Lines[row].defaultFlag = defaultflag::Yes;
        Changed = true;
        Fill();
    }

    // Trims the typed text and cuts it to maxTemplateNameBytes before comparing, so a change in
    // the surrounding blanks alone is no change. An empty name is dropped without a message.
    void Rename(int row)
    {
        const QString name = LeftCp936(Cell(row, NameColumn)->text().trimmed(), maxTemplateNameBytes);
        const bool differs = !name.isEmpty() && name != Lines[row].name;
        const bool own = templates.IsOwn(Lines[row]);
        if (differs && own) {
            Lines[row].name = name;
            Changed = true;
        }
        // Needed even when nothing was accepted: it puts the old name, or the trimmed and
        // shortened one, back in place of what was typed.
        Fill();
        if (differs && !own)
            AppMsgBox("只能编辑自己创建的模板！");
    }

    void btnDelFavoriteClick()
    {
        const int row = grdConfigInfo->currentRow();
        if (row < 0)
            return AppMsgWarn("请先选择待删除的收藏项！");
        if (!AppMsgYesNo(2, Text("确认要删除收藏【{}】吗？", Lines[row].name)))
            return;
        if (!templates.IsOwn(Lines[row]))
            return AppMsgBox("只能删除自己创建的模板！");
        // The row leaves the copy only after the store has deleted the entry; on an error the list
        // stays as it was.
        try {
            templates.Delete(Lines[row]);
        } catch (const std::exception& error) {
            return ShowFailure(error);
        }
        Lines.removeAt(row);
        Changed = true;
        Fill();
    }

    ViewTemplates& templates;
    QTableWidget* grdConfigInfo = Make<QTableWidget>("grdConfigInfo", 0, 3);
    TVxButton* btnDelFavorite = Button("btnDelFavorite", "删除(&D)");
};

} // namespace

bool OrganiseTemplates(QWidget* owner, ViewTemplates& templates)
{
    const auto organiser = NewDialog<TfrmOptTemplateConfig>(owner, templates);
    organiser->exec();
    // Gone with the window whose templates these are.
    if (!organiser)
        return false;
    try {
        // With no lines left there is neither a name nor a default to write.
        if (organiser->Changed && !organiser->Lines.isEmpty()) {
            templates.SetDefaultTemplate(organiser->GetDefaultId());
            templates.Rename(organiser->Lines);
        }
        // Runs without changes as well, but is skipped when storing the default or the names
        // raises; the list in memory then stays as it was before.
        templates.Load();
    } catch (const std::exception& error) {
        ShowFailure(error);
    }
    return organiser->Changed;
}
