#pragma once

// The properties of a grid, its rows and its columns. The numbers of all enumerations are stored in report images.

#include "module/reportgrid/model/cell.h"

namespace reportgrid {

enum TZTGridOption : quint16 {
    goFixedVertLine = 0x0001,
    goFixedHorzLine = 0x0002,
    goVertLine = 0x0004,
    goHorzLine = 0x0008,
    goRangeSelect = 0x0010,
    goDrawFocusSelected = 0x0020,
    goRowSizing = 0x0040,
    goColSizing = 0x0080,
    goEditing = 0x0100,
    goTabs = 0x0200,
    goRowSelect = 0x0400,
    goAlwaysShowEditor = 0x0800,
    goThumbTracking = 0x1000,
};
using TZTGridOptions = quint16;

inline constexpr TZTGridOptions defaultOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

enum TReportType : quint8 { rtNone, rtSingle, rtRecordset };
enum TBorderStyle : quint8 { bsNone, bsSingle };
enum TScrollStyle : quint8 { ssNone, ssHorizontal, ssVertical, ssBoth };

/// The properties that travel in a report image.
struct GridSettings
{
    TReportType ZTReportType = rtNone; ///< Anything but rtSingle fills as a record set.
    bool ZTInnerFormat = true;         ///< The template is the inner image rather than a file.
    int ZTIndexColWidth = 30;
    bool ZTSubTotalFlag = false;
    int GridLineWidth = 1;
    bool GridCanCopyMove = true;
    bool GridCanFill = true;
    bool ShowPopup = true;
    bool ShowColTitle = true;
    bool ShowRowTitle = true;
    bool DefaultDrawing = true;
    bool AlwaysDrawFocus = false;
    bool ClientSizeable = false; ///< Lines can be dragged among the data cells too, not only among the titles.
    TColor FixedLineColor = clBlack;
    TColor ClientLineColor = clSilver;
    TColor TitleColor = clBtnFace;
    TColor HighLightColor = clBlack;
    TColor HighLightTextColor = clWhite;
    TColor FocusedTitleColor = clBlack;
    TBorderStyle BorderStyle = bsSingle;
    TScrollStyle ScrollBars = ssBoth;
    TZTGridOptions Options = defaultOptions;

    /// Whether any of the options is set.
    bool Has(TZTGridOptions options) const { return Options & options; }

    bool operator==(const GridSettings&) const = default;
};

/// The properties that stay as they are when an image is loaded.
struct GridPreferences
{
    TColor Color = clWindow; ///< Behind and beyond the cells.
    bool Ctl3D = true;
    bool ZTSplitColorOn = true;
    TColor ZTSplitColor = 16315631; ///< Of the white cells of even rows.
    bool ZTRealTimeCalc = false;
    bool DesignerMode = false; ///< Offers the popup menu and the row attribute dialog.
};

enum TRowFlag : quint8 { rfText, rfData, rfSubTotal, rfTotal };
enum TRowFlagMark : quint8 { rfmNone, rfmStart, rfmEnd, rfmRound, rfmTemplate };

/// What a row is to report filling. It stays with its row number when cells move.
struct TRowInfo
{
    int RowNo = -1;
    TRowFlag RowFlag = rfText;
    TRowFlagMark RowFlagMark = rfmNone;
    int RelateRowNo = -1;
    int Reserved = 0;

    bool operator==(const TRowInfo&) const = default;
};

} // namespace reportgrid
