#pragma once

#include "module/reportgrid/detail/detail_source.h"
#include "module/reportgrid/detail/detail_values.h"
#include "module/reportgrid/detail/form_layout.h"

namespace reportgrid {

/// One kind of instruction: its form, and the builder that fills it.
struct DetailKindInfo
{
    QString kind;
    QString name;
    QString gridName;
    bool (*build)(const DetailSource&, DetailValues&);
    FormDescription form;
};

/// Null for an unknown kind.
const DetailKindInfo* FindDetailKind(const QString& kind);

} // namespace reportgrid
