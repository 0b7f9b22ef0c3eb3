#pragma once

#include "platform/host/printers.h"

#include <QPrinter>

namespace workbench {

/// The machine's printers, and always one that writes PDF files.
class InstalledPrinters : public Printers
{
public:
    static constexpr const char* pdfName = "PDF 文件";

    QStringList Names() override;
    QPrinter* Current() override;
    QString CurrentName() override;
    void Choose(const QString& name) override;
    bool SetUp() override;
    bool PrepareJob(const QString& title) override;

private:
    std::unique_ptr<QPrinter> printer; ///< made on first use: asking the print system can be slow
};

} // namespace workbench
