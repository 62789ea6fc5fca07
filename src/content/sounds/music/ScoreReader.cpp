/*
 * Plays a written score out into a flat list of timed notes. The heading sets tempo and bar
 * length; parts and phrases are stored by name; each section puts its chords after the music so
 * far; and each play lays a phrase over the current section for one part. So a part, a phrase and
 * a section must stand before the play that uses them. Several plays after one section sound
 * together, since only a section moves the time on.
 */
#include "content/sounds/music/ScoreReader.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "content/sounds/music/Notation.h"
#include "content/sounds/synth/SoundCurve.h"
#include "content/text/TextFile.h"

namespace tussle {
namespace {

// In beats. It absorbs rounding in sums of step lengths, and is also the shortest length that a
// step may have.
constexpr float kBeatTolerance = 0.01f;
constexpr float kAccent = 1.18f;
constexpr float kDefaultHold = 0.92f;
constexpr int kLastMidiValue = 127;

// Gives at least one piece, which may be empty: "d4+" gives "d4" and "". Callers reject the empty
// one as an unknown note or chord.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

/// One word of a phrase: `d4+a4:1.5!`.
struct Step {
  std::vector<std::string> pitches;
  float beats = 1;
  bool accented = false;
};

struct Phrase {
  std::vector<Step> steps;
  float beats = 0;
};

struct Player {
  int part;
  int lowest;  ///< The key from which it builds chords.
  float hold;  ///< How long it holds a note, as a share of the written length.
};

class ScoreReader {
public:
  void read(Statement& statement) {
    using Handler = void (ScoreReader::*)(Statement&);
    const auto handler = statement.keywordValue().choice<Handler>({{"score", &ScoreReader::readHeading},
                                                                   {"part", &ScoreReader::readPart},
                                                                   {"phrase", &ScoreReader::readPhrase},
                                                                   {"section", &ScoreReader::readSection},
                                                                   {"play", &ScoreReader::readPlay}});
    // The beat length is 0 until the heading is read, as a tempo must be positive. The test
    // therefore fails both for anything before the heading and for a second heading.
    if ((beatLength_ == 0) != (handler == &ScoreReader::readHeading)) statement.fail("expected one 'score', first");
    (this->*handler)(statement);
  }

  Score score;

private:
  void readHeading(Statement& statement) {
    // A tempo of 120 gives 0.5 s for a beat.
    beatLength_ = 60 / statement.option("tempo").positive();
    barBeats_ = statement.option("beats").positive();
    score.level = statement.option("level").positive(score.level);
    score.loop = statement.flag("loop");
  }

  void readPart(Statement& statement) {
    if (score.parts.size() == Score::kMaxParts) statement.fail(fmt::format("at most {} parts", Score::kMaxParts));
    const std::string name = statement.next("the part's name").text();
    const Value from = statement.option("from");
    const std::optional<int> lowest = parseKey(from.text("c3"));
    if (!lowest) from.reject("a note like c3");
    // The part's index is the number of parts before it is added, so it must be taken before the
    // `push_back` below.
    const Player player{static_cast<int>(score.parts.size()), *lowest, statement.option("hold").positive(kDefaultHold)};
    if (!players_.emplace(name, player).second) statement.fail(fmt::format("there is already a part '{}'", name));

    const Value kit = statement.option("kit");
    // A kit takes the place of the program and also marks the part as drums.
    score.parts.push_back({.program = (kit ? kit : statement.option("program")).integerIn(0, kLastMidiValue),
                           .drums = static_cast<bool>(kit),
                           .volume = statement.option("volume").positive(1),
                           .pan = statement.option("pan").number(0)});
  }

  /// A name that is used again goes on where it left off.
  void readPhrase(Statement& statement) {
    Phrase& phrase = phrases_[statement.next("the phrase's name").text()];
    do {
      const Value word = statement.next("a note");
      // A bar line adds no step and only checks the count. `remainder` measures to the nearest
      // whole bar on either side, so with 4 beats to the bar both 3.995 and 4.005 pass. Beats
      // carry on from earlier statements of the same phrase.
      if (word.text() != "|") {
        // A step without a length takes that of the step before, so in "d4:0.5 e4" both last half
        // a beat.
        phrase.steps.push_back(readStep(word, phrase.steps.empty() ? 1 : phrase.steps.back().beats));
        phrase.beats += phrase.steps.back().beats;
      } else if (phrase.beats == 0 || std::abs(std::remainder(phrase.beats, barBeats_)) > kBeatTolerance) {
        statement.fail(fmt::format("a bar line stands after {} beats, with {} to the bar", phrase.beats, barBeats_));
      }
    } while (statement.hasNext());
  }

  static Step readStep(const Value& word, float previousBeats) {
    std::string text = word.text();
    // The accent comes off first because it stands after the length, which would otherwise not
    // read as a number.
    const bool accented = text.ends_with('!');
    if (accented) text.pop_back();
    const std::size_t colon = text.find(':');
    // A length that cannot be read becomes 0 and is rejected below. The lower limit also makes
    // sure that `readPlay` moves forward with each step.
    const float beats = colon == std::string::npos ? previousBeats : parseNumber(text.substr(colon + 1)).value_or(0);
    if (beats < kBeatTolerance) word.reject("a length in beats after the colon");
    Step step{split(text.substr(0, colon), '+'), beats, accented};
    for (const std::string& pitch : step.pitches) {
      // Whether `keysOf` knows a word does not depend on the chord or the lowest key, so any will
      // do here. This check is what lets `strike` take the value without testing it.
      if (!keysOf(pitch, {}, 0)) word.reject("a note, a drum, a chord's degree or a rest");
    }
    return step;
  }

  void readSection(Statement& statement) {
    bars_.clear();
    do {
      const Value word = statement.next("a chord for each bar");
      std::vector<Chord>& bar = bars_.emplace_back();
      for (const std::string& name : split(word.text(), '/')) {
        const std::optional<Chord> chord = parseChord(name);
        if (!chord) word.reject("a chord like D, Fsm or Bb/C");
        bar.push_back(*chord);
      }
    } while (statement.hasNext());
    // Must be noted before `written` grows. Eight bars of 4 beats at tempo 120 then add 16 s.
    sectionStart_ = score.written;
    score.written += sectionBeats() * beatLength_;
  }

  /// The phrase repeats until the section is full.
  void readPlay(Statement& statement) {
    if (bars_.empty()) statement.fail("expected 'section' before 'play'");
    const Player& player = find(players_, statement.next("a part"), "the name of a part");
    const Phrase& phrase = find(phrases_, statement.next("a phrase"), "the name of a phrase");
    const SoundCurve force{statement.option("force").numbers()};
    if (force.empty()) statement.fail("expected force=");
    const int shift = statement.option("shift").integer(0);

    float beat = 0;
    // Without the tolerance, a sum that rounds to just under the section's length would start one
    // step too many. A step that begins in time keeps its full length, even past the section's
    // end.
    for (std::size_t i = 0; beat < sectionBeats() - kBeatTolerance; ++i) {
      // A stored phrase has at least one step, since a bar line before the first note fails, so
      // this never divides by zero.
      const Step& step = phrase.steps[i % phrase.steps.size()];
      // The force curve is read by the share of the section that has passed, not of the phrase, so
      // a swell can span many repeats.
      strike(player, step, beat, force.at(beat / sectionBeats()), shift);
      beat += step.beats;
    }
  }

  void strike(const Player& player, const Step& step, float beat, float force, int shift) {
    for (const std::string& pitch : step.pitches) {
      // The chord is the one at the step's start, and the step keeps it even if the harmony
      // changes meanwhile. A rest gives no keys, and only the caller's beat moves on.
      const std::vector<int> keys = keysOf(pitch, chordAt(beat), player.lowest).value();
      for (const int key : keys) {
        // At 0.5 s a beat, a one-beat note held for 0.92 lasts 0.46 s. The shift is added last, so
        // it moves drums and written notes as well as chords.
        score.notes.push_back({.part = player.part,
                               .key = key + shift,
                               .start = sectionStart_ + beat * beatLength_,
                               .length = step.beats * player.hold * beatLength_,
                               .force = step.accented ? force * kAccent : force});
      }
    }
  }

  template <class T>
  static const T& find(const std::map<std::string, T>& named, const Value& name, std::string_view expectation) {
    const auto found = named.find(name.text());
    if (found == named.end()) name.reject(expectation);
    return found->second;
  }

  float sectionBeats() const { return static_cast<float>(bars_.size()) * barBeats_; }

  Chord chordAt(float beat) const {
    // The nudge puts a beat that rounding left just short of a change under the new chord. It is
    // half the margin at which `readPlay` stops, so it cannot reach past the last bar. With 4
    // beats to the bar, beat 6 gives 1.501: the second bar, and the second of its chords if it has
    // two.
    const float place = (beat + kBeatTolerance / 2) / barBeats_;
    const std::vector<Chord>& bar = bars_[static_cast<std::size_t>(place)];
    return bar[static_cast<std::size_t>((place - std::floor(place)) * static_cast<float>(bar.size()))];
  }

  float beatLength_ = 0;  ///< s
  float barBeats_ = 0;
  float sectionStart_ = 0;  ///< s
  std::vector<std::vector<Chord>> bars_;
  std::map<std::string, Player> players_;
  std::map<std::string, Phrase> phrases_;
};

}  // namespace

Score readScore(std::vector<Statement> statements) {
  // Taken before the statements are moved away, for the error below.
  const SourceLine file{statements.empty() ? "score" : statements.front().where().file};
  ScoreReader reader;
  forEachStatement(std::move(statements), [&](Statement& statement) { reader.read(statement); });
  if (reader.score.notes.empty()) throw ContentError(file, "expected at least one note to be played");
  return std::move(reader.score);
}

}  // namespace tussle
