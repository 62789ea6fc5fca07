#pragma once

// Every body plan has a pose copier, a strength control and a registry of bodies. They differ only in the joints, copy
// rules, groups and numbers that the plan's file in assets/creatures/plans gives, so each is the one shared component.
namespace tussle {

class DamageOverride;
class IAnimalAudio;
class IAnimalInfo;
class IAnimalRigidBodyControl;
class JointStrengthControl;
class PoseCopier;
class RagdollDamageProcessor;

// theropod, theropod2 (whose toes and second neck joint are grouped too) and theropodOld
using TheropodJointAngleCopy = PoseCopier;
using TheropodHeadAngleCopy = PoseCopier;
using TheropodJointStrengthControl = JointStrengthControl;
using TheropodJointStrengthControl2 = JointStrengthControl;
using TheropodsRigidBodyControl = IAnimalRigidBodyControl;

// raptor
using RaptorsJointAngleCopy = PoseCopier;
using RaptorsJointStrengthControl = JointStrengthControl;
using RaptorsRigidBodyControl = IAnimalRigidBodyControl;

// sauropod
using SauropodJointAngleCopy = PoseCopier;
using SauropodJointStrengthControl = JointStrengthControl;
using SauropodRigidBodyControl = IAnimalRigidBodyControl;

// cerapod (`newType`) and cerapodOld
using CerapodsJointAngleCopy = PoseCopier;
using CerapodsJointStrengthControl = JointStrengthControl;
using CerapodsRigidBodyControl = IAnimalRigidBodyControl;

// human (`newVersion`), humanOld and soldier, which is numbered as a primate
using JointAngleCopyHumans = PoseCopier;
using HumanJointStrengthControl = JointStrengthControl;
using GeneralHumanoidRigidBodyControl = IAnimalRigidBodyControl;
using HumanInfo = IAnimalInfo;

// primate (`newGorillas`) and primateOld
using JointAngleCopyPrimates = PoseCopier;
using PrimatesJointStrengthControl = JointStrengthControl;
using PrimatesRigidBodyControl = IAnimalRigidBodyControl;

// quadruped
using JointAngleCopy = PoseCopier;
using QuadripedHeadAngleCopy = PoseCopier;
using QuadripedRigidBodyControl = IAnimalRigidBodyControl;

// mammal, which is numbered as a quadruped
using MammalsJointAngleCopy = PoseCopier;
using MammalsJointStrengthControl = JointStrengthControl;

}  // namespace tussle
