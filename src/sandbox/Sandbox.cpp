/*
 * Builds the objects of a sandbox scene, connects them to one another and returns references to
 * the main ones. `buildSandbox` makes the main script first, because nearly every other part is
 * given it. The helpers both return what they make and fill fields of that script, such as the
 * player and the nature music, which later steps read. Their order therefore matters.
 */
#include "sandbox/Sandbox.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Ui.h"
#include "sandbox/battle/OrderCross.h"
#include "sandbox/editor/UnitPlacementMarker.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "sandbox/world/LightingManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/Faders.h"
#include "shell/prompts/Adverts.h"

namespace tussle {
namespace {

constexpr float kMusicFade = 2;  // Seconds.
constexpr float kFieldOfView = 58;
constexpr float kWindYaw = 60;
constexpr Color kMoveColor = Color::hex(0x30e0ff);
constexpr Color kAttackColor = Color::hex(0xff4030);

// Makes an object that carries the one component and returns the component; the object stays
// within reach through `object()`.
template <class T, class... Args>
T& addService(Scene& scene, const char* name, Args&&... args) {
  return scene.createObject(name).add<T>(std::forward<Args>(args)...);
}

// Fills the script's landscape, lighting and wind fields; the two managers also get a link back to
// the script.
void addWorld(Scene& scene, SandboxMainScript& mainScript) {
  mainScript.landscapeManager = addService<LandscapeMapManager>(scene, "Landscapes");
  mainScript.landscapeManager->mainScript = mainScript;
  mainScript.lightingManager = addService<LightingManager>(scene, "Lighting");
  mainScript.lightingManager->mainScript = mainScript;
  mainScript.windZone = scene.createObject("Wind", {Vec3(0), fromYaw(kWindYaw)}).add<WindZone>();
}

// Camera, listener, mover and joystick share one object, so what is seen and heard goes along with
// whatever moves it. The object becomes `mainScript.player`, which the battlefield surface needs
// later.
PanningJoyStick& addPlayer(Scene& scene, SandboxMainScript& mainScript) {
  Object& rig = scene.createObject("Player");
  rig.add<Camera>().fieldOfView = kFieldOfView;
  rig.add<AudioListener>();
  auto& panning = rig.add<PanningJoyStick>();
  panning.charCont = rig.add<CapsuleMover>();
  panning.mainScript = mainScript;
  mainScript.player = rig;
  return panning;
}

// Both tracks hang on the one music object. The battle track goes to its own script and the
// ambience to `mainScript`, while the returned manager sits on a separate object.
AudioManager& addSound(Scene& scene, SandboxMainScript& mainScript) {
  auto& music = addService<SandBoxBattleMusic>(scene, "Music");
  music.battleMusicScript = addMusic(music.object(), BACKGROUND_MUSIC_TYPE::BATTLE_MUSIC, kMusicFade);
  mainScript.natureMusicScript = addMusic(music.object(), BACKGROUND_MUSIC_TYPE::AMBIENCE_MUSIC, kMusicFade);
  return addService<AudioManager>(scene, "Sounds");
}

// The placer is added to the surface's own object; its highlight gets an object of its own in the
// scene.
UnitPlacer& addPlacer(CamRotationTouch& surface, SandboxMainScript& mainScript) {
  auto& placer = surface.object().add<UnitPlacer>();
  placer.mainScript = mainScript;
  placer.camRotation = surface;
  placer.unitHighlightScript = addService<UnitPlacementMarker>(surface.scene(), "Highlight");
  placer.unitHighlightScript->mainScript = mainScript;
  return placer;
}

UnitSelector& addSelector(CamRotationTouch& surface) {
  auto& selector = surface.object().add<UnitSelector>();
  selector.camRotation = surface;
  // The two crosses differ only in name and colour.
  selector.moveCross = OrderCross::create(surface.scene(), "MoveCross", kMoveColor);
  selector.attackCross = OrderCross::create(surface.scene(), "AttackCross", kAttackColor);
  return selector;
}

EndSandboxBattle& addBattleFlow(Scene& scene, SandboxMainScript& mainScript) {
  auto& start = addService<StartSandBoxBattle>(scene, "Battle");
  start.mainScript = mainScript;
  start.victoryChecker = addService<SandboxVictoryChecker>(scene, "VictoryChecker");
  start.victoryChecker->mainScript = mainScript;
  // Switched off once connected, so the checker lies idle until its object is activated.
  start.victoryChecker->object().setActive(false);

  // Start, end and time control share the battle object. The end is returned because the other
  // two, and the checker, can be reached through it.
  auto& end = start.object().add<EndSandboxBattle>();
  end.startSandBoxBattle = start;
  end.timeSpeedControl = start.object().add<TimeSpeedControl>();
  return end;
}

}  // namespace

Sandbox buildSandbox(Scene& scene, PrefabTable prefabs) {
  auto& mainScript = addService<SandboxMainScript>(scene, "Sandbox");
  auto& campaign = mainScript.object().add<SandBoxCustomBattleInit>();
  campaign.mainScript = mainScript;
  mainScript.sandBoxBattleInit = campaign;

  addService<ReklamaManager>(scene, "Adverts");
  addWorld(scene, mainScript);
  // The prefabs are moved away here, so `prefabs` must not be read further down.
  PlacedThings& things = PlacedThings::addTo(scene, mainScript, std::move(prefabs));
  things.marksTeams = true;
  mainScript.placedThings = things;
  PanningJoyStick& panning = addPlayer(scene, mainScript);
  EndSandboxBattle& end = addBattleFlow(scene, mainScript);
  // `addSound` also sets `natureMusicScript`, which the next line reads, so these two cannot be
  // swapped.
  end.timeSpeedControl->audioManager = addSound(scene, mainScript);
  end.timeSpeedControl->backgroundAudioSource = mainScript.natureMusicScript->object().get<AudioSource>();

  auto& surface = Canvas::of(scene).screen().surface("battlefield").add<CamRotationTouch>();
  // Needs `addPlayer` to have run, as that is where `player` is set.
  surface.kamera = mainScript.player;

  // A braced list is evaluated from first to last, so the placer joins the surface before the
  // selector does.
  return {.prefabsManager = *things.prefabsManager,
          .placedThings = things,
          .mainScript = mainScript,
          .campaign = campaign,
          .unitPlacer = addPlacer(surface, mainScript),
          .unitSelector = addSelector(surface),
          .panning = panning,
          .battleStart = *end.startSandBoxBattle,
          .battleEnd = end,
          .victoryChecker = *end.startSandBoxBattle->victoryChecker,
          .timeSpeedControl = *end.timeSpeedControl};
}

}  // namespace tussle
