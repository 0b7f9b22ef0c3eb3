/*
 * Cuts the grid's free columns and rows into bands that fit the paper, then crosses the two lists
 * of bands into pages. Paginate runs one Paginator: Pages calls Cut for each axis, LayOutPage for
 * each pair of bands, and TailsFit to decide on an extra page for the tails. Cutting compares
 * scaled lengths with the room on paper, while the positions stored in the result stay unscaled.
 */
#include "module/reportgrid/print/pagination.h"

namespace reportgrid {
namespace {

class Paginator
{
public:
    explicit Paginator(const Sheet& sheet)
        : sheet(sheet), options(sheet.pageInfo), page(options.common), lineWidth(sheet.settings.GridLineWidth)
    {
    }

    TPageDrawInfoList Pages() const;

private:
    int Scaled(int length) const { return qRound(length * (page.scale / 100.0)); }
    // Rounds line by line, just as Cut does, so that the reserved room and the consumed room add
    // up alike.
    int ScaledExtent(Axis axis, Span lines) const;
    int ConjunctionHeight() const { return std::max(0, sheet.Lines(Axis::Row).DefaultSize()) + lineWidth; }

    // The title band across the columns is the column that holds the row numbers, hence the
    // seeming swap of options.
    bool HasTitle(Axis axis) const { return axis == Axis::Col ? options.printRowNumbers : options.printColTitles; }
    bool HasFrozen(Axis axis, int band) const;
    int Room(Axis axis, int band) const;
    int RoomForBody(Axis axis, int band) const;

    std::vector<Span> Cut(Axis axis) const;
    Bands LayOutBands(Axis axis, int band, Span body, bool closingLine) const;
    PageDrawInfo LayOutPage(TGridCoord band, const TGridRect& body, bool isLast) const;
    bool TailsFit(const PageDrawInfo& last) const;

    // These refer into the caller's sheet, which must outlive the paginator. Each is initialised
    // from the one before, so the order of declaration matters.
    const Sheet& sheet;
    const TZTGridPageInfo& options;
    const TCommonPageInfo& page;
    const int lineWidth;
};

int Paginator::ScaledExtent(Axis axis, Span lines) const
{
    int extent = 0;
    // No page is so long that the rest could matter.
    for (int index = lines.first; index <= lines.last && extent < 1 << 24; ++index)
        extent += Scaled(sheet.Lines(axis).Extent({index, index}, lineWidth));
    return extent;
}

bool Paginator::HasFrozen(Axis axis, int band) const
{
    // The first band shows the fixed lines whatever the options say.
    return band == 0 || (axis == Axis::Col ? options.repeatFixedCols : options.repeatFixedRows);
}

int Paginator::Room(Axis axis, int band) const
{
    // Titles take height from the first row band only.
    return axis == Axis::Col ? page.ContentRect().width()
                             : page.ContentRect().height() - (band == 0 ? page.TitleRoom() : 0);
}

int Paginator::RoomForBody(Axis axis, int band) const
{
    int room = Room(axis, band);
    // The first row band keeps room for a carry-over line below it, later ones for one above as
    // well. The last band reserves its lower one too, since Cut can't know yet that it is the
    // last.
    if (axis == Axis::Row && options.printConjunctions)
        room -= Scaled(ConjunctionHeight()) * (band == 0 ? 1 : 2);
    if (HasTitle(axis))
        room -= ScaledExtent(axis, {0, 0}) + lineWidth;
    if (HasFrozen(axis, band))
        room -= ScaledExtent(axis, {1, sheet.Lines(axis).Fixed()}) + lineWidth;
    if (room <= 0)
        throw EInvalidGridOperation("标题区过大，请重新调整参数后再次尝试。");
    return room;
}

std::vector<Span> Paginator::Cut(Axis axis) const
{
    std::vector<Span> bands;
    int room = 0;
    const Span free = sheet.Lines(axis).Free();
    for (int index = free.first; index <= free.last; ++index) {
        const int extent = ScaledExtent(axis, {index, index});
        // A line wider than a whole page still gets a band, because the test runs before the line
        // is taken; room then falls below 0 and the next visible line starts a new band. Hidden
        // lines of extent 0 never start one. With room 100 and extents 60, 30, 20, the third line
        // opens the second band.
        if (bands.empty() || (extent > 0 && extent > room)) {
            room = RoomForBody(axis, int(bands.size()));
            bands.push_back({index, index});
        }
        bands.back().last = index;
        room -= extent;
    }
    return bands;
}

Bands Paginator::LayOutBands(Axis axis, int band, Span body, bool closingLine) const
{
    const GridAxis& lines = sheet.Lines(axis);
    Bands bands = {Band{HasTitle(axis) ? Span{0, 0} : Span{}},
                   Band{HasFrozen(axis, band) ? Span{1, lines.Fixed()} : Span{}}, Band{body}};
    int length = 0;
    for (BandKind kind : {titleBand, frozenBand, bodyBand}) {
        // Leaves the gap above the body that LayOutPage fills with topConjunction.
        if (kind == bodyBand && axis == Axis::Row && options.printConjunctions && band > 0)
            length += ConjunctionHeight();
        bands[kind].origin = length;
        bands[kind].length = lines.Extent(bands[kind].lines, lineWidth);
        length = bands[kind].End();
    }
    if (closingLine)
        length += ConjunctionHeight();

    if (axis == Axis::Col ? options.centerHorizontally : options.centerVertically) {
        // Brings the room back to unscaled units before centring: room 1000 at scale 50 is 2000
        // units, so a length of 1200 moves by 400.
        const int shift = (qRound(Room(axis, band) * 100.0 / page.scale) - length) / 2;
        for (Band& moved : bands)
            moved.origin += shift;
    }
    return bands;
}

PageDrawInfo Paginator::LayOutPage(TGridCoord band, const TGridRect& body, bool isLast) const
{
    // Depends on printing order, not on the row band, so just the final grid page lacks the
    // closing line.
    const bool continues = options.printConjunctions && !isLast;
    PageDrawInfo info{.band = band};
    for (Axis axis : bothAxes)
        info.bands[axis] = LayOutBands(axis, band[axis], body.Along(axis), axis == Axis::Row && continues);

    const QRect block = info.Block();
    const Band& rows = info.bands.Y[bodyBand];
    if (options.printConjunctions && band.Y > 0)
        info.topConjunction = QRect(block.x(), rows.origin - ConjunctionHeight(), block.width(), ConjunctionHeight());
    if (continues)
        info.bottomConjunction = QRect(block.x(), rows.End(), block.width(), ConjunctionHeight());
    return info;
}

bool Paginator::TailsFit(const PageDrawInfo& last) const
{
    return page.tailHeight == 0 || Scaled(last.Bottom()) <= Room(Axis::Row, last.band.Y) - page.tailHeight;
}

TPageDrawInfoList Paginator::Pages() const
{
    const PerAxis<std::vector<Span>> cuts{Cut(Axis::Col), Cut(Axis::Row)};
    const Axis inner = options.splitAcrossFirst ? Axis::Col : Axis::Row;
    const int count = int(cuts.X.size() * cuts.Y.size());
    const int perRun = int(cuts[inner].size());

    TPageDrawInfoList pages;
    for (int number = 0; number < count; ++number) {
        // The remainder runs along the inner axis: with 3 column bands going first, page 4 is
        // column band 1, row band 1.
        const TGridCoord band = CoordOf(inner, number % perRun, number / perRun);
        pages.push_back(
            LayOutPage(band, TGridRect::Of(Axis::Col, cuts.X[band.X], cuts.Y[band.Y]), number == count - 1));
    }
    // The extra page gets a row band past the last one and no regions.
    if (!TailsFit(pages.back()))
        pages.push_back({.band = {0, int(cuts.Y.size())}});
    return pages;
}

} // namespace

QRect PageDrawInfo::Block() const
{
    const QPoint origin(bands.X[titleBand].origin, bands.Y[titleBand].origin);
    // QRect's corner points are inclusive, hence the -1.
    return {origin, QPoint(bands.X[bodyBand].End() - 1, bands.Y[bodyBand].End() - 1)};
}

TPageDrawInfoList Paginate(const Sheet& sheet)
{
    return Paginator(sheet).Pages();
}

} // namespace reportgrid
