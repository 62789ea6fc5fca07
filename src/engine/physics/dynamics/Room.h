#pragma once

#include <cstddef>
#include <vector>

namespace tussle::physics {

// Lists that a step refills keep their room, so that a step allocates nothing. Left so, they would keep the room of
// the fullest moment they ever saw, and a long battle's memory would follow its records rather than what it holds.
// So now and then the world hands back what goes far beyond a list's present use.

/// Steps between two such times: five seconds of game time.
inline constexpr int kStepsBetweenTrims = 250;

/// The room a list may keep beyond what it holds, as a multiple of what it holds. The step keeps twice its use, so
/// that a battle that swings a little allocates nothing; a measurement of what the game holds keeps none.
enum class Slack : std::size_t { None = 1, Twice = 2 };

/// Gives back a list's room beyond its slack, and all of it when the list is empty.
template <class Item>
void trimRoom(std::vector<Item>& list, Slack slack) {
  if (list.capacity() > static_cast<std::size_t>(slack) * list.size()) list.shrink_to_fit();
}

/// Drops the things beyond those in use, and gives back the room of the lists of those that stay.
template <class Thing>
void trimAll(std::vector<Thing>& things, std::size_t inUse, Slack slack) {
  if (things.size() > inUse) things.resize(inUse);
  for (Thing& thing : things) thing.trim(slack);
  trimRoom(things, slack);
}

}  // namespace tussle::physics
