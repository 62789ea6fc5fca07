#include "creations/CreatorPrefabs.h"

#include "creations/bodies/ABox.h"
#include "creations/bodies/Humanoid1.h"
#include "creations/parts/BodyPart.h"
#include "units/framework/kit/CreatureKit.h"

namespace tussle {

PrefabTable bodyPrefabs() {
  using enum ABox::Footing;
  return {
      ABox::prefab({.index = 87, .name = "abox", .title = "Box", .price = 5, .model = "custom/crate"}, Loose),
      ABox::prefab({.index = 112, .name = "aBoxStatic", .title = "Fixed Box", .price = 5, .model = "custom/strongbox"},
                   Fixed),
      creaturePrefab<Humanoid1>({.index = 88, .name = "humanoid1", .title = "Brute Legs", .price = 30},
                                "custom/humanoid1"),
  };
}

PrefabTable bodyPartPrefabs() {
  return {
      BodyPart::prefab<AttachableTorso>({.index = 4222, .name = "humanoidTorso1", .title = "Brute Torso"}),
      BodyPart::prefab<AttachableHead>({.index = 4226, .name = "humanoidHead1", .title = "Brute Head"}),
      BodyPart::prefab<AttachableTail>({.index = 4253, .name = "tail1", .title = "Spiked Tail"}),
  };
}

}  // namespace tussle
