#pragma once

#include <cstdint>

namespace tussle {

/// A torque spring toward a joint's target rotation. Any strength from 0 to 1e6 is stable on any body. A damper alone
/// resists turning; with neither, the joint is free.
struct JointDrive {
  float spring = 0;          ///< N·m per radian
  float damper = 0;          ///< N·m per radian per second
  float maximumForce = 1e7;  ///< N·m

  bool operator==(const JointDrive&) const = default;
};

/// Makes a limit give way. With a spring of 0 the limit is hard.
struct JointSpring {
  float spring = 0;
  float damper = 0;
};

struct JointMotor {
  float targetVelocity = 0;  ///< degrees per second
  float force = 0;           ///< N·m at most
};

struct JointRange {
  float low = 0;
  float high = 0;
};

enum class JointMotion : std::uint8_t { Locked, Limited, Free };

}  // namespace tussle
