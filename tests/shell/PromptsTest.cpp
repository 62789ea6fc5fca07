/*
 * Checks when the game interrupts the player with an advert, a review request or a promotion, and
 * which links it opens. Fakes are put in the slots of the store services and record what reaches
 * them. Counters live in the preferences, which outlast a scene, so a loop over scenes plays the
 * part of repeated starts.
 */
#include "shell/prompts/Prompts.h"

#include "engine/platform/Application.h"
#include "engine/platform/StoreServices.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "shell/prompts/Adverts.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

using testing::ElementsAre;

struct LoadedAdverts final : AdvertService {
  bool isInterstitialLoaded() const override { return true; }
  void showInterstitial() override { ++shown; }

  int shown = 0;
};

/// Answers each request in the second frame.
struct SlowReviews final : ReviewService {
  // A new request starts the count of polls again. The first status() after it is pending, the
  // second is done, and a launch counts only if both have been asked for.
  void requestFlow() override { polls = 0; }
  void launchFlow() override { launched = polls > 1; }
  Status status() const override { return ++polls > 1 ? Status::Done : Status::Pending; }

  // Mutable because status() is const but has to count its calls.
  mutable int polls = 0;
  bool launched = false;
};

// The slot owns the fake; the returned reference is good until something else is put there.
template <class Fake, class Service>
Fake& install(std::unique_ptr<Service>& slot) {
  slot = std::make_unique<Fake>();
  return static_cast<Fake&>(*slot);
}

TEST(Adverts, ComeAfterExactlyFiveBattlesOrFourMinutes) {
  const auto& adverts = install<LoadedAdverts>(storeServices().adverts);
  // Even with a last showing this far back, four battles alone must not bring an advert.
  preferences().setFloat(ReklamaManager::LAST_TIME_REKLAMA_SHOWN, -9999);
  Scene scene;
  scene.createObject("pacing").add<ReklamaManager>();
  scene.runFor(1);
  const auto shownAfter = [&](int battles, float wait) {
    while (battles-- > 0) ReklamaManager::incrementBattleNumber();
    scene.runFor(wait);
    ReklamaManager::processReklama();
    return adverts.shown;
  };
  EXPECT_EQ(shownAfter(4, 0), 0);
  EXPECT_EQ(shownAfter(1, 0), 1);
  // Six battles miss the exact count of five, and 239 s fall one short of four minutes, so nothing
  // is shown. Two seconds more make 241, and the next call shows the second advert.
  EXPECT_EQ(shownAfter(6, 239), 1);
  EXPECT_EQ(shownAfter(0, 2), 2);
  EXPECT_EQ(shownAfter(0, 2), 2);
}

TEST(Prompts, ComeOnTheirGivenStartsAndThenStopCounting) {
  auto& reviews = install<SlowReviews>(storeServices().reviews);
  std::vector<int> reviewed;
  std::vector<int> promoted;
  // Each round is one start of the game: the scene is new, the preferences carry over.
  for (int start = 0; start < 80; ++start) {
    Scene scene;
    Object& panel = scene.createObject("panel");
    panel.setActive(false);
    Object& menu = scene.createObject("menu");
    menu.add<GooglePlayReview>();
    auto& promotion = menu.add<AddForSteam>();
    promotion.content = panel;
    // Without an address the panel must stay hidden at start 15, and the turns at 25, 45 and 55
    // must not shift for it.
    promotion.address = start == 15 ? "" : "https://example.org";
    scene.runFor(0.1f);
    // Takes the flag and clears it, so that a launch is booked to one start only.
    if (std::exchange(reviews.launched, false)) reviewed.push_back(start);
    if (panel.isActive()) promoted.push_back(start);
  }
  EXPECT_THAT(reviewed, ElementsAre(10, 20, 30, 40));
  EXPECT_THAT(promoted, ElementsAre(5, 25, 45, 55));
  // After 80 starts the counters stand at 50 and 60: each stops some starts after its last prompt.
  EXPECT_EQ(preferences().getInt(GooglePlayReview::ASK_FOR_REVIEW_COUNT), 50);
  EXPECT_EQ(preferences().getInt(AddForSteam::ADD_FOR_STEAM), 60);
}

TEST(Links, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  // Records addresses in place of opening them, so the list holds just what passed the check in
  // openLink.
  Application::current().browser = [&](const std::string& address) { opened.push_back(address); };
  for (const char* address : {"", "file:///etc/passwd", "--help", "https://example.org"})
    Application::openLink(address);
  EXPECT_THAT(opened, ElementsAre("https://example.org"));
}

}  // namespace
}  // namespace tussle
