/*
 * Answers questions about a model that has been read: which paint or bone a name means, how skin
 * and colour fall at a point, and what the final skeleton looks like. Everything is worked out in
 * unscaled model space, and finishedSkeleton applies the model's scale as its last step.
 */
#include "content/models/ModelDefinition.h"

#include <algorithm>

#include "content/text/Value.h"

namespace tussle {
namespace {

// A bone without a side is its own twin, so in a frame with `both` it receives the point and its
// mirror image.
void addOutline(Skeleton& skeleton, int bone, Vec3 point, const Frame& frame) {
  skeleton[bone].outline.push_back(frame.toModel(point));
  if (frame.both) skeleton[skeleton[bone].twin].outline.push_back(frame.toModel(point) * kMirror);
}

void addOutlines(Skeleton& skeleton, const Shell& shell) {
  for (const Volume& volume : shell.volumes) {
    if (volume.role != Volume::Role::Add || !volume.isFitted) continue;
    for (const Solid& solid : volume.solids) {
      for (const Vec3& point : solid.outline()) addOutline(skeleton, solid.bone, point, shell.frame);
    }
  }
}

}  // namespace

int ModelDefinition::paintNamed(const Value& name) const {
  const auto found = std::ranges::find(palette, name.text(), &Paint::name);
  if (found == palette.end()) name.reject("a name from an earlier 'colours' line");
  return static_cast<int>(found - palette.begin());
}

int ModelDefinition::boneNamed(const Value& name) const {
  const auto bone = skeleton.find(name.text());
  if (!bone) name.reject("the name of an earlier bone");
  return *bone;
}

Skin ModelDefinition::skinAt(const Shell& shell, Vec3 point) const {
  std::vector<float> distances(skeleton.bones.size());
  shell.boneDistances(point, distances);
  return Skin::byDistance(distances, shell.softness);
}

Vec3 ModelDefinition::tinted(const Shell& shell, Vec3 point, int paintIndex) const {
  Vec3 colour = paint(paintIndex).colour;
  for (const Volume& volume : shell.volumes) {
    if (volume.role != Volume::Role::Tint) continue;
    if (volume.onlyOver != Volume::kNoColour && volume.onlyOver != paintIndex) continue;
    // The cover is 1 from a depth of `blend` inside the volume, 0.5 on its surface and 0 from
    // `blend` outside. Later tints are mixed over earlier ones.
    const float cover = 1 - glm::smoothstep(-volume.blend, volume.blend, volume.distance(shell.folded(point)));
    colour = glm::mix(colour, paint(volume.colour).colour, volume.amount * cover);
  }
  return colour;
}

Skeleton ModelDefinition::finishedSkeleton() const {
  Skeleton finished = skeleton;
  for (const Shell& shell : shells) addOutlines(finished, shell);

  // Details count only for bones without flesh: spines and claws must not swell a collider.
  const Skeleton fleshed = finished;
  for (const Detail& detail : details) {
    if (!detail.shape->hasBulk() || detail.followsSkin) continue;
    for (const Submesh::Point& point : detail.build(*this, 0).points) {
      const int bone = point.skin.bones.front();
      // Asks the copy and not `finished`: there, the first point of a detail would make the
      // outline non-empty and shut out all its other points.
      if (fleshed[bone].outline.empty()) finished[bone].outline.push_back(point.position);
    }
  }
  finished.scale = scale;
  // Scaling comes after the outlines are gathered, because shells and details give their points
  // unscaled.
  for (Bone& bone : finished.bones) {
    bone.position *= scale;
    for (Vec3& point : bone.outline) point *= scale;
  }
  return finished;
}

}  // namespace tussle
