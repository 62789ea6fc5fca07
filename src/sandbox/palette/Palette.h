#pragma once

#include <map>
#include <vector>

#include "sandbox/palette/Catalogue.h"
#include "shell/menus/Buttons.h"

namespace tussle {

class Button;
class SandboxMainScript;
class Widget;

/// Shows one group of icons at a time, and beside it what belongs to that group's shelf.
class Palette final : public Component {
public:
  struct Group {
    PaletteGroup kind;
    Ref<Widget> icons;
    Ref<Button> tab;
  };

  std::vector<Group> groups;
  std::map<Shelf, Ref<Button>> shelfButtons;
  /// Each is shown with the groups of its shelf.
  std::multimap<Shelf, Ref<Object>> shelfTools;
  /// Names the group that is shown, and opens the tabs of its neighbours.
  Ref<Button> groupButton;

  void showGroup(std::size_t group);
  /// The group that it showed last.
  void showShelf(Shelf shelf);
  /// After icons have come or gone: what has become empty is no longer offered.
  void refresh();

private:
  void onEnable() override { refresh(); }

  std::size_t shown_ = 0;
  std::map<Shelf, std::size_t> lastSelectedGroup_;
};

/// A group's tab. Pointing at it shows the group, and pressing it closes the menu of tabs.
class UnitGroupSelect final : public ClickingButton {
public:
  Ref<Palette> palette;
  std::size_t unitGroup = 0;
  Ref<Object> unitGroupSelectionPart;

  void onPointerEnter(const PointerEvent&) override { palette->showGroup(unitGroup); }

private:
  void press() override;
};
using BlocksSelect = UnitGroupSelect;

/// Hides the icons of the units that the map locks.
class UnitsLockManager final : public Component {
public:
  Ref<SandboxMainScript> mainScript;
  Ref<Palette> palette;
  /// The icons by lock key.
  std::multimap<int, Ref<Object>> units;

  bool isUnitLocked(int key) const;
  void setUnitLocked(int key, bool locked);
  void applySandboxUnitLocks();
};

/// On the switch that says whether a unit may be placed.
class UnitLockToggle final : public Component {
public:
  UnitLockToggle(UnitsLockManager& unitsLockManager, int key) : unitsLockManager_(unitsLockManager), key_(key) {}

private:
  void awake() override;
  void onEnable() override;

  Ref<UnitsLockManager> unitsLockManager_;
  int key_;
};

}  // namespace tussle
