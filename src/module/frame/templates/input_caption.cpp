/*
 * Asks for the name under which a template is saved, and for condition sets does the saving too.
 * AskTemplateName runs the dialog and gives nothing when it is cancelled; SaveConditionSet
 * continues with its answer, checks the right to overwrite and the size, then saves and reloads.
 * The id carries the decision between them: 0 means a new entry, another value the one to
 * overwrite.
 */
#include "module/frame/templates/input_caption.h"

#include "platform/base/codepage.h"
#include "platform/base/text.h"
#include "platform/host/frame.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

#include <QComboBox>
#include <QDialog>

namespace {

// A length of 3999 passes and 4000 is refused. It is measured with Cp936Length, not in characters,
// and Chinese characters take two bytes in that code page.
constexpr int maxPackageBytes = 3999;

// The first rule broken gives the message; nothing means that the name is accepted. The dialog
// passes the name trimmed, so one of blanks alone counts as empty.
std::optional<QString> NameRefusal(const QString& name)
{
    if (name.contains(u'\''))
        return "名称中不能有英文引号出现";
    if (name.contains(u'&'))
        return "名称中不能有&符号出现";
    if (name.isEmpty())
        return "请输入待保存的定制的名称！";
    if (Cp936Length(name) > maxTemplateNameBytes)
        return "定制的名称长度不能超过16！";
    return std::nullopt;
}

class TfrmInputCaption : public QDialog
{
public:
    TfrmInputCaption(QWidget* owner, const ViewTemplates& existing) : QDialog(owner), existing(existing)
    {
        setObjectName("frmInputCaption");
        setWindowTitle("保存");
        TVxButton* btnOK = Button("btnOK", "确定");
        setLayout(Column({Row({"名称:", Grow(cboCaption)}), chkDefault, Row({CheckPublic, Stretch, btnOK})}));
        layout()->setSizeConstraint(QLayout::SetFixedSize);

        cboCaption->setEditable(true);
        cboCaption->setInsertPolicy(QComboBox::NoInsert);
        // The default completer of an editable combo box would complete a new short name to a
        // longer existing one while it is typed.
        cboCaption->setCompleter(nullptr);
        for (const SavedTemplate& entry : existing.List())
            cboCaption->addItem(entry.name);
        // A combo box selects the first item added to it; without this the dialog would open with
        // an existing name filled in.
        cboCaption->setCurrentIndex(-1);
        // Layouts are never shared.
        CheckPublic->setHidden(existing.Kind() == templatekind::Layout);
        btnOK->setDefault(true);
        OnClick(btnOK, this, &TfrmInputCaption::btnOKClick);
    }

    SavedTemplate Answer() const
    {
        return {.id = overwrittenId,
                .name = Name(),
                .kind = existing.Kind(),
                .defaultFlag = chkDefault->isChecked() ? defaultflag::Yes : defaultflag::NoForView,
                .isPublic = CheckPublic->isChecked()};
    }

private:
    QString Name() const { return cboCaption->currentText().trimmed(); }

    void btnOKClick()
    {
        if (const auto refusal = NameRefusal(Name()))
            return AppMsgStop(*refusal);
        // This match ignores case, so typing `abc` finds `ABC`. The answer still carries the
        // spelling that was typed.
        const int index = cboCaption->findText(Name(), Qt::MatchFixedString);
        if (index >= 0 && !AppMsgYesNo(1, Text("定制【{}】已经存在，覆盖它吗？", Name())))
            return;
        // Items were added in the order of List, so the index fits both. For a new name it is -1,
        // and value() then gives a default entry instead of failing.
        overwrittenId = existing.List().value(index).id;
        accept();
    }

    // A reference, so the templates must outlive the dialog.
    const ViewTemplates& existing;
    int overwrittenId = 0;
    QComboBox* cboCaption = Make<QComboBox>("cboCaption");
    TVxCheckBox* chkDefault = CheckBox("chkDefault", "设置为默认，页面初始化时同步加载");
    TVxCheckBox* CheckPublic = CheckBox("CheckPublic", "公共模板");
};

} // namespace

std::optional<SavedTemplate> AskTemplateName(QWidget* owner, const ViewTemplates& existing)
{
    const auto dialog = NewDialog<TfrmInputCaption>(owner, existing);
    return dialog->exec() == QDialog::Accepted ? std::optional(dialog->Answer()) : std::nullopt;
}

int SaveConditionSet(QWidget* owner, ViewTemplates& sets, const QString& package)
{
    // An empty package opens no dialog and ends like a cancelled one, with 0.
    std::optional<SavedTemplate> set = package.isEmpty() ? std::nullopt : AskTemplateName(owner, sets);
    if (!set)
        return 0;
    if (set->id != 0 && !sets.MayOverwrite(set->id)) {
        AppMsgBox("只能修改自己创建的模板！");
        return 0;
    }
    if (Cp936Length(package) > maxPackageBytes) {
        AppMsgBox("保存条件总长度不能超过最大长度4000位");
        return 0;
    }
    set->SetPackage(package);
    const int id = sets.Save(*set);
    // Reloading brings the new or overwritten entry into `sets`.
    sets.Load();
    return id;
}
