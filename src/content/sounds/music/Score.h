#pragma once

#include <string>
#include <vector>

namespace tussle {

/// A piece of music, with its phrases and chords worked out into plain notes.
struct Score {
  struct Part {
    int program = 0;  ///< General MIDI, from 0; for drums, the kit.
    bool drums = false;
    float volume = 1;
    float pan = 0;  ///< -1 left to 1 right.
  };

  struct Note {
    int part = 0;
    int key = 0;       ///< MIDI: 60 is middle C.
    float start = 0;   ///< s
    float length = 0;  ///< s
    float force = 1;   ///< 0..1
  };

  /// One for each MIDI channel.
  static constexpr std::size_t kMaxParts = 16;
  /// Seconds for the last notes and the hall to die away. In a loop they sound over its start.
  static constexpr float kRingOut = 2.5f;

  std::vector<Part> parts;
  std::vector<Note> notes;
  float written = 0;   ///< s, to the end of the last bar.
  float level = 0.8f;  ///< The peak of the recording.
  bool loop = false;

  /// Of the recording, in seconds.
  float length() const { return loop ? written : written + kRingOut; }
};

}  // namespace tussle
