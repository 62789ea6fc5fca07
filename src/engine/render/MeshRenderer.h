#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

namespace tussle {

/// What may differ between two things that show one model.
struct Material {
  /// Multiplies every colour.
  Color color;
  /// Multiplies the parts that the model marks as team-coloured.
  Color teamColor = Color::hex(0xc8281e);
  /// Blotches of `paint` cover this share of the surface, 0 to 1: venom, frost, soot.
  float paintCover = 0;
  Color paint = Color::hex(0x6a9a1e);
  /// Light of its own, added to the model's: at 1 its colours show in the dark as they do by day.
  float glow = 0;
  /// A see-through shape of plain `color`, whose alpha is its opacity. It casts no shadow.
  bool ghost = false;
};

/// Draws a rigid model at its object's place and scale.
class MeshRenderer : public Visual<MeshRenderer> {
public:
  explicit MeshRenderer(ModelPtr shown = {}, const Material& look = {}) : model(std::move(shown)), material(look) {}

  ModelPtr model;
  Material material;
  bool castsShadow = true;
  /// Always draws this level of detail; negative chooses by the size on the screen.
  int forcedLevel = -1;

  /// From the model's space to the world, one for each bone. A rigid model has none.
  virtual void appendBoneMatrices(std::vector<Mat4>&) const {}
  /// The box round the model as it stands now. It visits every vertex: for framing a picture, not for every frame.
  Bounds measureBounds() const;
};

/// Draws a model whose bones are scene objects, wherever in the scene they go.
class SkinnedRenderer final : public MeshRenderer {
public:
  using MeshRenderer::MeshRenderer;

  /// One object for each of the model's bones, in its order; one object may carry several. Call it while the model, at
  /// this renderer's object, fits them as they stand: from then on each bone moves, turns and scales with its object,
  /// whatever that object's own axes are. What hangs on an object that is destroyed or switched off vanishes.
  void bind(std::span<Object* const> bones);
  /// Lets `to` carry the bones that `from` carried. Call it while both are in the same place.
  void handOver(const Object& from, Object& to);

  void appendBoneMatrices(std::vector<Mat4>& matrices) const override;

private:
  struct Bone {
    Ref<Object> object;
    Mat4 modelToBone;
  };

  std::vector<Bone> bones_;
};

}  // namespace tussle
