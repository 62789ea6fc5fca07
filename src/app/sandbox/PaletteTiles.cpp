/*
 * Builds the tiles that stand for templates in the palette. `addUnitIcon` puts the component that
 * places a unit on a button, fills in its picture, title, price and padlock, and adds a menu of
 * skins when there is a choice. Portrait and title are separate functions, so other screens can
 * show a template in the same way.
 */
#include "app/sandbox/PaletteTiles.h"

#include <fmt/format.h>

#include "sandbox/palette/Catalogue.h"
#include "sandbox/palette/Portraits.h"
#include "sandbox/palette/UnitIcon.h"
#include "sandbox/shop/Shop.h"

namespace tussle {
namespace {

constexpr Vec2 kSkinTileSize{230, 220};

PopUp& addSkinMenu(const SandboxScreen& ui, UnitIcon& icon, std::span<const PrefabEntry* const> skins) {
  PopUp& popUp = ui.screen.popUp("skins", titleOf(*skins.front())).closable();
  // Up to four tiles share a row, and the card is sized to fit: three skins give 3 * (230 + gap) +
  // 60. The list must not be empty, as its first entry supplies the title.
  popUp.cardWidth(std::min<int>(skins.size(), 4) * (kSkinTileSize.x + theme::kGap) + 60);
  popUp.body().label("palette.skin");
  Panel& grid = popUp.body().grid(std::min<int>(skins.size(), 4));
  for (const PrefabEntry* entry : skins) {
    Button& tile = grid.tile(entry->name).height(kSkinTileSize.y).inset(10);
    auto& skin = tile.add<UnitIconSkin>();
    skin.icon = icon;
    skin.unitPrefabIndex = entry->index;
    skin.portrait = addPortrait(tile, *entry).grow();
  }
  return popUp;
}

// The format drops needless zeros: 50 is shown as "50" and 12.5 as "12.5". From a million on it
// would switch to an exponent.
void addPrice(Button& tile, float price) {
  Panel& tag = tile.row().gap(2).backing(Backing::Glass).padding(6, 0).height(24).anchor(Anchor::TopLeft, {0, 0});
  tag.pointerRole = PointerRole::None;
  tag.icon("price", 15);
  tag.label(verbatim(fmt::format("{:g}", price)), theme::kFigure).named("price").textSize(16);
}

}  // namespace

Picture& addPortrait(Widget& parent, const PrefabEntry& entry) {
  return parent.picture().setTexture(portraitOf(entry));
}

Label& addTitle(Widget& parent, const PrefabEntry& entry, float textSize) {
  // Judged on the resolved text, so the same template may count as one word in one language and
  // two in another. At size 15 one word gets a height of 22.5, a single line, and several get 36,
  // enough for two.
  const Text title = titleOf(entry);
  // A hyphen breaks a long name as a space does.
  const bool isOneWord = title.resolve().find_first_of(" -") == std::string::npos;
  return parent.label(title, theme::kCaption)
      .named("title")
      .textSize(textSize)
      .maxHeight(textSize * (isOneWord ? 1.5f : 2.4f));
}

UnitIcon& addUnitIcon(const SandboxScreen& ui, Widget& group, const PrefabEntry& entry) {
  Button& tile = group.tile(entry.name).size(kPaletteTileSize.x, kPaletteTileSize.y).inset(4).gap(0);
  auto& icon = tile.add<UnitIcon>();
  icon.unitPlacer = ui.sandbox.unitPlacer;
  icon.unitPrefabIndex = entry.index;
  icon.item = shopItemOf(entry);
  icon.shop = ui.shop;
  icon.portrait = addPortrait(tile, entry).grow();
  addTitle(tile, entry, 15);
  if (entry.price > 0) addPrice(tile, entry.price);
  icon.padLock = tile.icon("lock", 30).named("padLock").anchor(Anchor::TopLeft, {3, 48}).object();
  // A template with a single look gets no menu.
  if (const auto skins = skinsOf(entry, ui.sandbox.prefabsManager); skins.size() > 1) {
    icon.skinMenuToOpen = addSkinMenu(ui, icon, skins).object();
  }
  return icon;
}

}  // namespace tussle
