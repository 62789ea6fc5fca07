/*
 * Keeps one library of all sounds, filled on first use from the recipes and then the scores.
 * Filling it works out names and lengths only; each clip carries a function that synthesises or
 * loads its samples when they are asked for. The lookups hand out views and pointers into this
 * library, which does not change once it is built.
 */
#include "content/sounds/Sounds.h"

#include <algorithm>
#include <map>
#include <memory>

#include "content/sounds/Flaws.h"
#include "content/sounds/music/ScoreReader.h"
#include "content/sounds/synth/RecipeReader.h"
#include "content/sounds/synth/Synthesiser.h"
#include "content/text/TextFile.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tussle {
namespace {

// A recipe has one clip for each variant, a score a single clip.
struct Entry {
  std::vector<AudioClip> clips;
  /// Null for a score.
  std::shared_ptr<const Recipe> recipe;
};

using Library = std::map<std::string, Entry, std::less<>>;

void addRecipes(Library& library) {
  const std::filesystem::path folder = assetsFolder() / "sounds";
  // Statements of all files are gathered first, so that the recipes are read as one list.
  std::vector<Statement> statements;
  for (const std::string& file : textFileNames(folder)) {
    std::ranges::move(readStatements(textFilePath(folder, file)), std::back_inserter(statements));
  }
  for (const Recipe& read : readRecipes(std::move(statements))) {
    Entry& entry = library[read.name];
    entry.recipe = std::make_shared<const Recipe>(read);
    for (int variant = 0; variant < read.variants; ++variant) {
      // Shares ownership of the recipe, because it runs long after `read` is gone.
      const auto make = [recipe = entry.recipe, variant] { return Pcm{kSampleRate, 1, synthesise(*recipe, variant)}; };
      entry.clips.emplace_back(read.name, lengthOf(read, variant), make);
    }
  }
}

/// The build records each score (tools/bake).
void addScores(Library& library) {
  const std::filesystem::path folder = assetsFolder() / "music";
  for (const std::string& name : textFileNames(folder)) {
    const std::filesystem::path file = textFilePath(folder, name);
    // Recipes are added first, so this catches a score named like one of them, which would
    // otherwise add its clip to that sound's variants.
    if (library.contains(name)) throw ContentError({file.string()}, "a sound has this name already");
    // Only the path is put together here. The recording is opened when the clip is loaded, and its
    // length comes from the score.
    const auto read = [recording = dataFolder() / "baked/music" / (name + ".flac")] {
      return readSoundFile(recording);
    };
    library[name].clips.emplace_back(name, readScore(readStatements(file)).length(), read);
  }
}

const Library& library() {
  // If reading throws, the static stays unset and the next call tries again.
  static const Library all = [] {
    Library read;
    addRecipes(read);
    addScores(read);
    return read;
  }();
  return all;
}

}  // namespace

const AudioClip* Sound::pick() const {
  return clips_.empty() ? nullptr : &effectsRandom().pick(clips_);
}

Sound sound(std::string_view name) {
  const auto found = library().find(name);
  if (found != library().end()) return Sound(found->second.clips);
  logFault("There is no sound called '{}'", name);
  return {};
}

const AudioClip* soundClip(std::string_view name) {
  const Sound found = sound(name);
  // Points into the library and not into the local `found`, so it outlives this call.
  return found ? &found.clips().front() : nullptr;
}

bool hasSound(std::string_view name) {
  return library().contains(name);
}

std::vector<std::string> soundNames() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : library()) names.push_back(name);
  return names;
}

void preloadSounds(AudioDevice& device) {
  for (const auto& [name, entry] : library()) {
    for (const AudioClip& clip : entry.clips) device.preload(clip);
  }
}

void checkSound(const std::string& name) {
  // The name must exist: `at` throws std::out_of_range for an unknown one. For a score, getting
  // here already proves that it could be read.
  const Entry& entry = library().at(name);
  if (!entry.recipe) return;
  for (std::size_t variant = 0; variant < entry.clips.size(); ++variant) {
    const AudioClip& clip = entry.clips[variant];
    for (const std::string& flaw : findFlaws(clip.load(), clip.length(), entry.recipe->loop)) {
      logFault("Variant {} of the sound '{}' {}", variant + 1, name, flaw);
    }
  }
}

}  // namespace tussle
