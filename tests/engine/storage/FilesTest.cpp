/*
 * Checks that saving, loading and cleaning up files holds when things go wrong: a disk call that
 * fails midway, a process that died while saving, a missing HOME, damaged content. Tests of saving
 * work in the folder from writableFolder() and provoke the trouble themselves, then compare what
 * is left on disk. FailingDisk stands between writeFile and the real calls, so one test can step
 * the failure through a save call by call. The preferences tests build on the same files, opening
 * a path again to see what was kept. The picture tests send one small two-coloured image through
 * PNG and JPEG.
 */
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "engine/storage/Pictures.h"
#include "engine/storage/Preferences.h"
#include "support/StoredFiles.h"

namespace tussle {
namespace {

/// Takes a few bytes at a time, fails its n-th call, and shows the folder to `atEveryCall` as a crash would leave it.
class FailingDisk : public DiskCalls {
public:
  // The count starts at the number of the call to fail, so 1 fails the very first call and a
  // number beyond the last call fails none.
  FailingDisk(int failingCall, std::function<void()> atEveryCall)
      : callsLeft_(failingCall), atEveryCall_(std::move(atEveryCall)) {}

  // Taking at most four bytes forces the caller to loop over short writes. The 15 bytes of "the
  // new content" go out as 4, 4, 4 and 3, which makes four separate places to fail.
  long write(int file, ByteView bytes) const override {
    return fails() ? -1 : DiskCalls::write(file, bytes.first(std::min<std::size_t>(bytes.size(), 4)));
  }
  int sync(int file) const override { return fails() ? -1 : DiskCalls::sync(file); }
  int rename(const char* from, const char* to, IfExists ifExists) const override {
    return fails() ? -1 : DiskCalls::rename(from, to, ifExists);
  }
  // Stays true once the count has reached zero, since later calls only take it below.
  bool hasFailed() const { return callsLeft_ <= 0; }

private:
  // The look at the folder comes before the count, so it sees the state that the earlier calls
  // left. Only the step to exactly zero fails: with 3 the count goes 2, 1, 0 and the third call is
  // refused, while any clean-up calls after it go through. ENOSPC is what the caller finds in
  // errno and reports as DiskFull.
  bool fails() const {
    atEveryCall_();
    errno = ENOSPC;
    return --callsLeft_ == 0;
  }

  // Mutable because the overridden calls are const, yet each has to be counted.
  mutable int callsLeft_;
  std::function<void()> atEveryCall_;
};

TEST(Files, WhicheverCallFailsTheFileIsWhollyOldOrWhollyNew) {
  const auto home = writableFolder();
  const auto path = home / "SandBoxMap_a";
  const Bytes before = bytesOf("the earlier and longer content"), after = bytesOf("the new content");
  int refusals = 0;
  // Has no upper bound of its own. It ends in the first round whose failing call is never reached:
  // here round 7, as a save takes six calls.
  for (int call = 1;; ++call) {
    writeFile(path, before);
    const FailingDisk disk(call, [&] {
      EXPECT_TRUE(readFile(path) == before || readFile(path) == after);
      // Checked in the middle of a save too, so a half-written file must not turn up under the map
      // prefix.
      EXPECT_EQ(listFiles(home, "SandBoxMap_").size(), 1u);
    });
    const auto problem = problemOf([&] { writeFile(path, after, IfExists::Replace, disk); });
    EXPECT_EQ(readFile(path), problem ? before : after) << "call " << call;
    // Whether the save failed or succeeded, the listing must hold the one file and no remains of
    // the attempt.
    EXPECT_EQ(listFiles(home, "").size(), 1u) << "call " << call;
    refusals += problem == FileProblem::DiskFull;
    if (!disk.hasFailed()) break;
  }
  EXPECT_EQ(refusals, 6);  // Four writes, the sync and the rename.
}

/// The number of a process that has ended.
pid_t goneProcess() {
  // The child leaves by _exit, which skips the exit handlers and the flushing of output buffers it
  // inherited from the test. Waiting for it afterwards matters: an unreaped child would keep its
  // number in the process table.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(Files, SavesCutShortByACrashAreRemovedAndOnlyThose) {
  const auto home = writableFolder();
  // The number in the name tells whose save it was. The parent of the test process serves as an
  // owner that is still alive, so its file has to be spared.
  const std::string gone = fmt::format(".saving-{}-3", goneProcess());
  const std::string running = fmt::format(".saving-{}-1", ::getppid());
  for (const auto& name : {home / gone, home / "maps" / gone, home / running, home / ".saving-notes", home / "map"}) {
    writeFile(name, bytesOf("part of a save"));
  }
  // The two are the files of the ended process, one in the folder itself and one in its subfolder,
  // so the search has to descend. An absent folder counts as nothing to remove and does not throw.
  EXPECT_EQ(removeLeftoverSaves(home), 2);
  EXPECT_EQ(removeLeftoverSaves(home / "absent"), 0);
  EXPECT_FALSE(std::filesystem::exists(home / gone) || std::filesystem::exists(home / "maps" / gone));
  for (const char* kept : {"map", ".saving-notes"}) EXPECT_TRUE(std::filesystem::exists(home / kept)) << kept;
  EXPECT_TRUE(std::filesystem::exists(home / running));
}

/// Unsets an environment variable for its lifetime.
class Unset {
public:
  // The value is copied before the variable is unset, because the pointer from getenv need not
  // stay valid after that. The name is kept as a bare pointer and must outlive the object, as a
  // literal does.
  explicit Unset(const char* name) : name_(name), value_(std::getenv(name) ? std::getenv(name) : "") {
    ::unsetenv(name);
  }
  ~Unset() { ::setenv(name_, value_.c_str(), 1); }

private:
  const char* name_;
  std::string value_;
};

TEST(Files, WithoutHomeOrXdgTheFolderIsTheUsersNeverTheCurrentOne) {
  // Both must be gone before the folder is asked for, and they come back at the end of the test,
  // even if an expectation fails.
  const Unset data("XDG_DATA_HOME"), home("HOME");
  const std::filesystem::path folder = writableFolder();
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_EQ(folder, std::filesystem::path(::getpwuid(::getuid())->pw_dir) / ".local/share/tussle");
}

TEST(Files, AFolderThatCannotBeMadeIsNamedInTheError) {
  const auto home = writableFolder();
  // A regular file takes the place of a parent folder, so making "block/maps" must fail before
  // there is any map to write.
  writeFile(home / "block", bytesOf("a file where a folder should be"));
  try {
    writeFile(home / "block/maps/map", bytesOf("map"));
    FAIL() << "written";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("cannot make the folder " + (home / "block/maps").string()));
  }
}

TEST(Files, ReadingRefusesWhatIsNoSmallRegularFile) {
  const auto home = writableFolder();
  writeFile(home / "new/folder/file", bytesOf("12345"));
  // Opening a pipe that has no writer can block for ever, so a reader that did not refuse it would
  // hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((home / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(problemOf([&] { readFile(home / "absent"); }), FileProblem::Missing);
  EXPECT_EQ(problemOf([&] { readFile(home / "pipe"); }), FileProblem::Refused);
  // The file has five bytes and the limit is four, so one byte too many already counts as damage.
  EXPECT_EQ(problemOf([&] { readFile(home / "new/folder/file", 4); }), FileProblem::Damaged);
  // The folder now holds a pipe and a subfolder with a file in it. Neither is listed, nor is the
  // file further down.
  EXPECT_TRUE(listFiles(home, "").empty());
}

TEST(Preferences, ValuesOutliveTheProcess) {
  const auto home = writableFolder();
  // Two objects on one path stand in for two runs of the program; the second knows only what the
  // first has put on disk.
  Preferences first, second;
  EXPECT_EQ(first.open(home / "preferences"), KeptFile::Found::Nothing);
  // A key holds one value of one kind: the float replaces the integer 2, so asking for an integer
  // later gives the fallback -1. The refused NAN must leave 0.1 in place.
  EXPECT_TRUE(first.setInt("LANGUAGE_KEY", 6) && first.setInt("speed", 2) && first.setFloat("speed", 0.1f));
  EXPECT_FALSE(first.setFloat("speed", NAN));

  EXPECT_EQ(second.open(home / "preferences"), KeptFile::Found::Intact);
  EXPECT_EQ(second.getInt("LANGUAGE_KEY"), 6);
  EXPECT_EQ(second.getFloat("speed"), 0.1f);
  EXPECT_EQ(second.getInt("speed", -1), -1);
  EXPECT_FALSE(second.hasKey("GORE_KEY"));
}

TEST(Preferences, AFailedSaveIsReportedAndMadeUpFor) {
  const auto home = writableFolder();
  Preferences preferences;
  preferences.open(home / "preferences");
  // A folder under the file's own name keeps the save from putting its file there.
  std::filesystem::create_directory(home / "preferences");
  EXPECT_FALSE(preferences.setInt("a", 1));
  EXPECT_EQ(preferences.getInt("a"), 1);
  std::filesystem::remove(home / "preferences");
  // The value equals the one already in memory, yet it has to be written, because the last save
  // did not reach the disk. Skipping unchanged values without regard to that would lose it.
  EXPECT_TRUE(preferences.setInt("a", 1));
  EXPECT_EQ(preferences.open(home / "preferences"), KeptFile::Found::Intact);
}

TEST(Preferences, DamagedFilesAreKeptAsideOneAfterAnother) {
  const auto home = writableFolder();
  // Each round overwrites the file with bytes that are no preferences. The old bytes must survive
  // the next save under a fresh number, so the second round may not replace what the first set
  // aside.
  for (const char* damage : {"first", "second"}) {
    writeFile(home / "preferences", bytesOf(damage));
    Preferences preferences;
    EXPECT_EQ(preferences.open(home / "preferences"), KeptFile::Found::Unreadable);
    EXPECT_TRUE(preferences.setInt("a", 1));
  }
  EXPECT_EQ(readFile(home / "preferences.damaged1"), bytesOf("first"));
  EXPECT_EQ(readFile(home / "preferences.damaged2"), bytesOf("second"));
}

// The colours meet at row 16, on the border of JPEG's blocks, so that neither bleeds into the
// other. The lower band is half transparent, which the exact comparison of the PNG covers too.
Image twoBands() {
  Image image(40, 32);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.at(x, y) = y < 16 ? Pixel{200, 40, 10, 255} : Pixel{10, 40, 200, 128};
  }
  return image;
}

TEST(Pictures, PngIsExactAndJpegIsClose) {
  const auto home = writableFolder();
  savePicture(home / "a.png", twoBands());
  savePicture(home / "a.jpg", twoBands());
  EXPECT_EQ(loadPicture(home / "a.png").value().pixels, twoBands().pixels);
  const Image jpeg = loadPicture(home / "a.jpg").value();
  ASSERT_EQ(std::pair(jpeg.width, jpeg.height), std::pair(40, 32));
  EXPECT_NEAR(jpeg.at(39, 0).r, 200, 4);
  EXPECT_NEAR(jpeg.at(0, 31).b, 200, 4);
  EXPECT_FALSE(loadPicture(home / "absent.jpg"));
}

TEST(Pictures, ACutOrHugeJpegIsRefused) {
  Bytes bytes = encodeJpeg(twoBands());
  // Tries each cut from an empty input up to nine bytes short of the whole.
  for (std::size_t size = 0; size < bytes.size() - 8; ++size) {
    EXPECT_EQ(problemOf([&] { decodeJpeg(ByteView(bytes).first(size)); }), FileProblem::Damaged) << size;
  }
  // FF C0 opens the frame header. Two bytes of length and one of precision follow, so height
  // starts at offset 5 and width at 7. The change turns 40 by 32 into 61480 by 61472, far more
  // than the data behind it holds.
  const Bytes marker{0xFF, 0xC0};
  const auto frame = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
  frame[5] = frame[7] = 0xF0;  // The high bytes of height and width.
  EXPECT_EQ(problemOf([&] { decodeJpeg(bytes); }), FileProblem::Damaged);
}

}  // namespace
}  // namespace tussle
