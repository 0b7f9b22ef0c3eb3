#pragma once

#include "module/reportgrid/model/coordinates.h"

#include <QFlags>
#include <QRect>

#include <functional>

class QPainter;
class Record;

namespace reportgrid {

enum TZTGridDrawFlag { gdsSelected = 1, gdsFocused = 2, gdsFixed = 4, gdsTitle = 8 };
using TZTGridDrawState = QFlags<TZTGridDrawFlag>;

/// A handler that need not be assigned: calling an empty one does nothing.
template <class... Arguments>
class GridEvent
{
public:
    void operator=(std::function<void(Arguments...)> assigned) { handler = std::move(assigned); }
    void operator()(Arguments... arguments) const
    {
        if (handler)
            handler(arguments...);
    }

private:
    std::function<void(Arguments...)> handler;
};

// clang-format off
/// Canvas, column, row, the whole cell (or merged block), its text area, state.
using TDrawCellEvent         = GridEvent<QPainter&, int, int, const QRect&, const QRect&, TZTGridDrawState>;
/// Column, row, whether it may become current.
using TSelectCellEvent       = GridEvent<int, int, bool&>;
/// Column, row, a text that the handler may change.
using TCellTextEvent         = GridEvent<int, int, QString&>;
using TSetEditEvent          = GridEvent<int, int, const QString&>;
/// Column, row, the back text's first three characters and its rest, then the cell's own fore and back text.
using TParseCellMacroEvent   = GridEvent<int, int, const QString&, const QString&, QString&, QString&>;
/// Row, its record (none after the last), whether a subtotal row is due.
using TCheckSubTotalRowEvent = GridEvent<int, const Record&, bool&>;
/// The tagged text, the row to fill (0 for all), the macro flag.
using TLoadExtendedDataEvent = GridEvent<QString&, int&, QString&>;
using TRangeEvent            = GridEvent<const TGridRect&>;
/// Source, destination.
using TTransferEvent         = GridEvent<const TGridRect&, const TGridRect&>;
// clang-format on

struct GridEvents
{
    // On screen and on paper alike.
    TDrawCellEvent OnDrawCell;
    TParseCellMacroEvent OnParseCellMacro;

    TSelectCellEvent OnSelectCell;
    GridEvent<> OnClick, OnDblClick, OnTopLeftChanged;
    GridEvent<int&, Qt::KeyboardModifiers> OnKeyDown; ///< Setting the key to 0 consumes it.
    GridEvent<> OnDesignChanged;                      ///< A column or a row was resized in design state.

    TCellTextEvent OnGetEditMask, OnGetEditText, OnBeforeSetEditText;
    TSetEditEvent OnSetEditText, OnHideEdit;
    TCellTextEvent OnSetForeText, OnSetBackText;

    TCheckSubTotalRowEvent OnCheckSubTotalRow;
    TLoadExtendedDataEvent OnLoadExtendedData;

    GridEvent<const TGridRect&, bool&> BeforeSetCellProp; ///< The selection, and whether it may be changed.
    TRangeEvent AfterSetCellProp;

    TRangeEvent OnInsertCol, OnInsertRow, OnInsertCellRight, OnInsertCellDown;
    TRangeEvent OnDeleteCol, OnDeleteRow, OnDeleteCellRight, OnDeleteCellDown;

    GridEvent<TGridCoord, TGridCoord, const TGridRect&> OnPasteCells; ///< The source's corner and size, the target.
    TRangeEvent OnCutCells;
    TTransferEvent OnCopyMoveCells, OnFillCells;
};

} // namespace reportgrid
