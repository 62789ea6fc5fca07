#pragma once

#include <functional>
#include <vector>

namespace tussle {

/// Those who want to hear of one event. They stay for as long as its owner lives.
class Listeners {
public:
  void add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void call() const {
    for (const auto& listener : listeners_) listener();
  }

private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace tussle
