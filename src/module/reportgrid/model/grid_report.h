#pragma once

#include "module/reportgrid/model/grid_model.h"
#include "platform/data/data_set.h"

#include <QPointer>

namespace reportgrid {

/// Where a grid's template and data come from, and whether it is filled.
class GridReport
{
public:
    explicit GridReport(GridModel& grid) : grid(grid) {}

    /// The inner image: the template that the grid carries itself.
    QByteArray ZTRPTFileStream;

    /// The tagged text for the "#MC" cells.
    QString ZTExtInitData;

    // A failure raises and leaves the grid as it was.
    void LoadReportFromStream(QByteArrayView image);
    void LoadReportFromFile(const QString& path);

    bool ZTActive() const { return active; }

    /// A change reloads the template and, when on, fills it. A template that cannot be loaded is reported to the
    /// user and leaves it off; a failed fill raises.
    void SetZTActive(bool on);

    TVxDataSet* ZTDataSet() const { return dataSet; }
    void SetZTDataSet(TVxDataSet* value);

    const QString& ZTReportFileName() const { return fileName; }

    /// Loads the file into the grid and the inner image; an empty name loads the blank report. A file that cannot
    /// be read only empties the inner image.
    void SetZTReportFileName(const QString& name);

    int ZTBookMark() const { return bookMark; }

    /// Selects the first cell of that row.
    void SetZTBookMark(int row);

    /// What an outside report designer is started with: its name, the template file and the data set's fields.
    /// The file is made from the inner image when it is missing.
    QString ZTDesigner();

    /// Takes back the file that the designer has written.
    void SetZTDesigner(const QString& name);

private:
    void ReloadTemplate();
    void Fill();
    void LoadDefaultFormat();
    bool SaveInnerImage() const;

    GridModel& grid;
    bool active = false;
    QPointer<TVxDataSet> dataSet;
    QString fileName;
    int bookMark = 0;
};

} // namespace reportgrid
