/*
 * Translates the words of a score into MIDI keys. Notes and chords share one reader for the letter
 * and its accidental, and differ in the case of the letter and in what may follow it. Words that
 * depend on the harmony are worked out from a chord and a lowest key.
 */
#include "content/sounds/music/Notation.h"

#include <array>

namespace tussle {
namespace {

constexpr int kOctave = 12, kMinorThird = 3, kMajorThird = 4, kFifth = 7;

/// Takes a letter and its sharp or flat off the front of `word`. `c` says which case the letter is in.
std::optional<int> takePitchClass(std::string_view& word, char c) {
  constexpr std::array kFromA{9, 11, 0, 2, 4, 5, 7};
  if (word.empty()) return std::nullopt;
  // The table starts at A, two letters before C: 'c' gives index 2 and so 0 semitones, 'a' gives
  // index 0 and so 9.
  const int letter = word.front() - c + 2;
  if (letter < 0 || letter >= std::ssize(kFromA)) return std::nullopt;
  word.remove_prefix(1);
  const int accidental = word.starts_with('s') ? 1 : word.starts_with('b') ? -1 : 0;
  if (accidental != 0) word.remove_prefix(1);
  // May be -1 or 12. It is not wrapped, so that "cb4" becomes 59, just below middle C, and "bs3"
  // becomes 60.
  return kFromA[letter] + accidental;
}

int firstFrom(int lowest, int pitchClass) {
  // Finds the first key at or above `lowest` with this pitch class. The remainder is taken twice
  // because it can be negative: from 60, class 2 gives -10, then 2, and so key 62.
  return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

std::optional<int> parseKey(std::string_view word) {
  const std::optional<int> pitchClass = takePitchClass(word, 'c');
  if (!pitchClass || word.size() != 1 || word[0] < '0' || word[0] > '8') return std::nullopt;
  // "c4" gives 0 + 12 * 5 = 60.
  return *pitchClass + kOctave * (word[0] - '0' + 1);
}

std::optional<Chord> parseChord(std::string_view word) {
  const std::optional<int> root = takePitchClass(word, 'C');
  if (!root || !(word.empty() || word == "m")) return std::nullopt;
  return Chord{*root, word == "m"};
}

// An empty list is a rest, while nullopt means an unknown word. For A major from key 48, "1", "3"
// and "5" are 57, 61 and 64, but "chord" folds them to 57, 49 and 52.
std::optional<std::vector<int>> keysOf(std::string_view word, Chord chord, int lowest) {
  const int root = firstFrom(lowest, chord.root);
  const int third = root + (chord.minor ? kMinorThird : kMajorThird);
  const int fifth = root + kFifth;
  if (word == "-") return std::vector<int>{};
  // Keeping all three within one octave makes each chord move to the nearest notes of the next.
  if (word == "chord") return std::vector{root, firstFrom(lowest, third), firstFrom(lowest, fifth)};

  const std::pair<std::string_view, int> named[] = {{"1", root},
                                                    {"3", third},
                                                    {"5", fifth},
                                                    {"8", root + kOctave},
                                                    {"10", third + kOctave},
                                                    {"12", fifth + kOctave},
                                                    {"bass", 36},
                                                    {"snare", 38},
                                                    {"cymbal", 57}};
  for (const auto& [name, key] : named) {
    if (word == name) return std::vector{key};
  }
  if (const std::optional<int> key = parseKey(word)) return std::vector{*key};
  return std::nullopt;
}

}  // namespace tussle
