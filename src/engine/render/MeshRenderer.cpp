/*
 * Works out where bones have carried a mesh, for drawing and for measuring. bind records how the
 * model lies relative to each bone, and appendBoneMatrices combines that with the bones' present
 * poses.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Prefetch.h"

namespace tussle {
namespace {

Mat4 toWorld(const Object& object) {
  return object.pose().matrix(object.scale());
}

Vec3 skinned(const Vertex& vertex, std::span<const Mat4> bones) {
  Vec4 sum(0);
  for (int i = 0; i < 3; ++i) {
    if (vertex.bones[i] < bones.size()) {
      sum += bones[vertex.bones[i]] * Vec4(vertex.position, 1) * static_cast<float>(vertex.weights[i]);
    }
  }
  // Each affine matrix leaves w at 1, so sum.w is the total weight: 255 and 85 count as 0.75 and
  // 0.25. Without any weight, the vertex goes to the first bone.
  return sum.w > 0 ? Vec3(sum) / sum.w : Vec3(bones.front()[3]);
}

}  // namespace

Bounds MeshRenderer::measureBounds() const {
  Bounds bounds;
  if (!model) return bounds;
  std::vector<Mat4> bones;
  appendBoneMatrices(bones);
  for (const Vertex& vertex : model->levels.front().vertices) {
    bounds.include(bones.empty() ? object().toWorldPoint(vertex.position) : skinned(vertex, bones));
  }
  return bounds;
}

void SkinnedRenderer::bind(std::span<Object* const> bones) {
  bones_.clear();
  for (Object* bone : bones) bones_.push_back({bone, glm::inverse(toWorld(*bone)) * toWorld(object())});
}

void SkinnedRenderer::handOver(const Object& from, Object& to) {
  for (Bone& bone : bones_) {
    // modelToBone stays, so the new object should stand in the old one's pose.
    if (bone.object.get() == &from) bone.object = to;
  }
}

void SkinnedRenderer::appendBoneMatrices(std::vector<Mat4>& matrices) const {
  prefetchAll(bones_, [this](const Bone& bone) { return bone.object ? bone.object.get() : &object(); });
  Vec3 lastPlace = position();
  for (const Bone& bone : bones_) {
    const Object* carrier = bone.object.get();
    if (carrier && (carrier->isActiveInHierarchy() || !object().isActiveInHierarchy())) {
      const Pose pose = carrier->drawPose();
      lastPlace = pose.position;
      matrices.push_back(pose.matrix(carrier->scale()) * bone.modelToBone);
    } else {
      // A missing or inactive bone shrinks its part to a point at the last bone drawn. It still
      // adds a matrix, or later indices would shift.
      matrices.push_back(Pose{lastPlace}.matrix(Vec3(0)));
    }
  }
}

}  // namespace tussle
