#pragma once

#include <concepts>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/nrbf/Message.h"
#include "engine/storage/nrbf/Writer.h"

namespace tussle::nrbf {

/// Specialised for each stored class, this is all that reading and writing it take:
///
///     template <>
///     struct nrbf::Schema<Score> {
///       static constexpr std::string_view kName = "Score";
///       static constexpr std::tuple kFields{Field{"player", &Score::player}, Field{"points", &Score::points}};
///     };
///
/// A field is a bool, an int, a float, a string, a stored class or enumeration, a vector of a stored class or a map.
/// An enumeration has only `kName`.
template <class T>
struct Schema;

template <class Owner, class T>
struct Field {
  std::string_view name;
  T Owner::*pointer;
};

template <class Owner, class T>
Field(const char*, T Owner::*) -> Field<Owner, T>;

using ClassNames = std::vector<std::string_view>;

/// Per type: its `type()` in the stream, `addClasses` that its values may use, `read` and `write`.
template <class T>
struct Codec;

template <class T>
struct PlainCodec {
  static void addClasses(ClassNames&) {}
  static void write(Writer& out, const T& value) { out.write(value); }
};

template <>
struct Codec<bool> : PlainCodec<bool> {
  static Type type() { return {TypeKind::Primitive, "System.Boolean", Primitive::Boolean}; }
  static bool read(Value in) { return in.asBool(); }
};

template <>
struct Codec<int> : PlainCodec<int> {
  static Type type() { return {TypeKind::Primitive, "System.Int32", Primitive::Int32}; }
  static int read(Value in) { return in.asInt(); }
};

template <>
struct Codec<float> : PlainCodec<float> {
  static Type type() { return {TypeKind::Primitive, "System.Single", Primitive::Single}; }
  static float read(Value in) { return in.asFloat(); }
};

template <>
struct Codec<std::string> : PlainCodec<std::string> {
  static Type type() { return {TypeKind::String, "System.String"}; }
  static std::string read(Value in) { return std::string(in.isNull() ? "" : in.asString()); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static Type type() { return {TypeKind::Class, std::string(Schema<T>::kName)}; }
  static void addClasses(ClassNames& names) { names.push_back(Schema<T>::kName); }

  static T read(Value in) {
    in.expectClass(Schema<T>::kName);
    return static_cast<T>(in.member("value__").asInt());
  }

  static void write(Writer& out, T value) {
    static const Layout layout{type(), {{"value__", Codec<int>::type()}}};
    out.beginInlineObject(layout);
    out.write(static_cast<int>(value));
  }
};

template <class T>
requires requires {
  Schema<T>::kFields;
}
struct Codec<T> {
  static Type type() { return {TypeKind::Class, std::string(Schema<T>::kName)}; }

  static void addClasses(ClassNames& names) {
    names.push_back(Schema<T>::kName);
    forEachField([&]<class F>(Field<T, F>) { Codec<F>::addClasses(names); });
  }

  static T read(Value in) {
    in.expectClass(Schema<T>::kName);
    T object;
    forEachField([&]<class F>(Field<T, F> field) { object.*field.pointer = Codec<F>::read(in.member(field.name)); });
    return object;
  }

  static void write(Writer& out, const T& object) { out.reference(body(out, object)); }

  static Writer::Body body(Writer& out, const T& object) {
    return [&out, &object](ObjectId id) {
      static const Layout layout = makeLayout();
      out.beginObject(id, layout);
      forEachField([&]<class F>(Field<T, F> field) { Codec<F>::write(out, object.*field.pointer); });
    };
  }

private:
  static void forEachField(auto visit) {
    std::apply([&](auto... fields) { (visit(fields), ...); }, Schema<T>::kFields);
  }

  static Layout makeLayout() {
    Layout layout{type(), {}};
    forEachField([&]<class F>(Field<T, F> field) { layout.members.push_back({field.name, Codec<F>::type()}); });
    return layout;
  }
};

/// A list: an array with room to spare, and the count of the slots in use.
template <class T>
struct Codec<std::vector<T>> {
  static Type type() { return Type::generic("List", {Codec<T>::type()}); }

  static void addClasses(ClassNames& names) {
    names.push_back("List");
    Codec<T>::addClasses(names);
  }

  static std::vector<T> read(Value in) {
    std::vector<T> list;
    if (in.isNull()) return list;
    in.expectClass("List");
    const Value items = in.member("_items");
    const auto size = static_cast<std::size_t>(in.member("_size").asInt());
    if (size > items.size()) refuse("a list is longer than its array");
    for (std::size_t i = 0; i < size; ++i) {
      if (!items[i].isNull()) list.push_back(Codec<T>::read(items[i]));
    }
    return list;
  }

  static void write(Writer& out, const std::vector<T>& list) {
    static const Type item = Codec<T>::type();
    static const Layout layout{
        type(), {{"_items", item.array()}, {"_size", Codec<int>::type()}, {"_version", Codec<int>::type()}}};
    out.reference([&out, &list](ObjectId id) {
      out.beginObject(id, layout);
      out.reference([&out, &list](ObjectId arrayId) {
        out.beginArray(arrayId, item, list.size());
        for (const T& value : list) Codec<T>::write(out, value);
      });
      out.write(static_cast<int>(list.size()));
      out.write(static_cast<int>(list.size()));  // The count of changes: one per item.
    });
  }
};

/// The layouts of a dictionary, which hang on nothing but the types of its keys and values.
struct DictionaryLayouts {
  DictionaryLayouts(const Type& key, const Type& value);
  static void addClasses(ClassNames& names);
  /// The number of hash buckets that a reader should make: a prime no smaller than the number of pairs.
  static int hashSize(std::size_t pairs);

  Layout comparer;
  Layout pair;
  Layout neverFilled;
  Layout filled;
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
  using Map = std::map<Key, T, Less>;

  static Type type() { return layouts().filled.type; }

  static void addClasses(ClassNames& names) {
    DictionaryLayouts::addClasses(names);
    Codec<Key>::addClasses(names);
    Codec<T>::addClasses(names);
  }

  static Map read(Value in) {
    Map map;
    if (in.isNull()) return map;
    in.expectClass("Dictionary");
    if (!in.hasMember("KeyValuePairs")) return map;
    const Value pairs = in.member("KeyValuePairs");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const Value pair = pairs[i];
      map.insert_or_assign(map.end(), Codec<Key>::read(pair.member("key")), Codec<T>::read(pair.member("value")));
    }
    return map;
  }

  static void write(Writer& out, const Map& map) {
    out.reference([&out, &map](ObjectId id) {
      out.beginObject(id, map.empty() ? layouts().neverFilled : layouts().filled);
      out.write(static_cast<int>(map.size()));  // The count of changes: one per pair.
      out.referenceShared(layouts().comparer);
      out.write(DictionaryLayouts::hashSize(map.size()));
      if (!map.empty()) out.reference([&out, &map](ObjectId arrayId) { writePairs(out, arrayId, map); });
    });
  }

private:
  static const DictionaryLayouts& layouts() {
    static const DictionaryLayouts layouts(Codec<Key>::type(), Codec<T>::type());
    return layouts;
  }

  static void writePairs(Writer& out, ObjectId id, const Map& map) {
    out.beginArray(id, layouts().pair.type, map.size());
    for (const auto& [key, value] : map) {
      out.beginInlineObject(layouts().pair);
      Codec<Key>::write(out, key);
      Codec<T>::write(out, value);
    }
  }
};

/// Reads a message whose root is a `T`, ignoring any bytes after its end. Throws `FileError`.
template <class T>
T decode(ByteView bytes) {
  ClassNames names;
  Codec<T>::addClasses(names);
  return Codec<T>::read(Message(bytes, names).root());
}

/// Throws `FileError` for a value that could not be read back.
template <class T>
Bytes encode(const T& root) {
  Writer out;
  return out.finish(Codec<T>::body(out, root));
}

}  // namespace tussle::nrbf
