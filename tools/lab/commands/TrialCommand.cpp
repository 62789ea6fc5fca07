#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "lab/commands/Commands.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Blows.h"
#include "lab/weapons/Range.h"
#include "weapons/common/HookLine.h"
#include "weapons/mounted/AnimalArmor.h"
#include "weapons/mounted/JetEngine.h"
#include "weapons/mounted/Rotator.h"

namespace tussle::lab {
namespace {

constexpr int kLegionnaire = 33;
constexpr int kBox = 87;
constexpr int kWalkingBody = 88;
/// Metres to the enemies of a flight, far enough for it to climb to its cruise.
constexpr float kFlightRange = 30;
/// Degrees.
constexpr float kOneTurn = 360;
/// Metres that a flying host climbs above where it stood, to have taken off.
constexpr float kTakeOffHeight = 3;
/// Metres towards its enemies that a charging jet shoves its host, if its blast burns none of them.
constexpr float kShove = 2;

struct Options {
  std::string parts;
  int host = kBox;
  /// The host's health over its own, so that the part has time to show what it does.
  float health = 10;
  int enemy = kLegionnaire;
  int enemies = 10;
  float range = 6;
  float seconds = 60;
  int seed = 1;
  /// On the side facing the enemies, where they walk into it, and not on top.
  bool front = false;
};

/// The parts named by a list of indices and palette groups, such as "arms,4089".
std::vector<PrefabEntry> chosenParts(const PrefabsManager& table, const std::string& list) {
  std::vector<PrefabEntry> parts;
  std::istringstream words(list);
  for (std::string word; std::getline(words, word, ',');) {
    int index = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), index);
    if (error == std::errc() && end == word.data() + word.size()) {
      const PrefabEntry* entry = table.getPrefab(index);
      if (!entry || entry->kind() != PrefabKind::Part) throw std::invalid_argument(fmt::format("{} is no part", word));
      parts.push_back(*entry);
      continue;
    }
    const std::size_t before = parts.size();
    for (const PrefabEntry& entry : table.entries()) {
      if (entry.kind() == PrefabKind::Part && entry.group == word) parts.push_back(entry);
    }
    if (parts.size() == before) throw std::invalid_argument(fmt::format("'{}' is neither a part nor a group", word));
  }
  return parts;
}

/// What one fight showed.
struct Outcome {
  BattleReport report;
  Blows blows;
  /// Degrees that a rotator's hub turned against its host's body.
  float turned = 0;
  bool isArmour = false;
  bool isRotator = false;
  /// Of a harpoon: the times that it shot its hook, and that the hook held an enemy.
  int shots = 0;
  std::optional<int> catches;
  /// Of a jet that flies its host: it climbed, and it came down again after.
  std::optional<bool> tookOff;
  bool landed = false;
  /// Metres, at the highest.
  float climbed = 0;
  /// Of a jet that charges: metres that its host came nearer the enemies' first place.
  std::optional<float> shoved;
};

/// What a harpoon or a jet did, watched each step.
class JetAndHookWatch {
public:
  JetAndHookWatch(IAttachedWeapon& mounted, const IAnimal& host, const Vec3& enemies)
      : jet_(dynamic_cast<JetEngine*>(&mounted)),
        hook_(mounted.object().findInChildren<HarpoonHook>()),
        host_(host),
        enemies_(horizontal(enemies)),
        start_(host.getHeightReferencePos()),
        nearest_(distance(horizontal(start_), enemies_)) {
    if (jet_) drive_ = jet_->drive();
    isHarpoon_ = hook_ != nullptr;
  }

  void step() {
    if (hook_) {
      const HarpoonHook::State state = hook_->getState();
      shots_ += state == HarpoonHook::State::Flying && state_ != state ? 1 : 0;
      catches_ += state == HarpoonHook::State::Hooked && state_ != state ? 1 : 0;
      state_ = state;
    }
    if (!jet_ || !host_) return;
    const Vec3 at = host_->getHeightReferencePos();
    climbed_ = std::max(climbed_, at.y - start_.y);
    tookOff_ = tookOff_ || climbed_ > kTakeOffHeight;
    landed_ = landed_ || (tookOff_ && jet_->flight().state() == CarriedFlight::State::Resting && !jet_->isBlowing());
    nearest_ = std::min(nearest_, distance(horizontal(at), enemies_));
  }

  void report(Outcome& outcome) const {
    if (isHarpoon_) {
      outcome.shots = shots_;
      outcome.catches = catches_;
    }
    if (drive_ == JetEngine::Drive::Flight) {
      outcome.tookOff = tookOff_;
      outcome.climbed = climbed_;
      outcome.landed = landed_;
    }
    if (drive_ == JetEngine::Drive::Charge) outcome.shoved = distance(horizontal(start_), enemies_) - nearest_;
  }

private:
  Ref<JetEngine> jet_;
  Ref<HarpoonHook> hook_;
  Ref<const IAnimal> host_;
  Vec3 enemies_;
  Vec3 start_;
  std::optional<JetEngine::Drive> drive_;
  bool isHarpoon_ = false;
  int catches_ = 0;
  int shots_ = 0;
  HarpoonHook::State state_ = HarpoonHook::State::Ready;
  bool tookOff_ = false;
  bool landed_ = false;
  float climbed_ = 0;
  float nearest_;
};

/// How far a rotator's hub turns in one step, against the body that it stands on.
float turnInStep(const Rotator& rotator) {
  const RigidBody& hub = *rotator.bodies.front();
  const Vec3 against = rotator.parentRigidBody ? rotator.parentRigidBody->angularVelocity() : Vec3{};
  return std::abs(dot(hub.angularVelocity() - against, hub.object().up())) * kStep / kDegreesToRadians;
}

/// The host alone, or carrying the part on top or on the front, against a block of legionnaires.
Outcome fight(const Options& options, const PrefabEntry* part) {
  Arena arena(options.seed);
  IAnimal& host = arena.place(options.host, {}, 0, {.healthMultiplier = options.health});
  Outcome outcome;
  Ref<Rotator> rotator;
  std::optional<JetAndHookWatch> watch;
  const Vec3 enemies = kForward * options.range;
  if (part) {
    IAttachedWeapon& mounted = mount(host, part->index, options.front ? kForward : kUp);
    outcome.isArmour = dynamic_cast<AnimalArmor*>(&mounted) != nullptr;
    if (auto* hub = dynamic_cast<Rotator*>(&mounted)) rotator = *hub;
    outcome.isRotator = rotator != nullptr;
    watch.emplace(mounted, host, enemies);
  }
  placeCrowd(arena, options.enemy, options.enemies, enemies);
  arena.startBattle();
  BlowCounter blows(host);
  outcome.report = watchBattle(arena.scene(), options.seconds, [&] {
    blows.step();
    if (rotator) outcome.turned += turnInStep(*rotator);
    if (watch) watch->step();
  });
  outcome.blows = blows.blows();
  if (watch) watch->report(outcome);
  return outcome;
}

/// A flight jet on a box, which never moves and so is never flown anywhere, goes on a body that walks, with its
/// enemies far enough off for it to climb.
std::optional<Options> layoutFor(const Outcome& outcome, Options options) {
  if (outcome.tookOff && options.host == kBox) {
    options.host = kWalkingBody;
    options.range = std::max(options.range, kFlightRange);
    return options;
  }
  return std::nullopt;
}

/// The bare host against the same enemies, printed: what armour is measured against.
Blows fightBare(const Options& options) {
  const Outcome alone = fight(options, nullptr);
  const Blows& bare = alone.blows;
  fmt::print("{{\"bare\":{},\"taken\":{:.0f},\"seconds\":{:.1f},\"blows\":{},\"wounding\":{}}}\n", options.host,
             alone.report.damage[1], alone.report.seconds, bare.landed(), bare.wounding());
  return bare;
}

/// A weapon must hurt the enemy. Armour must spare its host some of the blows of the same kinds: of the sword and spear
/// blows that reach the host, its armour included, a smaller share wounds it than wounds the bare host. How long the
/// host lasts is no measure of it, since whatever keeps the enemies off, such as the shafts stuck in a bare host,
/// counts as much. A rotator must spin, a harpoon hold someone, a flight jet take off and land, and a charge jet burn
/// or shove.
bool works(const Outcome& outcome, const std::optional<Blows>& bare) {
  bool does = outcome.report.damage[0] > 0;
  if (outcome.isArmour) {
    does = outcome.blows.landed() > 0 && outcome.blows.woundingShare() < bare->woundingShare();
  }
  if (outcome.isRotator) does = outcome.turned >= kOneTurn;
  if (outcome.catches) does = *outcome.catches > 0;
  if (outcome.tookOff) does = *outcome.tookOff && outcome.landed;
  if (outcome.shoved) does = does || *outcome.shoved >= kShove;
  return does;
}

/// One line of JSON: the fight, and what the part's kind is measured by.
void printOutcome(const PrefabEntry& part, int host, const Outcome& outcome, bool passed) {
  const BattleReport& report = outcome.report;
  fmt::print(
      "{{\"index\":{},\"name\":\"{}\",\"host\":{},\"dealt\":{:.0f},\"taken\":{:.0f},\"seconds\":{:.1f},"
      "\"jointGapP99\":{:.3f},\"faults\":{}",
      part.index, part.name, host, report.damage[0], report.damage[1], report.seconds, report.jointGapP99,
      report.faults);
  if (outcome.isArmour) {
    const Blows& blows = outcome.blows;
    fmt::print(",\"swordBlows\":{},\"swordWounds\":{},\"spearBlows\":{},\"spearWounds\":{}", blows.swords,
               blows.swordWounds, blows.spears, blows.spearWounds);
  }
  if (outcome.isRotator) fmt::print(",\"turned\":{:.0f}", outcome.turned);
  if (outcome.catches) fmt::print(",\"shots\":{},\"catches\":{}", outcome.shots, *outcome.catches);
  if (outcome.tookOff)
    fmt::print(",\"climbed\":{:.1f},\"tookOff\":{},\"landed\":{}", outcome.climbed, *outcome.tookOff, outcome.landed);
  if (outcome.shoved) fmt::print(",\"shoved\":{:.1f}", *outcome.shoved);
  fmt::print(",\"hash\":\"{:016x}\",\"passed\":{}}}\n", report.hash, passed);
}

int trial(const Options& options) {
  // Copies, since the table goes with its arena.
  const std::vector<PrefabEntry> parts = [&] {
    const Arena arena(options.seed);
    return chosenParts(arena.prefabs(), options.parts);
  }();
  std::optional<Blows> bare;
  int failed = 0;
  for (const PrefabEntry& part : parts) {
    const int faultsBefore = faultCount();
    Outcome outcome = fight(options, &part);
    const std::optional<Options> other = layoutFor(outcome, options);
    if (other) outcome = fight(*other, &part);
    if (outcome.isArmour && !bare) bare = fightBare(options);
    const bool passed = works(outcome, bare) && faultCount() == faultsBefore && outcome.report.faults == 0;
    failed += passed ? 0 : 1;
    printOutcome(part, other ? other->host : options.host, outcome, passed);
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace

Command trialCommand() {
  const auto options = std::make_shared<Options>();
  return {"trial",
          "Has a custom unit carrying each part fight a block of legionnaires, and fails on a fault, on a weapon that "
          "deals no damage, on armour that spares its host none of the sword and spear blows that reach it, on a "
          "rotator that does not turn once, on a harpoon that holds no one, on a flight jet that does not take off "
          "and land, or on a charge jet that neither burns nor shoves",
          {{"PARTS", &options->parts, "Part indices and palette groups, as arms,4089"},
           {"--host", &options->host, "The index of the unit that carries the part"},
           {"--health", &options->health, "The host's health over its own"},
           {"--enemy", &options->enemy, "The index of the enemies' unit"},
           {"--enemies", &options->enemies, "How many"},
           {"--range", &options->range, "Metres to them"},
           {"--seconds", &options->seconds, "The longest that a fight lasts"},
           {"--seed", &options->seed, ""},
           {"--front", &options->front, "Mounts each part on the side that faces the enemies"}},
          [options] { return trial(*options); }};
}

}  // namespace tussle::lab
