/*
 * Runs the tests inside one application, once GoogleMock has taken its flags.
 */
#include "support/headless.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const HeadlessApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
