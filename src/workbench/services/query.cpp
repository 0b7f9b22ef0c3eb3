// The generic SQL service, through which lists are read a page at a time.

#include "workbench/services/service.h"

namespace workbench {
namespace {

/// The request is a select, bare. Each row's values are joined by "|" and followed by "&"; neither is escaped.
ServiceReply ExecuteSelect(const ServiceCall& call)
{
    const Rows rows = call.db.SelectReadOnly(call.text);
    QString data;
    for (int row = 0; row < rows.Count(); ++row) {
        for (int column = 0; column < rows.ColumnCount(); ++column)
            data += rows.At(row, column).AsString() + (column + 1 < rows.ColumnCount() ? u'|' : u'&');
    }
    return Success(TvxPackage().Add("Data", TvxPackage::Defused(data)));
}

const ServiceTable services = {{"svc_executesql", ExecuteSelect}};

} // namespace
} // namespace workbench
