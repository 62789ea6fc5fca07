#pragma once

#include <vector>

#include "content/creatures/CopyRule.h"
#include "engine/scene/Component.h"

namespace tussle {

class ConfigurableJoint;

/// Every physics step, hands each joint the rotation of its bone in the animated reference skeleton as its target.
/// One class serves every body plan: the plan's file gives each joint's rule. Once it is destroyed the joints keep
/// their last targets.
class PoseCopier final : public Component {
public:
  void addPair(Object& reference, ConfigurableJoint& joint, const CopyRule& rule = {});

private:
  struct Pair {
    Ref<Object> reference;
    Ref<ConfigurableJoint> joint;
    CopyRule rule;
  };

  void fixedUpdate() override;

  std::vector<Pair> pairs_;
};

}  // namespace tussle
