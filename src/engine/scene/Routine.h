#pragma once

#include <coroutine>
#include <utility>

namespace tussle {

/// What a routine waits for.
struct Wait {
  enum class Until { Time, EndOfFrame };

  Until until = Until::Time;
  float seconds = 0;
};

/// Scaled time. Never ends in the frame in which it began, however short it is.
inline Wait seconds(float duration) {
  return {Wait::Until::Time, duration};
}
/// Ends also while the game is paused.
inline Wait nextFrame() {
  return seconds(0);
}
/// After this frame's destructions.
inline Wait endOfFrame() {
  return {Wait::Until::EndOfFrame};
}

/// A function that waits: `co_await seconds(2)`. It does nothing until it is given to `Component::startRoutine`.
/// Take arguments by value, and never write one as a lambda with captures: they would not outlive the first wait.
class [[nodiscard]] Routine {
public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

private:
  friend class RoutineRunner;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace tussle
