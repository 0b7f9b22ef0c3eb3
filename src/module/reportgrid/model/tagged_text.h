#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace reportgrid {

struct TZTPackageItem
{
    QString name;
    QString value;

    bool operator==(const TZTPackageItem&) const = default;
};

/// The items of a report's extended data, "<name>value</name>...". Unlike in a service packet a name occurs once:
/// it keeps its first place and its last value.
class TZTPackage
{
public:
    explicit TZTPackage(QStringView text);

    const QList<TZTPackageItem>& Items() const { return items; }
    std::optional<QString> FindValue(const QString& name) const;

private:
    QList<TZTPackageItem> items;
};

} // namespace reportgrid
