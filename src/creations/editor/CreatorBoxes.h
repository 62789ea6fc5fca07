#pragma once

#include "sandbox/settings/MapPopUp.h"

// The unit creator's number boxes, and the map setting for what its units carry.
namespace tussle {

class TextField;

/// What a box shows at first, and what it turns an unfit entry into.
struct BoxRules {
  const char* first;
  /// Also for what is no number, such as a lone "-".
  const char* whenEmpty;
  const char* whenNegative;
};

inline constexpr BoxRules kUnitCreatorPropsBox{.first = "1", .whenEmpty = "1", .whenNegative = "0"};
inline constexpr BoxRules kWeaponAttachedPropBox{.first = "1", .whenEmpty = "1", .whenNegative = "1"};
inline constexpr BoxRules kWeaponsPropsBox{.first = "50", .whenEmpty = "0", .whenNegative = "0"};

/// From now on the field is checked at the end of each edit. Nothing reads these values yet.
void keepValid(TextField& field, const BoxRules& rules);

/// On the switch that says whether the dead drop their weapons and armour.
class DetachWeaponAmorOnDeathPopUp final : public MapPopUp {
public:
  using MapPopUp::MapPopUp;

private:
  void awake() override;
  void onEnable() override;
};

}  // namespace tussle
