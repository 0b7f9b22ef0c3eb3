#pragma once

#include "platform/base/error.h"
#include "platform/base/package.h"
#include "platform/base/value.h"

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.IsNull() ? "null" : value.AsString().toStdString());
}

inline void PrintTo(const TvxPackage& packet, std::ostream* out)
{
    *out << packet.GetText().toStdString();
}

/// Of a text.
MATCHER_P(Contains, part, "")
{
    return QString(arg).contains(part);
}

/// Of a lambda: `EXPECT_THAT([&] { list.Open(); }, Raises("不存在"))`.
MATCHER_P(Raises, part, "")
{
    try {
        arg();
    } catch (const std::exception& error) {
        *result_listener << "it raised " << error.what();
        return ErrorText(error).contains(part);
    }
    return false;
}

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Of a list of texts: one of them contains the part.
inline auto HasLine(const QString& part)
{
    return testing::Contains(Contains(part));
}
