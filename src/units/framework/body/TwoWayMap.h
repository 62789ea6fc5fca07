#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace tussle {

/// Pairs that are looked up from either side, by equality alone: for a few dozen at most.
template <class Key, class Value>
class TwoWayMap {
public:
  void add(Key key, Value value) { pairs_.emplace_back(std::move(key), std::move(value)); }

  /// Both answer a default-made one when there is no such pair.
  Value getByKey(const Key& key) const { return otherSide(&Pair::first, key, &Pair::second); }
  Key getByValue(const Value& value) const { return otherSide(&Pair::second, value, &Pair::first); }

  bool containsKey(const Key& key) const { return std::ranges::count(pairs_, key, &Pair::first) > 0; }
  bool containsValue(const Value& value) const { return std::ranges::count(pairs_, value, &Pair::second) > 0; }
  int count() const { return static_cast<int>(pairs_.size()); }

private:
  using Pair = std::pair<Key, Value>;

  template <class Known, class Wanted>
  Wanted otherSide(Known Pair::*known, const Known& sought, Wanted Pair::*wanted) const {
    const auto pair = std::ranges::find(pairs_, sought, known);
    return pair == pairs_.end() ? Wanted{} : (*pair).*wanted;
  }

  std::vector<Pair> pairs_;
};

}  // namespace tussle
