#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/FileError.h"

/// The binary object format of the game's files, as published in [MS-NRBF]. Section numbers refer to that text.
namespace tussle::nrbf {

using ObjectId = std::int32_t;

/// RecordTypeEnumeration (2.1.2.1), as far as our classes can bring it about.
enum class Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  ShortNullRun = 13,
  LongNullRun = 14,
  ObjectArray = 16,
};

/// BinaryTypeEnumeration (2.1.2.2).
enum class TypeKind : std::uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4 };

/// PrimitiveTypeEnumeration (2.1.2.3).
enum class Primitive : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
/// BinaryArrayTypeEnumeration (2.4.1.1): one dimension, counted from 0.
inline constexpr std::uint8_t kPlainArray = 0;

[[noreturn]] inline void refuse(const std::string& reason) {
  throw FileError(FileProblem::Damaged, reason);
}

}  // namespace tussle::nrbf
