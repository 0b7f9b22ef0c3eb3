#include "module/reportgrid/model/cell.h"

#include <array>

namespace reportgrid {
namespace {

struct FieldAccess
{
    Value (*get)(const TCellInfo&);
    void (*set)(TCellInfo&, const Value&);
};

template <auto member>
constexpr FieldAccess Access()
{
    using Type = std::remove_cvref_t<decltype(std::declval<TCellInfo>().*member)>;
    if constexpr (std::is_same_v<Type, QString>)
        return {[](const TCellInfo& cell) { return Value(cell.*member); },
                [](TCellInfo& cell, const Value& value) { cell.*member = value.AsString(); }};
    else
        return {[](const TCellInfo& cell) { return Value(qint64(cell.*member)); },
                [](TCellInfo& cell, const Value& value) { cell.*member = Type(value.AsInt64()); }};
}

/// In the order of CellProp.
constexpr std::array fields = {
    Access<&TCellInfo::DataStyle>(),     Access<&TCellInfo::AlignMode>(),    Access<&TCellInfo::ReadOnly>(),
    Access<&TCellInfo::AutoWordBreak>(), Access<&TCellInfo::ShowForeText>(), Access<&TCellInfo::DrawTop>(),
    Access<&TCellInfo::DrawLeft>(),      Access<&TCellInfo::DrawRight>(),    Access<&TCellInfo::DrawBottom>(),
    Access<&TCellInfo::AllowNegative>(), Access<&TCellInfo::TrailingZero>(), Access<&TCellInfo::ZeroNull>(),
    Access<&TCellInfo::ThousandSep>(),   Access<&TCellInfo::MaxLength>(),    Access<&TCellInfo::IntLength>(),
    Access<&TCellInfo::DecLength>(),     Access<&TCellInfo::LineWidth>(),    Access<&TCellInfo::PenStyle>(),
    Access<&TCellInfo::Reserved>(),      Access<&TCellInfo::Color>(),        Access<&TCellInfo::FontSize>(),
    Access<&TCellInfo::FontColor>(),     Access<&TCellInfo::FontStyle>(),    Access<&TCellInfo::FontName>(),
    Access<&TCellInfo::ForeText>(),      Access<&TCellInfo::BackText>(),     Access<&TCellInfo::PreFixed>(),
    Access<&TCellInfo::FormatString>(),  Access<&TCellInfo::SplitFlowTo>(),  Access<&TCellInfo::SplitNumbers>(),
};
static_assert(fields.size() == size_t(CellProp::SplitNumbers) + 1);

} // namespace

void CopyCellProps(const TCellInfo& source, TCellInfo& destination)
{
    const TGridRect block = destination.MergeRect;
    destination = source;
    destination.MergeRect = block;
}

Value CellField(const TCellInfo& cell, CellProp code)
{
    return fields.at(size_t(code)).get(cell);
}

void SetCellField(TCellInfo& cell, CellProp code, const Value& value)
{
    fields.at(size_t(code)).set(cell, value);
}

} // namespace reportgrid
