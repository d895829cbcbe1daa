// One host window serves every case: under Xvfb a shown top-level window costs
// seconds to hide or destroy, so the process ends with it still on screen.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    HostOptions options;
    options.x = 0;
    options.y = 0;
    options.width = 700;
    options.height = 400;
    options.timerPeriodMs = 0;
    if (!HostCreate(GetModuleHandleW(nullptr), options)) return 2;
    HostPump(200);
    int result = RUN_ALL_TESTS();
    fflush(stdout);
    ExitProcess(result);
}
