/*
 * Plays a synthetic tone or a clip that fails to load, and checks either the playhead of the
 * source or the samples that the device hands back. Most device tests render into memory through
 * `record`, so they need no hardware and can compare peaks and single samples by number. The death
 * test instead opens the ordinary device in a child process and reports the number of warnings as
 * its exit code. Scenes and devices are built afresh for each measurement, but the clip of the hum
 * is shared and outlives them all.
 */
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

constexpr int kRate = 44'100;

/// One second of a low hum, which moves so little from sample to sample that any cut stands out.
Pcm hum() {
  Pcm pcm{kRate, 1, std::vector<float>(kRate)};
  // A period is 441 samples, so the second holds 100 whole cycles. The steepest step between two
  // samples is about 0.007, against a peak of 0.5.
  for (int i = 0; i < kRate; ++i) pcm.samples[i] = 0.5f * std::sin(2 * kPi * 100 * i / kRate);
  return pcm;
}

const AudioClip kHum("hum", 1, hum);

AudioSource& addSource(Scene& scene, const Vec3& position = {}) {
  auto& source = scene.createObject("source", {position}).add<AudioSource>();
  source.setClip(&kHum);
  return source;
}

/// The left and the right ear's.
Vec2 peaks(const Pcm& mix) {
  Vec2 peak;
  // The mix is interleaved: even indices belong to the left ear and odd ones to the right.
  for (std::size_t i = 0; i < mix.samples.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(mix.samples[i]));
  return peak;
}

TEST(AudioSource, KeepsItsPlaceWithoutADeviceOrItsSamples) {
  // The 2 is the length in seconds, which the source can use without loading; loading would throw.
  const AudioClip clip("unloadable", 2, []() -> Pcm { throw std::logic_error("loaded"); });
  Scene scene;
  AudioSource& source = addSource(scene);
  source.setClip(&clip);
  source.setTime(0.5f);
  source.setPitch(0.5f);
  source.play();
  // With game time stopped, the playhead must still move: 0.5 + 1 s at half pitch gives 1, and a
  // further 2.1 s gives 2.05, past the end at 2.
  gameClock.timeScale = 0;
  scene.runFor(1);
  EXPECT_NEAR(source.time(), 1, 0.01f);
  scene.runFor(2.1f);
  EXPECT_FALSE(source.isPlaying());

  source.setLoop(true);
  source.play();
  scene.runFor(5);
  // Played again from the start, 5 s at half pitch is 2.5, which wraps round the 2 s clip to 0.5.
  EXPECT_NEAR(source.time(), 0.5f, 0.01f);
  source.object().setActive(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioDevice, PlacesSoundsRoundTheListener) {
  const auto heardFrom = [](const Vec3& position, float blend) {
    AudioDevice device(AudioDevice::Output::Memory);
    Scene scene;
    // Turned by 180 degrees the listener looks down -z, so a lower z is ahead and +x is on its
    // left.
    scene.createObject("camera", {{0, 0, 50}, fromYaw(180)}).add<AudioListener>();
    AudioSource& source = addSource(scene, position);
    source.setSpatialBlend(blend);
    source.play();
    return peaks(device.record(0.1f));
  };
  const Vec2 ahead = heardFrom({0, 0, 40}, 1);
  EXPECT_GT(ahead.x, 0.2f);
  EXPECT_NEAR(ahead.x, ahead.y, 0.01f);

  const Vec2 onTheLeft = heardFrom({10, 0, 50}, 1);
  EXPECT_GT(onTheLeft.x, 4 * onTheLeft.y);
  // Four times the full-volume distance must leave a quarter of the loudness; with a blend of 0
  // the distance must not count.
  const Vec3 far{0, 0, 50 - 4 * kFullVolumeDistance};
  EXPECT_NEAR(heardFrom(far, 1).x, ahead.x / 4, 0.01f);
  EXPECT_NEAR(heardFrom(far, 0).x, ahead.x, 0.01f);
  // The volume is static and is set before `heardFrom` builds its next listener, so it must not
  // depend on one that exists.
  AudioListener::setVolume(0.5f);
  EXPECT_NEAR(heardFrom(far, 0).x, ahead.x / 2, 0.01f);
}

TEST(AudioDevice, StopsWithoutAClick) {
  AudioDevice device(AudioDevice::Output::Memory);
  Scene scene;
  AudioSource& source = addSource(scene);
  source.play();
  // 0.1025 s is 10.25 cycles of the hum, which ends the recording on a crest, where a sudden stop
  // would jump furthest.
  const float atCrest = device.record(0.1025f).samples.back();
  ASSERT_GT(std::abs(atCrest), 0.2f);
  source.stop();
  // `back()` was the right ear's last sample, so index 1, the right ear's first, is the one that
  // follows it. The fade must be over within this recording, as the next has to be silent.
  EXPECT_NEAR(device.record(0.05f).samples[1], atCrest, 0.02f);
  EXPECT_LT(peaks(device.record(0.05f)).x, 0.001f);
}

TEST(AudioDevice, ACrowdOfOneShotsOutlivesItsSceneAndDoesNotClip) {
  AudioDevice device(AudioDevice::Output::Memory);
  {
    Scene scene;
    // Thirty hums in step would add up to a peak of 15 if they were simply summed.
    for (int i = 0; i < 30; ++i) playClipAtPoint(&kHum, {});
  }
  const float peak = peaks(device.record(0.5f)).x;
  EXPECT_GT(peak, 0.5f);
  EXPECT_LE(peak, 1.01f);
}

TEST(AudioDevice, SaysOnceThatAClipCannotBeLoaded) {
  const AudioClip missing("missing", 1, [] { return readSoundFile("no-such.flac"); });
  const CapturedLog log;
  AudioDevice device(AudioDevice::Output::Memory);
  // The second round would show a warning repeated on another attempt to play the clip.
  for (int i = 0; i < 2; ++i) {
    playClipAtPoint(&missing, {});
    EXPECT_LT(peaks(device.record(0.05f)).x, 0.001f);
  }
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("no-such.flac")));
}

/// Plays until the device gives up, and a little longer. Exits with the number of warnings that hold `text`.
[[noreturn]] void playOn(const char* openAlSettings, const std::string& text) {
  // Both variables must be settled before the device opens OpenAL; `ALSOFT_DRIVERS` would take
  // precedence over the drivers named in the settings file.
  setenv("ALSOFT_CONF", (testFile("engine/audio") / openAlSettings).c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");

  const CapturedLog log;
  AudioDevice device;
  Scene scene;
  AudioSource& source = addSource(scene);
  // While there is a device a frame costs 1, so the wait ends after 1000 frames. Without one it
  // costs 250, which leaves at most four more frames in which a repeated warning would be counted.
  for (int framesLeft = 1000; framesLeft > 0; framesLeft -= AudioDevice::current() ? 1 : 250) {
    source.play();
    scene.runFrame(0.01f);
    device.update();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // `_Exit` skips destructors and exit handlers, so nothing in the teardown can change the code.
  std::_Exit(static_cast<int>(
      std::ranges::count_if(log.warnings, [&](const auto& line) { return line.find(text) != line.npos; })));
}

/// OpenAL reads its settings once, so each case needs a process of its own.
TEST(AudioDeviceDeathTest, SaysOnceThatItIsMissingOrUnplugged) {
  // This style starts the test program anew for each child instead of only forking it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(playOn("no-device.conf", "No sound device"), testing::ExitedWithCode(1), "");
  EXPECT_EXIT(playOn("unplugged.conf", "unplugged"), testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace tussle
