#include "module/reportgrid/model/report_image.h"

#include "module/reportgrid/print/pagination.h"
#include "support/sample_sheet.h"
#include "support/target.h"

using namespace reportgrid;

namespace {

/// An image begins with a signature and this much of nothing; an input is what follows.
constexpr qsizetype headerSize = 0x4000;

} // namespace

QByteArrayList Seeds()
{
    return {WriteReportImage(SampleSheet()).mid(headerSize), WriteReportImage(Sheet(2, 2)).mid(headerSize)};
}

void Fuzz(QByteArrayView input)
{
    static const QByteArray header = WriteReportImage(Sheet()).left(headerSize);
    std::optional<Sheet> sheet;
    if (!Accepts<EInvalidGridOperation>([&] { sheet = ReadReportImage(header + input.toByteArray()); }))
        return;

    // Bytes that are no characters are replaced on the first trip; after that nothing changes.
    const QByteArray written = WriteReportImage(*sheet);
    Require(WriteReportImage(ReadReportImage(written)) == written);
    Accepts([&] { Paginate(*sheet); });
}
