#pragma once

#include <map>

#include "engine/render/Mesh.h"
#include "engine/render/Overlay.h"
#include "engine/render/gl/Handles.h"

namespace tussle::gl {

/// The graphics card's copies of meshes and textures. Each is made when first drawn, and goes when its source has.
class Uploads {
public:
  /// Binds the mesh's vertex array, and answers how many indices it has.
  GLsizei bind(const ModelPtr& model, int level);
  /// Binds it as the shaders' `picture`, premultiplied.
  void bind(const TexturePtr& texture);
  void dropUnused();

private:
  struct MeshCopy {
    explicit MeshCopy(const Mesh& mesh);

    VertexArray layout;
    Buffer vertices;
    Buffer indices;
  };
  struct TextureCopy {
    TextureName name;
    int revision = -1;
  };

  std::map<std::weak_ptr<const Model>, std::vector<MeshCopy>, std::owner_less<>> models_;
  std::map<std::weak_ptr<const Texture>, TextureCopy, std::owner_less<>> textures_;
};

}  // namespace tussle::gl
