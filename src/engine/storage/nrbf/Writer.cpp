#include "engine/storage/nrbf/Writer.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>

namespace tussle::nrbf {
namespace {

constexpr std::string_view kGameLibrary = "Tussle, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kCoreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

constexpr ObjectId kRootId = 1;
constexpr ObjectId kGameLibraryId = 2;
constexpr ObjectId kNoHeaders = -1;

}  // namespace

Type Type::generic(std::string_view shortName, const std::vector<Type>& arguments) {
  std::vector<std::string> names;
  names.reserve(arguments.size());
  for (const Type& argument : arguments) {
    names.push_back(
        fmt::format("[{}, {}]", argument.name, argument.kind == TypeKind::Class ? kGameLibrary : kCoreLibrary));
  }
  return {TypeKind::SystemClass,
          fmt::format("System.Collections.Generic.{}`{}[{}]", shortName, names.size(), fmt::join(names, ","))};
}

template <class T>
void Writer::put(T value) {
  const std::size_t end = bytes_.size();
  bytes_.resize(end + sizeof value);
  std::memcpy(bytes_.data() + end, &value, sizeof value);
}

Writer::Writer() : nextId_(kGameLibraryId + 1) {
  put(Record::Header);
  put(kRootId);
  put(kNoHeaders);
  put(kMajorVersion);
  put(kMinorVersion);
  put(Record::Library);
  put(kGameLibraryId);
  putString(kGameLibrary);
}

void Writer::write(bool value) {
  put<std::uint8_t>(value);
}

void Writer::write(std::int32_t value) {
  put(value);
}

void Writer::write(float value) {
  if (!std::isfinite(value)) refuse("a number is not finite");
  put(value);
}

void Writer::write(const std::string& value) {
  put(Record::String);
  put(nextId_++);
  putString(value);
}

void Writer::reference(Body body) {
  putReference(promise(std::move(body)));
}

void Writer::referenceShared(const Layout& layout) {
  const auto [entry, isNew] = shared_.try_emplace(&layout);
  if (isNew) entry->second = promise([this, &layout](ObjectId id) { beginObject(id, layout); });
  putReference(entry->second);
}

void Writer::beginObject(ObjectId id, const Layout& layout) {
  if (const auto [earlier, isNew] = describedBy_.try_emplace(&layout, id); !isNew) {
    put(Record::ClassWithId);
    put(id);
    put(earlier->second);
    return;
  }
  const bool isOurs = layout.type.kind == TypeKind::Class;
  put(isOurs ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes);
  put(id);
  putString(layout.type.name);
  put(static_cast<std::int32_t>(layout.members.size()));
  for (const Layout::Member& member : layout.members) putString(member.name);
  for (const Layout::Member& member : layout.members) put(member.type.kind);
  for (const Layout::Member& member : layout.members) putTypeDetails(member.type);
  if (isOurs) put(kGameLibraryId);
}

void Writer::beginArray(ObjectId id, const Type& item, std::size_t length) {
  constexpr std::int32_t kRank = 1;
  put(Record::Array);
  put(id);
  put(kPlainArray);
  put(kRank);
  put(static_cast<std::int32_t>(length));
  put(item.kind);
  putTypeDetails(item);
}

Bytes Writer::finish(const Body& root) {
  root(kRootId);
  for (; !promised_.empty(); promised_.pop_front()) promised_.front().second(promised_.front().first);
  put(Record::MessageEnd);
  if (bytes_.size() > kMaxFileBytes) refuse("there is too much for one file");
  return std::move(bytes_);
}

void Writer::putString(std::string_view text) {
  std::size_t length = text.size();
  for (; length >= 0x80; length >>= 7) put(static_cast<std::uint8_t>(length | 0x80));
  put(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void Writer::putTypeDetails(const Type& type) {
  if (type.kind == TypeKind::Primitive) put(type.primitive);
  if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) putString(type.name);
  if (type.kind == TypeKind::Class) put(kGameLibraryId);
}

void Writer::putReference(ObjectId id) {
  put(Record::Reference);
  put(id);
}

ObjectId Writer::promise(Body body) {
  promised_.emplace_back(nextId_, std::move(body));
  return nextId_++;
}

}  // namespace tussle::nrbf
