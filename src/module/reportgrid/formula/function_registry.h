#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace reportgrid {

/// A function that a stored procedure computes.
struct TFunInfo
{
    QString name;
    QString procedure;
};

using TFunInfos = std::vector<TFunInfo>;

/// Where the engine looks for a function that is not built in. The desk registers none.
class TFunInfoManage
{
public:
    static TFunInfoManage& Instance();

    /// The first of exactly that name.
    std::optional<TFunInfo> Find(const QString& name) const;

    TFunInfos functions;
};

} // namespace reportgrid
