#pragma once

#include <QString>

class Calendar;
class Clock;
class DatabaseAccess;
class FileTransfers;
class HostFrame;
class Log;
class MessageClient;
class Middleware;
class Printers;
class Prompts;
class ReferenceData;
class Rights;
class Secrets;
class Services;
class Session;
class Settings;

/// Everything that a host provides. It fills this in before it loads the module, and keeps the objects alive until
/// the module is unloaded. The module uses the free functions beside each interface and never this.
struct Host
{
    QString executablePath; ///< ini files are named after it
    QString libraryFolder;  ///< the only place where libraries are looked for by name

    Calendar* calendar = nullptr;
    Clock* clock = nullptr;
    DatabaseAccess* database = nullptr;
    FileTransfers* fileTransfers = nullptr;
    HostFrame* frame = nullptr;
    Log* log = nullptr;
    MessageClient* messages = nullptr;
    Middleware* middleware = nullptr;
    Printers* printers = nullptr;
    Prompts* prompts = nullptr;
    ReferenceData* reference = nullptr;
    Rights* rights = nullptr;
    Secrets* secrets = nullptr;
    Services* services = nullptr;
    Session* session = nullptr;
    Settings* settings = nullptr;
};

Host& CurrentHost();
