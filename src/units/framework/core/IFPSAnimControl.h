#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace tussle {

class AnimalPropsOverride;
class RigidBody;

/// Lets a host take one unit in hand, from behind its eyes or from behind its back. The unit's type fills in what the
/// commands do. The host enters and leaves the mode, hands over commands every frame and steers every physics step
/// while it is on, and places its camera at a dock with its offset. While the mode is on, the unit heads straight for
/// its motion target, without paths.
class IFPSAnimControl : public Component {
public:
  Ref<AnimalPropsOverride> animPropsOverride;
  /// Given on entry: its forward is the way the commands move the unit.
  Ref<Object> FPSDock;
  /// Given on entry: the host's camera, whose forward is the aim.
  Ref<Object> playerCam;
  bool isFPS = false;

  void initFPS(Object& fpsDock, Object& player);
  /// Hides what would stand in the camera's way behind the unit's eyes.
  void initFPS2() { initFPS2Extra(); }
  void exitFPS();
  bool checkIsFPS() const { return isFPS; }

  /// Metres that the unit sees, whole.
  int getViewDistance() const;
  void setViewDistance(int distance);
  int getAIOverride() const;
  void setAIOverride(int AIMode);

  /// Every frame while the mode is on.
  virtual void processFPSCommands() = 0;
  /// Every physics step while the mode is on.
  virtual void processFPSPhysics() = 0;
  virtual RigidBody& getMainRigidBody() const = 0;
  virtual Object& getThirdPersonDock() const = 0;
  virtual Object& getFirstPersonDock() const = 0;
  virtual Vec3 getThirdPersonDockOffset() const = 0;
  virtual Vec3 getFirstPersonDockOffset() const = 0;
  virtual Vec3 getForwardDirection() const = 0;
  /// What a display may show of the ammunition.
  virtual std::string getBulletCount() const { return "999"; }

protected:
  virtual void initFPSExtra() = 0;
  virtual void initFPS2Extra() = 0;
  virtual void exitFPSExtra() = 0;
};

}  // namespace tussle
