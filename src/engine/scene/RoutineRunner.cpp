#include "engine/scene/RoutineRunner.h"

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace tussle {
namespace {

/// Keeps rounding from adding a frame to a wait that is a whole number of frames long.
constexpr double kWakeTolerance = 1e-5;

}  // namespace

void RoutineRunner::start(Component& owner, Routine routine) {
  runSlice({std::move(routine), owner, owner.routineGeneration_});
}

void RoutineRunner::resume(Wait::Until until) {
  std::vector<Task> due;
  for (Task& task : waiting_) {
    if (isDue(task, until)) due.push_back(std::move(task));
  }
  // A task that was moved out has no owner any more, and so counts as stopped.
  std::erase_if(waiting_, isStopped);
  for (Task& task : due) {
    if (!isStopped(task)) runSlice(std::move(task));
  }
}

bool RoutineRunner::isStopped(const Task& task) {
  return !task.owner || task.owner->routineGeneration_ != task.generation;
}

bool RoutineRunner::isDue(const Task& task, Wait::Until until) {
  if (task.routine.handle_.promise().wait.until != until) return false;
  if (until == Wait::Until::EndOfFrame) return true;
  return gameClock.frame() > task.waitingSinceFrame && gameClock.preciseNow() + kWakeTolerance >= task.wakeTime;
}

void RoutineRunner::runSlice(Task task) {
  const Routine::Handle handle = task.routine.handle_;
  bool waits = false;
  guarded(*task.owner, [&] {
    handle.resume();
    waits = !handle.done();
  });
  if (!waits) return;
  task.wakeTime = gameClock.preciseNow() + handle.promise().wait.seconds;
  task.waitingSinceFrame = gameClock.frame();
  waiting_.push_back(std::move(task));
}

}  // namespace tussle
