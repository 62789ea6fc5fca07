/*
 * Shows the review request, promotion, update summary and tutorial pages. The first three decide
 * in start() from keys in the preferences, so their memory outlasts the process; the tutorial
 * keeps its page only in the component.
 */
#include "shell/prompts/Prompts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/StoreServices.h"
#include "engine/storage/Preferences.h"

namespace tussle {
namespace {

constexpr int kStartsBetweenReviews = 10;
constexpr int kReviewCountLimit = 50;
constexpr std::array kPromotionStarts{5, 15, 25, 45, 55};
constexpr int kPromotionCountLimit = 60;
constexpr float kSummaryDelay = 0.2f;
constexpr std::string_view kLineBreak = "|||";

/// Counts a start under `key`, and answers the count before it. Nothing on the very first start and from `limit` on.
std::optional<int> countStart(std::string_view key, int limit) {
  // Must be asked before setInt below, which creates the key.
  const bool isFirst = !preferences().hasKey(key);
  const int count = preferences().getInt(key);
  if (count >= limit) return std::nullopt;
  preferences().setInt(key, count + 1);
  return isFirst ? std::nullopt : std::optional(count);
}

}  // namespace

void GooglePlayReview::start() {
  const std::optional<int> count = countStart(ASK_FOR_REVIEW_COUNT, kReviewCountLimit);
  // The count leaves out the present start, so it passes at 10, 20, 30 and 40, the first of these
  // on the eleventh start. The 0 of the first start never gets here, as countStart answers
  // nothing.
  if (count && *count % kStartsBetweenReviews == 0) startRoutine(requestReview());
}

Routine GooglePlayReview::requestReview() {
  ReviewService& reviews = *storeServices().reviews;
  reviews.requestFlow();
  while (reviews.status() == ReviewService::Status::Pending) co_await nextFrame();
  // Any other outcome ends the routine without a word to the player.
  if (reviews.status() == ReviewService::Status::Done) reviews.launchFlow();
}

void AddForSteam::start() {
  const std::optional<int> count = countStart(ADD_FOR_STEAM, kPromotionCountLimit);
  if (count && std::ranges::count(kPromotionStarts, *count) > 0 && !address.empty()) content->setActive(true);
}

void AddForSteam::openSteamLink() {
  content->setActive(false);
  Application::openLink(address);
}

void JoinDiscord::press() {
  Application::openLink(address);
}

void UpdateSummaryScript::start() {
  const bool isNew = !preferences().hasKey(updateKey);
  updatePopUp->setActive(isNew);
  if (!isNew) return;
  // Only the key's presence is tested, so the number stored does not matter.
  preferences().setInt(updateKey, 0);
  after(seconds(kSummaryDelay), [this] { translate(); });
}

void UpdateSummaryScript::translate() {
  std::string lines = summary.resolve();
  // Each pass turns three characters into one, so the loop must end: "a|||b" becomes two lines.
  for (std::size_t at; (at = lines.find(kLineBreak)) != lines.npos;) lines.replace(at, kLineBreak.size(), 1, '\n');
  text->setText(verbatim(lines));
}

void MobileTutorial::setPage(int pageNum) {
  page_ = pageNum;
  // Pages count from 1 and the vector from 0, so page 1 switches on pages[0] and the others off.
  for (int i = 0; i < std::ssize(pages); ++i) pages[i]->setActive(i + 1 == page_);
  if (pageShown) pageShown(page_);
}

void MobileTutorial::nextPage() {
  playClipAtPoint(click, Vec3(0), kClickVolume);
  // Tested before the step, so page_ never passes the last page by this way. It keeps its value
  // until onEnable sets it to 1 again.
  if (page_ == std::ssize(pages)) return tutorial->setActive(false);
  setPage(page_ + 1);
}

void MobileTutorial::previousPage() {
  playClipAtPoint(click, Vec3(0), kClickVolume);
  setPage(std::max(page_ - 1, 1));
}

}  // namespace tussle
