/*
 * Turns a score into a stereo recording by driving FluidSynth offline. The notes become a list of
 * key events sorted by time; the synthesiser then renders the sound up to each event, applies it
 * and goes on. A part's place in the score serves as its channel, so parts must be seated before
 * playing. Afterwards the sound that rings past the score's length is folded back onto the start,
 * and the level is set last.
 */
#include "Orchestra.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "content/sounds/music/Score.h"
#include "content/sounds/synth/Signal.h"
#include "engine/core/Random.h"

namespace tussle {
namespace {

constexpr int kChannels = 2;
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91;
constexpr float kHallSend = 0.75f;
constexpr float kLateness = 0.008f;              // s. Players are never quite together,
constexpr float kUnevenness = 0.04f;             // nor do they strike two notes alike.
constexpr float kFadeIn = 0.002f, kFadeOut = 1;  // s

constexpr std::pair<const char*, double> kSettings[] = {{"synth.sample-rate", kSampleRate},
                                                        {"synth.reverb.room-size", 0.72},
                                                        {"synth.reverb.damp", 0.35},
                                                        {"synth.reverb.width", 0.9},
                                                        {"synth.reverb.level", 0.75}};

// Maps 0 to 1 onto the MIDI range, so 0.5 gives 63. The floor of 1 matters for velocities: a very
// soft note at 0 would count as a key going up.
int midi(float share) {
  return std::clamp(static_cast<int>(share * 127), 1, 127);
}

/// A key going down, or up when the velocity is 0.
struct Event {
  // Counts moments, not samples: one frame holds a left and a right sample.
  std::size_t frame;
  int channel, key, velocity;
};

std::vector<Event> eventsOf(const Score& score) {
  // The fixed seed gives the same unevenness at each bake of a score.
  Random random(1);
  std::vector<Event> events;
  for (const Score::Note& note : score.notes) {
    const float force = note.force + random.range(-kUnevenness, kUnevenness);
    events.push_back({samplesIn(note.start + random.range(0.0f, kLateness)), note.part, note.key, midi(force)});
    // A key that is struck again while it is held must not be let go by its earlier note.
    const bool struckAgain = std::ranges::any_of(score.notes, [&](const Score::Note& other) {
      // Lateness widens the window, since starts are shifted but releases are not. With a note
      // from 0 to 1 s and the same key struck again at 1 s, the second strike falls between 1 and
      // 1.008 s, and the first note's release is dropped.
      return other.part == note.part && other.key == note.key && other.start > note.start &&
             other.start < note.start + note.length + kLateness;
    });
    if (!struckAgain) events.push_back({samplesIn(note.start + note.length), note.part, note.key, 0});
  }
  // play() only moves forward, so frames must ascend. Stability keeps events of the same frame in
  // the order they were made.
  std::ranges::stable_sort(events, {}, &Event::frame);
  return events;
}

class Orchestra {
public:
  explicit Orchestra(const std::filesystem::path& soundFont) {
    // Settings go in before the synthesiser is created, because it reads such things as the sample
    // rate at that moment.
    for (const auto& [name, value] : kSettings) fluid_settings_setnum(settings_.get(), name, value);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0);
    if (font_ == FLUID_FAILED) throw std::runtime_error("Cannot load the sound font " + soundFont.string());
  }

  void seat(int channel, const Score::Part& part) {
    if (fluid_synth_program_select(synth_.get(), channel, font_, part.drums ? kDrumBank : 0, part.program) !=
        FLUID_OK) {
      throw std::runtime_error(fmt::format("The sound font has no instrument {}", part.program));
    }
    fluid_synth_cc(synth_.get(), channel, kVolumeControl, midi(part.volume));
    // Pan runs from -1 to 1 and is brought to 0 to 1; the centre gives 63.
    fluid_synth_cc(synth_.get(), channel, kPanControl, midi(0.5f + part.pan / 2));
    fluid_synth_cc(synth_.get(), channel, kReverbControl, midi(kHallSend));
  }

  Signal play(const std::vector<Event>& events, std::size_t frames) {
    Signal recording(frames * kChannels);
    std::size_t done = 0;
    // Renders from where the last call stopped. An event past the end is cut to the recording's
    // length, so it adds no sound and the subtraction cannot wrap below zero.
    const auto recordUntil = [&](std::size_t frame) {
      float* out = recording.data() + done * kChannels;
      const std::size_t count = std::min(frame, frames) - done;
      // Both channels share one buffer: left starts at 0, right at 1, and each steps by 2.
      fluid_synth_write_float(synth_.get(), static_cast<int>(count), out, 0, kChannels, out, 1, kChannels);
      done += count;
    };
    for (const Event& event : events) {
      recordUntil(event.frame);
      // A velocity of 0 releases the key, so this one call serves for both kinds of event.
      fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity);
    }
    recordUntil(frames);
    return recording;
  }

private:
  // Declared ahead of the synthesiser so as to be destroyed after it, as the synthesiser uses
  // these settings.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  int font_ = FLUID_FAILED;
};

}  // namespace

Pcm perform(const Score& score, const std::filesystem::path& soundFont) {
  Orchestra orchestra(soundFont);
  for (std::size_t i = 0; i < score.parts.size(); ++i) orchestra.seat(static_cast<int>(i), score.parts[i]);
  Signal recording = orchestra.play(eventsOf(score), samplesIn(score.written + Score::kRingOut));
  // Interleaved stereo has two samples to a frame, hence the doubled times.
  fadeEnds(recording, kFadeIn * kChannels, kFadeOut * kChannels);

  // What rings on past a loop's end is heard over its start, as it would be if the orchestra played it again.
  const std::size_t end = samplesIn(score.length()) * kChannels;
  // The end is an even index, so left folds onto left and right onto right: with an end of 8,
  // sample 9 is added to sample 1.
  for (std::size_t i = end; i < recording.size(); ++i) recording[i % end] += recording[i];
  recording.resize(end);

  // Comes after the folding, which can raise the peaks.
  normalise(recording, score.level);
  return {kSampleRate, kChannels, std::move(recording)};
}

}  // namespace tussle
