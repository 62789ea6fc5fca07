/*
 * Plays the game in a loop: launch it if need be, list the controls that can be reached, act on
 * one or on the battlefield, wait, and note whether the scene has ended. The gestures of
 * `RandomHands` call back into `runFrame`, the one place where the game, the sound and the clock
 * advance. The use counters in the report do double duty: they steer the choice towards neglected
 * controls, and their addresses identify the controls that led out of a scene.
 */
#include "lab/endurance/RandomPlayer.h"

#include <set>

#include "app/Game.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Ui.h"
#include "lab/endurance/RandomHands.h"
#include "lab/endurance/RandomMap.h"
#include "sandbox/editor/EditorCommands.h"
#include "sandbox/shop/ShopManager.h"
#include "shell/menus/SceneChange.h"
#include "units/framework/core/IAnimal.h"

namespace tussle::lab {
namespace {

constexpr std::array kFrameLengths{1 / 60.f, 1 / 60.f, 1 / 30.f, 1 / 144.f, 0.02f, 0.07f};
constexpr std::array<Vec2, 6> kWindowSizes{{{1280, 720}, {1920, 1080}, {1024, 768}, {2400, 1080}, {480, 800}, {64, 9}}};
constexpr int kActionsPerPicture = 25;
/// Seconds for which a control that is known to end the scene is avoided, at most.
constexpr float kLongestStay = 150;
constexpr int kSavedMaps = 3;

/// Random taps seldom raise two armies or earn gold, so the player comes with some of both.
void leaveEarlierFiles(Random& random) {
  for (int i = 1; i <= kSavedMaps; ++i) {
    // The bench lives for one round only, so each map is made without another scene beside it, and
    // none is left when the game is launched.
    SandboxBench bench;
    editRandomMap(bench, random);
    saveMapAs(bench->mainScript, fmt::format("Map {}", i));
  }
  ShopManager::loadShopRegistry();
  ShopManager::shopRegistry().addGoldAmount(ShopPrices::goldPrice(ShopItem::TREX) * random.below(1, 4));
  if (!ShopManager::saveShopRegistry()) throw std::runtime_error("The player's folder cannot be written");
}

class RandomPlayer {
public:
  // The callback captures `this`, so a player must not be copied or moved once it is made.
  explicit RandomPlayer(const PlayOptions& options)
      : options_(options), random_(options.seed), hands_(random_, [this] { runFrame(); }) {
    if (options.sound) audio_.emplace(AudioDevice::Output::Memory);
  }

  PlayReport play() && {
    // This comes before the maps are made, so that they too depend on the seed alone and not on
    // what ran earlier in the process.
    restartProcessState(options_.seed);
    leaveEarlierFiles(random_);
    for (int action = 1; elapsed_ < options_.seconds; ++action) {
      if (!game_ || Application::current().quitting) launch();
      lookAround();
      act();
      // One wait in ten is long, up to 12 s in a battle, so that battles get on; the rest are
      // below 0.1 s.
      wait(random_.chance(0.1f) ? random_.range(0, isBattle_ ? 12 : 1) : random_.range(0, 0.1f));
      noteWayOut();
      paint(options_.draw && action % kActionsPerPicture == 0);
    }
    return std::move(report_);
  }

private:
  Scene& scene() const { return *game_->director.scene(); }
  Canvas& canvas() const { return Canvas::of(scene()); }

  void launch() {
    // The old game must be gone before the process state is put back, and the new one is made only
    // after that.
    game_.reset();
    restartProcessState(random_.next());
    if (random_.chance(0.6f)) ShopManager::unlockAllForThisRun();
    game_.emplace();
    ++report_.launches;
    runFrame();
  }

  void runFrame() {
    const float length = random_.pick(kFrameLengths);
    game_->director.runFrame(length);
    if (audio_) audio_->record(length);
    elapsed_ += length;
    // Only the change from no battle to battle is counted, so a battle of many frames counts once.
    const bool wasBattle = std::exchange(isBattle_, SandboxMainScript::BATTLE_IN_PROGRESS);
    if (isBattle_ && !wasBattle)
      ++(SandBoxCustomBattleInit::IS_CUSTOM_BATTLE() ? report_.campaignBattles : report_.battles);
  }

  void wait(float seconds) {
    for (const double end = elapsed_ + seconds; elapsed_ < end;) runFrame();
  }

  void noteWayOut() {
    // A load in progress counts as leaving even if the name is still the same, so a scene that
    // opens itself again is noticed too.
    if (scene().name() == sceneName_ && !game_->director.isLoading() && !Application::current().quitting) return;
    // The control used last is taken for the cause, and cleared so that it is not blamed for the
    // next change as well.
    if (lastUsed_) waysOut_.insert(std::exchange(lastUsed_, nullptr));
    sceneName_ = scene().name();
    // Up to 150 s in the sandbox and up to 30 s elsewhere. After that the ways out may be used
    // again, so the player is not held in a scene for good.
    staysUntil_ = elapsed_ + random_.range(0, sceneName_ == kSandboxScene ? kLongestStay : kLongestStay / 5);
  }

  void paint(bool withWorld) {
    // Without `draw` the canvas is still drawn into the overlay, so the widgets' drawing code runs
    // without a renderer.
    if (withWorld) return static_cast<void>(canvas().capture());
    overlay_.clear();
    canvas().draw(overlay_);
  }

  /// Notes what is shown, and finds the controls that a press would reach.
  void lookAround() {
    ++report_.scenes[scene().name()];
    reachable_.clear();
    for (Widget* widget : canvas().screen().object().findAllInChildren<Widget>()) {
      // A hidden pop-up adds 0, which still creates its entry and so shows that it was never seen.
      if (dynamic_cast<PopUp*>(widget)) report_.popUps[widget->object().name] += widget->isRunning();
      if (widget->pointerRole < PointerRole::Control) continue;
      // The entry is created at 0 even for a control that cannot be reached. A `std::map` does not
      // move its entries when it grows, so the address stays good for `reachable_`, `lastUsed_`
      // and `waysOut_`.
      int& uses = report_.controls[widget->object().path()];
      if (elapsed_ < staysUntil_ && waysOut_.contains(&uses)) continue;
      // A control that is covered at its centre is left out, since a tap there would reach
      // something else.
      if (widget->isRunning() && canvas().widgetAt(widget->rect().centre()) == widget)
        reachable_.push_back({widget, &uses});
    }
  }

  void act() {
    const Widget* middle = canvas().widgetAt(Canvas::bounds().centre());
    if (middle && middle->pointerRole == PointerRole::Surface && random_.chance(0.45f)) return actOnBattlefield();
    // With a surface in the middle and controls at hand, about 45 % of the actions go to the
    // battlefield, 44 % to controls (0.55 * 0.8) and 11 % to anything else.
    if (!reachable_.empty() && random_.chance(0.8f)) return useControl();

    const Vec2 place = hands_.anywhere();
    trace("anything", place);
    switch (random_.below(0, 9)) {
      case 0: return hands_.tap(place);
      case 1: return hands_.drag(place);
      case 2: return hands_.pressSomeKey();
      case 3: return hands_.typeSomething();
      case 4: return hands_.changeBetweenMouseAndFinger();
      case 5: return setScreenSize(random_.chance(0.7f) ? kWindowSizes[0] : random_.pick(kWindowSizes));
      // The values 6 to 8 end up here, so a third of these actions turn the wheel.
      default: return hands_.turnWheel(place);
    }
  }

  /// Often on a unit: that mounts parts, deletes, selects and attacks.
  void actOnBattlefield() {
    Vec2 place = hands_.anywhere();
    const Camera* camera = scene().root().findInChildren<Camera>();
    if (camera && !IAnimal::animalRegister.empty() && random_.chance(0.4f)) {
      place = Vec2(camera->worldToScreenPoint(random_.pick(IAnimal::animalRegister)->getHeightReferencePos()));
    }
    trace("battlefield", place);
    if (random_.chance(0.1f)) return hands_.drag(place);
    random_.chance(isBattle_ ? 0.5f : 0.03f) ? hands_.rightClick(place) : hands_.tap(place);
  }

  void useControl() {
    const Control control = chooseControl();
    const Vec2 place = placeOf(control);
    // All that is needed of the widget is read before the first gesture: that runs frames, after
    // which the widget may no longer exist.
    const bool isField = control.widget->object().find<TextField>();
    const bool isHandle = control.widget->pointerRole == PointerRole::Handle;
    trace(control.widget->object().path(), place);
    if (random_.chance(0.06f)) return hands_.tapBoth(place, placeOf(random_.pick(reachable_)));
    if (random_.chance(isHandle ? 0.8f : 0.04f)) {
      hands_.drag(place);
    } else {
      hands_.tap(place);
    }
    if (isField) hands_.typeSomething();
  }

  struct Control {
    Widget* widget;
    int* uses;
  };

  /// The less used of a few, so that everything gets its turn and nothing is shunned.
  Control chooseControl() {
    Control chosen = random_.pick(reachable_);
    for (int i = random_.below(0, 4); i > 0; --i) {
      // With a tie the earlier pick stays. Of controls used 5, 2 and 7 times, the second is
      // chosen.
      if (const Control& other = random_.pick(reachable_); *other.uses < *chosen.uses) chosen = other;
    }
    ++*chosen.uses;
    lastUsed_ = chosen.uses;
    return chosen;
  }

  static Vec2 placeOf(const Control& control) { return Canvas::toPosition(control.widget->rect().centre()); }

  void trace(std::string_view target, Vec2 place) const {
    if (options_.trace) logInfo("{:.2f} s: {} at ({:.0f}, {:.0f})", elapsed_, target, place.x, place.y);
  }

  PlayOptions options_;
  Random random_;
  RandomHands hands_;
  std::optional<AudioDevice> audio_;
  std::optional<Game> game_;
  Overlay overlay_;
  PlayReport report_;
  /// Good until the next frame.
  std::vector<Control> reachable_;
  /// Controls are known by their counters in the report.
  const int* lastUsed_ = nullptr;
  std::set<const int*> waysOut_;
  std::string sceneName_;
  double staysUntil_ = 0;
  double elapsed_ = 0;
  bool isBattle_ = false;
};

}  // namespace

PlayReport playAtRandom(const PlayOptions& options) {
  return RandomPlayer(options).play();
}

}  // namespace tussle::lab
