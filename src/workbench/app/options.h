#pragma once

#include <QStringList>

#include <optional>

namespace workbench {

/// The command line.
struct Options
{
    QString databasePath;
    int operatorNo = 1001; ///< the demo desk's first dealer
    QStringList screensToOpen;
    std::optional<QString> sql;
    bool help = false;
};

/// `arguments` begin with the program's name. Raises on anything that it does not understand.
Options ParseOptions(const QStringList& arguments);

QString Usage();

} // namespace workbench
