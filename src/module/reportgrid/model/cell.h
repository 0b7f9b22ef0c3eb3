#pragma once

// One cell of a report. The numbers of all enumerations here are stored in report images.

#include "module/reportgrid/model/coordinates.h"
#include "platform/base/value.h"

#include <QString>

namespace reportgrid {

/// 0x00BBGGRR, or with the top bit set the number of a system colour.
using TColor = quint32;

inline constexpr TColor clBlack = 0;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;

/// The last two behave as dsText.
enum TDataStyle : quint8 { dsText, dsNumber, dsDate, dsTime, dsFormula, dsExpression };

/// Vertical × 3 + horizontal, each counted from the top or the left.
enum TAlignMode : quint8 {
    taTopLeft,
    taTop,
    taTopRight,
    taLeft,
    taCenter,
    taRight,
    taBottomLeft,
    taBottom,
    taBottomRight
};

enum TPenStyle : quint8 { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

enum TFontStyle : quint8 { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = quint8;

/// The corners where the split lines of a cell may meet.
enum SplitCorner : quint8 { splitTopLeft = 0, splitTopRight = 2, splitBottomLeft = 6, splitBottomRight = 8 };

inline constexpr int maxSplitLines = 5;
inline constexpr int maxFontSize = 409;
inline constexpr int maxDigits = 255;

/// No QStringLiteral: Qt's font cache would go on pointing at it after the library is unloaded.
inline const QString defaultFontName = "宋体";

struct TCellInfo
{
    TDataStyle DataStyle = dsText;
    TAlignMode AlignMode = taTopLeft;
    TGridRect MergeRect; ///< The merged block that the cell is in; otherwise the cell itself.
    bool ReadOnly = false;
    bool AutoWordBreak = true;
    bool ShowForeText = true; ///< False: the cell shows and edits its back text.
    bool DrawTop = false;
    bool DrawLeft = false;
    bool DrawBottom = false;
    bool DrawRight = false;
    bool AllowNegative = true;
    bool TrailingZero = false;
    bool ZeroNull = false;
    bool ThousandSep = false;
    int MaxLength = 255;
    int IntLength = 4;
    int DecLength = 2;
    int LineWidth = 1; ///< Of the borders and split lines, in pixels.
    TPenStyle PenStyle = psSolid;
    int Reserved = 0;
    TColor Color = clWhite;
    int FontSize = 9; ///< Points.
    TColor FontColor = clBlack;
    TFontStyles FontStyle = 0;
    QString FontName = defaultFontName;
    QString ForeText;     ///< The value that is shown.
    QString BackText;     ///< Its source: plain text, a formula ("=...") or a macro ("#MC...").
    QString PreFixed;     ///< Drawn in front of a number.
    QString FormatString; ///< How a date or a time is drawn.
    quint8 SplitFlowTo = splitBottomRight;
    int SplitNumbers = 0;

    bool IsMerged() const { return !MergeRect.IsSingleCell(); }
    bool HasText() const { return !ForeText.isEmpty() || !BackText.isEmpty(); }
    const QString& ShownText() const { return ShowForeText ? ForeText : BackText; }

    bool operator==(const TCellInfo&) const = default;
};

/// Copies everything but MergeRect.
void CopyCellProps(const TCellInfo& source, TCellInfo& destination);

/// The fields of a cell by their property codes.
enum class CellProp {
    DataStyle,
    AlignMode,
    ReadOnly,
    AutoWordBreak,
    ShowForeText,
    DrawTop,
    DrawLeft,
    DrawRight,
    DrawBottom,
    AllowNegative,
    TrailingZero,
    ZeroNull,
    ThousandSep,
    MaxLength,
    IntLength,
    DecLength,
    LineWidth,
    PenStyle,
    Reserved,
    Color,
    FontSize,
    FontColor,
    FontStyle,
    FontName,
    ForeText,
    BackText,
    PreFixed,
    FormatString,
    SplitFlowTo,
    SplitNumbers,
};

Value CellField(const TCellInfo& cell, CellProp code);
void SetCellField(TCellInfo& cell, CellProp code, const Value& value);

} // namespace reportgrid
