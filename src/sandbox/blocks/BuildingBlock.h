#pragma once

#include "engine/scene/Component.h"
#include "units/framework/core/PrefabsManager.h"

namespace tussle {

/// On the root of a block, which has a body and stands on its origin. Frozen in the editor and physical in battle;
/// it returns to the editor only by being created anew.
class BuildingBlock final : public Component, public PrefabStamp {
public:
  /// A static gate keeps its body, so that it can still open.
  bool isGate = false;
  /// The parent of its snap points.
  Ref<Object> snappers;
  /// The scale that it was placed with.
  float scale = 1;

  void disableBlock();
  void enableBlock();
  /// In battle it becomes part of the fixed world.
  void setStatic() { isStaticFlag_ = true; }
  bool isStatic() const { return isStaticFlag_; }

private:
  void setFrozen(bool frozen);

  bool isStaticFlag_ = false;
};

/// A face of a block that others snap to. Its object stands at the face's centre, with y pointing out of the block,
/// and has a trigger on the layer of snap points.
class Snapper final : public Component {
public:
  /// Of the face, before its object's scale.
  float xSideLength = 1;
  float zSideLength = 1;

  /// Where the origin goes of a block that reaches `blockWidth` from its axis: against the cell, of the face's grid
  /// of such blocks, that holds `point`.
  Vec3 getSnapPosition(const Vec3& point, float blockWidth, float blockHeight) const;
};

}  // namespace tussle
