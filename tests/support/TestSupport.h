#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

// Every test starts as a new process would, with seed 1 and an empty writable folder, and fails on any logged fault.
namespace tussle {

/// Takes the log while it lives, so that a test can expect a fault or a warning.
class CapturedLog {
public:
  CapturedLog();
  ~CapturedLog();

  std::vector<std::string> faults;
  std::vector<std::string> warnings;

private:
  LogSink outer_;
};

/// An empty folder that is removed after the test.
std::filesystem::path scratchFolder();
/// A file of the source tree, named from tests/.
std::filesystem::path testFile(const std::filesystem::path& name);

/// EXPECT_TRUE(isNear(position, {1, 2, 3}))
testing::AssertionResult isNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f);
testing::AssertionResult isNear(const Quat& actual, const Quat& expected, float toleranceDegrees = 0.01f);

}  // namespace tussle
