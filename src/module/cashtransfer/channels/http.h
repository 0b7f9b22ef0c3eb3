#pragma once

#include "platform/base/error.h"

#include <chrono>

namespace cashtransfer {

/// A request that got no successful answer. Whether the server acted on it is unknown.
class HttpError : public Error
{
public:
    HttpError(const QString& message, QString advice) : Error(message), advice(std::move(advice)) {}

    /// The common failures in the dealer's words; else the message.
    QString Explanation() const { return advice.isEmpty() ? Message() : advice; }

private:
    QString advice;
};

/// Posts a text in UTF-8 and returns the answer. It is one attempt on a connection of its own, follows no redirect
/// and lets no event be handled meanwhile: any repetition could pay twice.
QString HttpPost(const QString& url, const QString& mediaType, const QString& body,
                 std::chrono::milliseconds timeout = std::chrono::seconds(60));

} // namespace cashtransfer
