#pragma once

#include "engine/scene/Component.h"

namespace tussle {

class IAnimal;

/// A ring of the team's colour under a placed unit, since most creatures wear none. It goes when the battle starts.
class TeamRing final : public Component {
public:
  static void addTo(IAnimal& animal);

private:
  void update() override;
};

}  // namespace tussle
