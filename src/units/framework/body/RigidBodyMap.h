#pragma once

#include <map>

#include "engine/scene/Ref.h"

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
  int getIndex(const RigidBody& rigidBody) const;
  /// Null for a number that is not in the map, or whose body was destroyed.
  RigidBody* getRigidBody(int index) const;
  bool containsRigidBody(const RigidBody& rigidBody) const { return getIndex(rigidBody) != 0; }
  bool containsIndex(int index) const { return bodies_.contains(index); }
  int count() const { return static_cast<int>(bodies_.size()); }

private:
  std::map<int, Ref<RigidBody>> bodies_;
  int nextIndex_ = 1;
};

}  // namespace tussle
