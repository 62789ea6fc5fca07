#include <set>

#include "app/TemplateTable.h"
#include "app/menu/MenuParts.h"
#include "content/landscapes/Landscapes.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/maps/ShippedMaps.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/OpenField.h"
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

/// Circles the fight, and zooms to keep all of it in the part of the window that the main buttons leave free.
class RingsideCamera final : public Component {
  // Metres.
  static constexpr float kDistance = 21;
  static constexpr float kHeight = 4.2f;
  static constexpr float kAimHeight = 2.6f;
  /// Further out, trees would come between it and the fight.
  static constexpr float kFarthestFocus = 12;
  /// Half the width that it shows of a fight: at least, at most, and beyond the outermost unit.
  static constexpr float kLeastReach = 9;
  static constexpr float kMostReach = 14;
  static constexpr float kBodyRoom = 5;
  /// Degrees to either side, and radians of that swing in a second.
  static constexpr float kSwing = 20;
  static constexpr float kSwingRate = 0.12f;
  static constexpr float kFollowRate = 1.2f;
  /// Points from the left edge.
  static constexpr float kButtonsEnd = 470;
  /// The tangent of half the height of the closest view.
  static constexpr float kClosestZoom = 0.32f;

  void lateUpdate() override {
    const Quat orbit = fromYaw(kSwing * std::sin(kSwingRate * now()));
    follow(orbit * kRight);

    const Vec2 window = Canvas::bounds().size();
    const float covered = kButtonsEnd / window.x;
    const float aspect = window.x / window.y;
    const float halfHeight = std::max(reach_ / (kDistance * (1 - covered) * aspect), kClosestZoom);
    object().get<Camera>().fieldOfView = 2 * std::atan(halfHeight) * kRadiansToDegrees;

    const Vec3 target = focus_ - orbit * kRight * (kDistance * halfHeight * aspect * covered);
    object().setPosition(target + orbit * Vec3(0, kHeight, -kDistance));
    object().lookAt(target + kUp * kAimHeight);
  }

  void follow(const Vec3& across) {
    if (IAnimal::animalRegister.empty()) return;
    Bounds fight;
    for (const Ref<IAnimal>& animal : IAnimal::animalRegister) fight.include(animal->getHeightReferencePos());
    const float reach = dot(fight.max - fight.min, glm::abs(across)) / 2 + kBodyRoom;
    const float share = kFollowRate * deltaTime();
    focus_ = mixClamped(focus_, moveTowards(Vec3(0), horizontal(fight.center()), kFarthestFocus), share);
    reach_ = mixClamped(reach_, std::clamp(reach, kLeastReach, kMostReach), share);
  }

  Vec3 focus_{0};
  float reach_ = 11;
};

/// Fights the maps of assets/maps/menu in turn. The scene has no sound pool, so only the music is heard.
class ShowFights final : public Component {
public:
  Ref<PlacedThings> things;
  /// Hides the change from one fight to the next.
  Ref<Widget> veil;

private:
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
  eye.add<Camera>();
  eye.add<AudioListener>();
  eye.add<RingsideCamera>();

  auto& fights = scene.createObject("Fights").add<ShowFights>();
  fights.things = PlacedThings::addTo(scene, fights.object().add<OpenField>(), templateTable());
  fights.veil = Canvas::of(scene).screen().stack().wash(theme::kInk, theme::kInk);
  fights.veil->opacity = 0;
}

}  // namespace tussle
