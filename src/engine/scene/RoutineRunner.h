#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace tussle {

class Component;

/// Holds a scene's waiting routines, and resumes them in the order in which they began to wait.
class RoutineRunner {
public:
  /// Runs the routine to its first wait.
  void start(Component& owner, Routine routine);
  void resume(Wait::Until until);

private:
  struct Task {
    Routine routine;
    Ref<Component> owner;
    /// The owner's count of stops when the routine began; one more stop ends it.
    unsigned generation = 0;
    double wakeTime = 0;
    long waitingSinceFrame = 0;
  };

  static bool isStopped(const Task& task);
  static bool isDue(const Task& task, Wait::Until until);
  void runSlice(Task task);

  std::vector<Task> waiting_;
};

}  // namespace tussle
