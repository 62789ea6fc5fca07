#pragma once

#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class Animator;
class IAnimal;
class PlacedThings;

/// On the spawner block: keeps creating units of one type for one team while a battle runs.
class Spawner final : public Component {
public:
  /// Seconds. A shorter period acts as this one.
  static constexpr float kShortestPeriod = 0.2f;
  /// Living units that all spawners together may have made, whatever their settings allow: beyond it a battle would
  /// slow to a crawl and fill the memory. They wait until some have died.
  static constexpr int kMostLivingSpawned = 200;

  /// Those that stand in the scene.
  static const std::vector<Spawner*>& spawners();
  /// Whether their settings let them make more living units at once than `kMostLivingSpawned`.
  static bool mayOutgrowTheCap();

  /// With the states "Team1" to "Team7" and "Disabled". May be empty.
  Ref<Animator> lightAnimator;
  /// Where units appear; they run out along its z.
  Ref<Object> spawnPosition;
  Ref<PlacedThings> placedThings;
  SpawnerSettings settings;

  void enableSpawner();
  void disableSpawner() { active_ = false; }
  /// It has units left to make, even if it must wait to make them.
  bool isSpawnerStillProducing() const;
  /// A unit of another team switches it off for the rest of the battle, if its settings allow that.
  void animalEntered(int otherTeam);

private:
  struct CreatedUnit {
    Ref<Object> body;
    /// Missing once it has died.
    Ref<IAnimal> animal;
    /// Of a unit that came inside another (a hive's bug, a hussar's horse): that one. Such a unit is the spawner's own
    /// only once it has left its maker for the map; until then it goes with its maker.
    Ref<Object> maker;

    bool isOnItsOwn() const;
  };

  void onEnable() override;
  void onDisable() override;
  void start() override { showTeamLight(); }
  void update() override;

  void showTeamLight();
  bool hasTemplate() const;
  int livingCreated() const;
  /// The most of its units that its settings let live at once.
  int mostAliveAtOnce() const;
  bool canSpawn() const;
  void createUnit();
  Routine turnOnAIAndMoveAnim(Ref<IAnimal> animal);
  void destroyCorpses();

  bool active_ = false;
  bool isSwitchedOff_ = false;
  /// The second follows the first by a moment, so that an army is never without both its last unit and its spawner.
  int createdCount_ = 0;
  int spawnCount_ = 0;
  Cooldown nextSpawn_;
  Cooldown nextCorpseCheck_;
  std::vector<CreatedUnit> createdUnits_;
};

/// On the trigger in which an enemy switches a spawner off.
class SpawnerDeactivator final : public Component, public ContactListener {
public:
  Ref<Spawner> spawner;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace tussle
