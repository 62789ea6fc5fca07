#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/nrbf/Format.h"

namespace tussle::nrbf {

/// How a member or the items of an array are declared.
struct Type {
  TypeKind kind;
  std::string name;
  Primitive primitive = Primitive::None;

  /// A class of the standard collections, such as `generic("List", {item})`.
  static Type generic(std::string_view shortName, const std::vector<Type>& arguments);
  Type array() const { return {kind, name + "[]"}; }
};

/// A class with its members. The writer knows a layout by its address, so each is a static.
struct Layout {
  struct Member {
    std::string_view name;
    Type type;
  };
  Type type;
  std::vector<Member> members;
};

/// Writes one message. Objects that are referred to come later, breadth first, as other writers of the format have it.
class Writer {
public:
  /// Writes an object under the id that it was promised.
  using Body = std::function<void(ObjectId)>;

  Writer();

  /// The values of members and items.
  void write(bool value);
  void write(std::int32_t value);
  void write(float value);
  void write(const std::string& value);
  void reference(Body body);
  /// Refers to the message's one object of a class without members.
  void referenceShared(const Layout& layout);

  /// Each is followed by its values.
  void beginObject(ObjectId id, const Layout& layout);
  void beginInlineObject(const Layout& layout) { beginObject(-nextId_++, layout); }
  void beginArray(ObjectId id, const Type& item, std::size_t length);

  /// Throws `FileError` for a message that could not be read back.
  Bytes finish(const Body& root);

private:
  template <class T>
  void put(T value);
  void putString(std::string_view text);
  void putTypeDetails(const Type& type);
  void putReference(ObjectId id);
  ObjectId promise(Body body);

  Bytes bytes_;
  ObjectId nextId_;
  std::deque<std::pair<ObjectId, Body>> promised_;
  std::map<const Layout*, ObjectId> describedBy_;
  std::map<const Layout*, ObjectId> shared_;
};

}  // namespace tussle::nrbf
