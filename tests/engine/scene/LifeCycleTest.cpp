/*
 * Checks when components wake, start, step, update and die, and what references to destroyed
 * things still allow. Probes write their callbacks into one journal, and the tests compare its
 * order after each frame. Waking and enabling happen at once, starts wait for a frame, and
 * destruction takes effect late in the frame. The last test runs whole scenes through a director,
 * where a load in the background is spread over several frames.
 */
#include "Probe.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneDirector.h"

namespace tussle {
namespace {

using testing::ElementsAre;

// Writes the stages of a system into the same journal as the probes, so that both show in one
// order. The journal has to be set before a frame runs, as the callbacks write through the pointer
// unchecked.
struct NotingSystem : System {
  void beforeStep() override { journal->push_back("animate"); }
  void solveStep() override { journal->push_back("solve"); }
  void reportContacts() override { journal->push_back("contacts"); }
  void handlePointers() override { journal->push_back("pointers"); }
  Journal* journal = nullptr;
};

TEST_F(SceneTest, AnInstanceWakesAtOnceAtItsFinalScaleAndStartsLaterEarlyOnesThenParentsFirst) {
  Vec3 scaleSeen;
  const Prefab prefab{"unit", [&](Object& root) {
                        root.setLocalScale(2);
                        Probe& arm = root.addChild("arm").add<Probe>(journal);
                        // The root's own 2 times the instance's 1.5 gives the 3 expected below,
                        // already in awake.
                        arm.actions["awake"] = [&] { scaleSeen = arm.object().scale(); };
                        root.add<Probe>(journal);
                        root.addChild("table").add<Probe>(journal, true);
                      }};
  prefab.instantiate({}, 1.5f);
  // Being early changes nothing here: the table still wakes last. The root wakes before the arm
  // although its probe was added later.
  EXPECT_THAT(taken(),
              ElementsAre("unit.awake", "unit.enable", "arm.awake", "arm.enable", "table.awake", "table.enable"));
  EXPECT_EQ(scaleSeen, Vec3(3));

  frame();
  // Keeps the three starts and cuts off the steps and updates after them.
  journal.resize(3);
  EXPECT_THAT(journal, ElementsAre("table.start", "unit.start", "arm.start"));
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrderWithStartsBetweenThem) {
  scene.system<NotingSystem>().journal = &journal;
  Probe& a = addProbe("a");
  Probe& doomed = addProbe("doomed");
  // Disabled, so that its destruction is the one note it adds to the frame.
  doomed.setEnabled(false);
  a.after(nextFrame(), [&] {
    // Runs after the updates: the new probe wakes at once and still starts in this frame, but has
    // no step or update in it. The doomed one goes after that start, and the end of the frame
    // comes last.
    addProbe("placed");
    destroy(doomed);
    a.after(endOfFrame(), [&] { a.note("save"); });
  });
  taken();
  frame();
  EXPECT_THAT(journal, ElementsAre("a.start", "animate", "a.step", "solve", "contacts", "pointers", "a.update",
                                   "placed.awake", "placed.enable", "placed.start", "doomed.destroy", "a.save"));
}

TEST_F(SceneTest, OwnFlagHierarchyAndEnabledAreThreeThings) {
  Object& parent = scene.createObject("parent");
  Probe& child = parent.addChild("child").add<Probe>(journal);
  parent.setActive(false);
  frame();
  EXPECT_TRUE(child.object().isActive() && !child.object().isActiveInHierarchy() && child.isEnabled());
  // Switched off before its first frame, the child has woken but not started; its start comes
  // below, in the first frame that finds it on.
  EXPECT_THAT(taken(), ElementsAre("child.awake", "child.enable", "child.disable"));

  parent.setActive(true);
  // Repeats the state it is in, and so gives no second enable.
  parent.setActive(true);
  child.setEnabled(false);
  child.setEnabled(true);
  frame();
  EXPECT_THAT(taken(), ElementsAre("child.enable", "child.disable", "child.enable", "child.start", "child.step",
                                   "child.update"));
}

TEST_F(SceneTest, ARestingComponentMissesItsStepsUntilWokenAndThenComesAfterTheOthers) {
  Probe& a = addProbe("a");
  addProbe("b");
  frame();
  a.actions["update"] = [&] { a.restFromSteps(); };
  taken();
  frame();
  EXPECT_THAT(taken(), ElementsAre("a.step", "b.step", "a.update", "b.update"));

  a.setEnabled(false);
  // Off and on again does not end the rest: the frame below has neither a step nor an update of
  // "a".
  a.setEnabled(true);
  frame();
  EXPECT_THAT(taken(), ElementsAre("a.disable", "a.enable", "b.step", "b.update"));

  a.actions.clear();
  a.wakeToSteps();
  // Waking twice must not enter it twice. It now comes after "b", as if newly added.
  a.wakeToSteps();
  frame();
  EXPECT_THAT(taken(), ElementsAre("b.step", "a.step", "b.update", "a.update"));
}

TEST_F(SceneTest, EnableMaySwitchItsOwnObjectOff) {
  Probe& unpacker = addProbe("unpacker");
  unpacker.object().setActive(false);
  // The object goes off while it is being enabled, so it is disabled at once and does not start.
  // The loop shows that this works more than once.
  unpacker.actions["enable"] = [&] { unpacker.object().setActive(false); };
  taken();
  for (int use = 0; use < 2; ++use) {
    unpacker.object().setActive(true);
    frame();
    EXPECT_THAT(taken(), ElementsAre("unpacker.enable", "unpacker.disable"));
  }
}

TEST_F(SceneTest, ADestroyedPartTestsMissingButStaysReadableWhileItsInstanceLives) {
  Ref<Probe> mind;
  Ref<Probe> searcher;
  const Prefab prefab{"unit", [&](Object& root) {
                        mind = root.add<Probe>(journal);
                        searcher = root.addChild("searcher", {{0, 1, 0}}).add<Probe>(journal);
                      }};
  Object& unit = prefab.instantiate({{5, 0, 0}}, 1, &scene.createObject("units"));
  mind->team = 2;
  destroy(mind);
  // A second destruction before the frame is harmless and gives one onDestroy, as counted below;
  // so is destroying an empty reference.
  destroy(mind);
  destroy(searcher->object());
  destroy(Ref<Object>());
  // Until the frame has run, the reference still tests as present.
  EXPECT_TRUE(mind);

  frame();
  EXPECT_FALSE(mind || searcher || unit.find<Probe>() || unit.findChild("searcher"));
  // Destroyed parts are kept with their instance, so old values and places can still be read: (5,
  // 0, 0) plus (0, 1, 0) gives (5, 1, 0).
  EXPECT_EQ(mind->team, 2);
  EXPECT_TRUE(isNear(searcher->position(), {5, 1, 0}));
  EXPECT_EQ(std::ranges::count(journal, "unit.destroy"), 1);

  // With the whole instance gone, its parts can no longer be read either.
  destroy(unit);
  frame();
  EXPECT_FALSE(mind.isReadable() || searcher.isReadable());
}

TEST_F(SceneTest, UsingWhatIsGoneEndsOneCallbackAsAFault) {
  const Ref<Probe> gone = addProbe("gone");
  destroy(gone->object());
  frame();
  addProbe("careless").actions["update"] = [&] { gone->note("reached"); };
  addProbe("next");

  const CapturedLog log;
  frame();
  // The fault names the component whose callback was cut short, and the next one still gets its
  // update.
  EXPECT_THAT(log.faults, ElementsAre(testing::HasSubstr("careless")));
  EXPECT_EQ(journal.back(), "next.update");
}

TEST_F(SceneTest, ADelayedDestructionNeedsNoActiveObject) {
  const Ref<Object> bullet = scene.createObject("bullet");
  // The countdown must run on although the object itself is switched off.
  bullet->setActive(false);
  destroyAfter(*bullet, 1);
  scene.runFor(0.9f);
  EXPECT_TRUE(bullet);
  scene.runFor(0.2f);
  EXPECT_FALSE(bullet);
}

TEST(SceneDirector, ABackgroundLoadKeepsTheOldSceneRunningAndReportsTrueProgress) {
  Journal journal;
  int prepared = 0;
  const auto withProbe = [&](Scene& scene) { scene.createObject(scene.name()).add<Probe>(journal); };
  SceneDirector director;
  director.define("menu", {withProbe});
  director.define("battle", {withProbe, {3, [&] { ++prepared; }}});
  director.load("menu");
  director.runFrame(0.02f);

  director.loadInBackground("battle");
  for (int frame = 1; frame <= 3; ++frame) {
    director.runFrame(0.02f);
    EXPECT_EQ(prepared, frame);
    // Three preparations and the change of scene make four parts: 1/4, 2/4, 3/4.
    EXPECT_FLOAT_EQ(director.progress(), frame / 4.f);
    EXPECT_EQ(journal.back(), "menu.update");
  }
  journal.clear();
  // However long this frame took, the new scene gets a single step.
  director.runFrame(5);
  EXPECT_THAT(journal, ElementsAre("menu.disable", "menu.destroy", "battle.awake", "battle.enable", "battle.start",
                                   "battle.step", "battle.update"));
  EXPECT_FLOAT_EQ(now(), 0.02f);
  // Five frames have run, and the one of five seconds counts as 0.02 as well: 5 * 0.02 = 0.1.
  EXPECT_FLOAT_EQ(processTime(), 0.1f);
}

}  // namespace
}  // namespace tussle
