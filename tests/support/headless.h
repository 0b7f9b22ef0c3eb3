#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

/// The application of a test or a benchmark: it looks like the workbench, on a 1366 x 768 screen that is not there.
/// With DERIVDESK_TEST_DISPLAY=xcb its windows can be watched.
class HeadlessApplication
{
public:
    HeadlessApplication(int& argc, char** argv);

private:
    QTemporaryDir folder;
    std::optional<QApplication> application;
};
