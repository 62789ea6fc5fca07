#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace tussle {

struct SceneRecipe {
  /// Makes the scene's objects. They wake together when it returns.
  std::function<void(Scene&)> build;
  /// Slow work that needs no scene, such as reading models, in pieces of about a frame each.
  std::vector<std::function<void()>> preparations;
};

/// Knows the game's scenes by name, owns the one that runs, and changes it between frames.
class SceneDirector {
public:
  SceneDirector();
  SceneDirector(const SceneDirector&) = delete;
  SceneDirector& operator=(const SceneDirector&) = delete;
  ~SceneDirector();

  /// The one director of the process.
  static SceneDirector& current();

  void define(std::string name, SceneRecipe recipe);

  /// Changes the scene before the next frame. A request made while another is pending is ignored.
  void load(const std::string& name) { request(name, false); }
  /// The same, but the present scene runs on while one preparation is done each frame.
  void loadInBackground(const std::string& name) { request(name, true); }
  bool isLoading() const { return loading_.has_value(); }
  /// The share of the pending load that is done, in 0..1.
  float progress() const;

  void runFrame(float realSeconds);
  /// Null until the first frame after the first load.
  Scene* scene() const { return scene_.get(); }

private:
  struct Loading {
    std::string name;
    bool inBackground = false;
    std::size_t prepared = 0;
  };

  void request(const std::string& name, bool inBackground);
  /// Answers whether the new scene is up.
  bool advanceLoading();

  std::map<std::string, SceneRecipe> recipes_;
  std::optional<Loading> loading_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace tussle
