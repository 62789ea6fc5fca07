#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "sandbox/Sandbox.h"

namespace tussle {

/// The real sandbox, to be set up for a picture. No other scene may exist. A name that no shown widget has is a fault.
class TutorialStage {
public:
  TutorialStage();

  /// In the language of assets/maps.
  void load(std::string_view mapText);
  void press(std::string_view name);
  /// Moves the mouse to where that place of the world is seen.
  void hover(const Vec3& place);
  void wait(float realSeconds) { scene_.runFor(realSeconds); }

  /// Draws one golden ring round some widgets, and a pointing hand at a place of the world.
  void ring(std::initializer_list<std::string_view> names);
  void hand(const Vec3& place);

  Image photograph(Language language);

  const Sandbox& sandbox() const { return *sandbox_; }

private:
  /// Null when it is not shown.
  Widget* find(std::string_view name);

  Scene scene_;
  std::optional<Sandbox> sandbox_;
};

}  // namespace tussle
