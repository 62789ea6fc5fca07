#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tussle {

/// A triad.
struct Chord {
  int root = 0;  ///< Semitones above C.
  bool minor = false;
};

/// "c4" is middle C, "fs3" is F sharp, "bb2" is B flat. Gives the MIDI key.
std::optional<int> parseKey(std::string_view word);

/// "D", "Fsm", "Bb".
std::optional<Chord> parseChord(std::string_view word);

/// The keys that one word of a phrase strikes: a note, a drum, a degree of the chord ("1", "3", "5", "8", "10", "12"),
/// the whole "chord", or none for the rest "-". Degrees and chords are built upwards from the key `lowest`.
std::optional<std::vector<int>> keysOf(std::string_view word, Chord chord, int lowest);

}  // namespace tussle
