#pragma once

#include "creations/parts/BitingHead.h"
#include "weapons/mounted/PlasmaBeam.h"

namespace tussle {

/// A tyrannosaur's jaws with a plasma emitter in the mouth. It seeks and bites like the plain jaws, and besides burns
/// an enemy within 45 m whenever its beam has rested, and what it holds and shakes. It bites only while the beam is
/// off, and the beam aims within a narrow cone of the snout, so the pull of the neck must turn the head.
/// Its file adds to the jaws' the marker beamInitDir, which looks out of the mouth, and the clip "HeadShootBeam".
class PlasmaHead final : public BitingHead {
public:
  PlasmaHead(const BiteValues& values, const Color& glow);

private:
  void link(const Rig& rig) override;
  void activateExtra() override;
  void process() override;
  void deactivateExtra() override;
  void seek(const Vec3& target) override;
  bool mayBite() const override { return !emitter_.isFiring(); }

  Color glow_;
  Ref<Object> beamRest_;
  Ref<Object> beam_;
  PlasmaEmitter emitter_;
};

}  // namespace tussle
