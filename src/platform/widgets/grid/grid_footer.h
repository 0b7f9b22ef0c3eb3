#pragma once

#include <QWidget>

namespace datagrid {

class GridHeader;
class GridModel;

/// The line of totals under the rows.
class GridFooter : public QWidget
{
public:
    GridFooter(const GridModel& model, const GridHeader& header, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const GridModel& model;
    const GridHeader& header;
};

} // namespace datagrid
