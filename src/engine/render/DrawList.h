#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace tussle {

class MeshRenderer;
class Scene;

/// The meshes of one picture: culled, at their level of detail, and gathered into as few draw calls as they allow.
class DrawList {
public:
  /// In the order in which they are drawn.
  enum class Pass { Shadow, Solid, Ghost };
  enum class Surface { Shiny, Matte, Terrain };

  /// The first three rows of a matrix.
  using Rows = std::array<Vec4, 3>;

  /// As the vertex shader reads it. Colours are linear.
  struct Instance {
    /// Of a skinned mesh, the first number is the index of its first bone.
    Rows transform;
    Vec4 tintAndOpacity{1};
    Vec4 teamAndGlow{1, 1, 1, 0};
    Vec4 paintAndCover{0};
  };
  struct Batch {
    Pass pass;
    Surface surface;
    bool skinned;
    const ModelPtr* model;
    int level;
    int firstInstance = 0;
    int instanceCount = 0;
  };

  /// Takes what the scene shows. The scene must not change while the list is in use.
  void gather(const Scene& scene, const View& view, float detail);
  /// Round all that casts a shadow.
  Sphere casters() const { return {casters_.center(), casters_.radius()}; }
  void sortIntoBatches(const Frustum& seen, const Frustum& shadowed);

  std::span<const Batch> batches() const { return batches_; }
  std::span<const Instance> instances() const { return instances_; }
  std::span<const Rows> bones() const { return bones_; }

private:
  struct Item {
    /// As it is seen.
    Batch batch;
    Instance instance;
    Sphere sphere;
    bool castsShadow;
    float distance = 0;
    int shadowLevel = 0;
  };

  /// An item in one pass.
  struct Entry {
    Batch batch;
    const Item* item;
    /// What it is sorted by: all of the batch but its model, the model, and the distance.
    int kind;
    const Model* model;
    float distance;
  };

  void enter(const Batch& batch, const Item& item);
  void addRenderer(const MeshRenderer& renderer, const View& view, float detail);
  void add(Item item, const View& view, float detail, float size, int forcedLevel = -1);

  std::vector<Item> items_;
  std::vector<Entry> entries_;
  Bounds casters_;
  std::vector<Mat4> boneMatrices_;
  std::vector<Batch> batches_;
  std::vector<Instance> instances_;
  std::vector<Rows> bones_;
};

}  // namespace tussle
