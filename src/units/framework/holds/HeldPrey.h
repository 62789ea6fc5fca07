#pragma once

#include <span>

#include "engine/scene/Component.h"

// What a unit does to the prey of its hooks. Each acts on the unit that the hook holds, or held last, and passes over
// prey that has died or gone since: the move that asks goes on by its own clock, and reads the prey's mass and full
// health as they were at the bite (`ClawHook::getPiercedAnimalMass`).
namespace tussle {

class ClawHook;
class IAnimal;

/// The unit that the hook holds now, while it lives; else null.
IAnimal* heldPrey(const ClawHook& hook);
/// The unit that the hook holds or held last, while it lives; else null.
IAnimal* lastPrey(const ClawHook& hook);

/// One hit of a hitter of its own, so that it is not lost to the hitter that hit last.
void hurtHeldPrey(const ClawHook& hook, float damage, const Ref<IAnimal>& attacker);
/// Straight into its health, as a fall is, but counted as the attacker's.
void woundHeldPrey(const ClawHook& hook, float damage, const IAnimal& attacker);
void killHeldPrey(const ClawHook& hook);
/// A burst of its blood where its held body is, under `parent`, which should be a unit's root. False, and nothing
/// shows, when there is no living prey or no body.
bool burstHeldPreysBlood(const ClawHook& hook, Object& parent);

/// The first of the hooks that holds something, or null.
ClawHook* firstHolding(std::span<const Ref<ClawHook>> hooks);
bool isAnyHolding(std::span<const Ref<ClawHook>> hooks);
void letGoAll(std::span<const Ref<ClawHook>> hooks);
/// Each lets go and takes no hold for `rest` seconds, whatever its own pause.
void restAll(std::span<const Ref<ClawHook>> hooks, float rest);

}  // namespace tussle
