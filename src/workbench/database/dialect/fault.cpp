/*
 * Turns a fault's offset into a line, a column and an excerpt of the source.
 */
#include "workbench/database/dialect/fault.h"

#include "platform/base/text.h"

namespace workbench::dialect {

QString Fault::Describe(const QString& source) const
{
    constexpr int excerptLength = 40;
    const QStringView before = QStringView(source).left(offset);
    const QString excerpt = source.mid(offset, excerptLength).simplified();
    // Both count from 1: without a newline before the offset, lastIndexOf gives -1, so offset 0 is
    // column 1.
    return Text("{} at line {}, column {}, {}", Message(), before.count(u'\n') + 1, offset - before.lastIndexOf(u'\n'),
                excerpt.isEmpty() ? "at the end" : Text("near \"{}\"", excerpt));
}

} // namespace workbench::dialect
