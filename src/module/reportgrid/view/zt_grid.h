#pragma once

#include "module/reportgrid/model/grid_model.h"
#include "module/reportgrid/model/grid_report.h"
#include "module/reportgrid/print/grid_printing.h"
#include "module/reportgrid/view/editor_control.h"
#include "module/reportgrid/view/grid_mouse.h"
#include "module/reportgrid/view/grid_scroller.h"

#include <QAbstractScrollArea>

namespace reportgrid {

/// On a form that is being designed, a grid only lets its columns and rows be resized.
enum class ComponentState { Running, Designing };

/// The window of a report grid. It only joins its collaborators and passes them Qt's events.
class TCustomZTGrid : public QAbstractScrollArea, private GridObserver
{
public:
    explicit TCustomZTGrid(QWidget* parent = nullptr, ComponentState state = ComponentState::Running);
    ~TCustomZTGrid() override;

    /// The cells, properties, selection and events.
    GridModel& Model() { return model; }
    const GridModel& Model() const { return model; }

    GridScroller& Scroller() { return scroller; }
    EditorControl& Editor() { return editor; }
    GridMouse& Mouse() { return mouse; }
    GridGeometry Geometry() const { return scroller.Geometry(); }

    bool InDesignState() const { return state == ComponentState::Designing; }

    /// Itself or its editor.
    bool HasFocus() const;

    /// As the model's SetCount, but a form's designer is told of the limit.
    void SetColCount(int count);

    /// As the user does it: the cell's block becomes current and comes into view, and OnClick fires.
    void GoTo(TGridCoord cell);

    /// Extends the selection to the cell; where ranges cannot be selected, goes there.
    void DragSelectionTo(TGridCoord cell);

    /// For the selection; on the last used tab when none is given.
    void ShowCellPropDialog(int tab = -1);
    void ShowRowInfoDialog(int row);

    // What a descendant may decide about editing.
    virtual TInplaceEdit* CreateInplaceEdit();
    virtual bool CanShowEditor() const;
    virtual bool GridAcceptsKey(int /*key*/, Qt::KeyboardModifiers) const { return true; }
    virtual bool EditorAcceptsKey(QChar) const { return true; }
    virtual bool EditorCanModify() const { return GetEditMaxLength(model.Current()) != -1; }
    virtual QString GetEditMask(TGridCoord cell) const;

    /// 0 for no limit; -1 lets the editor show the text but not change it.
    virtual int GetEditMaxLength(TGridCoord) const { return 0; }

    QSize sizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int, int) override;

private:
    void InvalidateCells(const TGridRect& cells) override;
    void LayoutChanged() override;
    void BeforeReshape() override;
    void OptionsChanged() override;
    void CurrentCellChanged(bool show) override;
    void SelectionChanged() override;

    bool HandleMouse(const QMouseEvent& event);
    void TopLeftChanged();

    const ComponentState state;
    GridModel model;
    GridScroller scroller{*this, model.sheet, [this] { TopLeftChanged(); }};
    EditorControl editor{*this};
    GridMouse mouse{*this};
    int cellPropTab = 0;
};

/// The grid with its template and its printing.
class TZTGrid : public TCustomZTGrid
{
public:
    using TCustomZTGrid::TCustomZTGrid;

    GridReport& Report() { return report; }
    GridPrinting& Printing() { return printing; }

private:
    GridReport report{Model()};
    GridPrinting printing{Model(), this};
};

/// The name under which forms hold it.
using TVxZTGrid = TZTGrid;

} // namespace reportgrid
