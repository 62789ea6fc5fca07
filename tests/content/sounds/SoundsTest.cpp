/*
 * Checks the sounds at three levels: the finished clips, the recipes that they are synthesised
 * from, and the scores that become notes. Shipped sounds are judged by measured traits such as
 * length and pitch, so they can be retuned within wide bounds. Recipes and scores are written
 * inline with expected values that can be worked out by hand. Faults in a text are thrown as
 * ContentError, while an unknown name at play time is logged.
 */
#include "content/sounds/Sounds.h"

#include <set>

#include "content/sounds/Flaws.h"
#include "content/sounds/music/ScoreReader.h"
#include "content/sounds/synth/RecipeReader.h"
#include "content/sounds/synth/Synthesiser.h"
#include "content/text/TextFile.h"
#include "engine/core/Random.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Half the rate at which the signal crosses zero, in Hz: the pitch of a plain tone, and high for a bright sound.
float frequencyOf(const Signal& signal) {
  int crossings = 0;
  // A tone crosses zero twice in each cycle, so 440 Hz gives 880 crossings a second, halved below.
  for (std::size_t i = 1; i < signal.size(); ++i) crossings += (signal[i - 1] < 0) != (signal[i] < 0);
  return static_cast<float>(crossings) / 2 / (static_cast<float>(signal.size()) * kSampleTime);
}

TEST(Sounds, NoneClipsOrClicks) {
  for (const std::string& name : soundNames()) checkSound(name);
}

TEST(Sounds, FlawsAreFound) {
  const auto flawsOfTone = [](float peak, float cycles, bool loops, float claimedLength = 1) {
    Pcm pcm{kSampleRate, 1, Signal(kSampleRate)};
    // The tone lasts one second. After 100 cycles it ends where it began, but 100.25 cycles end at
    // the peak, and the jump from there is heard as a click, looped or not.
    for (int i = 0; i < kSampleRate; ++i) pcm.samples[i] = peak * std::sin(kTurn * cycles * kSampleTime * i);
    return findFlaws(pcm, claimedLength, loops);
  };
  EXPECT_THAT(flawsOfTone(0.5f, 100, true), IsEmpty());
  EXPECT_THAT(flawsOfTone(0.5f, 100.25f, true), ElementsAre("clicks"));
  EXPECT_THAT(flawsOfTone(0.5f, 100.25f, false), ElementsAre("clicks"));
  EXPECT_THAT(flawsOfTone(1.2f, 100, true), ElementsAre("clips"));
  EXPECT_THAT(flawsOfTone(0.01f, 100, true), ElementsAre(HasSubstr("silent")));
  EXPECT_THAT(flawsOfTone(0.5f, 100, true, 2), ElementsAre(HasSubstr("long")));
}

TEST(Sounds, ARoarAClangAndAPunchAreFarApart) {
  const AudioClip &roar = *soundClip("trex_attack"), &clang = *soundClip("hit_metal"), &punch = *soundClip("punch");
  EXPECT_GT(roar.length(), 2 * clang.length());
  EXPECT_GT(clang.length(), 3 * punch.length());
  EXPECT_GT(frequencyOf(clang.load().samples), 2 * frequencyOf(punch.load().samples));
}

TEST(Sounds, PickingAVariantLeavesTheGameAloneAndAnUnknownNameIsAFault) {
  // This is a copy taken before the picks. If picking drew from the game's generator, the two
  // would give different numbers afterwards.
  Random untouched = gameRandom();
  std::set<const AudioClip*> picked;
  // A hundred picks are enough that a variant left out points to a fault in the choice and not to
  // chance.
  for (int i = 0; i < 100; ++i) picked.insert(sound("punch").pick());
  EXPECT_EQ(picked.size(), sound("punch").clips().size());
  EXPECT_EQ(gameRandom().next(), untouched.next());

  const CapturedLog log;
  EXPECT_EQ(sound("pnuch").pick(), nullptr);
  EXPECT_THAT(log.faults, ElementsAre(HasSubstr("pnuch")));
}

TEST(Recipes, AChildScalesItsParentWhereverThatStands) {
  const std::vector<Recipe> recipes = readRecipes(parseStatements(R"(
    sound a from=b pitch=.5 stretch=2
    sound b pitch=2
    tone for=.5 pitch=440)"));
  // The parent b doubles 440 to 880, and a halves that again. Its stretch of 2 turns 0.5 seconds
  // into 1. Since a stands before b, parents can be resolved only after the whole text is read.
  EXPECT_NEAR(frequencyOf(synthesise(recipes[0], 0)), 440, 5);
  EXPECT_NEAR(frequencyOf(synthesise(recipes[1], 0)), 880, 5);
  EXPECT_FLOAT_EQ(lengthOf(recipes[0], 0), 1);
}

TEST(Recipes, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"noise for=1", ":1: expected 'sound'"},
      {"sound a", ":1: expected at least one layer"},
      {"sound a\ntone for=1", ":2: expected pitch="},
      {"sound a\nnoise for=1 pitch=3", ":2:"},
      {"sound a\nnoise for=1 low=0", ":2: expected a number above 0"},
      {"sound a\nnoise for=1\nsound a", ":3: there is already"},
      {"sound a from=c", ":1: expected the name of a sound"},
      {"sound a from=b\nsound b from=a", "extends itself"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { readRecipes(parseStatements(mistake.first)); },
                ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
  }
}

TEST(Scores, PhrasesRepeatAndFollowTheChords) {
  const Score score = readScore(parseStatements(R"(
    score tempo=120 beats=2 loop
    part harp program=46 from=c4
    phrase up 1:.5 3 -:.5 fs5
    section C
    section Am Bb/D
    play harp up force=.5 shift=-12)"));
  std::vector<std::pair<float, int>> notes;
  for (const Score::Note& note : score.notes) notes.emplace_back(note.start, note.key);
  // At tempo 120 a beat is 0.5 seconds and a bar of two beats is 1. The harp plays in the second
  // section only, so it starts at 1. Chord steps are found upwards from c4: the root of Am is 69,
  // less 12 is 57. The named fs5 is 78 - 12 = 66 under both chords.
  const std::vector<std::pair<float, int>> expected{{1, 57}, {1.25f, 60}, {1.75f, 66},
                                                    {2, 58}, {2.25f, 62}, {2.75f, 66}};
  EXPECT_EQ(notes, expected);
  // Three chords of one bar each, counting the first section, where nothing is played.
  EXPECT_FLOAT_EQ(score.length(), 3);
}

TEST(Scores, MistakesNameTheirLine) {
  for (const std::string mistake :
       {"phrase p c4:3 |", "phrase p h4", "phrase p c4:0", "section H", "play a b force=1"}) {
    EXPECT_THAT([&] { readScore(parseStatements("score tempo=60 beats=4\n" + mistake)); },
                ThrowsMessage<ContentError>(HasSubstr(":2:")));
  }
}

}  // namespace
}  // namespace tussle
