#include "units/framework/props/TeamColourSetter.h"

#include "engine/render/MeshRenderer.h"

namespace tussle {

Color teamColour(int team) {
  // From team 7 round to team 6. The player is green and the usual opponent red, as their health bars are.
  constexpr Color kColours[]{Color::hex(0x28c8d8), Color::hex(0x12b45a), Color::hex(0xc8281e), Color::hex(0x2458c8),
                             Color::hex(0x8438b4), Color::hex(0xe8c020), Color::hex(0xe8821c)};
  return kColours[static_cast<unsigned>(team) % std::size(kColours)];
}

void TeamColourSetter::setTeamColour(int team) {
  for (const auto& marker : {red, green, violet, yellow, orange, darkBlue}) {
    if (marker) marker->setActive(false);
  }
  for (MeshRenderer* renderer : object().findAllInChildren<MeshRenderer>())
    renderer->material.teamColor = teamColour(team);
}

}  // namespace tussle
