/*
 * Prepares the environment, then creates the application and gives it the workbench's look. The
 * order matters: Qt reads the platform variable and the screen file while QApplication is
 * constructed, so both must be ready by then.
 */
#include "support/headless.h"

#include "workbench/host/appearance.h"

#include <QFile>

namespace {

QtMessageHandler previousHandler = nullptr;

// Drops one known message and hands the rest to the handler that was installed before.
void WithoutPluginChatter(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        previousHandler(type, context, text);
}

} // namespace

HeadlessApplication::HeadlessApplication(int& argc, char** argv)
{
    QFile screens(folder.filePath("screens.json"));
    screens.open(QIODevice::WriteOnly);
    screens.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1366, "height": 768,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                                  {"name": "small", "x": 1366, "y": 0, "width": 1024, "height": 768,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();

    // A display named in the environment replaces the whole value, and the two screens written
    // above then go unused.
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariable("DERIVDESK_TEST_DISPLAY", "offscreen:configfile=" + screens.fileName()).toUtf8());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    previousHandler = qInstallMessageHandler(WithoutPluginChatter);
    application.emplace(argc, argv);
    workbench::SetUpAppearance();
}
