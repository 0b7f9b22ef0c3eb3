#pragma once

#include <QStringList>

/// May be written from any thread.
class Log
{
public:
    virtual ~Log() = default;
    virtual void Write(int level, const QString& text) = 0;

    /// Where the lines go, when they go to files.
    virtual QStringList Files() const { return {}; }
};

/// One line of the host's log. Level 0 is the most important, 5 the most detailed.
void vxWriteLog(int level, const QString& text);
void vxWriteLog(const QString& text);
