#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace tussle {

/// Makes each named asset once and keeps it, at a fixed address, for as long as the cache lives. For one thread.
template <class Asset>
class AssetCache {
public:
  using Loader = std::function<Asset(const std::string& name)>;

  explicit AssetCache(Loader load) : load_(std::move(load)) {}

  /// A loader that throws leaves nothing behind.
  const Asset& get(std::string_view name) {
    if (const auto found = assets_.find(name); found != assets_.end()) return found->second;
    const std::string key(name);
    return assets_.emplace(key, load_(key)).first->second;
  }

private:
  Loader load_;
  std::map<std::string, Asset, std::less<>> assets_;
};

}  // namespace tussle
