#pragma once

#include <memory>

#include "engine/ui/Widget.h"

namespace tussle {

struct Image;
class Texture;

/// One of assets/icons, as large as fits its place.
class IconView final : public Chained<IconView> {
public:
  IconView& setIcon(std::string name) { return set(icon_, std::move(name)); }
  const std::string& iconName() const { return icon_; }
  /// Multiplies its colours; most icons are white.
  IconView& color(const Color& color) { return set(color_, color); }

private:
  void paint(Painter& painter) override;

  std::string icon_;
  Color color_;
};

/// A bitmap: a thumbnail, a unit's portrait. Give it a size, or let it grow.
class Picture final : public Chained<Picture> {
public:
  /// Null shows nothing.
  Picture& setTexture(std::shared_ptr<const Texture> texture) { return set(texture_, std::move(texture)); }
  Picture& setImage(Image image);
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  Picture& color(const Color& color) { return set(color_, color); }
  /// Fills its whole place, cropped, inside a rounded frame. Without this the whole bitmap is fitted in.
  Picture& framed() { return set(framed_, true); }

private:
  void paint(Painter& painter) override;

  std::shared_ptr<const Texture> texture_;
  Color color_;
  bool framed_ = false;
};

/// A track, and a fill whose width is the local x scale of the object `fill()`.
class ProgressBar final : public Chained<ProgressBar> {
public:
  void assemble();
  Object& fill() const { return *fill_; }

private:
  void paint(Painter& painter) override;

  Ref<Object> fill_;
};

}  // namespace tussle
