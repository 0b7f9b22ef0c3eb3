#pragma once

#include "platform/data/record.h"

#include <concepts>

/// How a column's values read. Made from a function of the value, or of the value and its row; by default a value
/// reads as its plain text.
class CellDisplay
{
public:
    enum class Kind {
        Plain,    ///< numbers are right-aligned and exported as numbers, texts are not
        Label,    ///< always a text
        Number,   ///< right-aligned, and exported as a number where its text reads as one
        CheckBox, ///< the value as a flag
    };
    using Function = std::function<QString(const Value& value, const Record& row)>;

    CellDisplay() = default;
    CellDisplay(Kind kind, Function function) : kind(kind), function(std::move(function)) {}

    template <std::invocable<const Value&, const Record&> Text>
    CellDisplay(Text text) : CellDisplay(Kind::Label, text)
    {
    }

    template <std::invocable<const Value&> Text>
    CellDisplay(Text text) : CellDisplay(Kind::Label, [text](const Value& value, const Record&) { return text(value); })
    {
    }

    Kind GetKind() const { return kind; }

    QString operator()(const Value& value, const Record& row = {}) const
    {
        return function ? function(value, row) : value.AsString();
    }

private:
    Kind kind = Kind::Plain;
    Function function;
};

namespace display {

/// Null and 0 show nothing.
extern const CellDisplay Date;

/// Null shows nothing.
extern const CellDisplay Time;

extern const CellDisplay FundName;
extern const CellDisplay CombiName;
extern const CellDisplay OperatorName;
extern const CellDisplay RivalName;
extern const CellDisplay CheckBox;

/// By a mask of FormatFloatEx, after dividing by `unit`; null shows as 0 does.
CellDisplay Number(const QString& mask, double unit = 1);

/// Any other text that is a number, or "N/A" in its place.
CellDisplay Numeric(const CellDisplay& text);

CellDisplay Dictionary(int dictionary);

/// The name of an entrust direction of that market.
CellDisplay Direction(const QString& market);

/// `Codes({{"1", "接口导入"}}, "手工录入")`
CellDisplay Codes(const QList<std::pair<QString, QString>>& texts, const QString& otherwise = {});

} // namespace display
