#include "engine/storage/nrbf/Message.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/storage/nrbf/ByteReader.h"

namespace tussle::nrbf {
namespace {

constexpr std::size_t kMaxMembers = 32;
/// Prices in values, so that the one budget bounds the memory of everything that a file can ask for.
constexpr std::size_t kLayoutCost = 16;
constexpr std::size_t kMemberCost = 3;
constexpr std::size_t kTextBytesPerValue = 16;

/// "System.Collections.Generic.List`1[[...]]" is "List".
std::string_view shortName(std::string_view name) {
  name = name.substr(0, name.find_first_of("`[,"));
  return name.substr(name.rfind('.') + 1);
}

/// A name from the file, made safe for a one-line message.
std::string printable(std::string_view name) {
  constexpr std::size_t kMaxLength = 60;
  std::string text(name.substr(0, kMaxLength));
  std::ranges::replace_if(
      text, [](char c) { return c < ' ' || c > '~'; }, '?');
  return text;
}

}  // namespace

/// Turns records into nodes and slots. References stay object ids, since they may point forward.
class Message::Parser {
public:
  Parser(Message& message, std::span<const std::string_view> knownClasses)
      : message_(message), knownClasses_(knownClasses), in_(message.bytes_) {}

  void parse() {
    readHeader();
    for (Record record = nextRecord(); record != Record::MessageEnd; record = nextRecord()) readObject(record, 0);
  }

private:
  void readHeader() {
    if (in_.read<Record>() != Record::Header) refuse("this is not one of the game's files");
    message_.root_ = {Kind::Reference, in_.read<ObjectId>()};
    in_.read<ObjectId>();  // Names the headers of a remote call.
    if (in_.read<std::int32_t>() != kMajorVersion || in_.read<std::int32_t>() != kMinorVersion) {
      refuse("this is not one of the game's files");
    }
  }

  /// Libraries are passed over: a class is known by its short name alone.
  Record nextRecord() {
    auto record = in_.read<Record>();
    for (; record == Record::Library; record = in_.read<Record>()) {
      in_.read<ObjectId>();
      in_.readString();
    }
    return record;
  }

  Slot readObject(Record record, int depth) {
    if (depth > kMaxDepth) refuse("objects are nested too deeply");
    const auto id = in_.read<ObjectId>();
    switch (record) {
      case Record::String: readText(id); break;
      case Record::ClassWithId: readMembers(id, earlierLayout(in_.read<ObjectId>()), depth); break;
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes: readMembers(id, readLayout(id, record), depth); break;
      case Record::Array: readItems(id, readArrayShape(), depth); break;
      case Record::ObjectArray: readItems(id, in_.readCount(), depth); break;
      default: refuse(fmt::format("unexpected record of type {}", static_cast<int>(record)));
    }
    return {Kind::Reference, id};
  }

  Slot readValue(Record record, int depth) {
    switch (record) {
      case Record::Null: return {};
      case Record::Reference: return {Kind::Reference, in_.read<ObjectId>()};
      case Record::TypedPrimitive: return readPrimitive(in_.read<Primitive>());
      default: return readObject(record, depth + 1);
    }
  }

  Slot readPrimitive(Primitive primitive) {
    switch (primitive) {
      case Primitive::Boolean: return {Kind::Boolean, in_.read<std::uint8_t>()};
      case Primitive::Int32: return {Kind::Int32, in_.read<std::int32_t>()};
      case Primitive::Single: {
        const auto number = in_.read<float>();
        if (!std::isfinite(number)) refuse("a number is not finite");
        return {Kind::Single, std::bit_cast<std::int32_t>(number)};
      }
      default: refuse("unexpected kind of number");
    }
  }

  void readText(ObjectId id) {
    const std::size_t length = in_.readString().size();
    addNode(id, Kind::String, in_.position() - length, length);
  }

  /// What follows a member's or an item's kind (2.3.1.2). Answers the primitive, if its values are written bare.
  Primitive readTypeDetails(TypeKind kind) {
    switch (kind) {
      case TypeKind::Primitive: return in_.read<Primitive>();
      case TypeKind::String:
      case TypeKind::Object: break;
      case TypeKind::SystemClass: in_.readString(); break;
      case TypeKind::Class:
        in_.readString();
        in_.read<ObjectId>();
        break;
      default: refuse("unexpected kind of member");
    }
    return Primitive::None;
  }

  std::size_t readLayout(ObjectId id, Record record) {
    Layout layout{shortName(in_.readString()), {}};
    if (std::ranges::find(knownClasses_, layout.className) == knownClasses_.end()) {
      refuse(fmt::format("unexpected class {}", printable(layout.className)));
    }
    const std::size_t count = in_.readCount();
    if (count > kMaxMembers) refuse("a class has too many members");
    spend(kLayoutCost + count * kMemberCost);

    layout.members.resize(count);
    for (Member& member : layout.members) member.name = in_.readString();
    TypeKind kinds[kMaxMembers];
    for (std::size_t i = 0; i < count; ++i) kinds[i] = in_.read<TypeKind>();
    for (std::size_t i = 0; i < count; ++i) layout.members[i].primitive = readTypeDetails(kinds[i]);
    if (record == Record::ClassWithMembersAndTypes) in_.read<ObjectId>();  // Its library.

    message_.layouts_.push_back(std::move(layout));
    return layoutOfObject_[id] = message_.layouts_.size() - 1;
  }

  std::size_t earlierLayout(ObjectId id) const {
    const auto found = layoutOfObject_.find(id);
    if (found == layoutOfObject_.end()) refuse("an object names a class that was never described");
    return found->second;
  }

  void readMembers(ObjectId id, std::size_t layout, int depth) {
    const std::size_t count = message_.layouts_[layout].members.size();
    const std::size_t first = addSlots(count);
    addNode(id, Kind::Object, first, count, layout);
    for (std::size_t i = 0; i < count; ++i) {
      // Nested objects grow both vectors, so nothing is held by reference here.
      const Primitive primitive = message_.layouts_[layout].members[i].primitive;
      const Slot slot = primitive == Primitive::None ? readValue(nextRecord(), depth) : readPrimitive(primitive);
      message_.slots_[first + i] = slot;
    }
  }

  std::size_t readArrayShape() {
    if (in_.read<std::uint8_t>() != kPlainArray || in_.readCount() != 1) refuse("unexpected shape of array");
    const std::size_t length = in_.readCount();
    if (readTypeDetails(in_.read<TypeKind>()) != Primitive::None) refuse("unexpected array of numbers");
    return length;
  }

  void readItems(ObjectId id, std::size_t length, int depth) {
    const std::size_t first = addSlots(length);
    addNode(id, Kind::Array, first, length);
    for (std::size_t i = 0; i < length;) {
      const Record record = nextRecord();
      if (record == Record::ShortNullRun || record == Record::LongNullRun) {
        const std::size_t run = record == Record::ShortNullRun ? in_.read<std::uint8_t>() : in_.readCount();
        if (run > length - i) refuse("a run of nulls passes the end of its array");
        i += run;
      } else {
        const Slot slot = readValue(record, depth);
        message_.slots_[first + i++] = slot;
      }
    }
  }

  std::size_t addSlots(std::size_t count) {
    spend(count);
    const std::size_t first = message_.slots_.size();
    message_.slots_.resize(first + count);
    return first;
  }

  void addNode(ObjectId id, Kind kind, std::size_t first, std::size_t count, std::size_t layout = 0) {
    if (count == 0 || kind == Kind::String) spend(1);  // Any other has paid for its slots.
    message_.nodes_.push_back({id, kind, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count),
                               static_cast<std::uint32_t>(layout)});
  }

  void spend(std::size_t values) {
    if (values > budget_) refuse("the file holds too many values");
    budget_ -= values;
  }

  Message& message_;
  std::span<const std::string_view> knownClasses_;
  ByteReader in_;
  std::map<ObjectId, std::size_t> layoutOfObject_;
  std::size_t budget_ = kMaxValues;
};

/// Turns object ids into node indices, and checks the shape of the graph.
class Message::Linker {
public:
  explicit Linker(Message& message) : message_(message), copiedSize_(message.nodes_.size(), kUnseen) {}

  void link() {
    std::vector<Node>& nodes = message_.nodes_;
    std::ranges::stable_sort(nodes, {}, &Node::id);
    if (std::ranges::adjacent_find(nodes, {}, &Node::id) != nodes.end()) refuse("two objects have the same id");
    resolve(message_.root_);
    for (Slot& slot : message_.slots_) resolve(slot);
    for (std::size_t index = 0; index < nodes.size(); ++index) measure(index, 0);
  }

private:
  static constexpr std::uint32_t kUnseen = ~0u;
  static constexpr std::uint32_t kBeingMeasured = kUnseen - 1;

  void resolve(Slot& slot) const {
    if (slot.kind != Kind::Reference) return;
    const std::vector<Node>& nodes = message_.nodes_;
    const auto target = std::ranges::lower_bound(nodes, slot.bits, {}, &Node::id);
    if (target == nodes.end() || target->id != slot.bits) refuse("a reference leads to no object");
    slot.bits = static_cast<std::int32_t>(target - nodes.begin());
  }

  /// The values that a deep copy of the node would hold: a few bytes of references can stand for gigabytes.
  std::size_t measure(std::size_t index, int depth) {
    if (copiedSize_[index] == kBeingMeasured) refuse("an object contains itself");
    if (copiedSize_[index] != kUnseen) return copiedSize_[index];
    if (depth > kMaxDepth) refuse("objects are nested too deeply");

    const Node& node = message_.nodes_[index];
    if (node.kind == Kind::String) return node.count / kTextBytesPerValue;
    copiedSize_[index] = kBeingMeasured;
    std::size_t size = node.count;
    for (const Slot& slot : std::span(message_.slots_).subspan(node.first, node.count)) {
      if (slot.kind == Kind::Reference) size += measure(static_cast<std::size_t>(slot.bits), depth + 1);
      if (size > kMaxValues) refuse("the file holds too many values");
    }
    return copiedSize_[index] = static_cast<std::uint32_t>(size);
  }

  Message& message_;
  std::vector<std::uint32_t> copiedSize_;
};

Message::Message(ByteView bytes, std::span<const std::string_view> knownClasses)
    : bytes_(bytes.first(std::min(bytes.size(), kMaxFileBytes))) {
  Parser(*this, knownClasses).parse();
  Linker(*this).link();
}

Value Message::root() const {
  return {*this, root_};
}

}  // namespace tussle::nrbf
