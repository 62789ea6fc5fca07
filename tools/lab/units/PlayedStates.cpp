/*
 * Finds state names that a unit's source mentions but its animators lack. The unit's runtime class
 * name picks the source files, a regular expression collects the quoted names from them, and those
 * known to at least one animator are struck out.
 */
#include "lab/units/PlayedStates.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>

#include "engine/animation/Animator.h"
#include "engine/storage/Files.h"
#include "units/framework/core/IAnimal.h"

namespace tussle::lab {
namespace {

/// Without its namespaces.
std::string classNameOf(const IAnimal& animal) {
  // The demangler allocates its result with malloc, so it has to be released with free.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(typeid(animal).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable.get();
  // Works for a class outside a namespace too: rfind then gives npos, and adding 1 wraps to 0,
  // which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

/// The game's source files, by their names without the extension.
std::multimap<std::string, std::filesystem::path> listSources() {
  // A multimap, since a class's .h and .cpp share one stem and both have to be read.
  std::multimap<std::string, std::filesystem::path> sources;
  for (const auto& file : std::filesystem::recursive_directory_iterator(TUSSLE_SOURCE_DIR)) {
    if (file.is_regular_file()) sources.emplace(file.path().stem(), file.path());
  }
  return sources;
}

std::set<std::string> stateNamesOf(const std::string& className) {
  // The source tree is walked once per process, on the first call.
  static const auto sources = listSources();
  const auto [first, last] = sources.equal_range(className);
  if (first == last) throw std::runtime_error(fmt::format("there is no {}.cpp to read its states from", className));
  std::set<std::string> names;
  for (auto source = first; source != last; ++source) {
    const Bytes text = readFile(source->second);
    names.merge(stateNamesIn(std::string(text.begin(), text.end())));
  }
  return names;
}

}  // namespace

std::set<std::string> stateNamesIn(std::string_view source) {
  // The first two alternatives only swallow what is no state.
  static const std::regex pattern(R"re(//[^\n]*|(?:addChild|createObject|playSound|playOneOf)\([^;]*|"([A-Z]\w*)")re");
  std::set<std::string> names;
  for (std::cregex_iterator match(source.begin(), source.end(), pattern), end; match != end; ++match) {
    if ((*match)[1].matched) names.insert((*match)[1]);
  }
  return names;
}

std::set<std::string> missingStates(const Object& unit) {
  const std::vector<Animator*> animators = unit.findAllInChildren<Animator>();
  std::set<std::string> names = stateNamesOf(classNameOf(unit.get<IAnimal>()));
  std::erase_if(names, [&](const std::string& name) {
    return std::ranges::any_of(animators, [&](const Animator* animator) { return animator->hasState(name); });
  });
  return names;
}

}  // namespace tussle::lab
