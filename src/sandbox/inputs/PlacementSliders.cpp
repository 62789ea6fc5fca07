/*
 * Turns slider positions into the placement tool's scale and rotation: each change runs the
 * subclass's process(), which stores the value and shows it, and then flashes the preview with it.
 */
#include "sandbox/inputs/PlacementSliders.h"

#include <fmt/format.h>

#include "engine/ui/Ui.h"
#include "sandbox/editor/UnitPlacer.h"

namespace tussle {
namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr float kUsualYaw = 180;

}  // namespace

std::string UnitScalePopUp::getScale(float scale) {
  // Rounding comes before the split, so 1.999 gives 200 and "2.00", not "1.100".
  const int hundredths = roundToInt(scale * 100);
  return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

void UnitScalePopUp::show(float scale) {
  flash(Texts::get("editor.scale") + getScale(scale));
}

void UnitScalePopUp::showDirection(float degrees) {
  flash(Texts::get("editor.direction", std::to_string(roundToInt(degrees))));
}

void UnitScalePopUp::flash(std::string text) {
  object().setActive(true);
  descriptionText->setText(verbatim(std::move(text)));
  // Drops the hide timer of the previous change, which would otherwise close the pop-up in
  // mid-drag.
  stopRoutines();
  after(seconds(kFlashSeconds), [this] { object().setActive(false); });
}

PlacementSlider::PlacementSlider(UnitPlacer& unitPlacer, UnitScalePopUp& popUp)
    : unitPlacer_(unitPlacer), popUp_(popUp) {}

void PlacementSlider::awake() {
  Slider& slider = object().get<Slider>();
  slider.onChange([this, &slider] {
    process(slider.value());
    unitPlacer_->flashPreview();
  });
}

void ScaleSlider::process(float value) {
  // 0.5 gives 1.5 and -0.5 gives 1 / 1.5; the divisor is never below 1.
  unitPlacer_->unitScale = value > 0 ? 1 + value : 1 / (1 - value);
  popUp_->show(unitPlacer_->unitScale);
}

void OrientationSlider::process(float value) {
  unitPlacer_->placementRotation = value + kUsualYaw;
  popUp_->showDirection(value);
}

}  // namespace tussle
