/*
 * Lays out the parts that pop-ups with galleries share: a row of tab buttons over pages, and a
 * grid of picture tiles with a pager. A page is made hidden and appears once switchTo selects it,
 * which happens on a click or whenever the component is enabled. The grid only puts empty plates
 * into PagedSlots, along with the note and the pager, and reports picks by slot number.
 */
#include "app/creations/Galleries.h"

#include <fmt/format.h>

#include "app/sandbox/SandboxScreen.h"

namespace tussle {
namespace {

constexpr float kGalleryHeight = 410;
constexpr float kWellPadding = 12;

PagedSlots::Slot addSlot(Panel& grid, int slot, const GalleryLook& look, const std::function<void(int)>& onPick) {
  // Rows and the gaps between them fill the gallery exactly: with 2 rows, twice this height plus
  // one gap is 410.
  const float height = (kGalleryHeight + theme::kGap) / look.rows - theme::kGap;
  Panel& plate = grid.stack(fmt::format("slot{}", slot + 1)).height(height);
  // Object names count from 1, but onPick gets the slot counted from 0.
  Button& tile = plate.tile("pick").onClick([onPick, slot] { onPick(slot); });
  Panel& frame = tile.stack().grow();
  frame.icon(look.icon, height / 2.5f).color(theme::kSoft).anchor(Anchor::Centre);
  return {.plate = plate.object(),
          .name = tile.label({}, theme::kHeading).named("name").textSize(19).maxHeight(44),
          .picture = frame.picture("picture").framed()};
}

}  // namespace

Tabs::Tabs(PopUp& popUp) : body_(popUp.body()), buttons_(body_.row().justify(Align::Centre)) {}

Panel& Tabs::addTab(const std::string& name, const Text& caption, std::string icon) {
  Button& button = buttons_.button(name + "Tab", caption, std::move(icon)).tone(Tone::Slate).minWidth(240);
  // The size is read before the tab is appended, so it is the index of this very tab.
  button.onClick([this, tab = tabs_.size()] { switchTo(tab); }).caption().textSize(21);
  return *tabs_.emplace_back(Tab{button, body_.column(name).hidden()}).page;
}

void Tabs::switchTo(std::size_t tab) {
  shown_ = tab;
  for (const Tab& each : tabs_) {
    each.button->select(&each == &tabs_[tab]);
    each.page->show(&each == &tabs_[tab]);
  }
}

Panel& addGallery(Panel& page, PagedSlots& pages, const GalleryLook& look, const std::function<void(int)>& onPick) {
  // Padding is added on both sides, 410 + 2 * 12 = 434, so that the grid keeps its full 410.
  Panel& well = page.stack().backing(Backing::Well).padding(kWellPadding).height(kGalleryHeight + 2 * kWellPadding);
  Panel& grid = well.grid(look.columns);
  for (int slot = 0; slot < look.columns * look.rows; ++slot) pages.slots.push_back(addSlot(grid, slot, look, onPick));

  pages.emptyNote = addEmptyNote(well, "empty", look.icon, look.whenEmpty).object();

  Panel& foot = page.stack();
  pages.turnBy(foot.pager("pager").width(260).anchor(Anchor::Centre));
  return foot.height(theme::kControlHeight);
}

}  // namespace tussle
