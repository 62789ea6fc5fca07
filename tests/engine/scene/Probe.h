/*
 * Shared by the scene tests: a component that writes down its callbacks, and a fixture with a
 * journal and a scene. Probes added through the fixture write into its journal, which a test reads
 * directly or empties with taken().
 */
#pragma once

#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace tussle {

using Journal = std::vector<std::string>;

/// Writes each of its callbacks into a journal, as "name.callback", and runs the action set for it.
class Probe : public Component {
public:
  explicit Probe(Journal& journal, bool early = false) : journal_(journal), early_(early) {}

  void note(const std::string& callback) {
    journal_.push_back(object().name + "." + callback);
    // Keys are the journal's words, such as "step" for fixedUpdate. An action must not remove
    // itself from the map while it runs.
    if (actions.contains(callback)) actions[callback]();
  }

  void restFromSteps() { rest(); }
  void wakeToSteps() { wake(); }

  std::map<std::string, std::function<void()>> actions;
  int team = 0;

private:
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("step"); }
  void update() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  bool startsEarly() const override { return early_; }

  Journal& journal_;
  bool early_;
};

class SceneTest : public testing::Test {
protected:
  Probe& addProbe(const std::string& name) { return scene.createObject(name).add<Probe>(journal); }
  /// What happened since the last call.
  Journal taken() { return std::exchange(journal, {}); }
  // Long enough for exactly one step.
  void frame() { scene.runFrame(Clock::kDefaultFixedStep); }

  // Declared before the scene and so destroyed after it, as the probes hold a reference to it.
  Journal journal;
  Scene scene;
};

}  // namespace tussle
