/*
 * Feeds hand-built binary messages to the decoder and checks that each is refused for the right
 * reason. Item and Bag are the smallest pair of types that needs a class, a list and an array, and
 * their Schema entries tell the codec which fields to expect. Forged chains records into a byte
 * buffer without checking them, verdictOn closes the message and turns the outcome into text, and
 * the table pairs each message with a part of that text. The last test asks the encoder to keep to
 * limits of its own.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "engine/storage/nrbf/Codec.h"
#include "support/StoredFiles.h"

namespace tussle::nrbf {
namespace {

struct Item {
  float weight = 0;
};

struct Bag {
  std::vector<Item> items;
};

}  // namespace

// A specialisation has to stand in the namespace of its template, so the unnamed namespace is
// closed for these two and opened again. They must come before the first use of encode or decode
// on the types.
template <>
struct Schema<Item> {
  static constexpr std::string_view kName = "Item";
  static constexpr std::tuple kFields{Field{"weight", &Item::weight}};
};

template <>
struct Schema<Bag> {
  static constexpr std::string_view kName = "Bag";
  static constexpr std::tuple kFields{Field{"items", &Bag::items}};
};

namespace {

using enum Record;

/// Spells a message out record by record, to say what no writer would.
struct Forged {
  // The first number after the record kind names the root, so object 1 is what decode<Bag> starts
  // from.
  Forged() { put(Header, 1, -1, 1, 0); }

  // Writes the values one after another, each as wide as its C++ type: a plain 1 takes four bytes,
  // a std::uint8_t takes one. The argument types are therefore part of the message.
  template <class... Values>
  Forged& put(Values... values) {
    (putOne(values), ...);
    return *this;
  }
  /// Object 1: a bag whose items are object 2.
  Forged& bag(const char* name = "Bag") {
    return put(ClassWithMembersAndTypes, 1, name, 1, "items", TypeKind::Object, 9, Reference, 2);
  }
  /// Object 2: a list of object 3.
  Forged& list(int size) {
    // The kinds of both members come first, then the extra detail that only the primitive one has,
    // then the two values. The size is free to disagree with the array in object 3.
    return put(SystemClassWithMembersAndTypes, 2, "List`1", 2, "_size", "_items", TypeKind::Primitive, TypeKind::Object,
               Primitive::Int32, size, Reference, 3);
  }
  // The declared primitive and the type of the weight are chosen apart, so an integer can be
  // declared where a decimal belongs.
  Forged& item(int id, auto weight, Primitive primitive = Primitive::Single) {
    return put(ClassWithMembersAndTypes, id, "Item", 1, "weight", TypeKind::Primitive, primitive, 9, weight);
  }
  // A chain of arrays from object 3 on, closed by an empty one. Written inline, each array sits
  // inside the one before and strains the parsing; by reference the records lie side by side and
  // the depth shows only when the links are followed.
  Forged& nest(int levels, bool byReference) {
    for (int id = 3; id < 3 + levels; ++id) {
      put(ObjectArray, id, 1);
      if (byReference) put(Reference, id + 1);
    }
    return put(ObjectArray, 3 + levels, 0);
  }
  /// Each array holds the next one twice.
  Forged& doubling(int levels) {
    // A few bytes per level double the number of paths: 25 levels lead to 2^25, or 33,554,432,
    // visits of the last array if each path is walked.
    for (int id = 3; id < 3 + levels; ++id) put(ObjectArray, id, 2, Reference, id + 1, Reference, id + 1);
    return put(ObjectArray, 3 + levels, 0);
  }

  void putOne(const char* text) {
    // The length goes into a single byte, which the format reads as complete only below 128, so
    // texts must stay shorter than that.
    bytes.push_back(static_cast<std::uint8_t>(std::strlen(text)));
    bytes.insert(bytes.end(), text, text + std::strlen(text));
  }
  void putOne(auto value) {
    for (std::uint8_t byte : std::bit_cast<std::array<std::uint8_t, sizeof value>>(value)) bytes.push_back(byte);
  }

  Bytes bytes;
};

// Takes its message by value because it appends the closing record.
std::string verdictOn(Forged message) {
  try {
    return std::to_string(decode<Bag>(message.put(MessageEnd).bytes).items.size()) + " items";
  } catch (const FileError& error) {
    return error.what();
  }
}

TEST(Nrbf, HostileMessagesAreRefusedForWhatTheyAre) {
  // The first case is sound and proves that the forged layout itself is readable, so the refusals
  // come from the one thing each case changes. In the last, -1 gives four bytes of FF and the 7
  // completes them to a string length of 2,147,483,647, with no text behind it.
  const std::pair<Forged, const char*> cases[] = {
      {Forged().bag("Some.Space.Bag").list(1).put(ObjectArray, 3, 1).item(4, 1.f), "1 items"},
      {Forged().bag("System.Diagnostics.Process"), "unexpected class Process"},
      {Forged().item(1, 1.f), "expected a Bag"},
      {Forged().bag(), "leads to no object"},
      {Forged().bag().list(1).put(ObjectArray, 3, 1, Reference, 1), "contains itself"},
      {Forged().bag().list(1).put(ObjectArray, 3, 1).item(3, 1.f), "same id"},
      {Forged().bag().list(2).put(ObjectArray, 3, 1).item(4, 1.f), "longer than its array"},
      {Forged().bag().list(-1).put(ObjectArray, 3, 0), "longer than its array"},
      {Forged().bag().list(1).put(ObjectArray, 3, 1).item(4, NAN), "not finite"},
      {Forged().bag().list(1).put(ObjectArray, 3, 1).item(4, 1, Primitive::Int32), "expected a decimal"},
      {Forged().bag().list(1).put(ObjectArray, 3, 1, ClassWithId, 4, 77), "never described"},
      {Forged().bag().list(0).put(ObjectArray, 3, -1), "negative"},
      {Forged().bag().list(0).put(ObjectArray, 3, 2, LongNullRun, 3), "passes the end"},
      {Forged().bag().list(0).put(ObjectArray, 3, 2'000'000'000, LongNullRun, 2'000'000'000), "too many values"},
      {Forged().bag().list(0).doubling(25), "too many values"},
      {Forged().bag().list(0).nest(100'000, false), "nested too deeply"},
      {Forged().bag().list(0).nest(100'000, true), "nested too deeply"},
      {Forged().put(String, 1, -1, std::uint8_t{7}), "ends too early"},
  };
  for (const auto& [message, verdict] : cases) EXPECT_THAT(verdictOn(message), testing::HasSubstr(verdict));
}

TEST(Nrbf, NothingIsWrittenThatCouldNotBeReadBack) {
  // The two calls fail for different reasons: one weight that is not finite, then a million
  // ordinary weights that are simply too many.
  EXPECT_EQ(problemOf([] { encode(Bag{{{INFINITY}}}); }), FileProblem::Damaged);
  EXPECT_EQ(problemOf([] { encode(Bag{std::vector<Item>(1'000'000)}); }), FileProblem::Damaged);
}

}  // namespace
}  // namespace tussle::nrbf
