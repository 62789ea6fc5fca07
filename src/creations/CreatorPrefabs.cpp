/*
 * Fills two tables of prefabs, one for whole bodies and one for body parts, and keeps the numbers
 * that tell designs of one kind apart. Plain parts are written out as rows; parts with forces or
 * drives of their own go through small helpers, some of which look the values up by design. Design
 * numbers start at 1 and the arrays at 0. Legged bodies and plasma heads are made from the lists
 * leggedBodies and kPlasmaGlows, so the tables grow with those.
 */
#include "creations/CreatorPrefabs.h"

#include <fmt/format.h>

#include "creations/bodies/ABox.h"
#include "creations/bodies/LeggedBodies.h"
#include "creations/parts/AttachableClaw.h"
#include "creations/parts/AttachableWings.h"
#include "creations/parts/BitingHead.h"
#include "creations/parts/BodyPart.h"
#include "creations/parts/PlasmaHead.h"
#include "creations/parts/QuadripedHead.h"
#include "units/framework/kit/CreatureKit.h"

namespace tussle {

// The two boxes come first, then one entry for each row of leggedBodies, in its order. The boxes
// cost the same and differ in model and footing.
PrefabTable bodyPrefabs() {
  using enum ABox::Footing;
  PrefabTable table{
      ABox::prefab({.index = 87, .name = "abox", .title = "Box", .price = 5, .model = "custom/crate"}, Loose),
      ABox::prefab({.index = 112, .name = "aBoxStatic", .title = "Fixed Box", .price = 5, .model = "custom/strongbox"},
                   Fixed),
  };
  for (const LeggedBodyRow& row : leggedBodies()) table.push_back(LeggedBody::prefab(row));
  return table;
}

namespace {

/// By design; a left and a right claw of one design have the same.
constexpr ClawValues kTalons[]{
    {.distanceToHit = 3, .pullBackForce = 800, .hitForce = 2500},
    {.distanceToHit = 3.4f, .pullBackForce = 1000, .hitForce = 3000},
    {.distanceToHit = 2.7f, .pullBackForce = 700, .hitForce = 2200},
    {.distanceToHit = 3.9f, .pullBackForce = 1200, .hitForce = 3500},
    {.distanceToHit = 3.2f, .pullBackForce = 900, .hitForce = 2700},
};
// One price for all ten talons, so a design with more force costs no more.
constexpr float kClawPrice = 20;

// The caller picks the values, unlike in quadrupedHead and wings. Talon 2L and 2R both pass
// kTalons[1], so the pair stays equal when that row changes.
PrefabEntry claw(int index, std::string name, std::string title, const ClawValues& values) {
  return BodyPart::prefab<AttachableClaw>(
      {.index = index, .name = std::move(name), .title = std::move(title), .price = kClawPrice}, values);
}

/// Its drive while it shakes, as a multiple of its file's, by design.
constexpr QuadripedHead::Values kTuskedHeads[]{{4, 2}, {4, 2}, {5, 2}, {3, 1.5f}, {6, 3}, {4, 2}, {5, 2.5f}, {4, 2}};
// Runs parallel to kTuskedHeads. A ninth design needs an entry at the end of both arrays and a
// quadrupedHead row in bodyPartPrefabs.
constexpr float kTuskedHeadPrices[]{15, 15, 18, 12, 22, 15, 20, 14};

// design must be from 1 to 8, as design - 1 is the place in both arrays. Design 3 becomes
// `quadripedHead3`, titled `Tusked Head 3`, with a price of 18 and the values {5, 2}.
PrefabEntry quadrupedHead(int index, int design) {
  const std::string title = design == 1 ? "Tusked Head" : fmt::format("Tusked Head {}", design);
  return BodyPart::prefab<QuadripedHead>({.index = index,
                                          .name = fmt::format("quadripedHead{}", design),
                                          .title = title,
                                          .price = kTuskedHeadPrices[design - 1]},
                                         kTuskedHeads[design - 1]);
}

// Shared by the first jaws, the hellhound head and the plasma heads, so a change here reaches them
// all. The second and third jaws carry their own numbers in bodyPartPrefabs.
constexpr BiteValues kJaws{.pullToLookForce = 600,
                           .pullToBiteForce = 2500,
                           .distanceToBite = 1.2f,
                           .twistForce = 1500,
                           .multipleForCrush = 10};

// Kind is the class to build and must be named at the call, since no argument reveals it. Names
// share one run of numbers whatever the Kind: the hellhound head is design 4 and so is named
// `theropodHead4`.
template <class Kind>
PrefabEntry bitingHead(int index, int design, std::string title, float price, const BiteValues& values) {
  return BodyPart::prefab<Kind>(
      {.index = index, .name = fmt::format("theropodHead{}", design), .title = std::move(title), .price = price},
      values);
}

/// Their joints' drive while they flap, as a multiple of their file's, by design.
constexpr AttachableWings::Values kWings[]{{3, 2}, {3, 2}, {3.5f, 2}, {2.5f, 1.5f}, {3, 2}};

// design must be from 1 to 5. Design 3 gives `wyvernWing3`, `Bat Wings 3` and the values {3.5f,
// 2}. No price is set, so the field keeps its default.
PrefabEntry wings(int index, int design) {
  return BodyPart::prefab<AttachableWings>(
      {.index = index,
       .name = fmt::format("wyvernWing{}", design),
       .title = design == 1 ? std::string("Bat Wings") : fmt::format("Bat Wings {}", design)},
      kWings[design - 1]);
}

/// A tyrannosaur's jaws with an emitter, in every glow of the plasma weapons.
void addPlasmaHeads(PrefabTable& table) {
  // Indices count up from here, one for each glow. The wings start at 4291, which leaves room for
  // five glows, 4286 to 4290; a sixth would take the index of `wyvernWing1`.
  constexpr int kFirst = 4286;
  constexpr float kPrice = 260;
  for (int i = 0; i < std::ssize(kPlasmaGlows); ++i) {
    const PlasmaGlow& glow = kPlasmaGlows[i];
    table.push_back(BodyPart::prefab<PlasmaHead>({.index = kFirst + i,
                                                  .name = fmt::format("trexPlasmaBeamHead{}", glow.colour),
                                                  .title = "Plasma Jaws",
                                                  .price = kPrice},
                                                 kJaws, glow.glow));
  }
}

}  // namespace

PrefabTable bodyPartPrefabs() {
  // Rows stand by kind, not by index: 4225 is followed by 4238, and `theropodTorso5` has 4279
  // after 4252. Look through the whole list before giving out a new index, as an apparent gap may
  // be filled further down.
  PrefabTable table{
      BodyPart::prefab<AttachableTorso>({.index = 4222, .name = "humanoidTorso1", .title = "Brute Torso"}),
      BodyPart::prefab<AttachableTorso>({.index = 4223, .name = "humanoidTorso2", .title = "Brute Torso 2"}),
      BodyPart::prefab<AttachableTorso>({.index = 4224, .name = "humanoidTorso3", .title = "Brute Torso 3"}),
      BodyPart::prefab<AttachableTorso>({.index = 4225, .name = "humanoidTorso4", .title = "Brute Torso 4"}),
      BodyPart::prefab<AttachableTorso>({.index = 4238, .name = "humanoidTorso5", .title = "Brute Torso 5"}),
      BodyPart::prefab<AttachableTorso>({.index = 4239, .name = "humanoidTorso6", .title = "Brute Torso 6"}),
      BodyPart::prefab<AttachableHead>({.index = 4226, .name = "humanoidHead1", .title = "Brute Head"}),
      BodyPart::prefab<AttachableHead>({.index = 4227, .name = "humanoidHead2", .title = "Brute Head 2"}),
      BodyPart::prefab<AttachableHead>({.index = 4228, .name = "humanoidHead3", .title = "Brute Head 3"}),
      BodyPart::prefab<AttachableHead>({.index = 4229, .name = "humanoidHead4", .title = "Brute Head 4"}),
      BodyPart::prefab<AttachableHead>({.index = 4240, .name = "humanoidHead5", .title = "Brute Head 5"}),
      BodyPart::prefab<AttachableHead>({.index = 4241, .name = "humanoidHead6", .title = "Brute Head 6"}),
      BodyPart::prefab<AttachableHead>({.index = 4242, .name = "humanoidHead7", .title = "Brute Head 7"}),
      BodyPart::prefab<AttachableTail>({.index = 4253, .name = "tail1", .title = "Spiked Tail"}),
      BodyPart::prefab<AttachableTail>({.index = 4254, .name = "tail2", .title = "Spiked Tail 2"}),
      BodyPart::prefab<AttachableTail>({.index = 4255, .name = "tail3", .title = "Spiked Tail 3"}),
      BodyPart::prefab<AttachableTail>({.index = 4256, .name = "tail4", .title = "Spiked Tail 4"}),
      bitingHead<TheropodHead>(4245, 1, "Jaws", 40, kJaws),
      bitingHead<TheropodHead>(4246, 2, "Jaws 2", 45,
                               {.pullToLookForce = 700,
                                .pullToBiteForce = 3000,
                                .distanceToBite = 1.3f,
                                .twistForce = 1800,
                                .multipleForCrush = 12}),
      bitingHead<TheropodHead>(4247, 3, "Jaws 3", 35,
                               {.pullToLookForce = 500,
                                .pullToBiteForce = 2200,
                                .distanceToBite = 1.1f,
                                .twistForce = 1300,
                                .multipleForCrush = 8}),
      bitingHead<HellHoundHead>(4248, 4, "Hellhound Head", 50, kJaws),
      claw(4257, "claw1L", "Talon 1L", kTalons[0]),
      claw(4258, "claw1R", "Talon 1R", kTalons[0]),
      claw(4259, "claw2L", "Talon 2L", kTalons[1]),
      claw(4260, "claw2R", "Talon 2R", kTalons[1]),
      claw(4261, "claw3L", "Talon 3L", kTalons[2]),
      claw(4262, "claw3R", "Talon 3R", kTalons[2]),
      claw(4263, "claw4L", "Talon 4L", kTalons[3]),
      claw(4264, "claw4R", "Talon 4R", kTalons[3]),
      claw(4265, "claw5L", "Talon 5L", kTalons[4]),
      claw(4266, "claw5R", "Talon 5R", kTalons[4]),
      BodyPart::prefab<AttachableTorso>({.index = 4249, .name = "theropodTorso1", .title = "Raptor Chest"}),
      BodyPart::prefab<AttachableTorso>({.index = 4250, .name = "theropodTorso2", .title = "Raptor Chest 2"}),
      BodyPart::prefab<AttachableTorso>({.index = 4251, .name = "theropodTorso3", .title = "Raptor Chest 3"}),
      BodyPart::prefab<AttachableTorso>({.index = 4252, .name = "theropodTorso4", .title = "Raptor Chest 4"}),
      BodyPart::prefab<AttachableTorso>({.index = 4279, .name = "theropodTorso5", .title = "Raptor Chest 5"}),
      quadrupedHead(4267, 1),
      quadrupedHead(4268, 2),
      quadrupedHead(4269, 3),
      quadrupedHead(4270, 4),
      quadrupedHead(4271, 5),
      quadrupedHead(4272, 6),
      quadrupedHead(4273, 7),
      quadrupedHead(4274, 8),
      BodyPart::prefab<AttachableTail>({.index = 4275, .name = "quadripedTail1", .title = "Beast Tail"}),
      BodyPart::prefab<AttachableTail>({.index = 4276, .name = "quadripedTail2", .title = "Beast Tail 2"}),
      BodyPart::prefab<AttachableTail>({.index = 4277, .name = "quadripedTail3", .title = "Beast Tail 3"}),
      BodyPart::prefab<AttachableTail>({.index = 4278, .name = "quadripedTail4", .title = "Beast Tail 4"}),
      wings(4291, 1),
      wings(4292, 2),
      wings(4293, 3),
      wings(4294, 4),
      wings(4295, 5),
  };
  // Added after the list because their number depends on kPlasmaGlows. They stand last in the
  // table, behind the wings, though their indices start lower.
  addPlasmaHeads(table);
  return table;
}

}  // namespace tussle
