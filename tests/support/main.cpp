#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // DERIVDESK_TEST_DISPLAY=xcb shows the windows, for watching a test.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("DERIVDESK_TEST_DISPLAY", "offscreen").toUtf8());
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
