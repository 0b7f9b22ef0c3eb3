#pragma once

#include "module/reportgrid/model/merges.h"
#include "module/reportgrid/model/report_image.h"

/// A small report with a merged block and a cell of each style that is drawn in its own way.
inline reportgrid::Sheet SampleSheet()
{
    using namespace reportgrid;
    Sheet sheet(3, 4);
    sheet.pageInfo = BlankReport().pageInfo;
    MarkMerged(sheet, {1, 1, 2, 1});
    const auto put = [&](TGridCoord place, TDataStyle style, const char* text, const char* format = "") {
        TCellInfo& cell = sheet[place];
        cell.DataStyle = style;
        cell.ForeText = text;
        cell.FormatString = format;
    };
    put({1, 1}, dsText, "指令");
    put({1, 2}, dsNumber, "-1,234.50");
    put({2, 2}, dsDate, "2026-03-09", "yyyy\"年\"mm-dd");
    put({1, 3}, dsTime, "09:30:05", "hh:nn:ss AM/PM");
    return sheet;
}
