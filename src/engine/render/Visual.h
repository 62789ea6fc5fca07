#pragma once

#include <span>
#include <vector>

#include "engine/scene/Scene.h"

namespace tussle {

/// A component that is drawn while it runs. The scene keeps a list of each `Kind`, so drawing walks no tree.
template <class Kind>
class Visual : public Component {
public:
  /// Those that are running in `scene`, in no particular order.
  static std::span<Kind* const> shownIn(const Scene& scene) {
    const List* list = scene.findSystem<List>();
    return list ? std::span<Kind* const>(list->shown) : std::span<Kind* const>();
  }
  /// For the kinds of which a scene shows one. Null when it shows none.
  static Kind* oneIn(const Scene& scene) {
    const auto shown = shownIn(scene);
    return shown.empty() ? nullptr : shown.back();
  }

protected:
  void onEnable() override {
    auto& shown = scene().template system<List>().shown;
    slot_ = shown.size();
    shown.push_back(static_cast<Kind*>(this));
  }
  void onDisable() override {
    auto& shown = scene().template system<List>().shown;
    shown[slot_] = shown.back();
    shown[slot_]->Visual::slot_ = slot_;
    shown.pop_back();
  }

private:
  struct List final : System {
    std::vector<Kind*> shown;
  };

  std::size_t slot_ = 0;
};

}  // namespace tussle
