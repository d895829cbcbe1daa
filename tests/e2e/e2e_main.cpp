// One host window serves every case: under Xvfb a shown top-level window costs
// seconds to hide or destroy, so the process ends with it still on screen.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!StartTestHost(700, 400)) return 2;
    int result = RUN_ALL_TESTS();
    fflush(stdout);
    ExitProcess(result);
}
