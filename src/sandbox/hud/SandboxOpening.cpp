/*
 * Fades in at once outside a campaign; in one, it hides the listed tools and holds the curtain
 * dark and blocking until the ready callback runs the same fadeIn().
 */
#include "sandbox/hud/SandboxOpening.h"

#include "engine/ui/Ui.h"
#include "sandbox/campaigns/SandBoxCustomBattleInit.h"
#include "shell/menus/Notice.h"

namespace tussle {

SandboxOpening::SandboxOpening(SandBoxCustomBattleInit& campaign, Curtain curtain)
    : campaign_(campaign), curtain_(std::move(curtain)) {}

void SandboxOpening::start() {
  if (!SandBoxCustomBattleInit::IS_CUSTOM_BATTLE()) return fadeIn();
  for (const Ref<Object>& tool : hiddenInCampaign) tool->setActive(false);
  curtain_.phaderAnimator->play(Fader::kFadedOut);
  curtain_.blockerForAllButton->setActive(true);
  campaign_->ready.add([this] { fadeIn(); });
}

void SandboxOpening::fadeIn() {
  curtain_.phaderAnimator->play(Fader::kFadeIn);
  curtain_.blockerForAllButton->setActive(false);
  // Asked only here, once the blocker is off.
  if (campaign_->failedToLoad()) showNotice("campaign.unreadableMap");
}

}  // namespace tussle
