/*
 * Names the kinds of blood that a hit zone can report.
 */
#pragma once

namespace tussle {

enum class BloodType { RED_BLOOD, INSECT_BLOOD, NONE };

}  // namespace tussle
