#include <gmock/gmock.h>

#include "support/LogCheck.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  sprout::InstallLogCheck();
  return RUN_ALL_TESTS();
}
