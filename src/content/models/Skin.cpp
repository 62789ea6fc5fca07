/*
 * Reduces a list of bone influences to the few that a vertex can hold: `byDistance` turns
 * distances into shares, and `blend` merges, ranks, trims and normalises them.
 */
#include "content/models/Skin.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tussle {

Skin Skin::blend(std::span<const Share> shares) {
  std::vector<Share> merged;
  for (const Share& share : shares) {
    const auto same = std::ranges::find(merged, share.bone, &Share::bone);
    if (same != merged.end()) {
      same->weight += share.weight;
    } else if (share.weight > 0) {
      merged.push_back(share);
    }
  }
  std::ranges::stable_sort(merged, std::greater{}, &Share::weight);
  merged.resize(std::min(merged.size(), kBones));
  float total = 0;
  for (const Share& share : merged) total += share.weight;

  // At least one share must be positive, or there is no front. Spare slots repeat the strongest
  // bone with a weight of 0.
  Skin skin = rigid(merged.front().bone);
  for (std::size_t slot = 0; slot < merged.size(); ++slot) {
    skin.bones[slot] = merged[slot].bone;
    skin.weights[slot] = merged[slot].weight / total;
  }
  return skin;
}

Skin Skin::byDistance(std::span<const float> boneDistances, float softness) {
  // Without the cut-off every bone would tug a little at the whole body.
  constexpr float kCutOff = 0.03f;
  const float nearest = std::ranges::min(boneDistances);
  std::vector<Share> shares;
  for (int bone = 0; const float distance : boneDistances) {
    // The nearest bone gets 0.97, and one more than about 3.5 times `softness` further away gets
    // 0.
    shares.push_back({bone++, std::max(std::exp((nearest - distance) / softness) - kCutOff, 0.f)});
  }
  return blend(shares);
}

}  // namespace tussle
