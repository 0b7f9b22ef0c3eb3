#include "module/reportgrid/model/tagged_text.h"

#include <algorithm>

namespace reportgrid {
namespace {

/// Takes off the text what stands before the mark, and the mark; all of it when the mark is missing.
QString TakeUpTo(QStringView& text, const QString& mark)
{
    const qsizetype at = text.indexOf(mark);
    const QString before = (at < 0 ? text : text.first(at)).toString();
    text = at < 0 ? QStringView() : text.sliced(at + mark.size());
    return before;
}

} // namespace

TZTPackage::TZTPackage(QStringView text)
{
    while (!text.isEmpty()) {
        TakeUpTo(text, "<");
        const QString name = TakeUpTo(text, ">");
        const QString value = TakeUpTo(text, "</" + name + ">");
        if (const auto known = std::ranges::find(items, name, &TZTPackageItem::name); known != items.end())
            known->value = value;
        else
            items.append({name, value});
    }
}

std::optional<QString> TZTPackage::FindValue(const QString& name) const
{
    const auto found = std::ranges::find(items, name, &TZTPackageItem::name);
    return found == items.end() ? std::nullopt : std::optional(found->value);
}

} // namespace reportgrid
