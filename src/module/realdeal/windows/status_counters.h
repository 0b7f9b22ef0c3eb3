#pragma once

#include "module/realdeal/operations/product.h"
#include "platform/widgets/grid/column.h"

#include <QWidget>

class QLabel;
class TVxDataSet;

namespace realdeal {

/// How a deal in that state is drawn, in its row and in its counter.
CellStyle StyleOf(DealState state);

/// The line that counts the listed deals by their state.
class StatusCounters : public QWidget
{
public:
    StatusCounters();

    void Count(const Product& product, const TVxDataSet& deals);

private:
    QList<QLabel*> panels;
};

} // namespace realdeal
