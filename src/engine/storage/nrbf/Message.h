#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/nrbf/Format.h"

namespace tussle::nrbf {

class Value;

/// One checked message: a graph of known classes without cycles or dangling references, whose numbers are finite and
/// which stays small even when every shared object is copied. It points into the bytes it was read from.
class Message {
public:
  /// Counts members and array slots, null ones too. A file of ours reaches `kMaxFileBytes` first.
  static constexpr std::size_t kMaxValues = 3'500'000;
  static constexpr int kMaxDepth = 32;

  /// `knownClasses` are short names: no namespace, type arguments or library. Throws `FileError`.
  Message(ByteView bytes, std::span<const std::string_view> knownClasses);

  Value root() const;

private:
  friend class Value;
  class Parser;
  class Linker;

  enum class Kind : std::uint8_t { Null, Boolean, Int32, Single, Reference, String, Array, Object };

  /// A primitive in `bits`, or a reference: an object id while parsing, an index into `nodes_` afterwards.
  struct Slot {
    Kind kind = Kind::Null;
    std::int32_t bits = 0;
  };

  /// A string (a range of `bytes_`), or an array or object (a range of `slots_`).
  struct Node {
    ObjectId id;
    Kind kind;
    std::uint32_t first;
    std::uint32_t count;
    std::uint32_t layout;
  };

  struct Member {
    std::string_view name;
    Primitive primitive;
  };

  struct Layout {
    std::string_view className;
    std::vector<Member> members;
  };

  ByteView bytes_;
  std::vector<Slot> slots_;
  std::vector<Node> nodes_;
  std::vector<Layout> layouts_;
  Slot root_;
};

/// A view of one value of a message. Asking it for what it is not throws `FileError`.
class Value {
public:
  bool isNull() const { return slot_.kind == Message::Kind::Null; }
  bool asBool() const;
  std::int32_t asInt() const;
  float asFloat() const;
  std::string_view asString() const;

  /// Arrays.
  std::size_t size() const;
  Value operator[](std::size_t index) const;

  /// Objects.
  std::string_view className() const;
  void expectClass(std::string_view shortName) const;
  bool hasMember(std::string_view name) const;
  Value member(std::string_view name) const;

private:
  friend class Message;
  Value(const Message& message, Message::Slot slot) : message_(&message), slot_(slot) {}

  std::int32_t bits(Message::Kind kind, const char* expected) const;
  const Message::Node& node(Message::Kind kind, const char* expected) const;
  const Message::Slot* findMember(std::string_view name) const;

  const Message* message_;
  Message::Slot slot_;
};

}  // namespace tussle::nrbf
