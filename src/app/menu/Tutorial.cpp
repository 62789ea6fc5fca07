#include <fmt/core.h>

#include "app/menu/MenuParts.h"
#include "shell/prompts/Prompts.h"

namespace tussle {

PopUp& addTutorial(Panel& screen) {
  PopUp& popUp = screen.popUp("tutorialPanel", "menu.tutorial").cardWidth(820).closable();
  return popUp;
}

}  // namespace tussle
