/*
 * Keeps a single QPrinter and switches it between the machine's printers and PDF output. Whether
 * PDF is chosen is not stored apart: the printer's own output format says so, and the current name
 * is derived from it. A choice made by name or in the setup dialog stays on that printer for later
 * jobs. PrepareJob has to run before painting starts, because a PDF job still needs its file name.
 */
#include "workbench/host/installed_printers.h"

#include "platform/host/frame.h"
#include "platform/host/prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrinterInfo>

namespace workbench {

QStringList InstalledPrinters::Names()
{
    return QPrinterInfo::availablePrinterNames() << pdfName;
}

QPrinter* InstalledPrinters::Current()
{
    // Qt falls back to PDF output when it finds no printer to use; only then is the page size set
    // here rather than taken from the printer.
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (printer->outputFormat() == QPrinter::PdfFormat)
            printer->setPageSize(QPageSize(QPageSize::A4));
    }
    return printer.get();
}

QString InstalledPrinters::CurrentName()
{
    return Current()->outputFormat() == QPrinter::PdfFormat ? pdfName : Current()->printerName();
}

void InstalledPrinters::Choose(const QString& name)
{
    if (name == pdfName)
        return Current()->setOutputFormat(QPrinter::PdfFormat);
    // An empty file name ends printing to a file, so the path of an earlier PDF job does not stick
    // to the real printer.
    Current()->setOutputFileName({});
    Current()->setPrinterName(name);
}

bool InstalledPrinters::SetUp()
{
    const auto dialog = NewDialog<QDialog>(QApplication::activeWindow());
    dialog->setWindowTitle("打印设置");
    auto* form = new QFormLayout(dialog.get());
    const auto addChoice = [form](const QString& label, const QStringList& items, const QString& chosen) {
        auto* combo = new QComboBox;
        combo->addItems(items);
        combo->setCurrentText(chosen);
        form->addRow(label, combo);
        return combo;
    };

    const QPageLayout page = Current()->pageLayout();
    QList<QPageSize> papers = {QPageSize(QPageSize::A4), QPageSize(QPageSize::A3), QPageSize(QPageSize::B5)};
    // The current paper goes first and is taken out of the standard ones, so it is preselected and
    // not listed twice: with A3 current the list is A3, A4, B5.
    papers.removeIf([&](const QPageSize& paper) { return paper.isEquivalentTo(page.pageSize()); });
    papers.prepend(page.pageSize());
    QStringList paperNames;
    for (const QPageSize& paper : papers)
        paperNames << paper.name();
    // In the order of QPageLayout::Orientation, portrait 0 and landscape 1, since the index is
    // cast to and from that enum.
    const QStringList orientations = {"纵向", "横向"};

    const QComboBox* name = addChoice("打印机:", Names(), CurrentName());
    const QComboBox* paper = addChoice("纸张:", paperNames, paperNames.first());
    const QComboBox* orientation = addChoice("方向:", orientations, orientations[page.orientation()]);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
    form->addRow(buttons);
    if (dialog->exec() != QDialog::Accepted)
        return false;

    // The printer is switched first, so that paper and orientation are set on the one just picked.
    Choose(name->currentText());
    Current()->setPageSize(papers[paper->currentIndex()]);
    Current()->setPageOrientation(QPageLayout::Orientation(orientation->currentIndex()));
    return true;
}

bool InstalledPrinters::PrepareJob(const QString& title)
{
    Current()->setDocName(title);
    if (Current()->outputFormat() != QPrinter::PdfFormat)
        return true;
    // A slash would be taken for a folder: "a/b" suggests "a_b.pdf".
    const QString base = title.isEmpty() ? "打印" : QString(title).replace(u'/', u'_');
    const auto file = AskSaveFile(base + ".pdf", "PDF 文件 (*.pdf)");
    if (file)
        Current()->setOutputFileName(*file);
    return file.has_value();
}

} // namespace workbench
