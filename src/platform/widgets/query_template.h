#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class TVxDataSet;

/// What a data-view frame or its query dialog is set up with.
struct TQueryTemplate
{
    /// One condition of a query dialog.
    struct WhereItem
    {
        QString field;
        QWidget* control = nullptr;
        QString comparison; ///< ">=", " in "
        QString value;      ///< to be shown by SetControls, or as read by ReadControls
    };

    TVxDataSet* dataSet = nullptr;
    QString sql;
    bool saveToDB = false;
    bool autoRefresh = false;
    int refreshDelay = 0; ///< seconds
    bool stepMode = false;
    int stepRows = 0;
    bool queryHis = false;

    QList<WhereItem> whereItems;
    std::function<QString(QWidget* control)> OnGetCtrlValue;
    std::function<void(QWidget* control, const QString& value)> OnSetCtrlValue;

    void ReadControls()
    {
        for (WhereItem& item : whereItems)
            item.value = OnGetCtrlValue(item.control);
    }

    void SetControls() const
    {
        for (const WhereItem& item : whereItems)
            OnSetCtrlValue(item.control, item.value);
    }
};
