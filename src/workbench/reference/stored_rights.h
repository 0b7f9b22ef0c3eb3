#pragma once

#include "platform/host/rights.h"

namespace workbench {

/// The current operator's rows of topmenuright and topcombiright, read afresh each time.
class StoredRights : public Rights
{
public:
    QString SubRights(const QString& number) override;
    bool IsUnlimited(const QString& kinds) override;
    QList<int> Permitted(Unit unit, const QString& kinds) override;
};

} // namespace workbench
