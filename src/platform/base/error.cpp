/*
 * Stores messages as UTF-8, which ErrorText expects of what().
 */
#include "platform/base/error.h"

Error::Error(const QString& message) : utf8(message.toUtf8()) {}

Error::~Error() = default;

QString ErrorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}
