/*
 * Turns the command line into Options, or throws an Error whose text tells the user what is wrong.
 * ParseOptions checks the syntax first, then single values, then how options combine. The usage
 * text takes its default path and screen names from the same helpers as the parser, so the two
 * agree.
 */
#include "workbench/app/options.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "workbench/app/screens.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace workbench {
namespace {

QString DefaultDatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/derivdesk/desk.db";
}

QStringList ScreenNames()
{
    QStringList names;
    for (const ScreenEntry& screen : screens)
        names << screen.exportName;
    return names;
}

// An absent option gives nullopt, so the caller can tell it from one given as blank, which throws.
// "--db a --db b" throws too, rather than letting one win. The value comes back untrimmed.
std::optional<QString> SingleValue(const QCommandLineParser& parser, const QString& option)
{
    const QStringList values = parser.values(option);
    if (values.isEmpty())
        return std::nullopt;
    if (values.size() > 1)
        throw Error(Text("--{} is given more than once.", option));
    if (values.first().trimmed().isEmpty())
        throw Error(Text("--{} is empty.", option));
    return values.first();
}

} // namespace

Options ParseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    for (const char* name : {"db", "operator", "open", "sql"})
        parser.addOption(QCommandLineOption(name, {}, "value"));
    // Unlike process(), parse() neither prints nor exits, so errors and --help are left to the
    // caller.
    if (!parser.parse(arguments))
        throw Error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw Error(Text("Unexpected argument '{}'.", parser.positionalArguments().first()));

    // operatorNo is not set here, so it keeps the default of 1001 from Options unless --operator
    // is given. Help is only noted: the checks below still run, and "--help --open Nope" throws.
    Options options{.databasePath = SingleValue(parser, "db").value_or(DefaultDatabasePath()),
                    .screensToOpen = parser.values("open"),
                    .sql = SingleValue(parser, "sql"),
                    .help = parser.isSet("help")};
    if (const std::optional<QString> number = SingleValue(parser, "operator")) {
        options.operatorNo = StrToIntNE(*number);
        if (options.operatorNo <= 0)
            throw Error(Text("--operator needs an operator's number, not '{}'.", *number));
    }
    // The comparison is case-sensitive, so a name must be spelled exactly as in the screens table.
    for (const QString& name : options.screensToOpen)
        if (!ScreenNames().contains(name))
            throw Error(Text("There is no screen '{}'. The screens are {}.", name, ScreenNames().join(", ")));
    if (options.sql && !options.screensToOpen.isEmpty())
        throw Error("--sql opens no window, so it cannot go with --open.");
    return options;
}

QString Usage()
{
    return Text(R"(Usage: derivdesk [options]

Opens the workbench, a stand-in host for the derivatives desk.

  --db FILE      the database; made with the demo desk when absent. The log is kept beside it.
                 Default: {}
  --operator N   who logs in. The demo desk has the dealers 1001 (default) and 1002, the portfolio
                 manager 1003 and the junior dealer 1004.
  --open EXPORT  opens a screen at once; may be repeated. One of:
                 {}
  --sql TEXT     runs one statement or block, prints its rows tab-separated, and exits. Needs no display.
  -h, --help     shows this text.
)",
                DefaultDatabasePath(), ScreenNames().join(", "));
}

} // namespace workbench
