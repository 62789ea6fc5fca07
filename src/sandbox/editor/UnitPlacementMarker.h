#pragma once

#include "engine/scene/Component.h"
#include "sandbox/editor/Highlight.h"

namespace tussle {

class SandboxMainScript;

/// Why a placement is refused, for the player to read.
enum class Refusal { None, MapFull, OverCountLimit, OverBudget, Obstructed };

/// Shows the ghost of what would be placed where its object stands: blue, or red where it would be refused.
class UnitPlacementMarker final : public Component {
public:
  Ref<SandboxMainScript> mainScript;

  const Highlight& highlight() const { return highlight_; }
  void setHighlight(Highlight highlight);
  /// Moves the ghost, and colours it for that place.
  void showAt(const Pose& pose, float scale);

  bool isObstructedOrOverBudgetOrOverCountLimit() const {
    return isOverBudget() || isOverCountLimit() || isObstructed();
  }
  /// The first reason that holds, in the order of the enum.
  Refusal refusal() const;
  bool isObstructed() const;
  /// The limits bind team 1 alone. An army may cost exactly its budget.
  bool isOverBudget() const;
  /// Also, for any team, when the map is full.
  bool isOverCountLimit() const;

private:
  Highlight highlight_;
  Ref<Object> ghost_;
};

/// An area in which team 1 may not build.
class UnitPlacementBlocker final : public Component {
public:
  /// Adds the blocker, with its trigger of that size, to an object that stands at the area's centre.
  static void addTo(Object& area, const Vec3& size);
};

}  // namespace tussle
