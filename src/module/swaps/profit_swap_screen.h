#pragma once

#include "module/swaps/confirmation_screen.h"

#include <QPointer>

namespace swaps {

/// The total-return swaps' screen has a second page, which their library fills with an instruction's underlyings.
class TfrmProfitSwapDeal : public ConfirmationScreen
{
public:
    explicit TfrmProfitSwapDeal(QWidget* owner);

private:
    void ShowDetails() override;
    void ConditionsChosen(const QString& conditions) override;
    QString ShownSql() const override;

    void tsSwapStockShow();
    void ShowSwapStock(const QString& parameter);
    bool CreateSwapStockForm();
    void AddDetailItem();
    void ShowRateExchangeInstrDetailClick();

    QWidget* tsSwapStock = pgDealInfo->AddPage("tsSwapStock", "标的信息");
    QPointer<QWidget> swapStockForm;
};

} // namespace swaps
