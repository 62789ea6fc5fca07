#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

// The game's sounds by name: the recipes of assets/sounds and the scores of assets/music (docs/content.md).
//
//     Sound punch = sound("punch");                        // in the template
//     AudioManager::addAudioJob({punch.pick(), position(), volume});
//     playClipAtPoint(soundClip("click"), {}, 0.5f);
namespace tussle {

class AudioDevice;

/// The variants of one sound. Cheap to copy, and good until the process ends. An empty one is silence.
class Sound {
public:
  Sound() = default;
  explicit Sound(std::span<const AudioClip> clips) : clips_(clips) {}

  explicit operator bool() const { return !clips_.empty(); }
  std::span<const AudioClip> clips() const { return clips_; }
  /// Any one of the variants, drawn from `effectsRandom()`. Null when there is none.
  const AudioClip* pick() const;

private:
  std::span<const AudioClip> clips_;
};

/// An unknown name is a fault, and gives an empty sound. Nothing is synthesised until a device asks for it.
/// The first use reads every recipe and score, and throws ContentError if one is wrong.
Sound sound(std::string_view name);
/// The first variant, for sounds that have only one: the interface's, loops and music.
const AudioClip* soundClip(std::string_view name);
bool hasSound(std::string_view name);
/// Sorted.
std::vector<std::string> soundNames();

/// Has the device make every clip in the background, so that none starts late.
void preloadSounds(AudioDevice& device);

/// Makes every variant, and logs a fault for each that clips or clicks. Of a score it only checks that it can be read:
/// the build checks the recording as it makes it.
void checkSound(const std::string& name);

}  // namespace tussle
