#include "support/IsolatedHome.h"

#include <gtest/gtest.h>

// Tests without windows, in a home of their own.
int main(int argc, char** argv) {
    TIsolatedHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
