#pragma once

#include "platform/data/record.h"

#include <concepts>

/// How a column's values read. Made from a function of the value, or of the value and its row; by default a value
/// reads as its plain text.
class Display
{
public:
    enum class Kind {
        Plain,    ///< numbers are right-aligned and exported as numbers, texts are not
        Label,    ///< always a text
        Number,   ///< right-aligned, and exported as a number where its text reads as one
        CheckBox, ///< the value as a flag
    };
    using Function = std::function<QString(const Value& value, const Record& row)>;

    Display() = default;
    Display(Kind kind, Function function) : kind(kind), function(std::move(function)) {}

    template <std::invocable<const Value&, const Record&> Text>
    Display(Text text) : Display(Kind::Label, text)
    {
    }

    template <std::invocable<const Value&> Text>
    Display(Text text) : Display(Kind::Label, [text](const Value& value, const Record&) { return text(value); })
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
extern const Display Date;

/// Null shows nothing.
extern const Display Time;

extern const Display FundName;
extern const Display CombiName;
extern const Display OperatorName;
extern const Display RivalName;
extern const Display CheckBox;

/// By a mask of FormatFloatEx, after dividing by `unit`; null shows as 0 does.
Display Number(const QString& mask, double unit = 1);

/// Any other text that is a number, or "N/A" in its place.
Display Numeric(const Display& text);

Display Dictionary(int dictionary);

/// The name of an entrust direction of that market.
Display Direction(const QString& market);

/// `Codes({{"1", "接口导入"}}, "手工录入")`
Display Codes(const QList<std::pair<QString, QString>>& texts, const QString& otherwise = {});

} // namespace display
