/*
 * Shows one page at a time. `BookLet` steps through a list by index, while `Book` swaps its page
 * and tab for the pair that a `BookPageSelect` hands it.
 */
#include "shell/menus/Books.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/Ui.h"

namespace tussle {

void BookLet::start() {
  pages_.assign(pagesObject->children().begin(), pagesObject->children().end());
  showPage();
}

void BookLet::turn(int by) {
  buttonPingAtCam->playClickSound();
  // Turning past an end stays there: with 3 pages the index keeps to 0..2.
  currentPage_ = std::clamp(currentPage_ + by, 0, static_cast<int>(pages_.size()) - 1);
  showPage();
}

void BookLet::showPage() {
  for (int i = 0; i < std::ssize(pages_); ++i) pages_[i]->setActive(i == currentPage_);
  pageInfo->setText(verbatim(fmt::format("{}/{}", currentPage_ + 1, pages_.size())));
}

void Book::onEnable() {
  currentButtonAnimator->play(Button::kSelected);
  currentPage->setActive(true);
}

void Book::changePage(Object& newPage, Animator& newButtonAnimator) {
  if (currentPage == &newPage) return;
  std::exchange(currentButtonAnimator, newButtonAnimator)->play(Button::kInit);
  std::exchange(currentPage, newPage)->setActive(false);
  // Called directly, to select the new tab and show the new page once the old ones are put back.
  onEnable();
}

void BookPageSelect::onPointerDown(const PointerEvent&) {
  bookScript->changePage(*page, *buttonAnimator);
  buttonPingAtCam->playClickSound();
}

}  // namespace tussle
