/*
 * Reports content that nothing refers to: animation clips, drive profiles, plans and sound
 * recipes. Clips and profiles are judged by building templates and asking each creature's rig what
 * was requested of it, plans by the files that creature definitions list, and sounds by searching
 * the text of the code and the creature files. The reports share one shape, a total of what was
 * examined and the names left unused.
 */
#include "lab/units/Unused.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "content/creatures/CreatureDefinition.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Folders.h"
#include "engine/scene/Scene.h"
#include "units/framework/kit/Rig.h"

namespace tussle::lab {
namespace {

namespace fs = std::filesystem;

/// Played by every corpse that has it.
constexpr std::string_view kDeadClip = "Dead";

bool isPlayed(const Rig& rig, const AnimatorDefinition& animator, const ClipSet::State& state) {
  // The first state counts as played without being asked for. States are compared by address, so
  // the one passed in must be an element of this animator's own clip set, not a copy.
  if (&state == &animator.clips->states().front() || state.clip.name == kDeadClip) return true;
  return std::ranges::any_of(rig.playedStates(), [&](const Rig::PlayedState& played) {
    if (played.animator != animator.name) return false;
    const ClipSet::State* next = animator.clips->find(played.state);
    // A clip that is played leads on to its exit, and that to its own.
    for (int hops = 0; next && hops <= static_cast<int>(animator.clips->states().size()); ++hops, next = next->exit) {
      if (next == &state) return true;
    }
    return false;
  });
}

std::string readAll(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// What the first group of `pattern` matches in the files under the folder that have one of the extensions.
std::set<std::string> matchesIn(const fs::path& folder, std::initializer_list<std::string_view> extensions,
                                const std::regex& pattern) {
  std::set<std::string> found;
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    if (!file.is_regular_file() || std::ranges::count(extensions, file.path().extension().string()) == 0) continue;
    const std::string text = readAll(file.path());
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
      found.insert((*match)[1]);
    }
  }
  return found;
}

/// The first word after "sound" on each line that begins with it.
std::vector<std::string> recipeNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(folder)) {
    std::istringstream lines(readAll(file.path()));
    for (std::string line; std::getline(lines, line);) {
      // For "sound Roar 3" the next space is at 10, so 10 - 6 = 4 letters are taken. With no
      // further space, npos - 6 is still longer than the line, and substr stops at its end.
      if (line.starts_with("sound ")) names.push_back(line.substr(6, line.find(' ', 6) - 6));
    }
  }
  std::ranges::sort(names);
  return names;
}

/// Each creature once, on the first template that builds it and as that template links it.
void forEachCreature(const PrefabTable& table, const std::function<void(const Rig&)>& visit) {
  std::set<std::string> creatures;
  for (const PrefabEntry& entry : table) {
    if (entry.skinOf != 0) continue;
    // The scene lasts for one entry, so a visitor must copy what it wants from the rig. No frame
    // is run before the visit: the rig knows just what was asked of it while the template was
    // built.
    Scene scene;
    for (const Rig* rig : entry.create().findAllInChildren<Rig>()) {
      // The insertion succeeds for the first rig of a creature, so later templates with the same
      // creature add neither to the totals nor to the names.
      if (creatures.insert(rig->definition().name).second) visit(*rig);
    }
  }
}

}  // namespace

Unused unusedClips(const PrefabTable& table) {
  Unused unused{"clips"};
  forEachCreature(table, [&](const Rig& rig) {
    const CreatureDefinition& creature = rig.definition();
    for (const AnimatorDefinition& animator : creature.animators) {
      for (const ClipSet::State& state : animator.clips->states()) {
        ++unused.total;
        if (!isPlayed(rig, animator, state))
          unused.names.push_back(fmt::format("{} {} {}", creature.name, animator.name, state.clip.name));
      }
    }
  });
  return unused;
}

Unused unusedDriveProfiles(const PrefabTable& table) {
  Unused unused{"drive profiles"};
  forEachCreature(table, [&](const Rig& rig) {
    for (const auto& [name, profile] : rig.definition().drives.profiles) {
      ++unused.total;
      // A profile is matched by name within its own creature, so the same name asked for by
      // another creature does not count as a use.
      if (std::ranges::count(rig.askedProfiles(), name) == 0)
        unused.names.push_back(fmt::format("{} {}", rig.definition().name, name));
    }
  });
  return unused;
}

Unused unusedPlans() {
  std::set<std::string> extended;
  for (const std::string& name : creatureNames()) {
    // One mention in the file list of a single creature is enough to count a plan as used.
    const std::vector<std::string>& files = creatureDefinition(name).files;
    extended.insert(files.begin(), files.end());
  }
  Unused unused{"plans"};
  for (const std::string& plan : planNames()) {
    ++unused.total;
    if (!extended.contains(plan)) unused.names.push_back(plan);
  }
  return unused;
}

Unused unusedSounds() {
  const fs::path sounds = assetsFolder() / "sounds";
  // Code names a sound in quotes, and a creature as the hook's option.
  const std::set<std::string> quoted = matchesIn(TUSSLE_SOURCE_DIR, {".cpp", ".h"}, std::regex(R"re("(\w+)")re"));
  const std::set<std::string> given = matchesIn(assetsFolder() / "creatures", {".txt"}, std::regex(R"(\bsound=(\w+))"));
  Unused unused{"sound recipes"};
  for (const std::string& name : recipeNames(sounds)) {
    ++unused.total;
    if (!quoted.contains(name) && !given.contains(name)) unused.names.push_back(name);
  }
  return unused;
}

}  // namespace tussle::lab
