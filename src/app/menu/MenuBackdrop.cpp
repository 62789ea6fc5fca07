#include <map>
#include <set>

#include "app/TemplateTable.h"
#include "app/menu/MenuParts.h"
#include "content/landscapes/Landscapes.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/maps/ShippedMaps.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/props/AnimalStats.h"
#include "weapons/common/LooseThings.h"

namespace tussle {
namespace {

constexpr std::string_view kLandscape = "meadow";

// Seconds.
constexpr float kStandOff = 1.5f;
constexpr float kLongestFight = 40;
constexpr float kAftermath = 3;
constexpr float kVeilTime = 0.4f;

/// Circles the fight, and keeps it to the right of the main buttons.
class RingsideCamera final : public Component {
  static constexpr float kDistance = 20.5f;
  static constexpr float kHeight = 4.2f;
  static constexpr float kAimHeight = 2.6f;
  static constexpr float kYawAside = -13;
  /// Degrees to either side, and radians of that swing in a second.
  static constexpr float kSwing = 22;
  static constexpr float kSwingRate = 0.12f;
  static constexpr float kFollowRate = 0.8f;
  /// Further out, trees would come between it and the fight.
  static constexpr float kFarthestFocus = 14;

  void lateUpdate() override {
    focus_ = mixClamped(focus_, middleOfTheFight(), kFollowRate * deltaTime());
    const Quat orbit = fromYaw(kSwing * std::sin(kSwingRate * now()));
    object().setPosition(focus_ + orbit * Vec3(0, kHeight, -kDistance));
    object().lookAt(focus_ + kUp * kAimHeight);
    object().setRotation(fromYaw(kYawAside) * object().rotation());
  }

  /// Halfway between the sides, however unequal they are.
  Vec3 middleOfTheFight() const {
    std::map<int, Vec4> sums;
    for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
      sums[animal->getTeam()] += Vec4(animal->getHeightReferencePos(), 1) * animal->getAnimalMass();
    }
    Vec3 middle(0);
    for (const auto& [team, sum] : sums) middle += Vec3(sum) / (sum.w * sums.size());
    return sums.empty() ? focus_ : moveTowards(Vec3(0), horizontal(middle), kFarthestFocus);
  }

  Vec3 focus_{0};
};

/// Fights the maps of assets/maps/menu in turn. The scene has no sound pool, so only the music is heard.
class ShowFights final : public Component, public IBattlefield {
public:
  Ref<PlacedThings> things;
  /// Hides the change from one fight to the next.
  Ref<Widget> veil;

private:
  int getPathFinding() override { return kStraightPaths; }
  bool getDetachWeaponsArmorOnDeathFlag() override { return true; }
  Vec3 getPlayerPosition() override { return Camera::main()->position(); }

  void start() override { startRoutine(fightForEver()); }
  void update() override { veil->opacity = moveTowards(veil->opacity, veiled_, deltaTime() / kVeilTime); }

  Routine fightForEver() {
    const std::vector<std::string> maps = shippedMapNames("menu/");
    for (std::size_t round = 0; !maps.empty() && setUp(maps[round % maps.size()]); ++round) {
      veiled_ = false;
      co_await seconds(kStandOff);
      for (const Ref<IAnimal>& animal : IAnimal::animalRegister) animal->turnOnAI();
      for (const float end = now() + kLongestFight; now() < end && !isDecided();) co_await seconds(1);
      co_await seconds(kAftermath);
      veiled_ = true;
      co_await seconds(kVeilTime);
    }
    veiled_ = false;
  }

  bool setUp(const std::string& name) {
    things->clear();
    clearLooseThings();
    try {
      SandBoxMap map = loadShippedMap(name);
      things->restore(map);
    } catch (const FileError& error) {
      logWarning("{}", error.what());
      return false;
    }
    for (IAnimal* animal : PlacedThings::allIn<IAnimal>(things->animals))
      animal->animalStats->object().setActive(false);
    return true;
  }

  static bool isDecided() {
    std::set<int> teams;
    for (const Ref<IAnimal>& animal : IAnimal::animalRegister) teams.insert(animal->getTeam());
    return teams.size() < 2;
  }

  bool veiled_ = false;
};

}  // namespace

void addMenuBackdrop(Scene& scene) {
  Object& landscape = scene.createObject("Landscape");
  addLandscapeLook(landscape, kLandscape);
  addLandscapeColliders(landscape, kLandscape);

  Object& eye = scene.createObject("Camera");
  eye.add<Camera>().fieldOfView = 42;
  eye.add<AudioListener>();
  eye.add<RingsideCamera>();

  auto& fights = scene.createObject("Fights").add<ShowFights>();
  fights.things = PlacedThings::addTo(scene, fights, templateTable());
  fights.veil = Canvas::of(scene).screen().stack().wash(theme::kInk, theme::kInk);
  fights.veil->opacity = 0;
}

}  // namespace tussle
