/*
 * Each component answers an event of its own object by acting on a linked object or script, or on
 * itself. Those named ViceVersa act again, the other way round, when they are switched off; the
 * rest undo nothing.
 */
#pragma once

#include <vector>

#include "engine/scene/Object.h"

// Components that pass what happens to their own object on to another.
namespace tussle {

/// Does nothing to a missing object, as one may be while its scene ends.
void switchIfPresent(const Ref<Object>& object, bool on);

class DisableOnEnable final : public Component {
public:
  Ref<Object> toBeDisabled;

private:
  void onEnable() override { toBeDisabled->setActive(false); }
};

class EnableOnEnable final : public Component {
public:
  Ref<Object> target;

private:
  void onEnable() override { target->setActive(true); }
};

// The target's earlier state is not kept: switching this off turns the target on, even if it was
// off before.
class DisableOnEnableAndViceVersa final : public Component {
public:
  Ref<Object> target;

private:
  void onEnable() override { target->setActive(false); }
  void onDisable() override { switchIfPresent(target, true); }
};

// Missing entries are skipped both ways, whereas the form with a single target needs it to be
// there on enabling.
class DisableOnEnableAndViceVersaMany final : public Component {
public:
  std::vector<Ref<Object>> objects;

private:
  void onEnable() override { switchAll(false); }
  void onDisable() override { switchAll(true); }
  void switchAll(bool on) const;
};

class ScriptDisableOnActivateAndViceVersa final : public Component {
public:
  Ref<Component> script;

private:
  void onEnable() override { script->setEnabled(false); }
  void onDisable() override;
};

class ImmediateDisable final : public Component {
  void onEnable() override { object().setActive(false); }
};

class DestroyOnDestroy final : public Component {
public:
  Ref<Object> obiekt;

private:
  void onDestroy() override { destroy(obiekt); }
};

// The position is relative to the item's parent, and is not put back on disabling.
class MoveUIOnEnable final : public Component {
public:
  Ref<Object> uiItem;
  Vec3 position{0};

private:
  void onEnable() override { uiItem->setLocalPosition(position); }
};

}  // namespace tussle
