#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace tussle {

/// The colour of a team's cloth and paint.
Color teamColour(int team);

/// On a unit's root: dyes the team-coloured parts of everything that the unit wears.
class TeamColourSetter final : public Component {
public:
  /// Markers that a template may carry. They are all kept off, whatever the team: the dye tells it.
  Ref<Object> red, green, violet, yellow, orange, darkBlue;

  void setTeamColour(int team);
};

}  // namespace tussle
