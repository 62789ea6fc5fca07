#pragma once

#include <functional>
#include <optional>

#include "creations/templates/Templates.h"
#include "engine/scene/Object.h"

namespace tussle {

class TextField;
class Viewfinder;

/// Saves what stands on the map as a template, in three steps: a check, a name, and a framed picture.
template <class Template>
class TemplateSaver final : public Component {
public:
  /// Nothing when the map does not hold what a template is made of.
  std::function<std::optional<Template>()> pack;
  Ref<Object> nothingToSavePopUp;
  Ref<Object> prefabNamingPopUp;
  Ref<TextField> nameField;
  Ref<Viewfinder> viewfinder;
  Ref<Object> prefabSavedPopUp;

  void askForName();
  /// Goes on to the picture, once the name can be used.
  void proceed();

private:
  void createPrefab();
};

using BuildingPrefabManager = TemplateSaver<BuildingPrefab>;
using WeaponisedAnimalPrefabManager = TemplateSaver<WeaponisedAnimalPrefab>;

}  // namespace tussle
