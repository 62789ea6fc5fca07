#pragma once

#include <vector>

#include "sandbox/settings/MapPopUp.h"

// The pop-ups for a map's weather, light, land and camera.
namespace tussle {

class Button;
class Label;
class TextField;
class Toggle;

class WindEffectPopUp final : public MapPopUp {
public:
  using MapPopUp::MapPopUp;

  Ref<TextField> strengthInput;
  Ref<TextField> turbublenceInput;
  Ref<TextField> pulseInput;
  Ref<TextField> pulseFrequencyInput;

  /// An empty field keeps its setting.
  void confirm();

private:
  void onEnable() override;
};

class TimeOfDayPopUp final : public MapPopUp {
public:
  using MapPopUp::MapPopUp;

  /// For the lightings 1, 2 and 3.
  std::vector<Ref<Button>> choices;

  void setTimeOfDay(int timeOfDay);

private:
  void onEnable() override { highlightChosenTimeOfDay(mainScript->getLighting()); }
  void highlightChosenTimeOfDay(int timeOfDay);
};

class CameraSettingsPopUp final : public MapPopUp {
public:
  using MapPopUp::MapPopUp;

  Ref<Toggle> lockCameraField;
  Ref<Object> cameraPosRotSetPopUp;

  void setDefaultCamPosRot();

private:
  void awake() override;
  void onEnable() override;
};

class ChangeLandscapePopPup final : public MapPopUp {
public:
  using MapPopUp::MapPopUp;

  std::vector<Ref<Object>> pages;
  Ref<Label> pageInfo;

  /// Stops at the first and the last page.
  void turnPage(int by) { showPage(page_ + by); }
  /// Both replace all that stands on the map, in one undo step.
  void selectLandscape(int mapIndex);
  void selectPreparedMap(const std::string& mapName);

private:
  void onEnable() override { showPage(0); }
  void showPage(int page);

  int page_ = 0;
};

}  // namespace tussle
