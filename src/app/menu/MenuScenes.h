#pragma once

#include <vector>

#include "engine/scene/SceneDirector.h"
#include "engine/ui/text/Texts.h"

namespace tussle {

SceneRecipe logoScene();
/// The first menu that is built tells the player of `problems`.
SceneRecipe mainMenuScene(std::vector<Text> problems);

}  // namespace tussle
