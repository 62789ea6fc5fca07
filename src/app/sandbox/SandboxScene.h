#pragma once

#include "engine/scene/SceneDirector.h"
#include "sandbox/Sandbox.h"

namespace tussle {

/// The whole scene "Sandbox": the battlefield, and every screen over it. Call it inside `Scene::populate`.
Sandbox buildSandboxScene(Scene& scene);

/// The same for the director, with the palette's pictures read beforehand.
SceneRecipe sandboxScene();

}  // namespace tussle
