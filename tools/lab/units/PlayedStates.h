#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tussle {
class Object;
}

// A state that is only played in a rare branch of a fight would go unnoticed until a player met it, so a unit's source
// is read for the names of its states. They are its only texts that are one capitalised word.
namespace tussle::lab {

/// The texts like "HeadShake" in C++ source, other than in comments and in calls that create objects or play sounds.
std::set<std::string> stateNamesIn(std::string_view source);

/// Of a built template: those in its unit class's own .h and .cpp that none of its animators has. Throws when the class
/// has no file of its name.
std::set<std::string> missingStates(const Object& unit);

}  // namespace tussle::lab
