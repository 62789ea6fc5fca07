#include "units/framework/props/TeamColourSetter.h"

#include "engine/render/MeshRenderer.h"

namespace tussle {

Color teamColour(int team) {
  // Blue for the player and red for the usual opponent; further teams share the rest.
  constexpr Color kColours[]{Color::hex(0xe8821c), Color::hex(0x2458c8), Color::hex(0xc8281e),
                             Color::hex(0x2c9438), Color::hex(0x8438b4), Color::hex(0xe8c020)};
  return kColours[static_cast<unsigned>(team) % std::size(kColours)];
}

void TeamColourSetter::setTeamColour(int team) {
  for (MeshRenderer* renderer : object().findAllInChildren<MeshRenderer>())
    renderer->material.teamColor = teamColour(team);
}

}  // namespace tussle
