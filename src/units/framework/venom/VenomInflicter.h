#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class IAnimal;

enum class VenomType { SABRE_TOOTHED_SPIDER, EMPEROR_SCORPION, KOMODO_DRAGON };

/// For a component on a unit's root that resists venom.
class VenomImmunity {
public:
  virtual ~VenomImmunity() = default;
  /// The share of the venom that works: 0 is immune.
  virtual float getImmunity(VenomType type) const = 0;
};

class InfernalVenomImmunity final : public Component, public VenomImmunity {
public:
  float getImmunity(VenomType) const override { return 0; }
};

/// The venom in a victim, on a child of its root. The level rises four times a second at a rate that wears off; it caps
/// the victim's health, stains its skin, and kills at 100. Heavy and tough victims take longer.
class VenomInflicter final : public Component {
public:
  static constexpr std::string_view VENOM_INFLICTER_NAME = "VenomInflicter";

  /// A victim carries one inflicter, of the venom that came first; later doses raise its rate.
  static void poison(IAnimal& victim, VenomType type, float dose);

  VenomInflicter(IAnimal& victim, VenomType type);

  void setVenomRate(float rate) { venomRate_ = rate; }
  void topUpVenomRate(float venomTopUp) { venomRate_ += venomTopUp; }
  float venomLevel() const { return venomLevel_; }

private:
  void start() override;
  void update() override;
  void finishOff();
  void paintSkin();

  Ref<IAnimal> victim_;
  VenomType venomType_;
  float venomRate_ = 0;
  float venomLevel_ = 0;
  /// Of the victim's weight, toughness and immunity.
  float potency_ = 1;
  Cooldown nextTick_;
};

}  // namespace tussle
