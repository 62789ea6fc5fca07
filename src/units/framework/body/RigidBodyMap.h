#pragma once

#include "engine/scene/Ref.h"
#include "units/framework/body/TwoWayMap.h"

namespace tussle {

class RigidBody;

/// Numbers a unit's bodies from 1. Saved attachments name their parent by that number, so an entry is never removed.
class RigidBodyMap {
public:
  /// A missing body is skipped, and takes no number.
  void add(RigidBody* rigidBody, int index);
  /// With the number after the highest so far.
  void add(RigidBody* rigidBody) { add(rigidBody, nextIndex_); }

  /// 0 for a body that is not in the map.
  int getIndex(RigidBody& rigidBody) const;
  /// Null for a number that is not in the map, or whose body was destroyed.
  RigidBody* getRigidBody(int index) const;
  bool containsRigidBody(RigidBody& rigidBody) const { return getIndex(rigidBody) != 0; }
  bool containsIndex(int index) const { return bodies_.containsValue(index); }
  int count() const { return bodies_.count(); }

private:
  TwoWayMap<Ref<RigidBody>, int> bodies_;
  int nextIndex_ = 1;
};

}  // namespace tussle
