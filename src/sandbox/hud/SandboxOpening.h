#pragma once

#include <vector>

#include "shell/menus/SceneChange.h"

namespace tussle {

class SandBoxCustomBattleInit;

/// Fades the scene in. A campaign battle stays dark until its map stands, and lacks the tools that would change it.
class SandboxOpening final : public Component {
public:
  SandboxOpening(SandBoxCustomBattleInit& campaign, Curtain curtain);

  std::vector<Ref<Object>> hiddenInCampaign;

private:
  void start() override;
  void fadeIn();

  Ref<SandBoxCustomBattleInit> campaign_;
  Curtain curtain_;
};

}  // namespace tussle
