#pragma once

// How a report is printed. Lengths are in layout units, which are screen pixels; DefaultPageInfo gives the
// defaults that depend on the screen and the printer.

#include "module/reportgrid/model/cell.h"

#include <QMargins>
#include <QRect>

#include <array>

namespace reportgrid {

struct TextFont
{
    int size = 9; ///< Points.
    TFontStyles style = 0;
    TColor color = clBlack;
    QString name = defaultFontName;

    bool operator==(const TextFont&) const = default;
};

/// One of the three texts of a header or a footer. "&P" is the page, "&C" the page count, "&D" and "&T" the clock.
struct THeader
{
    TextFont font;
    QString content;

    bool operator==(const THeader&) const = default;
};

/// A line above the report's first page or below its last.
struct TTitle
{
    int distance = 0; ///< From the top of its area.
    TextFont font{.size = 24};
    QString content;

    bool operator==(const TTitle&) const = default;
};

/// The header or the footer.
struct PageStrip
{
    int size = 0; ///< 0 prints none.
    int gap = 0;  ///< Between it and the page's content.
    TPenStyle lineStyle = psSolid;
    int lineWidth = 0; ///< 0 draws no line.
    bool doubleLine = true;
    bool showInPreview = true;
    std::array<THeader, 3> texts; ///< Left, centre, right.

    bool operator==(const PageStrip&) const = default;
};

enum class Orientation : quint8 { Portrait, Landscape };
enum class TailPosition : quint8 { PageBottom, AfterGrid };

inline constexpr int minScale = 10;
inline constexpr int maxScale = 200;
inline constexpr int userDefinedPaper = 256;

/// Title 0 is the main title and 1 to 6 are two rows of subtitles (left, centre, right); two rows of tails follow.
inline constexpr int firstTail = 7;
using Titles = std::array<TTitle, 13>;

struct TCommonPageInfo
{
    Orientation orientation = Orientation::Portrait;
    int startPageNo = 1;
    bool printAll = true;
    int fromPage = 0; ///< The range counts from 0.
    int toPage = 9999;
    int paperSize = 0; ///< The printer's code.
    int pageWidth = 0;
    int pageHeight = 0;
    int leftMargin = 0;
    int topMargin = 0;
    int rightMargin = 0;
    int bottomMargin = 0;
    int scale = 100; ///< Percent; only the cells are scaled.
    int titleHeight = 0;
    int spaceAboveTitles = 0;
    int tailHeight = 0;
    TailPosition tailPosition = TailPosition::PageBottom;
    PageStrip header;
    PageStrip footer;
    Titles titles;

    QRect MarginRect() const
    {
        return QRect(0, 0, pageWidth, pageHeight) - QMargins(leftMargin, topMargin, rightMargin, bottomMargin);
    }

    /// What the header and the footer leave of the margin rectangle.
    QRect ContentRect() const
    {
        return MarginRect() - QMargins(0, header.size + header.gap, 0, footer.size + footer.gap);
    }

    /// What the titles take from the content of the first row band.
    int TitleRoom() const { return titleHeight + spaceAboveTitles; }

    bool operator==(const TCommonPageInfo&) const = default;
};

/// The most that a carry-over word holds, in code page 936.
inline constexpr int conjunctionBytes = 10;

struct TZTGridPageInfo
{
    bool monoPrint = true;
    bool centerHorizontally = true;
    bool centerVertically = false;
    bool splitAcrossFirst = true;
    bool printGridLines = true;
    bool printColTitles = false;
    bool printRowNumbers = false;
    bool repeatFixedCols = false;
    bool repeatFixedRows = true;
    bool printConjunctions = false; ///< The carry-over words.
    QString topConjunction = "  承前页  ";
    QString bottomConjunction = "  过次页  ";
    TCommonPageInfo common;

    bool operator==(const TZTGridPageInfo&) const = default;
};

} // namespace reportgrid
