/*
 * `showEntries` and the pager's buttons both end in `loadPage`, which fills the slots. Call
 * `turnBy` first, since `loadPage` writes to the label it stores.
 */
#include "shell/menus/PagedSlots.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Ui.h"

namespace tussle {

void PagedSlots::turnBy(Pager& pager) {
  pager.previous().onClick([this] { loadPage(page_ - 1); });
  pager.next().onClick([this] { loadPage(page_ + 1); });
  pageInfo_ = pager.info();
}

void PagedSlots::showEntries(std::size_t count, Filler fill) {
  count_ = count;
  fill_ = std::move(fill);
  emptyNote->setActive(count == 0);
  loadPage(page_);
}

void PagedSlots::loadPage(int page) {
  // With 6 slots, 12 entries give 1 and 13 give 2. An empty list is set apart because 0 - 1 would
  // wrap round.
  const int maxPage = count_ == 0 ? 0 : static_cast<int>((count_ - 1) / slots.size());
  page_ = std::clamp(page, 0, maxPage);
  pageInfo_->setText(verbatim(fmt::format("{}/{}", page_ + 1, maxPage + 1)));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].plate->setActive(entryOn(i) < count_);
    if (entryOn(i) < count_) fill_(slots[i], entryOn(i));
  }
}

}  // namespace tussle
