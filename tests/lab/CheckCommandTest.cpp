#include "lab/CheckCommand.h"

#include "support/TestSupport.h"

namespace tussle::lab {
namespace {

TEST(Assets, AllLoadWithoutError) {
  EXPECT_EQ(checkCommand().run(), 0);
}

}  // namespace
}  // namespace tussle::lab
