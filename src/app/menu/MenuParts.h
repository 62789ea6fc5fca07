#pragma once

#include "engine/ui/Ui.h"
#include "shell/menus/MainMenu.h"
#include "shell/menus/SceneChange.h"

// The pieces of the main menu's scene.
namespace tussle {

class GameSettingsUtil;

/// What its panels have in common.
struct MenuContext {
  Panel& screen;
  /// The main buttons, which come back when a panel closes.
  Object& mainPart;
  Curtain curtain;
};

// Each answers the hidden panel.
PopUp& addSettingsPanel(const MenuContext& menu, GameSettingsUtil& util, AudioSource& music);
PopUp& addCampaignPanels(const MenuContext& menu, OnReturnToMainMenuScript& onReturn);
PopUp& addTutorial(Panel& screen);

/// The landscape, the fight and the camera behind the menu.
void addMenuBackdrop(Scene& scene);

}  // namespace tussle
