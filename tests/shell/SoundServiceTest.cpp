/*
 * Checks how sounds share the pool of sources, how repeated sounds are held back, and how music
 * and loops fade. Jobs are handed to the audio manager through static calls and take effect as the
 * scene runs, so the tests count playing sources after a frame. The fader tests work on single
 * sources and compare volumes at chosen moments of the fade.
 */
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "shell/Util.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/Faders.h"
#include "shell/audio/Players.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

// The lengths of 2 and 4 s carry the timing of the tests below. Sources are matched by the clip's
// address, so a copy would not be counted.
const AudioClip kShort("short", 2, {});
const AudioClip kLong("long", 4, {});

struct SoundPool : testing::Test {
  SoundPool() { scene.runFor(0.02f); }

  /// After one more frame.
  long playing(const AudioClip& clip) {
    // Queued jobs need a frame before their sources can be seen playing.
    scene.runFor(0.02f);
    return std::ranges::count_if(manager.audioSources(), [&](const Ref<AudioSource>& source) {
      return source->isPlaying() && source->clip() == &clip;
    });
  }

  Scene scene;
  // Must stay declared after the scene, from which it is initialised.
  AudioManager& manager = scene.createObject("sounds").add<AudioManager>();
};

TEST_F(SoundPool, DropsWhatFindsNoSourceAndFreesEachAfterItsClip) {
  // A job without a clip must not use up a source.
  AudioManager::addAudioJob({nullptr});
  for (int i = 0; i < 40; ++i) AudioManager::addAudioJob({&kShort});
  AudioManager::addAudioJobPriority({&kLong, {1, 2, 3}, 0.5f, 0.7f});
  // The priority job was added last and still gets the first source. That leaves 29 for the 40
  // short clips; the other 11 are dropped, not kept for later.
  EXPECT_EQ(playing(kShort), 29);
  const AudioSource& first = *manager.audioSources().front();
  EXPECT_EQ(first.clip(), &kLong);
  EXPECT_TRUE(isNear(first.position(), {1, 2, 3}));
  EXPECT_EQ(Vec2(first.volume(), first.spatialBlend()), Vec2(0.5f, 0.7f));

  scene.runFor(1.9f);
  // At 1.9 s the short clips still hold their sources, so this job is lost. After 0.2 s more they
  // have ended, and the only long clip is the one from the start.
  AudioManager::addAudioJob({&kLong});
  scene.runFor(0.2f);
  EXPECT_EQ(playing(kLong), 1);
  for (int i = 0; i < 40; ++i) AudioManager::addAudioJob({&kShort});
  EXPECT_EQ(playing(kShort), 29);
}

TEST_F(SoundPool, AnIdSoundsOnceInItsGapAndLeavesTheGameAlone) {
  // A copy of the game's generator. If playing a sound drew from the original, the two would
  // differ in the comparison at the end.
  Random untouched = gameRandom();
  const auto play = [&](std::string_view id) {
    // Asks twice in the same instant, with a gap of 1 s, or of 0 for the id "no gap".
    for (int i = 0; i < 2; ++i) Util::playSound(&kLong, {}, 1, 1, id, id == "no gap" ? 0 : 1);
    return playing(kLong);
  };
  EXPECT_EQ(play("hit"), 1);
  // One "hit" is still playing, so a total of 2 means that even without a gap the second request
  // of an instant adds nothing.
  EXPECT_EQ(play("no gap"), 2);
  scene.runFor(0.7f);
  // About 0.7 s after the first "hit" the gap still holds; another 0.5 s later it is over and a
  // third clip joins. Nothing has ended by then, as the clip lasts 4 s.
  EXPECT_EQ(play("hit"), 2);
  scene.runFor(0.5f);
  EXPECT_EQ(play("hit"), 3);
  // Forgets the last times, so the id may sound again at once.
  Util::initSoundTimes();
  EXPECT_EQ(play("hit"), 4);
  EXPECT_EQ(gameRandom().next(), untouched.next());
}

TEST(Faders, MusicRisesToTheStoredVolumeAndStopsAtSilence) {
  GameSettings::setAmbienceMusicVolume(0.8f);
  Scene scene;
  AudioSourceControl& music = addMusic(scene.createObject("music"), BACKGROUND_MUSIC_TYPE::AMBIENCE_MUSIC, 4);
  const AudioSource& source = music.object().get<AudioSource>();
  EXPECT_GT(source.clip()->length(), 60);
  music.turnAudioOn();
  scene.runFor(1);
  // The fade lasts 4 s, so after 1 s the volume is a quarter of 0.8.
  EXPECT_NEAR(source.volume(), 0.2f, 0.01f);
  scene.runFor(5);
  EXPECT_NEAR(source.volume(), 0.8f, 0.01f);
  music.turnAudioOff();
  // The source must play on until the fade to silence is over: still at 3.9 s, no longer at 4.1 s.
  scene.runFor(3.9f);
  EXPECT_TRUE(source.isPlaying());
  scene.runFor(0.2f);
  EXPECT_FALSE(source.isPlaying());
}

TEST(Faders, ALoopFadesOutBeforeItStops) {
  Scene scene;
  AudioSourceWrapper& flame = addLoopedSound(scene.createObject("flame"), "flame_loop", 0.6f, 0.5f);
  flame.play();
  scene.runFor(10);
  flame.stop();
  scene.runFor(0.24f);
  EXPECT_TRUE(flame.audioSource->isPlaying());
  // After 0.24 s of a 0.5 s fade about half of the 0.6 is left: 0.6 * 0.52 = 0.31.
  EXPECT_NEAR(flame.audioSource->volume(), 0.3f, 0.04f);
  scene.runFor(0.4f);
  EXPECT_FALSE(flame.audioSource->isPlaying());
}

TEST(SetBackgroundSound, GoesOnAtTheSameFractionAlsoFromNoClip) {
  Scene scene;
  auto& source = scene.createObject("background").add<AudioSource>();
  Object& object = scene.createObject("swap");
  object.setActive(false);
  auto& swap = object.add<SetBackgroundSound>();
  swap.backgroundAudioSource = source;
  for (const AudioClip* clip : {&kShort, &kLong}) {
    swap.backgroundAudioClip = clip;
    object.setActive(true);
    // Switched off right away, so that the next round enables it afresh with the other clip.
    object.setActive(false);
    scene.runFor(1);
  }
  // The short clip runs 1 s of its 2, a half. The long one then begins at half of 4 s and runs 1 s
  // more, which gives 3.
  EXPECT_NEAR(source.time(), 3, 0.01f);
}

}  // namespace
}  // namespace tussle
