#include "module/reportgrid/model/cell_codec.h"

#include <limits>

namespace reportgrid {
namespace {

/// A record after the length that leads it.
void CellLayout(auto& stream, auto& cell)
{
    stream.UpTo(cell.DataStyle, dsExpression);
    stream.UpTo(cell.AlignMode, taBottomRight);
    Fields(stream, cell.MergeRect.Left, cell.MergeRect.Top, cell.MergeRect.Right, cell.MergeRect.Bottom);
    Fields(stream, cell.ReadOnly, cell.AutoWordBreak, cell.ShowForeText);
    Fields(stream, cell.DrawTop, cell.DrawLeft, cell.DrawBottom, cell.DrawRight);
    Fields(stream, cell.AllowNegative, cell.TrailingZero, cell.ZeroNull, cell.ThousandSep);
    stream.Filler(3);
    stream.Bounded(cell.MaxLength, 0, std::numeric_limits<int>::max());
    stream.Bounded(cell.IntLength, 0, maxDigits);
    stream.Bounded(cell.DecLength, 0, maxDigits);
    stream.Bounded(cell.LineWidth, 0, maxLength);
    stream.UpTo(cell.PenStyle, psInsideFrame);
    stream.Filler(3);
    Fields(stream, cell.Reserved, cell.Color);
    stream.Bounded(cell.FontSize, 0, maxFontSize);
    stream.Field(cell.FontColor);
    stream.UpTo(cell.FontStyle, allFontStyles);
    stream.Filler(3);
    Fields(stream, cell.FontName, cell.ForeText, cell.BackText, cell.PreFixed, cell.FormatString, cell.SplitFlowTo);
    stream.Bounded(cell.SplitNumbers, 0, maxSplitLines);
}

} // namespace

QByteArray EncodeCell(const TCellInfo& cell)
{
    ImageWriter body;
    CellLayout(body, cell);
    ImageWriter record;
    record.Field(int(sizeof(int) + body.Bytes().size()));
    record.Put(body.Bytes());
    return record.Bytes();
}

TCellInfo DecodeCell(ImageReader& reader)
{
    int length = 0;
    reader.Bounded(length, bareCellRecordSize, std::numeric_limits<int>::max());
    ImageReader body(reader.Take(length - qsizetype(sizeof(int))));
    TCellInfo cell;
    CellLayout(body, cell);
    ImageReader::Require(body.Remaining() == 0);
    return cell;
}

} // namespace reportgrid
