#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tussle {

/// The components that one kind of step visits, in the order in which they started or were enabled again.
class StepList {
public:
  StepList(Component::Step step, void (Component::*callback)()) : step_(step), callback_(callback) {}

  void add(Component& component);
  /// Those that join meanwhile wait for the next run.
  void run();

private:
  Component::Step step_;
  void (Component::*callback_)();
  std::vector<Ref<Component>> components_;
};

}  // namespace tussle
