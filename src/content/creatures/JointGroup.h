#pragma once

namespace tussle {

/// The joints that change their strength together.
enum class JointGroup { None, Arms, Legs, Feet, Spine, Tail, Head, Wings, Jaw, Neck, RightArm };

}  // namespace tussle
