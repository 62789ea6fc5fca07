/*
 * Gives each test a clean process state and folders of its own, and turns logged faults into
 * failures. A listener added in main does this around every test; CapturedLog replaces the log
 * sink for a while when a test expects a fault. The isNear functions compare positions and
 * rotations with a tolerance.
 */
#include "support/TestSupport.h"

#include <unistd.h>

#include "engine/core/Folders.h"
#include "engine/core/ProcessState.h"

namespace tussle {
namespace {

namespace fs = std::filesystem;

// The process id keeps test programs that run at the same time from deleting each other's files.
fs::path processFolder() {
  return fs::temp_directory_path() / fmt::format("tussle-test-{}", getpid());
}

void failOnFault(LogLevel level, std::string_view text) {
  if (level == LogLevel::Fault) {
    ADD_FAILURE() << "fault: " << text;
  } else {
    fmt::print(stderr, "{}\n", text);
  }
}

class FreshStart : public testing::EmptyTestEventListener {
  // The variables are set before the writable folder is asked for, so that it can lie in the
  // process folder. The sink goes in before the restart, so a fault logged during it fails the
  // test too.
  void OnTestStart(const testing::TestInfo&) override {
    setenv("XDG_DATA_HOME", (processFolder() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (processFolder() / "config").c_str(), 1);
    fs::create_directories(writableFolder());
    fs::create_directories(scratchFolder());
    setLogSink(failOnFault);
    restartProcessState(1);
  }

  void OnTestEnd(const testing::TestInfo&) override { fs::remove_all(processFolder()); }
};

}  // namespace

// The sink holds a pointer to this object, so the object must stay in place. The two lists are
// declared before outer_ and therefore exist when the sink is set. Info lines are dropped.
CapturedLog::CapturedLog()
    : outer_(setLogSink([this](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) (level == LogLevel::Fault ? faults : warnings).emplace_back(text);
      })) {}

// Puts back the sink that was there before; nested captures must end in reverse order.
CapturedLog::~CapturedLog() {
  setLogSink(std::move(outer_));
}

fs::path scratchFolder() {
  return processFolder() / "scratch";
}

fs::path testFile(const fs::path& name) {
  return TUSSLE_TESTS_DIR / name;
}

testing::AssertionResult isNear(const Vec3& actual, const Vec3& expected, float tolerance) {
  if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y,
                                                    actual.z, tolerance, expected.x, expected.y, expected.z);
}

testing::AssertionResult isNear(const Quat& actual, const Quat& expected, float toleranceDegrees) {
  const float angle = angleBetween(actual, expected);
  // A rotation with a NaN fails even if the angle worked out from it looks small.
  if (isFinite(actual) && angle <= toleranceDegrees) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the rotations are " << angle << " degrees apart";
}

}  // namespace tussle

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Keeps the graphics driver's compiled shaders out of the player's own cache.
  setenv("XDG_CACHE_HOME", (tussle::dataFolder().parent_path() / "cache").c_str(), 1);
  // The list of listeners takes ownership, so nothing here deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new tussle::FreshStart);
  return RUN_ALL_TESTS();
}
