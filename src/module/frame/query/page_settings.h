#pragma once

#include <QString>

#include <optional>

struct AutoRefreshSetting
{
    bool on = false;
    int seconds = 0;
};

/// The least time between two queries, and between two automatic refreshes.
int MinRefreshSeconds();

/// What the operator keeps for one page of a query screen. A setting that cannot be saved is shown, not raised.
class PageSettings
{
public:
    PageSettings(const QString& form, const QString& page) : key(form + "_" + page), page(page) {}

    /// Nothing when he has saved none.
    std::optional<AutoRefreshSetting> AutoRefresh() const;
    void SetAutoRefresh(const AutoRefreshSetting& setting) const;

    QString PrintTitle() const { return ReadSetting(page); }
    void SetPrintTitle(const QString& title) const { WriteSetting(page, "打印标题", title); }

private:
    QString ReadSetting(const QString& secondKey) const;
    void WriteSetting(const QString& secondKey, const QString& name, const QString& value) const;

    QString key;
    QString page;
};
