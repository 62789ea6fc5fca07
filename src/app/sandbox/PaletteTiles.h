#pragma once

#include "app/sandbox/SandboxScreen.h"

namespace tussle {

class UnitIcon;

inline constexpr Vec2 kPaletteTileSize{112, 122};

Picture& addPortrait(Widget& parent, const PrefabEntry& entry);
/// On two lines at most. A single word shrinks instead, even in a script that may break anywhere.
Label& addTitle(Widget& parent, const PrefabEntry& entry, float textSize);

/// A template's tile in the palette, named after it: its portrait, title, price and padlock, and the menu of its skins.
UnitIcon& addUnitIcon(const SandboxScreen& ui, Widget& group, const PrefabEntry& entry);

}  // namespace tussle
