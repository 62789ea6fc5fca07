/*
 * Decides which group of icons is on show, and keeps the tabs, shelf buttons and tools in step
 * with it. Tabs, shelves and refreshes all go through showGroup, which alone records the choice. A
 * changed unit lock goes to the map first, then to the icons, and then to Palette::refresh, which
 * may have to move to another group.
 */
#include "sandbox/palette/Palette.h"

#include <algorithm>

#include "engine/ui/Ui.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/campaigns/SandBoxCustomBattleInit.h"

namespace tussle {
namespace {

/// A campaign's player adds to the army only: blocks cost nothing, and a spawner would get round every limit.
bool isOffered(const Palette::Group& group) {
  const bool isScenery = group.kind.shelf == Shelf::Building || group.kind.shelf == Shelf::Nature;
  return !group.icons->children().empty() && !(isScenery && SandBoxCustomBattleInit::IS_CUSTOM_BATTLE());
}

}  // namespace

void Palette::showGroup(std::size_t group) {
  const PaletteGroup& kind = groups[group].kind;
  shown_ = lastSelectedGroup_[kind.shelf] = group;
  int tabCount = 0;
  for (const Group& each : groups) {
    const bool isShown = &each == &groups[group];
    each.icons->show(isShown);
    each.tab->select(isShown).show(each.kind.shelf == kind.shelf && isOffered(each));
    // Counted after show, so only the offered tabs of this shelf count. With a single tab there is
    // nothing to choose between, and groupButton is hidden below.
    tabCount += each.tab->isShown();
  }
  for (const auto& [shelf, button] : shelfButtons) button->select(shelf == kind.shelf);
  for (const auto& [shelf, tool] : shelfTools) tool->setActive(shelf == kind.shelf);
  groupButton->caption().setText(groups[group].tab->caption().text());
  groupButton->symbol().setIcon(std::string(kind.icon));
  groupButton->show(tabCount > 1);
}

void Palette::showShelf(Shelf shelf) {
  const auto last = lastSelectedGroup_.find(shelf);
  if (last != lastSelectedGroup_.end() && isOffered(groups[last->second])) return showGroup(last->second);
  // Reached when the shelf has no remembered group, or that group is no longer offered. If the
  // shelf offers none at all, the palette stays as it is.
  const auto first =
      std::ranges::find_if(groups, [shelf](const Group& g) { return g.kind.shelf == shelf && isOffered(g); });
  if (first != groups.end()) showGroup(first - groups.begin());
}

void Palette::refresh() {
  for (const auto& [shelf, button] : shelfButtons) {
    const auto isOnOffer = [on = shelf](const Group& group) { return group.kind.shelf == on && isOffered(group); };
    button->show(std::ranges::any_of(groups, isOnOffer));
  }
  const auto first = std::ranges::find_if(groups, isOffered);
  // Even an unchanged group is shown again, because its neighbours' tabs may have come or gone.
  // With nothing on offer anywhere shown_ is kept, so groups must hold at least one entry.
  showGroup(isOffered(groups[shown_]) || first == groups.end() ? shown_ : first - groups.begin());
}

void UnitGroupSelect::press() {
  palette->showGroup(unitGroup);
  unitGroupSelectionPart->setActive(false);
}

bool UnitsLockManager::isUnitLocked(int key) const {
  return mainScript->isUnitLocked(key);
}

void UnitsLockManager::setUnitLocked(int key, bool locked) {
  locked ? mainScript->lockUnit(key) : mainScript->unlockUnit(key);
  // Comes after the change, since it reads the locks back from the map.
  applySandboxUnitLocks();
}

void UnitsLockManager::applySandboxUnitLocks() {
  for (const auto& [key, icon] : units) icon->setActive(!isUnitLocked(key));
  palette->refresh();
}

void UnitLockToggle::awake() {
  Toggle& toggle = object().get<Toggle>();
  toggle.onChange([this, &toggle] { unitsLockManager_->setUnitLocked(key_, !toggle.isOn()); });
}

void UnitLockToggle::onEnable() {
  // On means placeable, the opposite of locked. Set silently, so that showing the state does not
  // write the lock again.
  object().get<Toggle>().setValueSilently(!unitsLockManager_->isUnitLocked(key_));
}

}  // namespace tussle
