/*
 * Reads and writes the texts and separators of report images. Both classes must cover the same
 * bytes for each kind of field, or every later field shifts.
 */
#include "module/reportgrid/model/image_stream.h"

#include "platform/base/codepage.h"

namespace reportgrid {
namespace {

constexpr char separator = '\xFF';

} // namespace

void ImageReader::Require(bool sound)
{
    if (!sound)
        throw EInvalidGridOperation(damagedImage);
}

QByteArrayView ImageReader::Take(qsizetype count)
{
    // Also stops a negative length that Field has read from a damaged image.
    Require(count >= 0 && count <= rest.size());
    const QByteArrayView taken = rest.first(count);
    rest = rest.sliced(count);
    return taken;
}

void ImageReader::Field(QString& text)
{
    int length = 0;
    Field(length);
    text = FromCp936(Take(length));
}

void ImageReader::Bounded(int& value, int lowest, int highest)
{
    Field(value);
    Require(lowest <= value && value <= highest);
}

void ImageReader::ShortText(QString& text, int capacity)
{
    quint8 length = 0;
    UpTo(length, quint8(capacity));
    // Takes the whole capacity to stay aligned: with capacity 10 and length 3, ten bytes are
    // passed and three kept.
    text = FromCp936(Take(capacity).first(length));
}

void ImageReader::Separator(const char* whenMissing)
{
    if (Take(1)[0] != separator)
        throw EInvalidGridOperation(whenMissing);
}

void ImageWriter::Field(const QString& text)
{
    const QByteArray encoded = ToCp936(text);
    Field(int(encoded.size()));
    Put(encoded);
}

void ImageWriter::ShortText(const QString& text, int capacity)
{
    const QByteArray encoded = ToCp936(LeftCp936(text, capacity));
    Field(quint8(encoded.size()));
    Put(encoded);
    // Four encoded bytes at capacity 10 are followed by six zeros.
    Filler(capacity - encoded.size());
}

void ImageWriter::Separator(const char*)
{
    bytes.append(separator);
}

} // namespace reportgrid
