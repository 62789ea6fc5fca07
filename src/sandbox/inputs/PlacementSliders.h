#pragma once

#include <string>

#include "engine/scene/Component.h"

// The sliders that set the size and the direction of what is placed next. Each flashes a preview as it moves.
namespace tussle {

class Label;
class Slider;
class UnitPlacer;

/// Shows a slider's value until half a second after its last change.
class UnitScalePopUp final : public Component {
public:
  Ref<Label> descriptionText;

  /// As in "1.50".
  static std::string getScale(float scale);
  void show(float scale);
  void showDirection(float degrees);

private:
  void flash(std::string text);
};

/// On the slider's object.
class PlacementSlider : public Component {
public:
  PlacementSlider(UnitPlacer& unitPlacer, UnitScalePopUp& popUp);

protected:
  virtual void process(float value) = 0;

  Ref<UnitPlacer> unitPlacer_;
  Ref<UnitScalePopUp> popUp_;

private:
  void awake() override;
};

/// Its middle is the natural size; 1 doubles that and -1 halves it.
class ScaleSlider final : public PlacementSlider {
  using PlacementSlider::PlacementSlider;
  void process(float value) override;
};

/// Degrees from the usual direction.
class OrientationSlider final : public PlacementSlider {
  using PlacementSlider::PlacementSlider;
  void process(float value) override;
};

}  // namespace tussle
