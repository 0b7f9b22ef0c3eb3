#pragma once

// How the instruction lists refresh themselves, and how often a dealer may refresh them.

#include "platform/base/lifetime.h"
#include "platform/widgets/timer.h"

#include <QWidget>

class TVxCheckBox;
class TVxSpinEdit;

/// The check box "chkAutoRefresh" and its interval, which drive the timer "tmrAutoRefresh" and are kept in a section
/// of the operator configuration. The timer runs only while the installation allows it.
class ListRefreshPanel : public QWidget
{
public:
    ListRefreshPanel(const QString& name, const QString& spinName, QString section, std::function<void()> refresh);

    /// Restores the operator's choice; for FormCreate.
    void Load();
    void Save() const;

    /// Reads afresh whether it is allowed and the shortest interval; for every refresh.
    void FollowParameters();

    /// For holding it during an operation.
    TTimer& Timer() { return *tmrAutoRefresh; }

private:
    void chkAutoRefreshClick();
    void spedtIntervalChange();

    QString section;
    TVxCheckBox* chkAutoRefresh;
    TVxSpinEdit* spedtInterval;
    TTimer* tmrAutoRefresh;
    bool FbAutoRefresh = false;
};

/// Lets the same control refresh no more often than the host allows, unless the list was refreshed another way since.
class RefreshThrottle
{
public:
    /// `logName` leads the line that says how long a refresh took.
    explicit RefreshThrottle(QString logName) : logName(std::move(logName)) {}

    /// False when it was too soon.
    bool Run(const std::function<void()>& refresh);

    /// Every refresh of the list calls this.
    void Reset() { FbRefreshPrimed = false; }

private:
    QString logName;
    qint64 FiLastRefreshTick = 0;
    bool FbRefreshPrimed = false;
    Lifetime lifetime; ///< the screen's, which a box that the refresh shows may see deleted
};
