// Takes the tutorial's pictures of the real sandbox, in every language.
// With --rehearse it only sets each one up, and fails when the sandbox no longer has what a picture shows.

#include "app/menu/Tutorial.h"
#include "Step.h"
#include "TutorialStage.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/Pictures.h"
#include "units/framework/core/IAnimal.h"

namespace tussle {
namespace {

// These fragments of map text end in a newline, so that another statement can be appended
// directly; without it, two statements would share a line.
const std::string kView = "landscape 1\ncamera -3 8 -17 pitch=27 yaw=10\n";
const std::string kLegion = "units 33 -4 0 team=1 yaw=90 count=12 columns=4 spacing=1.8\n";
const std::string kTyrant = "units 8 7 1 yaw=260\n";

void choose(TutorialStage& stage) {
  stage.load(kView + "units 9 1 2 team=1 yaw=220\nunits 18 -6 -2 team=1 yaw=150 count=2 spacing=3");
  // The order matters: press looks its widget up only when called and then waits, so a name that
  // appears through one press can be found by the next.
  for (const char* name : {"group", "dinosaurs", "velociraptor"}) stage.press(name);
  stage.ring({"strip"});
}

void place(TutorialStage& stage) {
  stage.load("landscape 1\ncamera -3 5 -10 pitch=27 yaw=0\nunits 33 -4 0 team=1 yaw=180 count=6 columns=3 spacing=1.8");
  stage.press("romanus");
  // hover posts real pointer input at this spot, while hand only paints a mark over the same spot.
  stage.hover({0, 0, -1.2f});
  stage.hand({0, 0, -1.2f});
}

void teams(TutorialStage& stage) {
  stage.load(kView + kLegion + kTyrant);
  stage.press("changeTeam");
  // Separate calls give each widget its own ring; one call with both names would draw a single
  // ring round the pair.
  for (const char* name : {"changeTeam", "teamStats"}) stage.ring({name});
}

void camera(TutorialStage& stage) {
  stage.load("landscape 1\ncamera -13 2.2 -5 pitch=3 yaw=68\n" + kLegion + kTyrant);
  stage.ring({"joystick"});
  stage.hand({6, 3.5f, -4});
}

void size(TutorialStage& stage) {
  stage.load(
      "landscape 1\ncamera 0 3.4 -8 pitch=19 yaw=0\nunits 33 -2.6 0 team=1 yaw=140 scale=.5\n"
      "units 33 -.6 0 team=1 yaw=170\nunits 33 2.4 0 team=1 yaw=215 scale=2");
  stage.ring({"scale", "orientation"});
}

void build(TutorialStage& stage) {
  stage.load(kView +
             "blocks 1084 -6 3\nblocks 1072 0 3\nblocks 1073 -3 3\nblocks 1069 4 3\nblocks 1084 8 3\n"
             "blocks 1087 -2 -3 wide=2 step=2,2,2\nblocks 1087 -2 -3 up=2");
  stage.press("building");
  stage.ring({"building"});
}

void arm(TutorialStage& stage) {
  stage.load("landscape 1\ncamera 0 4.6 -10 pitch=17 yaw=0\nunits 9 0 0 team=1 yaw=240");
  stage.press("weapons");
  stage.press("machineGun");
  stage.ring({"weapons"});
  // The map above places a single unit, so entry 0 of the register is that unit.
  const Vec3 back = IAnimal::animalRegister.at(0)->getHeightReferencePos() + kUp * 0.6f;
  stage.sandbox().unitPlacer.unitScale = 2;
  stage.sandbox().unitPlacer.placementRotation = 240;
  // Scale and rotation are set beforehand, for this placement. It aims straight down from 9 above
  // the point over the unit's back, and the hand later points close by.
  stage.sandbox().unitPlacer.creating({back + kUp * 9.f, kDown});
  stage.wait(0.4f);
  stage.hand(back + Vec3(0.4f, -0.3f, -0.5f));
}

void undo(TutorialStage& stage) {
  stage.load("landscape 1\ncamera -1 7 -17 pitch=18 yaw=8\n" + kLegion + kTyrant);
  stage.press("erase");
  stage.ring({"undo", "redo", "erase"});
  stage.hand({7, 3, 1});
}

void rules(TutorialStage& stage) {
  stage.load("landscape 2 light=dusk\ncamera -3 5 -13 pitch=17 yaw=18\n" + kLegion + "units 9 5 1 yaw=260");
  stage.press("settings");
  for (const char* name : {"settings", "maps"}) stage.ring({name});
}

void fight(TutorialStage& stage) {
  stage.load("landscape 1\ncamera -2 4.5 -13 pitch=14 yaw=8\n" + kLegion + kTyrant);
  stage.press("start");
  stage.wait(2);
  stage.press("slow");
  stage.ring({"slow", "pause", "stop"});
}

void orders(TutorialStage& stage) {
  stage.load(
      "landscape 1\ncamera -1 7 -12 pitch=32 yaw=0\nunits 33 -4 0 team=1 yaw=90 count=6 columns=3 ai=idle range=1\n"
      "units 9 12 9 yaw=240 ai=idle range=1");
  stage.press("start");
  stage.wait(2.5f);
  UnitSelector& selector = stage.sandbox().unitSelector;
  for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
    if (animal->getTeam() == kPlayerTeam) selector.select(*animal);
  }
  // The order aims down from height 9 at x 3, z -1, and the hand below marks that same spot at
  // height 0.
  selector.order({{3, 9, -1}, kDown});
  stage.wait(0.3f);
  stage.ring({"boxSelect"});
  stage.hand({3, 0, -1});
}

/// In the order of the pages.
constexpr std::array kScenes{choose, place, teams, camera, size, build, arm, undo, rules, fight, orders};
// Scenes and pages are matched by index, so the order above matters too; this catches only a
// differing count.
static_assert(kScenes.size() == kTutorialPages.size());

// Each page gets restarted process state and a new stage, so that no scene inherits the units or
// pressed buttons of the one before. The stage is gone when this returns, before the next is
// built. Language codes start at 1.
void shoot(std::size_t page, bool rehearsal) {
  restartProcessState(1);
  TutorialStage stage;
  kScenes[page](stage);
  for (int code = 1; code <= kLanguageCount && !rehearsal; ++code) {
    savePicture(tutorialPicturePath(kTutorialPages[page], *languageOf(code)), stage.photograph(*languageOf(code)));
  }
}

}  // namespace

// A missing widget is logged and its scene goes on, so a rehearsal can still try the later pages
// before it throws here.
void bakeStep(const std::vector<std::string>& arguments) {
  const bool rehearsal = !arguments.empty() && arguments.front() == "--rehearse";
  for (std::size_t page = 0; page < kScenes.size(); ++page) shoot(page, rehearsal);
  if (rehearsal && faultCount() > 0) throw std::runtime_error("The tutorial no longer fits the sandbox.");
}

}  // namespace tussle
