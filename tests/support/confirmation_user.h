/*
 * Plays the dealer's part on the confirmation page through the widgets themselves. Instructions
 * are addressed by number and their row is looked up again at every step, so a changed order in
 * the grid does not matter.
 */
#pragma once

#include "support/grid_user.h"

/// A dealer on the bond forward confirmation page.
struct ConfirmationUser
{
    // Must point to an open page before any method runs; it is not owned here.
    QWidget* screen = nullptr;

    TDBGridEh* Instructions() const { return Find<TDBGridEh>(screen, "dbgdInstr"); }
    TDBGridEh* Deals() const { return Find<TDBGridEh>(screen, "dbgdDealInfo"); }
    QStringList Listed() const { return ColumnTexts(Instructions(), "L_DAILY_INSTRUCTION_NO"); }
    int RowOf(int number) const { return RowWith(Instructions(), "L_DAILY_INSTRUCTION_NO", ToText(number)); }
    QString Cell(int number, const QString& field) const { return CellText(Instructions(), RowOf(number), field); }

    void Refresh() const { Press(screen, Qt::Key_F5); }
    void Select(int number) const { ClickRow(Instructions(), RowOf(number)); }
    void Take(int number) const { DoubleClickRow(Instructions(), RowOf(number)); }
    void ToggleLock(int number) const { ClickCell(Instructions(), RowOf(number), "B_LOCK_FLAG"); }

    void Confirm(int number, int amount, const QString& price = "100.25") const
    {
        Take(number);
        Enter(screen, "edtNetPrice", price);
        Type(screen, "edtAmount", ToText(amount));
        Click(screen, "btnDeal");
    }

    void RollBack(int number) const
    {
        // A single click picks the row, where Confirm takes it with a double click.
        Select(number);
        ChoosePage(screen, "成交信息");
        Click(screen, "btnInstrRollBack");
    }
};
