/*
 * Lays out a preview window whose tools stay disabled, then reports why no document appears and
 * cancels itself. Showing it queues FormShow, which runs from the event loop after the show event,
 * and the rejection follows directly.
 */
#include "module/frame/forms/document_preview.h"

#include "platform/base/text.h"
#include "platform/host/printers.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

#include <QComboBox>
#include <QFileInfo>
#include <QScrollArea>
#include <QTimer>

TfmOutOlePrint::TfmOutOlePrint(QWidget* owner) : QDialog(owner), cboPrinter(Make<QComboBox>("cboPrinter"))
{
    setObjectName("fmOutOlePrint");
    setWindowTitle("打印预览");

    auto* cboZoom = Make<QComboBox>("cboZoom");
    cboZoom->addItems({"25%", "50%", "65%", "70%", "75%", "80%", "100%"});
    cboZoom->setCurrentText("100%");
    TVxButton* btnEdit = Button("btnEdit", "编辑");
    QWidget* pnlTools = Panel("pnlTools", Row({cboPrinter, cboZoom, Button("btnPrint", "打印"), btnEdit,
                                               Button("btnSaveAs", "另存为..."), Stretch}));
    btnEdit->hide();
    // They act on a loaded document.
    pnlTools->setEnabled(false);

    setLayout(Column({pnlTools, Make<QScrollArea>("sbxDocument")}));
    setFixedSize(1246, 736);
}

void TfmOutOlePrint::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and must not start FormShow again. The timer is bound to the dialog, so it does
    // not fire once that is destroyed.
    QDialog::showEvent(event);
    // A dialog cannot be closed before its show has ended.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            Guarded([this] { FormShow(); });
            reject();
        });
}

void TfmOutOlePrint::FormShow()
{
    // Without a caption the title from the constructor stays.
    if (!caption.isEmpty())
        setWindowTitle(caption);
    if (!QFileInfo::exists(fileName)) {
        AppMsgStop("文件不存在:" + fileName);
        return;
    }
    cboPrinter->clear();
    cboPrinter->addItems(HostPrinters().Names());
    cboPrinter->setCurrentText(HostPrinters().CurrentName());
    // A file that exists ends in a message too, after the printers are listed.
    AppMsgStop(Text("打开文件失败:{}\r该功能需要相应的应用程序支持", fileName));
}
