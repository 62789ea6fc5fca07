// Building, saving and placing custom units and buildings, as a player does.
#include <sys/resource.h>

#include <csignal>

#include "app/creations/PlayedCreator.h"
#include "creations/templates/Packing.h"
#include "engine/storage/FileError.h"
#include "engine/storage/Pictures.h"
#include "engine/ui/text/Texts.h"
#include "sandbox/editor/UnitPlacementMarker.h"
#include "sandbox/editor/UnitPlacer.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "sandbox/maps/WorkshopDownloader.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/damage/Truce.h"
#include "units/framework/weapons/IAttachedWeapon.h"

namespace tussle {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Templates = PlayedCreator;

/// While it lives, no file can grow beyond `bytes`: a disk that fills in the middle of a save.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default this signal ends the process. Ignored, it lets the write that goes over the limit
    // fail with an error the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard one stays, as an ordinary process could not raise
    // it again in the destructor.
    const rlimit limit{bytes, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // A copy would lift the limit at its own end while the first object is still meant to hold it.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }

private:
  rlimit before_{};
};

// The unit registered last, which is the one just placed. The register must not be empty.
IAnimal& lastUnit() {
  return *IAnimal::animalRegister.back();
}

// The name must exist among the descendants, as the result is dereferenced unchecked.
Object& boneOf(const IAnimal& unit, std::string_view name) {
  return *unit.object().findDescendant(name);
}

/// "PART on BODY" for each part that is there, as the scene has it.
std::vector<std::string> partsOf(const IAnimal& unit) {
  std::vector<std::string> parts;
  // An erased part leaves its entry in the list without a part, so such entries are skipped.
  for (const auto& [part, info] : unit.rigidBodyControlScript->getAttachedWeapons()) {
    if (part) parts.push_back(part->object().name + " on " + part->object().parent()->name);
  }
  return parts;
}

TEST_F(Templates, AMachineGunOnATyrannosaurMowsDownLegionnaires) {
  enterCreator();
  // The soldiers are placed for the other team; a second press further down switches back for the
  // tyrannosaur.
  ui->press("changeTeam");
  const auto setDetection = [&](const char* metres) {
    ui->press("palette/properties");
    ui->type("detection", metres);
    ui->press("unitProperties/ok");
  };
  pick("units", "humans", "romanus");
  setDetection("5");  // They hold their line until they are hit.
  for (const float z : {-3, -1, 1, 3, 5, 7}) tapOn({15, 0, z}, {-10, 12, 0});
  ui->press("changeTeam");
  pick("units", "dinosaurs", "trex");
  ui->press("skins/trex");
  setDetection("100");
  ui->slide("orientation", 0.25f);
  tapOn({-30, 0, 2}, {-10, 12, 0});
  // Held by Ref and not by plain reference, as the unit may die in the battle.
  const Ref<IAnimal> trex = lastUnit();

  pick("weapons", "guns", "machineGun");
  tapOn(boneOf(*trex, "headZone").position(), {0.1f, 9, 0.1f});
  ASSERT_THAT(partsOf(*trex), ElementsAre("machineGun on head"));
  ASSERT_THAT(IAnimal::animalRegister, SizeIs(7));

  // One that falls further off than this was never in reach of its jaws.
  constexpr float kOutOfReach = 10;
  // The tyrannosaur was placed last, so leaving out the last of the seven entries gives the six
  // soldiers.
  std::vector<Ref<IAnimal>> standing(IAnimal::animalRegister.begin(), IAnimal::animalRegister.end() - 1);
  int shot = 0;
  // Besides telling whether the battle is over, each call does the counting. A fallen soldier
  // leaves the list at once and so is counted at most once.
  const auto isOver = [&] {
    std::erase_if(standing, [&](const Ref<IAnimal>& soldier) {
      shot += !soldier && distance(soldier->getHeightReferencePos(), trex->getHeightReferencePos()) > kOutOfReach;
      return !soldier;
    });
    return ui->isShown("victory");
  };
  startBattle();
  EXPECT_TRUE(ui->waitUntil(isOver, 60));
  EXPECT_GE(shot, 3);
}

TEST_F(Templates, ACustomUnitThatLostAnEarlierPartComesBackWholeAfterARestart) {
  enterCreator();
  pick("creations", "bodies", "humanoid1");
  ui->screenshot("palette-bodies");
  tapGround(-8, 2);
  const IAnimal& brute = lastUnit();  // It faces -z.
  const Vec3 above{0, 7, -0.3f};
  // The tail goes on first so that erasing it later leaves a gap before the other parts.
  pick("creations", "bodyParts", "tail1");
  // The unit faces -z, so a view from +z shows its back, where the tail belongs.
  tapOn(boneOf(brute, "lowerSpine").position() + kUp * 0.1f, {0, 0, 7});
  ui->press("humanoidTorso1");
  tapOn(boneOf(brute, "lowerSpine").position(), above);
  ui->press("humanoidHead1");
  // The head sits on the torso, so the torso has to be attached before it.
  tapOn(boneOf(brute, "torso").position() + kUp * 1.1f, above);
  pick("weapons", "guns", "machineGun");
  tapOn(boneOf(brute, "torso").toWorldPoint({0.5f, 0.85f, 0}), {-7, 0, 0});
  ASSERT_THAT(partsOf(brute), ElementsAre("tail1 on lowerSpine", "humanoidTorso1 on lowerSpine",
                                          "humanoidHead1 on torso", "machineGun on torso"));
  // Kept by value to compare with the copy, since this unit is gone after the restart.
  const Vec3 gunOnTorso = brute.rigidBodyControlScript->getAttachedWeapons().back().weapon->object().localPosition();
  lookAt(brute.getHeightReferencePos(), {-6, 1.5f, -5});
  ui->screenshot("brute");

  // Erase is a switch: the second press turns it off, or later taps would go on removing things.
  ui->press("erase");
  tapOn(boneOf(brute, "tail3").position(), {7, 0, 0});
  ui->press("erase");
  ASSERT_THAT(partsOf(brute), SizeIs(3));

  lookAt(brute.getHeightReferencePos(), {-4, 1.5f, -7});
  openUnits();
  nameTemplate("Grunk");
  ui->tap(onScreen({-8, 0, 0}));  // While the picture is framed a tap places nothing.
  ui->screenshot("viewfinder");
  takePicture();
  ui->press("templateSaved/ok");
  const StoredTemplate saved = WeaponisedAnimalPrefabStore::loadPrefabs(writableFolder()).at(0);
  const Image picture = loadPicture(picturePathOf(saved.file)).value();
  EXPECT_EQ(glm::ivec2(picture.width, picture.height), glm::ivec2(832, 468));

  // Starts anew with an empty ground, so the unit can only come from its file.
  enterCreator();
  ui->press("changeTeam");
  openUnits();
  EXPECT_EQ(ui->textOf("slot1"), "Grunk");
  EXPECT_TRUE(ui->find<Picture>("slot1/picture").texture());
  ui->screenshot("browser-units");
  ui->press("slot1/pick");
  EXPECT_EQ(part<UnitPlacementMarker>().highlight().unitCost, 230);
  tapGround(0, 6);
  tapGround(-6, -2);
  ASSERT_THAT(IAnimal::animalRegister, SizeIs(2));
  const IAnimal& copy = lastUnit();
  // The copy belongs to the team chosen now, not to the one it was saved from.
  EXPECT_EQ(copy.getTeam(), 2);
  EXPECT_TRUE(isNear(copy.position(), {-6, 0, -2}, 0.05f));
  // The gap of the erased tail comes back as fillerWeapon5 in first place, so the later parts keep
  // their positions in the list.
  EXPECT_THAT(partsOf(copy), ElementsAre("fillerWeapon5 on lowerSpine", "humanoidTorso1 on lowerSpine",
                                         "humanoidHead1 on torso", "machineGun on torso"));
  EXPECT_TRUE(isNear(boneOf(copy, "machineGun").localPosition(), gunOnTorso));
}

TEST_F(Templates, ASavedBuildingIsPlacedTurnedAndScaled) {
  enterCreator();
  pick("building", "stone", "stone1064");
  tapGround(-10, 6);
  // The second block is placed in another mode than the first, so that the copies can show that
  // each block keeps its own.
  ui->choose("blockMode", 1);
  ui->press("stone1069");
  tapGround(-7, 9);
  const Vec3 cube = blocks().at(0)->position();
  const Vec3 wall = blocks().at(1)->position();
  openBuildings("own");
  nameTemplate("Hut");
  takePicture();
  ui->press("templateSaved/ok");

  openBuildings("own");
  ui->press("slot1/pick");
  ui->slide("scale", 1);
  ui->slide("orientation", 0.25f);
  const UnitPlacer& placer = part<UnitPlacer>();
  ASSERT_GT(placer.unitScale, 1.5f);
  // The slider does not have to hit 90 degrees exactly, so the checks below use the placer's real
  // angle.
  ASSERT_NEAR(placer.placementRotation, 90, 16);
  tapGround(-4, 0);

  ASSERT_THAT(blocks(), SizeIs(4));
  // The building is measured from the corner of its first block, half a unit from the cube's
  // centre in x and z.
  const Vec3 corner = cube - Vec3(0.5f, 0, 0.5f);
  const Quat turn = fromYaw(placer.placementRotation);
  const BuildingBlock& copy = *blocks()[3];
  // The offset from the corner is turned, scaled and added to the tapped point. Were cube and wall
  // exactly at the tapped x and z, the corner would be at x -10.5 and z 5.5, and the wall 3.5 from
  // it both ways before turning and scaling.
  EXPECT_TRUE(isNear(copy.position(), Vec3(-4, 0, 0) + turn * (wall - corner) * placer.unitScale, 0.05f));
  EXPECT_TRUE(isNear(copy.object().rotation(), turn * blocks()[1]->object().rotation()));
  EXPECT_FLOAT_EQ(copy.object().scale().x, placer.unitScale);
  // Copies follow the order of the originals: blocks 2 and 3 are those of 0 and 1.
  EXPECT_TRUE(copy.isStatic() && !blocks()[2]->isStatic());
  // One undo takes back the whole building, not just its last block.
  ui->press("undo");
  EXPECT_THAT(blocks(), SizeIs(2));
}

TEST_F(Templates, TheSampleFilesCanBePlaced) {
  // The folder decides the tab: the wall appears among the downloaded buildings, which offer no
  // delete, and the box among the player's own units.
  copySample(kWallSample, WorkshopDownloader::workshopPrefabsFolder());
  copySample(kBoxSample, writableFolder());
  enterCreator();
  openBuildings("downloaded");
  EXPECT_FALSE(ui->isShown("slot1/delete"));
  ui->press("slot1/pick");
  tapGround(-5, 6);
  EXPECT_THAT(blocks(), SizeIs(2));

  openUnits();
  ui->press("slot1/pick");
  tapGround(-8, -2);
  ASSERT_THAT(IAnimal::animalRegister, SizeIs(1));
  EXPECT_THAT(partsOf(lastUnit()), ElementsAre("machineGun on Box"));
}

TEST_F(Templates, TheShippedBuildingsStandThroughABattle) {
  copySample(kBoxSample, writableFolder());
  enterCreator();
  const Vec3 places[]{{12, 0, 12}, {-20, 0, 0}, {12, 0, -20}};
  for (int slot = 1; const Vec3& place : places) {
    openBuildings("shipped");
    const std::size_t before = blocks().size();
    ui->press(fmt::format("slot{}/pick", slot++));
    tapOn(place, {0, 40, 5});
    // Holds a shipped building to more than five blocks, so one that was placed only in part is
    // likely to be noticed.
    EXPECT_GT(blocks().size(), before + 5) << slot;
  }
  // Each team gets a static box, so that there are two sides for a battle but nobody who walks
  // into the buildings.
  pick("creations", "bodies", "aBoxStatic");
  tapOn({25, 0, 0}, {0, 20, 5});
  ui->press("changeTeam");
  tapOn({25, 0, 5}, {0, 20, 5});
  std::vector<Vec3> before;
  // Positions are copied before the battle starts; afterwards a block may have moved by no more
  // than 0.1.
  for (const BuildingBlock* block : blocks()) before.push_back(block->position());

  startBattle();
  ASSERT_TRUE(SandboxMainScript::BATTLE_IN_PROGRESS);
  ui->wait(5);
  lookAt({-6, 0, -6}, {20, 22, 36});
  ui->screenshot("shipped-buildings");
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(isNear(blocks()[i]->position(), before[i], 0.1f));
}

TEST_F(Templates, OneThatCannotBePlacedIsRefusedWholeAndTheToolWorksOn) {
  // Loads the good sample afresh for each call, so a file has just the one defect that `spoil`
  // gives it.
  const auto spoilUnit = [](const char* name, auto spoil) {
    WeaponisedAnimalPrefab unit = WeaponisedAnimalPrefabStore::loadPrefab(samplePath(kBoxSample));
    spoil(unit.animalRecord);
    WeaponisedAnimalPrefabStore::savePrefabAs(unit, writableFolder() / name);
  };
  spoilUnit("WEP_ANIM_PREF_1", [](MapUnitRecord& record) { record.unitPrefabIndex = 71; });
  spoilUnit("WEP_ANIM_PREF_2", [](MapUnitRecord& record) { record.unitPrefabIndex = 1064; });
  spoilUnit("WEP_ANIM_PREF_3", [](MapUnitRecord& record) { record.props[100] = 33; });
  spoilUnit("WEP_ANIM_PREF_4", [](MapUnitRecord& record) { record.props.erase(110); });
  copySample(kBoxSample, writableFolder());
  BuildingPrefab building = BuildingPrefabStore::loadPrefab(samplePath(kWallSample));
  // Only the last block is spoiled. The good one before it must not be left standing when the
  // building is refused.
  building.buildingBlockRecords.back().unitPrefabIndex = 33;
  BuildingPrefabStore::savePrefab(building);

  enterCreator();
  openUnits();
  // The good box is listed after the four spoiled ones and is picked first, so the tool already
  // holds something that works.
  ui->press("slot5/pick");
  openUnits();
  const CapturedLog log;
  for (const char* slot : {"slot1/pick", "slot2/pick", "slot3/pick", "slot4/pick"}) press({slot, "notice/ok"});
  ui->press("close");
  openBuildings("own");
  press({"slot1/pick", "notice/ok", "close"});
  EXPECT_THAT(log.faults, SizeIs(0));

  // After all the refusals the tap still places the box picked at the start, and no block.
  tapGround(-8, 0);
  EXPECT_THAT(blocks(), SizeIs(0));
  ASSERT_THAT(IAnimal::animalRegister, SizeIs(1));
  EXPECT_THAT(partsOf(lastUnit()), SizeIs(1));
}

TEST_F(Templates, ABuildingWithoutSnapPointsIsMeasuredByItsBlocksAlsoInAnOldFile) {
  BuildingPrefab old = BuildingPrefabStore::loadPrefab(samplePath(kWallSample));
  // The upper edge, 1e6 - 2e6 = -1e6, lies below the lower edge at 1e6. Such an extent holds
  // nothing, so the blocks themselves have to be measured.
  old.xOrigin = old.yOrigin = old.zOrigin = 1e6;
  old.xLength = old.yLength = old.zLength = -2e6;
  BuildingPrefabStore::savePrefab(old);
  enterCreator();
  openBuildings("own");
  ui->press("slot1/pick");
  tapGround(-8, 0);
  ASSERT_THAT(blocks(), SizeIs(2));
  EXPECT_TRUE(isNear(blocks()[0]->position(), {-8, 0, 0}, 0.05f));

  // Without snap points, packing measures by the positions of the blocks: two of them one apart in
  // x give lengths of 1, 0 and 0.
  for (BuildingBlock* block : blocks()) block->snappers = nullptr;
  EXPECT_TRUE(isNear(packBuilding(part<PlacedThings>())->getLengths(), {1, 0, 0}));
}

TEST_F(Templates, AUnitIsSavedOnlyWhileItIsTheOneThatAMapWouldSave) {
  enterCreator();
  openUnits();
  // With nothing on the ground there is nothing to save; with two units, further down, it would
  // not be clear which one is meant.
  press({"save", "nothingToSave/ok"});
  pick("creations", "bodies", "abox");
  tapGround(-8, 0);
  tapGround(-8, 5);
  openUnits();
  press({"save", "nothingToSave/ok"});

  lastUnit().prefabIndex = 0;  // As a mount is.
  openUnits();
  // A name that is part of a path is refused, and the dialog stays open for another.
  nameTemplate("../up");
  ui->press("notice/ok");
  ui->type("templateName/name", "Gone");
  ui->press("templateName/ok");
  Truce::holds = false;  // Only a battle's wounds kill.
  // The unit dies after it was named and before the picture is taken, so the save has to look
  // again and not rely on the earlier check.
  IAnimal::animalRegister.front()->kill();
  // The flag is static and would otherwise stay changed for whatever runs next.
  Truce::holds = true;
  takePicture();
  ui->press("nothingToSave/ok");
  EXPECT_THAT(listFiles(writableFolder(), "PREF"), SizeIs(0));
  EXPECT_TRUE(ui->isShown("palette"));
}

TEST_F(Templates, AUnitWhosePictureCannotBeWrittenIsNotSavedAndNotCalledSaved) {
  // The unit's own file is a few kilobytes, its picture many more.
  constexpr rlim_t kRoomForTheUnitAlone = 8192;
  enterCreator();
  pick("creations", "bodies", "abox");
  tapGround(-8, 0);
  openUnits();
  nameTemplate("Boxed");
  {
    // The limit covers only the taking of the picture and ends with the block, so the second
    // attempt has room.
    const FileSizeLimit limit(kRoomForTheUnitAlone);
    takePicture();
  }
  EXPECT_FALSE(ui->isShown("templateSaved"));
  EXPECT_THAT(ui->textOf("notice"), testing::HasSubstr(Texts::get("file.refused")));
  // The unit's file fits within the limit and the picture does not, so the file already written
  // has to be taken away again.
  EXPECT_THAT(listFiles(writableFolder(), "PREF"), SizeIs(0)) << "the notice says that nothing was saved";

  ui->press("notice/ok");
  openUnits();
  nameTemplate("Boxed");
  takePicture();
  ui->press("templateSaved/ok");
  // The unit and its picture: the failed attempt does not stand in the way of the same name.
  EXPECT_THAT(listFiles(writableFolder(), "PREF"), SizeIs(2));
}

}  // namespace
}  // namespace tussle
