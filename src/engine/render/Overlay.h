#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Image.h"
#include "engine/core/Math.h"

namespace tussle {

/// A picture that can be drawn. It needs no GL: the renderer fetches its pixels when they have changed.
class Texture {
public:
  enum class Shrinking {
    /// Drawn at about its own size, as an atlas of glyphs is.
    Never,
    /// May be drawn much smaller, and stays smooth.
    Smooth
  };

  explicit Texture(Image image, Shrinking shrinking = Shrinking::Never);

  const Image& image() const { return image_; }
  Shrinking shrinking() const { return shrinking_; }
  /// Pastes `piece` in with its top left corner at (left, top).
  void write(const Image& piece, int left, int top);

  /// Grows with every write.
  int revision() const { return revision_; }
  /// The revision that last wrote to a row.
  int revisionOfRow(int row) const { return rowRevisions_[row]; }

private:
  Image image_;
  Shrinking shrinking_;
  int revision_ = 0;
  std::vector<int> rowRevisions_;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// What is drawn flat over the world, in the order given. Window pixels from the top left corner, y down.
class Overlay {
public:
  struct Box {
    Vec2 min{0};
    Vec2 max{0};

    bool operator==(const Box&) const = default;
  };
  struct Corner {
    Vec2 position{0};
    /// (0, 0) is the top left corner of the texture and (1, 1) its bottom right.
    Vec2 uv{0};
    /// Multiplies the texture.
    Color color;
  };
  /// A run of triangles that takes one draw call.
  struct Batch {
    TexturePtr texture;
    Box clip;
    int firstCorner = 0;
    int cornerCount = 0;
  };

  static constexpr Box kEverywhere{{0, 0}, {1e5f, 1e5f}};
  static constexpr Box kWholeTexture{{0, 0}, {1, 1}};

  /// What is added from now on shows only inside this box.
  Box clip = kEverywhere;

  /// Three corners each, wound either way. No texture is plain white.
  void triangles(const TexturePtr& texture, std::span<const Corner> corners);
  /// The corners go round the quad.
  void quad(const TexturePtr& texture, const Corner& a, const Corner& b, const Corner& c, const Corner& d);
  void rectangle(const TexturePtr& texture, const Box& place, const Color& color = {}, const Box& uv = kWholeTexture);
  void clear();

  std::span<const Corner> corners() const { return corners_; }
  std::span<const Batch> batches() const { return batches_; }

private:
  std::vector<Corner> corners_;
  std::vector<Batch> batches_;
};

}  // namespace tussle
