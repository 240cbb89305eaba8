// Test entry point: every test program starts with a private, empty settings
// store so no test reads or writes the user's own settings.
#include <gtest/gtest.h>

#include "support/isolated_store.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    UseIsolatedSettingsStore();
    return RUN_ALL_TESTS();
}
