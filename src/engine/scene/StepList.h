#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace tussle {

/// Calls `work` for each of 0..count and waits. The calls may run side by side, and come out as if they had run one
/// after another.
using SideBySide = std::function<void(std::size_t count, const std::function<void(std::size_t)>& work)>;

/// The components that one kind of step visits, in the order in which they started or were enabled again.
class StepList {
public:
  using Callback = void (Component::*)();

  /// `apart` is the part of the step that keeps to a component's own unit.
  StepList(Component::Step step, Callback callback, Component::Step apart, Callback apartCallback)
      : own_{step, callback}, apart_{apart, apartCallback} {}

  void add(Component& component);
  /// First the parts that keep to their own units, side by side, and then the components' own steps in order.
  /// Those that join meanwhile wait for the next run.
  void run(const SideBySide& sideBySide);

private:
  struct Visits {
    Component::Step step;
    Callback callback;
    std::vector<Ref<Component>> components;

    void add(Component& component);
    /// Calls `visit` on each that still wants the step, in order; the others leave the list.
    template <class Visit>
    void prune(Visit visit);
  };

  Visits own_;
  Visits apart_;
  std::vector<Component*> besideOthers_;  ///< Scratch of `run`.
};

}  // namespace tussle
