#include "app/menu/MenuParts.h"
#include "content/landscapes/Landscapes.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"

namespace tussle {

void addMenuBackdrop(Scene& scene) {
  addLandscapeLook(scene.createObject("Landscape"), "meadow");
  Object& eye = scene.createObject("Camera", {{-4, 4, -20}, fromEuler({6, 0, 0})});
  eye.add<Camera>();
  eye.add<AudioListener>();
}

}  // namespace tussle
