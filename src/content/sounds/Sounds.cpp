#include "content/sounds/Sounds.h"

#include <fmt/format.h>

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

using Library = std::map<std::string, std::vector<AudioClip>, std::less<>>;

std::vector<Recipe> readAllRecipes() {
  const std::filesystem::path folder = assetsFolder() / "sounds";
  std::vector<Statement> statements;
  for (const std::string& file : textFileNames(folder)) {
    std::ranges::move(readStatements(textFilePath(folder, file)), std::back_inserter(statements));
  }
  return readRecipes(std::move(statements));
}

Pcm make(const Recipe& recipe, int variant) {
  return {kSampleRate, 1, synthesise(recipe, variant)};
}

void addRecipes(Library& library) {
  for (Recipe& read : readAllRecipes()) {
    const auto recipe = std::make_shared<const Recipe>(std::move(read));
    for (int variant = 0; variant < recipe->variants; ++variant) {
      library[recipe->name].emplace_back(recipe->name, lengthOf(*recipe, variant),
                                         [=] { return make(*recipe, variant); });
    }
  }
}

/// The build records each score into the data folder (tools/music).
void addScores(Library& library) {
  const std::filesystem::path folder = assetsFolder() / "music";
  for (const std::string& name : textFileNames(folder)) {
    const std::filesystem::path file = textFilePath(folder, name);
    if (library.contains(name)) throw ContentError({file.string()}, "a sound has this name already");
    library[name].emplace_back(
        name, readScore(readStatements(file)).length(),
        [recording = dataFolder() / "music" / (name + ".flac")] { return readSoundFile(recording); });
  }
}

const Library& library() {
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
  if (found != library().end()) return Sound(found->second);
  logFault("There is no sound called '{}'", name);
  return {};
}

const AudioClip* soundClip(std::string_view name) {
  const Sound found = sound(name);
  return found ? &found.clips().front() : nullptr;
}

bool hasSound(std::string_view name) {
  return library().contains(name);
}

std::vector<std::string> soundNames() {
  std::vector<std::string> names;
  for (const auto& [name, clips] : library()) names.push_back(name);
  return names;
}

void preloadSounds(AudioDevice& device) {
  for (const auto& [name, clips] : library()) {
    for (const AudioClip& clip : clips) device.preload(clip);
  }
}

std::vector<std::string> checkSounds() {
  std::vector<std::string> lines;
  for (const Recipe& recipe : readAllRecipes()) {
    int variant = 0;
    for (const AudioClip& clip : sound(recipe.name).clips()) {
      ++variant;
      for (const std::string& flaw : findFlaws(clip.load(), clip.length(), recipe.loop)) {
        lines.push_back(fmt::format("The sound {} (variant {}) {}", recipe.name, variant, flaw));
      }
    }
  }
  return lines;
}

}  // namespace tussle
