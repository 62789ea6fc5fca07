#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/Target.h"

namespace tussle {
struct FrameUniforms;
}

namespace tussle::gl {

/// Draws a scene: shadows, solid meshes, the sky behind them, and then water, ghosts and effects over them.
class WorldPass {
public:
  WorldPass(Device& device, FlatPass& flat);

  void draw(const Scene& scene, const Target& target, const Quality& quality, bool withSky);

private:
  void prepare(const Scene& scene, const View& view, FrameUniforms& frame, const Quality& quality);
  void uploadBones();
  void drawMeshes(DrawList::Pass pass, const Scene& scene);
  void useProgramFor(const DrawList::Batch& batch, const Scene& scene);
  void drawSky();
  void drawWater(const Scene& scene, const View& view);
  void drawGhosts(const Scene& scene);

  Device& device_;
  FlatPass& flat_;
  DrawList list_;
  EffectBatch effects_;
  /// The switches that all lit programs of this picture share.
  std::string lighting_;

  Buffer frame_;
  Buffer instances_;
  TextureName bones_;
  int boneRows_ = 0;
  TextureName cells_;
  TextureName billows_;
  VertexArray noVertices_;
  std::optional<ShadowMap> shadowMap_;
};

}  // namespace tussle::gl
