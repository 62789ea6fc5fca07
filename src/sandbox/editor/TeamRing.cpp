/*
 * Gives a unit a ring copied from its selection circle but inked in its team's colour, then each
 * frame shows or hides it along with the health display.
 */
#include "sandbox/editor/TeamRing.h"

#include "engine/render/effects/Sprites.h"
#include "sandbox/SandboxMainScript.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/props/AnimalStats.h"
#include "units/framework/props/TeamColourSetter.h"

namespace tussle {

void TeamRing::addTo(IAnimal& animal) {
  // A unit without a selection circle gets no ring, as there is no shape or size to copy.
  if (!animal.selectCircle) return;
  const Decal& circle = animal.selectCircle->get<Decal>();
  Object& ring = animal.object().addChild("TeamRing");
  ring.add<Decal>(circle.shape, circle.ink, circle.size).ink.color = teamColour(animal.getTeam());
  ring.add<GroundFollower>().animal = animal;
  ring.add<TeamRing>();
}

void TeamRing::update() {
  if (SandboxMainScript::BATTLE_IN_PROGRESS) destroy(object());
  object().get<Decal>().setEnabled(AnimalStats::showAnimalHP);
}

}  // namespace tussle
