#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/core/Bounds.h"
#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Ray.h"

namespace tussle::physics {

/// Finds items by their bounds. Any number of threads may search at once. The order of the visits is arbitrary and
/// may differ between runs, so callers that feed the simulation sort what they find.
template <class Item>
class BoxTree {
public:
  using Leaf = btDbvtNode*;

  Leaf insert(const Bounds& bounds, Item& item) { return tree_.insert(volume(bounds), &item); }
  void remove(Leaf leaf) { tree_.remove(leaf); }

  /// Costs nothing while the item stays within `slack` metres of where it was last filed. Answers whether it was filed
  /// anew, with a box that has that slack.
  bool move(Leaf leaf, const Bounds& bounds, float slack) {
    btDbvtVolume moved = volume(bounds);
    return tree_.update(leaf, moved, slack);
  }

  void rebuild() { tree_.optimizeTopDown(kBottomUpBelow); }
  void rebalanceALittle() { tree_.optimizeIncremental(kLeavesPerRebalance); }

  template <class Visit>
  void overlapping(const Bounds& bounds, Visit visit) const {
    const btDbvtVolume wanted = volume(bounds);
    const auto accept = [&](const btDbvtVolume& box) { return Intersect(box, wanted); };
    walk(tree_.m_root, accept, visit);
  }

  /// The items whose filed boxes overlap that of `leaf`, itself among them.
  template <class Visit>
  void overlapping(Leaf leaf, Visit visit) const {
    const auto accept = [&](const btDbvtVolume& box) { return Intersect(box, leaf->volume); };
    walk(tree_.m_root, accept, visit);
  }

  /// `visit` may shorten the ray to cut the rest of the search.
  template <class Visit>
  void along(const RaySegment& ray, Visit visit) const {
    const auto accept = [&](const btDbvtVolume& box) {
      return ray.spanIn({fromBullet(box.Mins()), fromBullet(box.Maxs())}).has_value();
    };
    walk(tree_.m_root, accept, visit);
  }

private:
  static constexpr int kBottomUpBelow = 8;
  static constexpr int kLeavesPerRebalance = 4;

  static btDbvtVolume volume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
  }

  template <class Accept, class Visit>
  static void walk(const btDbvtNode* node, const Accept& accept, Visit& visit) {
    while (node && accept(node->volume)) {
      if (node->isleaf()) return visit(*static_cast<Item*>(node->data));
      walk(node->childs[0], accept, visit);
      node = node->childs[1];
    }
  }

  btDbvt tree_;
};

}  // namespace tussle::physics
