/*
 * Copies meshes and textures to GL when they are first bound, and finds the copies again through
 * weak pointers that do not keep the sources alive. A mesh is sent once, while a texture is
 * compared by revision at each bind and only its changed rows are sent. Dropping an entry deletes
 * its GL objects through their handles.
 */
#include "engine/render/gl/Uploads.h"

#include <cstddef>

namespace tussle::gl {
namespace {

/// Filtering straight alpha would draw the colour of see-through pixels into every edge.
void sendRows(const Image& image, int first, int end) {
  std::vector<Pixel> rows(image.pixels.begin() + first * image.width, image.pixels.begin() + end * image.width);
  for (Pixel& pixel : rows) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255, which is 100.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

}  // namespace

Uploads::MeshCopy::MeshCopy(const Mesh& mesh) {
  // The vertex array records the index buffer and the attributes set below, so it must be bound
  // before them.
  glBindVertexArray(layout);
  fill(GL_ARRAY_BUFFER, vertices, std::span(mesh.vertices), GL_STATIC_DRAW);
  fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(mesh.indices), GL_STATIC_DRAW);
  setAttribute(0, 3, GL_FLOAT, Reading::AsItIs, sizeof(Vertex), offsetof(Vertex, position));
  setAttribute(1, 4, GL_BYTE, Reading::AsAShare, sizeof(Vertex), offsetof(Vertex, normal));
  setAttribute(2, 4, GL_UNSIGNED_BYTE, Reading::AsAShare, sizeof(Vertex), offsetof(Vertex, color));
  // Bone numbers arrive as whole values from 0 to 255, whereas the weights below are scaled to
  // between 0 and 1.
  setAttribute(3, 4, GL_UNSIGNED_BYTE, Reading::AsItIs, sizeof(Vertex), offsetof(Vertex, bones));
  setAttribute(4, 4, GL_UNSIGNED_BYTE, Reading::AsAShare, sizeof(Vertex), offsetof(Vertex, weights));
  setAttribute(5, 4, GL_UNSIGNED_BYTE, Reading::AsAShare, sizeof(Vertex), offsetof(Vertex, gloss));
}

GLsizei Uploads::bind(const ModelPtr& model, int level) {
  std::vector<MeshCopy>& copies = models_[model];
  if (copies.empty()) {
    for (const Mesh& mesh : model->levels) copies.emplace_back(mesh);
  }
  glBindVertexArray(copies[level].layout);
  return static_cast<GLsizei>(model->levels[level].indices.size());
}

void Uploads::bind(const TexturePtr& texture) {
  TextureCopy& copy = textures_[texture];
  bindTexture(kPictureUnit, copy.name);
  if (copy.revision == texture->revision()) return;

  const Image& image = texture->image();
  const bool smooth = texture->shrinking() == Texture::Shrinking::Smooth;
  // Storage is made only once, so a texture must keep its size.
  if (copy.revision < 0) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    setSampling(smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  }
  // Sends each run of changed rows in one call. If rows 2, 3 and 7 changed, it sends 2 to 3 and
  // then 7. Row `end` is known to be unchanged, so the search goes on after it.
  for (int first = 0, end = 0; first < image.height; first = end + 1) {
    for (end = first; end < image.height && texture->revisionOfRow(end) > copy.revision;) ++end;
    if (end > first) sendRows(image, first, end);
  }
  if (smooth && !image.empty()) glGenerateMipmap(GL_TEXTURE_2D);
  copy.revision = texture->revision();
}

void Uploads::dropUnused() {
  // An expired weak pointer keeps its place in the owner order, so the maps stay sorted until the
  // entries go.
  const auto isGone = [](const auto& entry) { return entry.first.expired(); };
  std::erase_if(models_, isGone);
  std::erase_if(textures_, isGone);
}

}  // namespace tussle::gl
