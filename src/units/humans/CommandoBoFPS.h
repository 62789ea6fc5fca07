#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "units/framework/core/IFPSAnimControl.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class CommandoBo;
class MachineGun;
class MeshRenderer;

/// The commando in a player's hands. W or up runs him along the dock's forward and S or down walks him backwards
/// facing it; letting go stops him. The left button fires a bullet where the camera looks, at most once a second, and
/// the right one lobs his canister straight ahead.
class CommandoBoFPS final : public IFPSAnimControl {
public:
  Ref<RigidBody> lowerSpine;
  Ref<Object> upperSpine;
  Ref<CommandoBo> commandoBoScript;
  /// Hidden behind his eyes.
  Ref<MeshRenderer> helmetRenderer;
  Ref<MeshRenderer> maskRenderer;
  Ref<MeshRenderer> vestRenderer;
  Ref<MachineGun> machineGun;
  LayerMask hitLayer;

  void processFPSCommands() override;
  void processFPSPhysics() override;
  RigidBody& getMainRigidBody() const override { return *lowerSpine; }
  Object& getThirdPersonDock() const override;
  Object& getFirstPersonDock() const override { return *upperSpine; }
  Vec3 getThirdPersonDockOffset() const override { return {2, 2, -5}; }
  Vec3 getFirstPersonDockOffset() const override { return {0, 0.6f, 0.4f}; }
  Vec3 getForwardDirection() const override;

protected:
  void initFPSExtra() override { raiseRifleSoon(); }
  void initFPS2Extra() override { showHeadGear(false); }
  void exitFPSExtra() override { showHeadGear(true); }

private:
  void start() override;
  void move(CommandoBo& commando);
  void shoot();
  /// Once the move has set its own arms.
  void raiseRifleSoon();
  void showHeadGear(bool shown) const;

  std::optional<RayHit> lastHit_;
  Cooldown nextTimeCanShoot_;
};

}  // namespace tussle
