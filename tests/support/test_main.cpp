#include <gtest/gtest.h>

#include "engine/platform/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    rexo::log::setEnabled(false);
    return RUN_ALL_TESTS();
}
