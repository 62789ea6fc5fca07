/*
 * Uses the map editor as a player would, and checks which edits it accepts and what it makes of
 * the maps it opens. Editor puts a few shortcuts on the sandbox bench: it aims rays straight down
 * at the field, lets the scene run briefly and compares the map before and after, so a refused
 * edit shows as an unchanged map. Other cases open maps with heaped, excessive or senseless
 * records and read the tally of what was moved or skipped. The last ones cover the camera, the
 * shipped maps and campaign battles, whose setup is static and has to be made before the scene.
 */
#include <climits>
#include <cmath>

#include "content/text/TextFile.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "lab/units/SandboxBench.h"
#include "sandbox/editor/EditorCommands.h"
#include "sandbox/maps/MapText.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/maps/ShippedMaps.h"
#include "sandbox/maps/TemplateIndices.h"
#include "sandbox/shop/ShopManager.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "support/StoredFiles.h"
#include "support/Units.h"
#include "support/ui/UiDriver.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"

namespace tussle {
namespace {

constexpr int kCube = 1064;

/// The editor's tools, used from straight above.
struct Editor : lab::SandboxBench {
  /// Answers whether the map changed.
  bool place(int prefabIndex, float x, float z, int team = 1) {
    // The team and the prefab stay selected afterwards, so a case that calls the placer directly
    // goes on with the last ones used here.
    mainScript.selectedTeam = team;
    placer.setUnitPrefabs(prefabIndex);
    return changesMap([&] { placer.creating({{x, 30, z}, kDown}); });
  }
  bool remove(float x, float z) {
    return changesMap([&] { placer.deleting({{x, 30, z}, kDown}); });
  }
  // Compares the whole map, so a changed setting counts as much as a changed unit. The copy is
  // taken first because map refers to the live one, and the edit gets a short run to take effect
  // before the comparison.
  bool changesMap(const std::function<void()>& edit) {
    const SandBoxMap before = map;
    edit();
    run(0.2f);
    return map != before;
  }

  // These are references into the scene that the base class has already made, so they follow each
  // later edit and each opened map. The order matters: map is reached through mainScript, which
  // must be bound before it.
  SandboxMainScript& mainScript = sandbox().mainScript;
  UnitPlacer& placer = sandbox().unitPlacer;
  SandBoxMap& map = mainScript.sandBoxMap;
  const float price = sandbox().prefabsManager.getPrefab(kLegionnaire)->price;
};

TEST(Editor, UndoTakesBackOneEditAndTheSettingsChangedSince) {
  Editor editor;
  EXPECT_FALSE(editor.mainScript.canUndo());
  for (const float x : {0, 3, 6}) ASSERT_TRUE(editor.place(kLegionnaire, x, 0));
  // A setting makes no step of its own for undo. The first undo below takes back the third soldier
  // and this time limit together, the second one the second soldier, which leaves one soldier.
  editor.mainScript.setWinAfterTime(30);
  editor.mainScript.undoChange();
  editor.mainScript.undoChange();  // In the same frame: the units of the first must never come alive.
  editor.run(0.2f);
  EXPECT_EQ(editor.mainScript.greenTeamStats().text(), fmt::format("{}/1", editor.price));
  EXPECT_EQ(editor.mainScript.getWinAfterTime(), MapSettings::kNoTimeLimit);

  ASSERT_TRUE(editor.place(kLegionnaire, 3, 0, 2));
  // A new edit after an undo drops the steps that could have been redone.
  EXPECT_FALSE(editor.mainScript.canRedo());
  EXPECT_TRUE(editor.changesMap([&] { clearTeam(editor.mainScript, 1); }));
  EXPECT_EQ(editor.map.animals.at(0).team, 2);
  editor.mainScript.undoChange();
  editor.run(0.2f);
  // Clearing a team is one step, so a single undo brings team 1's soldier back beside the one of
  // team 2.
  EXPECT_EQ(IAnimal::animalRegister.size(), 2u);
}

TEST(Editor, LimitsAndTheLockedAreaBindTeamOneAlone) {
  Editor editor;
  editor.open(fmt::format("limits budget={} areaLock=2", 2 * editor.price));
  // The lock keeps team 1 off this side of the field, while the same spot is open to team 2 and
  // the spot at -20 is open to both.
  EXPECT_FALSE(editor.place(kLegionnaire, 20, 0));
  EXPECT_TRUE(editor.place(kLegionnaire, 20, 0, 2));
  EXPECT_TRUE(editor.place(kLegionnaire, -20, 0));
  EXPECT_TRUE(editor.place(kLegionnaire, -20, 3));  // Exactly the budget.
  EXPECT_FALSE(editor.place(kLegionnaire, -20, 6));

  editor.mainScript.setPlayerBudgetLimit(MapSettings::kNoArmyLimit);
  // Two soldiers already stand and count towards the new limit, so there is room for one more.
  editor.mainScript.setPlayerUnitCountLimit(3);
  EXPECT_TRUE(editor.place(kLegionnaire, -20, 6));
  EXPECT_FALSE(editor.place(kLegionnaire, -20, 9));
  // A block is not a unit and does not count towards the limit, even for team 1.
  EXPECT_TRUE(editor.place(kCube, -20, 9));
  EXPECT_TRUE(editor.place(kLegionnaire, -20, 12, 2));
}

TEST(Editor, NothingIsPlacedInsideAnotherThingButBlocksSnapAndCarryUnits) {
  Editor editor;
  ASSERT_TRUE(editor.place(kLegionnaire, 0, 5));
  EXPECT_FALSE(editor.place(kLegionnaire, 0.1f, 5));
  EXPECT_FALSE(editor.place(kCube, 0.1f, 5));

  ASSERT_TRUE(editor.place(kCube, 0, 0));
  // The ray meets the top of the first cube, and the new one snaps squarely onto it at (0, 1, 0),
  // whatever the offset of the tap.
  EXPECT_TRUE(editor.place(kCube, 0.3f, -0.2f));
  // A ray from the side meets the left face instead and snaps the cube to (-1, 0, 0). It uses the
  // cube selected by the place() calls before it.
  EXPECT_TRUE(editor.changesMap([&] { editor.placer.creating({{-9, 0.3f, 0.2f}, kRight}); }));
  ASSERT_EQ(editor.map.buildingParts.size(), 3u);
  EXPECT_TRUE(isNear(editor.map.buildingParts[1].getPosition(), {0, 1, 0}, 0.01f));
  EXPECT_TRUE(isNear(editor.map.buildingParts[2].getPosition(), {-1, 0, 0}, 0.01f));
  EXPECT_TRUE(editor.place(kLegionnaire, 0, 0));

  EXPECT_TRUE(editor.remove(0, 5));
  EXPECT_TRUE(editor.remove(-1, 0));
  EXPECT_FALSE(editor.remove(9, 9));
  // What remains is the soldier on top of the stack and the two stacked cubes.
  EXPECT_EQ(std::pair(editor.map.animals.size(), editor.map.buildingParts.size()), std::pair(1ul, 2ul));
}

TEST(Editor, WhateverCanBePlacedOnTheGroundCanBeDeletedByATap) {
  Editor editor;
  for (const PrefabEntry& entry : editor->prefabsManager.entries()) {
    // A part needs a unit to sit on, so it cannot be placed on bare ground, and skins of other
    // entries are left out as well.
    if (entry.kind() == PrefabKind::Part || entry.skinOf != 0) continue;
    ASSERT_TRUE(editor.place(entry.index, 0, 0)) << entry.name;
    const Object& things = editor->placedThings.object();
    const auto solids = things.findAllInChildren<Collider>();
    // Aims at the middle of the first solid collider, since a thing need not have anything solid
    // right above the point where it was placed. The result of the search is used unchecked, so
    // each entry must have at least one collider that is no trigger.
    const Vec3 aim = (*std::ranges::find(solids, false, &Collider::isTrigger))->bounds().center();
    ASSERT_TRUE(editor.remove(aim.x, aim.z)) << entry.name;
  }
}

TEST(Editor, APartIsMountedWhereItWasTappedPaidForAndDeletedBeforeItsUnit) {
  constexpr int kTRex = 8, kMachineGun = 4002;
  const auto priceOf = [](Editor& editor, int index) { return editor->prefabsManager.getPrefab(index)->price; };
  Editor editor;
  ASSERT_TRUE(editor.place(kTRex, 0, 0));
  editor.run(1);
  // There is no unit at this spot to carry the gun.
  EXPECT_FALSE(editor.place(kMachineGun, 9, 0));
  ASSERT_TRUE(editor.place(kMachineGun, 0, 0));
  editor.mainScript.undoChange();
  // The redo must bring the gun back on its unit, and the price of the army below is the sum of
  // both.
  editor.mainScript.redoChange();
  editor.run(1);
  EXPECT_EQ(editor.mainScript.greenTeamStats().value, priceOf(editor, kTRex) + priceOf(editor, kMachineGun));

  // The tap on the same spot takes the gun and leaves the unit, so only the unit's price is left.
  EXPECT_TRUE(editor.remove(0, 0));
  EXPECT_EQ(editor.mainScript.countTeam(1).value, priceOf(editor, kTRex));
}

TEST(Editor, ASavedBuildingIsUnpackedOnlyWhereItsBoxIsFree) {
  // Stands in for a saved building: it shows a box of 4 by 1 by 1 and records where it was asked
  // to unpack, without adding anything to the scene.
  struct Unpacker final : Component, TemplateUnpacker {
    int placementIndex() const override { return PrefabsManager::BUILDING_PREFAB_INDEX; }
    Highlight highlight() const override { return boxHighlight({4, 1, 1}); }
    void unpack(const Pose& pose, float) override { places.push_back(pose.position); }
    std::vector<Vec3> places;
  };
  Editor editor;
  ASSERT_TRUE(editor.place(kCube, 0, 0));
  auto& unpacker = editor.scene().createObject("Unpacker").add<Unpacker>();
  editor.placer.setUnitPrefabs(unpacker);
  editor.placer.unitScale = 2;
  // At scale 2 the box is 8 long. From x = 7 it reaches to -1, across the cube at 0, and is
  // refused; from x = -1 it leads away from the cube. Unscaled, it would end at 7 - 4 = 3 and
  // wrongly be accepted.
  for (const float x : {7, -1}) editor.placer.creating({{x, 30, 1}, kDown});  // Turned, the box reaches towards -x.
  editor.run(0.2f);
  ASSERT_EQ(unpacker.places.size(), 1u);
  EXPECT_TRUE(isNear(unpacker.places[0], {-1, 0, 1}, 0.01f));
}

TEST(Editor, ASavedBuildingsBoxRefusesAnythingInsideItAboveItsFloorGap) {
  struct Unpacker final : Component, TemplateUnpacker {
    int placementIndex() const override { return PrefabsManager::BUILDING_PREFAB_INDEX; }
    Highlight highlight() const override { return boxHighlight({4, 2, 2}); }
    void unpack(const Pose&, float) override { ++copies; }
    int copies = 0;
  };
  // Points of a box from (0, 0, 0) to (4, 2, 2), whose room starts 0.2 above its floor.
  const std::array<std::pair<Vec3, bool>, 9> kPebbles{{{{0.03f, 1, 1}, true},
                                                       {{3.97f, 1, 1}, true},
                                                       {{2, 1, 0.03f}, true},
                                                       {{2, 1, 1.97f}, true},
                                                       {{2, 0.23f, 1}, true},
                                                       {{2, 1.97f, 1}, true},
                                                       {{2, 0.17f, 1}, false},
                                                       {{4.03f, 1, 1}, false},
                                                       {{2, 2.03f, 1}, false}}};
  Editor editor;
  auto& unpacker = editor.scene().createObject("Unpacker").add<Unpacker>();
  editor.placer.setUnitPrefabs(unpacker);
  // Without a turn the box extends from the tapped point towards +x and +z, which is what the
  // table of points assumes.
  editor.placer.placementRotation = 0;
  // Each point lies 0.03 to one side of a boundary, more than the pebble's 0.02, so no pebble
  // straddles it: 3.97 is inside the far end at 4 and 4.03 outside.
  for (const auto& [at, isInside] : kPebbles) {
    Object& pebble = editor.scene().createObject("Pebble", {at});
    pebble.add<BoxCollider>(Vec3(0.02f));
    editor.run(0.1f);
    // Unpacking merely raises the count, so an accepted building leaves nothing behind that could
    // block the next round.
    const int before = unpacker.copies;
    editor.placer.creating({{0, 30, 0}, kDown});
    editor.run(0.2f);
    EXPECT_EQ(unpacker.copies == before, isInside) << at.x << " " << at.y << " " << at.z;
    // The pebble has to be gone before the next one is tried, or a refusal could be due to the
    // wrong one.
    destroy(pebble);
    editor.run(0.1f);
  }
}

TEST(Editor, TheSceneGivesBackTheMapThatItWasMadeFrom) {
  Editor editor;
  // The records cover several units on one line, scaled blocks, a spawner with most of its options
  // and a landscape item, so a value lost on the way into the scene or back shows up in the
  // comparisons below.
  const SandBoxMap made = readMapText(parseStatements(R"(
      units 33 0 0 team=3 count=2 ai=guard range=40 health=1.5 damage=.5 scale=2
      blocks 1064 9 0 wide=2 high=2 scale=.5 static
      spawner 33 0 12 total=7 alive=3 delay=2 period=.5 capturable keepCorpses health=2
      wind 2.5
      item 2000 -9 0 scale=1.5)"));
  editor.open(made);
  EXPECT_EQ(editor.map.animals, made.animals);
  EXPECT_EQ(editor.map.buildingParts, made.buildingParts);
  EXPECT_EQ(editor.map.landscapeItems, made.landscapeItems);
  EXPECT_EQ(editor.mainScript.windZone->strength, 2.5f);

  EXPECT_EQ(problemOf([&] { saveMapAs(editor.mainScript, "a/b"); }), FileProblem::BadName);
  // A refused name must leave the map as it was, still unnamed.
  EXPECT_EQ(editor.map.mapName, SandBoxMap::kUnnamed);
  saveMapAs(editor.mainScript, "Mine");
  // The whole maps are compared, name included, so saving must also have given the open map its
  // new name.
  EXPECT_EQ(SandBoxMapPersister::loadMaps().at(0).map, editor.map);
}

TEST(Editor, WhatCannotBeMadeIsSkippedAndReported) {
  Editor editor;
  SandBoxMap map = readMapText(parseStatements("units 33 0 0 count=10"));
  map.animals[0].unitPrefabIndex = 71;
  map.animals[1].unitPrefabIndex = kCube;
  map.animals[2].props[4] = 0;       // Its scale.
  map.animals[3].props[100] = 4002;  // A part without its other values.
  MapUnitRecordUtil::setAttachedWeapons(map.animals[4], {{{.weaponPrefabIndex = kLegionnaire}}});
  map.animals[5].positionX = 1e30f;
  map.animals[6].quaternionW = 0;  // Acts as no turn.
  MapUnitRecordUtil::setAttachedWeapons(map.animals[8], {{{.weaponPrefabIndex = 4089, .localPosition = kUp * 2e4f}}});
  MapUnitRecordUtil::setAttachedWeapons(map.animals[9],
                                        std::vector(PlacedThings::kMostPartsOnAUnit + 1, AttachedWeaponInfo{4002}));
  // A unit among the building parts is the wrong kind of thing for that list and is skipped too,
  // while the same record among the animals is made.
  map.buildingParts.push_back(map.animals[7]);
  map.setProp(MapSettings::kLandscape, 4);

  editor.open(map);
  // Of the ten units only number 6, whose rotation is all but empty, and the untouched number 7
  // are made. The other eight and the soldier among the building parts add up to the nine skipped.
  EXPECT_EQ(IAnimal::animalRegister.size(), 2u);
  EXPECT_EQ(editor.mainScript.restoreProblems().skipped.unmakeable, 9);
  EXPECT_TRUE(editor.mainScript.restoreProblems().replacedLandscape);
  EXPECT_EQ(editor.mainScript.getLandscape(), 1);
}

TEST(Editor, AFullMapTakesNoMoreFromItsFileOrFromThePlayer) {
  constexpr int kRock = 2000;
  Editor editor;
  SandBoxMap map;
  // The loop includes its upper bound and so makes one item more than the map may hold.
  for (int i = 0; i <= static_cast<int>(PlacedThings::kMostThings); ++i) {
    // Rows of 100, 9 apart, start at z = 27, so item 0 lies at (0, 27) and item 100 at (0, 36).
    // The middle of the field stays free, and the cube below is refused for the cap and not for
    // lack of room.
    map.landscapeItems.emplace_back(kRock, Vec3(i % 100, 0, 3 + i / 100) * 9.f, Quat());
  }
  editor.open(map);
  EXPECT_EQ(editor.mainScript.restoreProblems().skipped.overCap, 1);
  EXPECT_EQ(editor.mainScript.restoreProblems().skipped.unmakeable, 0);
  EXPECT_FALSE(editor.place(kCube, 0, 0));
  // The removal must come first, as it frees the one place that the cube then takes.
  EXPECT_TRUE(editor.remove(0, 27) && editor.place(kCube, 0, 0));
}

TEST(Editor, UnitsOnOneSpotAreMovedApartAndLooseBlocksInsideOthersLeftOut) {
  Editor editor;
  editor.open(
      readMapText(parseStatements("units 33 0 0 count=40 columns=1 spacing=0.001\n"
                                  "units 33 0 0 count=5 columns=1 spacing=0.001 scale=0.00001\n"
                                  "blocks 1064 12 0 high=6 step=0.01,0.01,0.01\n"
                                  "blocks 1064 -12 0 high=6 step=0.01,0.01,0.01 static\n"
                                  "blocks 1064 20 0 high=3\n"
                                  "blocks 1098 30 0 scale=0.5\n"
                                  "blocks 1086 30 0 up=0.25 scale=1.25")));
  const RestoreProblems& problems = editor.mainScript.restoreProblems();
  // All 45 units share one spot. The first can stay and the other 44 have to move.
  EXPECT_EQ(problems.movedApart, 44) << "the tiny ones too, with the least room of all";
  // Of the six loose blocks in a heap the first is kept and five are left out.
  EXPECT_EQ(problems.skipped.heaped, 5);
  ASSERT_EQ(IAnimal::animalRegister.size(), 45u);
  // The 40 soldiers of normal size come first in the register, and each pair of them is checked
  // once. The tiny ones after them may stand closer together.
  for (std::size_t i = 0; i < 40; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const float apart = distance(IAnimal::animalRegister[i]->position(), IAnimal::animalRegister[j]->position());
      ASSERT_GT(apart, 0.4f) << i << " and " << j;
    }
  }
  // One block is left of the loose heap, six static ones stay, three form the ordinary stack and
  // two are of different sizes: 1 + 6 + 3 + 2 = 12.
  EXPECT_EQ(editor.map.buildingParts.size(), 12u)
      << "a heap of static blocks is the player's to build, and a large block on a small one is no heap";
}

TEST(Editor, AWallStackedOnALargeFlagsFootComesBackWithTheMap) {
  // The flag's base is wide, but it is a pole: a doorway stacked on its foot stands clear of it.
  constexpr int kDoorway = 1072;
  constexpr Vec2 kBesideThePole{0.84f, -0.57f};
  Editor editor;
  editor.placer.placementRotation = 0;
  editor.placer.unitScale = 1.766f;
  ASSERT_TRUE(editor.place(kCaptureFlagIndex, 0, 0));
  // The scale stays set until it is changed, so without this line the doorways would be as large
  // as the flag.
  editor.placer.unitScale = 1;
  ASSERT_TRUE(editor.place(kDoorway, kBesideThePole.x, kBesideThePole.y));
  // The same tap again sets the second doorway on top of the first.
  ASSERT_TRUE(editor.place(kDoorway, kBesideThePole.x, kBesideThePole.y));
  // A copy is needed, since opening a map refills the one that editor.map refers to.
  const SandBoxMap built = editor.map;
  ASSERT_EQ(built.buildingParts.size(), 3u);
  editor.open(built);
  EXPECT_EQ(editor.mainScript.restoreProblems().skipped.heaped, 0);
  EXPECT_EQ(editor.map.buildingParts.size(), 3u);
}

TEST(Editor, AHeapMovedApartBesideARankKeepsOutOfTheRanksRoom) {
  // The rank stands shoulder to shoulder, as the editor lets it; the boars from one spot must not be packed into it.
  constexpr int kWildBoar = 6;
  Editor editor;
  editor.open(
      readMapText(parseStatements("units 33 0 0 count=12 spacing=0.5\n"
                                  "units 6 0 1 count=60 columns=1 spacing=0.001")));
  std::vector<Vec3> rank;
  std::vector<Vec3> boars;
  for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
    (animal->getPrefabIndex() == kWildBoar ? boars : rank).push_back(animal->position());
  }
  // Both sizes are checked before the distances, because with an empty list nearest would stay
  // infinite and the last check would pass without having tested anything.
  ASSERT_EQ(rank.size(), 12u);
  ASSERT_EQ(boars.size(), 60u);
  float nearest = INFINITY;
  for (const Vec3& boar : boars) {
    for (const Vec3& soldier : rank) nearest = std::min(nearest, distance(boar, soldier));
  }
  // Soldiers of the rank stand 0.5 apart, so a boar squeezed into line between two of them would
  // be at most 0.25 from the nearer one.
  EXPECT_GT(nearest, 0.6f);
}

TEST(Editor, UnitsOnOneSpotOnTheVolcanosLowFloorAreMovedApart) {
  // Small ones look for room close by, and the floor lies here 0.3 m under the field's level, 1.3 m above the lava.
  Editor editor;
  editor.open(
      readMapText(parseStatements("landscape 7\nunits 36 -4.65 2.76 count=6 columns=1 spacing=0.001 scale=0.5")));
  EXPECT_EQ(editor.mainScript.restoreProblems().skipped.heaped, 0);
  EXPECT_EQ(IAnimal::animalRegister.size(), 6u);
}

TEST(Editor, NoUnitIsPlacedOrOpenedWithItsBodySunkInTheFootOfACliff) {
  // Here a brachiosaur facing the cliff would have its body in the rock, and the ground would push it over the edge.
  constexpr Vec2 kFootOfCliff{-3, -21};
  constexpr int kChasm = 9;
  Editor editor;
  editor.open(readMapText(parseStatements("landscape 9")));
  editor.placer.placementRotation = 0;
  EXPECT_FALSE(editor.place(kBrachiosaurus, kFootOfCliff.x, kFootOfCliff.y));
  // The reason is checked too, so that a refusal by some limit would not pass for one by the rock.
  EXPECT_EQ(editor.placer.lastRefusal, Refusal::Obstructed);
  EXPECT_TRUE(editor.place(kLegionnaire, kFootOfCliff.x, kFootOfCliff.y)) << "one whose body is over its feet fits";

  editor.open(readMapText(parseStatements("landscape 9\nunits 73 -3 -21")));
  // The same unit in an opened map is not refused but moved to where its body is clear.
  EXPECT_EQ(editor.mainScript.restoreProblems().movedApart, 1);
  ASSERT_EQ(IAnimal::animalRegister.size(), 1u);
  const Vec3 body = IAnimal::animalRegister[0]->rigidBodyControlScript->position();
  EXPECT_GT(body.y, soilHeight(kChasm, {body.x, body.z}));
}

/// A decoded map may hold any value in any field: each is placed sanely or left out, fights, and nothing faults.
TEST(Editor, DecodedMapsWithAnyValuesArePlacedOrLeftOutAndFight) {
  // The numbers mix ordinary values with zero, tiny, huge, infinite and undefined ones. The
  // integers mix indices used elsewhere in these tests with the extremes of their type.
  const float numbers[] = {0, -1, 1e-30f, 1e-5f, 3, 99.9f, 101, 1e9f, -1e9f, NAN, INFINITY, -INFINITY};
  const int integers[] = {0, -1, 1, 2, 33, 71, 1064, 4002, 99999, INT_MIN, INT_MAX};
  const SandBoxMap sample = SandBoxMapPersister::readMap(samplePath("SandBoxMap_Duel"));
  Editor editor;
  // The seed is fixed, so a failing round comes up again in the next run.
  Random random(5);
  for (int round = 0; round < 60; ++round) {
    SandBoxMap map = sample;
    for (auto* records : {&map.animals, &map.buildingParts, &map.weaponItems, &map.landscapeItems}) {
      // Doubles up to some forty records per list, which puts several things on one spot. An empty
      // list is left alone because there is nothing to pick from it.
      for (int copies = random.below(0, 40); copies > 0 && !records->empty(); --copies) {
        records->push_back(random.pick(*records));
      }
      for (MapUnitRecord& record : *records) {
        float* fields[] = {&record.positionX,   &record.positionY,   &record.positionZ,  &record.quaternionX,
                           &record.quaternionY, &record.quaternionZ, &record.quaternionW};
        // Each field is changed only now and then, so many records stay usable and odd ones end up
        // beside ordinary ones.
        if (random.chance(0.3f)) *random.pick(fields) = random.pick(numbers);
        if (random.chance(0.2f)) record.unitPrefabIndex = random.pick(integers);
        if (random.chance(0.3f)) record.props[random.below(0, 120)] = random.pick(integers);
        if (random.chance(0.1f)) record.team = random.pick(integers);
      }
    }
    if (random.chance(0.3f)) map.props[random.below(0, 40)] = random.pick(integers);
    editor.open(map);
    editor.run(0.1f);
    // Units may be left out, but opening must never make more than the map lists.
    EXPECT_LE(IAnimal::animalRegister.size(), map.animals.size());
    // The changes may leave a side without an army, so not every map can start. A battle that did
    // start is ended before the next map is opened.
    if (editor.sandbox().battleStart.startBattle() == BattleStart::Started) {
      editor.run(0.5f);
      editor.sandbox().battleEnd.endBattle();
      editor.run(0.1f);
    }
  }
}

TEST(Editor, EveryShippedMapOpensWholeAndCannotOverwriteAPlayersMap) {
  Editor editor;
  EXPECT_EQ(preparedMapNames().size(), 3u);
  for (const std::string& name : shippedMapNames()) {
    editor.open(loadShippedMap(name));
    EXPECT_FALSE(editor.mainScript.restoreProblems()) << name;
    // A shipped map opens without a name, so its own name cannot lead a save onto a player's map
    // that is called the same.
    EXPECT_EQ(editor.map.mapName, SandBoxMap::kUnnamed) << name;
  }
}

TEST(Editor, ADragTurnsTheCameraWithinItsLimitsAndPlacesNothing) {
  Editor editor;
  UiDriver ui(editor.scene());
  editor.placer.setUnitPrefabs(kLegionnaire);
  // A press that moves this far is a drag, so nothing is placed although a soldier is selected.
  // The one of 5 further down still counts as a tap and places him.
  EXPECT_FALSE(editor.changesMap([&] { ui.drag({600, 300}, {700, 360}); }));
  EXPECT_TRUE(isNear(editor.mainScript.player->eulerAngles(), {30, 100, 0}, 0.01f));
  EXPECT_TRUE(editor.changesMap([&] { ui.drag({600, 300}, {605, 300}); }));
  ui.drag({600, 700}, {600, 10});
  // A drag over nearly the whole height is stopped at 85, short of looking straight down.
  EXPECT_NEAR(editor.mainScript.player->eulerAngles().x, 85, 0.01f);
}

TEST(CampaignBattle, OnlyTheOwnArmyCanBeChangedAndOnlyAnAnnouncedVictoryCounts) {
  const auto file = scratchFolder() / "map";
  SandBoxMapPersister::saveMap(readMapText(parseStatements("rules winAfter=1\nunits 33 30 0\nblocks 1064 20 9")), file);
  // The battle is set up in static state that the sandbox reads when it is made, so this has to
  // come before the editor.
  SandBoxCustomBattleInit::INIT_CUSTOM_BATTLE(file, "Test1");
  Editor editor;
  editor.run(0.6f);
  EXPECT_FALSE(editor.mainScript.canUndo());
  // The enemy's soldier and the block came with the map and cannot be removed by the player.
  EXPECT_FALSE(editor.remove(30, 0) || editor.remove(20, 9));
  // The operands run in order and leave one soldier standing, without whom the battle could not
  // start.
  EXPECT_TRUE(editor.place(kLegionnaire, -30, 0) && editor.remove(-30, 0) && editor.place(kLegionnaire, -30, 0));

  // The first round ends the battle 1 after the victory, before it is announced, and the check at
  // the top of the second round finds nothing recorded. The second round waits 2, long enough for
  // the announcement, and the entry is there after the loop.
  for (const float wait : {1.f, 2.f}) {
    EXPECT_FALSE(ShopManager::shopRegistry().HasKey("Test1"));
    editor.startBattle();
    ASSERT_EQ(editor.runUntilDecided(5), BattleOutcome::Victory);
    editor.run(wait);
    editor->battleEnd.endBattle();
    editor.run(2);
  }
  EXPECT_EQ(ShopManager::shopRegistry().GetInt("Test1"), 7);
}

TEST(CampaignBattle, AMapThatCannotBeReadIsReportedAndTheNextSandboxIsAnOrdinaryOne) {
  SandBoxCustomBattleInit::INIT_CUSTOM_BATTLE(scratchFolder() / "absent", "Test1");
  {
    Editor editor;
    bool isTold = false;
    // The listener is added before the scene runs, so it is in place when loading ends. A failed
    // load is reported through the same event as a finished one.
    editor->campaign.ready.add([&] { isTold = editor->campaign.failedToLoad(); });
    editor.run(0.6f);
    EXPECT_TRUE(isTold);
  }
  // The inner scope has destroyed the first sandbox by now. The static setup must not outlive it,
  // or this sandbox would try the same absent map again.
  const Editor next;
  EXPECT_FALSE(SandBoxCustomBattleInit::IS_CUSTOM_BATTLE());
}

}  // namespace
}  // namespace tussle
