/*
 * Gives view tests a visible, focused grid window and helpers that drive it as a user would, with
 * clicks, drags and keys. Mouse helpers turn cells into viewport pixels through the window's
 * geometry; key helpers rely on the focus set up by the constructor. Tests read the outcome from
 * the model and sheet, which are references into the window.
 */
#pragma once

#include "module/reportgrid/view/inplace_edit.h"
#include "module/reportgrid/view/zt_grid.h"
#include "sheets.h"
#include "support/user.h"

#include <QTest>

namespace reportgrid {

/// An editable grid of 6 by 8 data cells in a window that has the focus.
class WindowTest : public DeskTest
{
protected:
    WindowTest()
    {
        // The counts include heading row and column 0.
        grid.Load(Sheet(7, 9));
        grid.Set(&GridSettings::Options, defaultOptions | goEditing | goTabs | goRowSizing | goColSizing);
        window.resize(640, 300);
        window.show();
        Activate(&window);
        window.setFocus();
    }

    // Adds to the current options; it cannot turn any off.
    void AddOptions(TZTGridOptions options) { grid.Set(&GridSettings::Options, sheet.settings.Options | options); }

    QRect RectOf(TGridCoord cell) const { return window.Geometry().CellPixelRect(cell); }
    QPoint At(TGridCoord cell) const { return RectOf(cell).center(); }

    void ClickOn(TGridCoord cell, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(window.viewport(), Qt::LeftButton, modifiers, At(cell));
    }

    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(window.viewport(), Qt::LeftButton, modifiers, from);
        QTest::mouseMove(window.viewport(), to);
        QTest::mouseRelease(window.viewport(), Qt::LeftButton, modifiers, to);
    }

    /// Each goes to whatever has the focus by then.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    void Keys(const QString& text)
    {
        // The focus is looked up for each character, since the first may open an editor that takes
        // the rest. Characters must be Latin-1.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    // The marker keeps a closed editor apart from an open, empty one.
    QString EditorText() { return window.Editor().Showing() ? window.Editor().Showing()->toPlainText() : "(closed)"; }

    // Must stay first, since the two references below are bound from it.
    TZTGrid window;
    GridModel& grid = window.Model();
    Sheet& sheet = grid.sheet;
};

} // namespace reportgrid
