#pragma once

#include "engine/scene/Component.h"

namespace tussle {

class IAnimal;

/// Throws a new club at its thrower's enemy each time it is switched on, as the thrower's clip lets go of the one in
/// its hand. A thrower that has died, or that has no enemy, throws nothing.
class FlyingClubCreator final : public Component {
public:
  explicit FlyingClubCreator(IAnimal& thrower);

private:
  void onEnable() override;

  Ref<IAnimal> thrower_;
};

}  // namespace tussle
