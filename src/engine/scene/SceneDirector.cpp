/*
 * Changes scenes between frames. `request` only notes the wanted name, and `runFrame` advances
 * that load before it runs whichever scene is then up, so no scene is replaced in the midst of its
 * own frame.
 */
#include "engine/scene/SceneDirector.h"

#include "engine/core/Log.h"

namespace tussle {
namespace {

SceneDirector* currentDirector = nullptr;

}  // namespace

SceneDirector::SceneDirector() {
  currentDirector = this;
}

SceneDirector::~SceneDirector() {
  // The scene goes first, so that its objects can still reach `current()` while they shut down.
  scene_.reset();
  currentDirector = nullptr;
}

SceneDirector& SceneDirector::current() {
  if (!currentDirector) MissingReference::raise(typeid(SceneDirector));
  return *currentDirector;
}

void SceneDirector::define(std::string name, SceneRecipe recipe) {
  recipes_[std::move(name)] = std::move(recipe);
}

void SceneDirector::request(const std::string& name, bool inBackground) {
  if (!recipes_.contains(name)) {
    logFault("there is no scene \"{}\"", name);
  } else if (!loading_) {
    loading_ = Loading{name, inBackground};
  }
}

// With three preparations, two of them done, this gives 2 / 4 = 0.5.
float SceneDirector::progress() const {
  if (!loading_) return 1;
  // Building the scene is the last piece of work.
  return static_cast<float>(loading_->prepared) /
         static_cast<float>(recipes_.at(loading_->name).preparations.size() + 1);
}

void SceneDirector::runFrame(float realSeconds) {
  if (loading_ && advanceLoading()) realSeconds = std::min(realSeconds, Clock::kDefaultFixedStep);
  if (scene_) scene_->runFrame(realSeconds);
}

bool SceneDirector::advanceLoading() {
  const SceneRecipe& recipe = recipes_.at(loading_->name);
  while (loading_->prepared < recipe.preparations.size()) {
    recipe.preparations[loading_->prepared++]();
    if (loading_->inBackground) return false;
  }
  // Must come before the new scene is made, which would otherwise take the old one for its outer
  // scene.
  scene_.reset();
  scene_ = std::make_unique<Scene>(loading_->name);
  // Cleared before `populate`, so that `build` may itself request a load.
  loading_.reset();
  scene_->populate(recipe.build);
  return true;
}

}  // namespace tussle
