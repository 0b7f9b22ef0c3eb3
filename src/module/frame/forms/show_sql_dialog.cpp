/*
 * Shows a SQL text in a read-only viewer that can copy all of it to the clipboard.
 */
#include "module/frame/forms/show_sql_dialog.h"

#include "module/frame/forms/vx_form.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

#include <QPlainTextEdit>

namespace {

class TfrmShowSQLDlg : public TVXTopForm
{
public:
    explicit TfrmShowSQLDlg(const QString& sql) : TVXTopForm(nullptr, "frmShowSQLDlg", "查看器")
    {
        setWindowFlags(Qt::Tool);
        moSQLText->setReadOnly(true);
        moSQLText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        moSQLText->setPlainText(sql);
        setLayout(Column({moSQLText, Row({Stretch, btnCopy, btnClose})}));
        resize(486, 320);

        // The controls are created by their member initialisers below, which run before this body
        // and so allow it to use them.
        OnClick(btnCopy, this, &TfrmShowSQLDlg::btnCopyClick);
        OnClick(btnClose, this, &TfrmShowSQLDlg::reject);
    }

private:
    void btnCopyClick()
    {
        // Copying takes only what is selected, hence the selection first. The focus then returns
        // from the button to the text.
        moSQLText->selectAll();
        moSQLText->copy();
        moSQLText->setFocus();
    }

    QPlainTextEdit* moSQLText = Make<QPlainTextEdit>("moSQLText");
    TVxButton* btnCopy = Button("btnCopy", "复制到剪贴板");
    TVxButton* btnClose = CancelButton("btnClose", "关闭");
};

} // namespace

void ShowSQLText(const QString& sql)
{
    CreateForm<TfrmShowSQLDlg>(sql)->ShowModal();
}
