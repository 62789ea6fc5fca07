/*
 * Keeps two maps of named numbers in memory and writes both to one file after a change. A setter
 * updates its map, marks the values unsaved if something changed, and calls `save`, which writes
 * only while that mark stands.
 */
#include "engine/storage/Preferences.h"

#include <cmath>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/storage/nrbf/Codec.h"

namespace tussle {

// These names are written into the file and looked up again on reading, so renaming one breaks
// with files already saved.
template <>
struct nrbf::Schema<Preferences::Values> {
  static constexpr std::string_view kName = "Preferences";
  static constexpr std::tuple kFields{Field{"ints", &Preferences::Values::ints},
                                      Field{"floats", &Preferences::Values::floats}};
};

namespace {

// A fresh object also forgets the file's path, so later changes stay in memory until the next
// `open`.
const OnRestart forgetPreferences([] { preferences() = {}; });

template <class Map>
auto valueOr(const Map& values, std::string_view key, typename Map::mapped_type fallback) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

/// Answers whether anything changed.
bool assign(auto& values, auto& otherKind, const std::string& key, auto value) {
  otherKind.erase(key);
  const auto [entry, isNew] = values.try_emplace(key, value);
  // `try_emplace` leaves an existing value alone, so the exchange yields the old one: 5 over 5 is
  // no change, 7 over 5 is. A new entry already equals `value`, hence `isNew`.
  return std::exchange(entry->second, value) != value || isNew;
}

}  // namespace

KeptFile::Found Preferences::open(const std::filesystem::path& file) {
  values_ = {};
  isSaved_ = true;
  return file_.open(file, [this](ByteView bytes) { values_ = nrbf::decode<Values>(bytes); });
}

bool Preferences::hasKey(std::string_view key) const {
  return values_.ints.contains(key) || values_.floats.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const {
  return valueOr(values_.ints, key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  return valueOr(values_.floats, key, fallback);
}

bool Preferences::setInt(std::string_view key, int value) {
  // The mark is only ever cleared here, never set, so setting an equal value after a failed save
  // tries the write again.
  if (assign(values_.ints, values_.floats, std::string(key), value)) isSaved_ = false;
  return save();
}

bool Preferences::setFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) return false;
  if (assign(values_.floats, values_.ints, std::string(key), value)) isSaved_ = false;
  return save();
}

bool Preferences::save() {
  if (!isSaved_) isSaved_ = file_.save([this] { return nrbf::encode(values_); });
  return isSaved_;
}

Preferences& preferences() {
  static Preferences instance;
  return instance;
}

}  // namespace tussle
