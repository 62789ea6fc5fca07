/*
 * Keeps meshed models on disk, so that an unchanged model is loaded instead of meshed again.
 * bakedLevels hashes the statements, tries the file, and on any mismatch or read error meshes the
 * model and writes the file anew. encode and decode must agree on the same order: the header, then
 * vertices and indices level by level.
 */
#include "content/models/BakedModel.h"

#include <algorithm>
#include <optional>

#include "content/models/ModelDefinition.h"
#include "content/models/ModelMesher.h"
#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

// A baked file is a header, then each level's vertices and indices as they lie in memory.

namespace tussle {
namespace {

// Copied to and from the file byte by byte, so its layout is part of the format. With three levels
// it takes 8 + 3 * 8 = 32 bytes.
struct Header {
  struct Counts {
    std::uint32_t vertices;
    std::uint32_t indices;
  };

  std::uint64_t sourceHash;
  std::array<Counts, kModelLevels> levels;
};

// The mesher's own hash goes in first, so files baked under another value are refused. The newline
// marks where a statement ends; without it, moving text across a boundary could leave the hash the
// same.
std::uint64_t hashOf(const std::vector<Statement>& statements) {
  Hash hash;
  hash.addText(TUSSLE_MESHER_HASH);
  for (const Statement& statement : statements) hash.addText(statement.canonicalText()).addText("\n");
  return hash.value();
}

template <class T>
void append(Bytes& bytes, std::span<const T> items) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(items.data());
  bytes.insert(bytes.end(), first, first + items.size_bytes());
}

template <class T>
bool take(ByteView& bytes, std::size_t count, std::vector<T>& items) {
  // Dividing the bytes that remain, instead of multiplying the count, cannot overflow, and it
  // refuses a damaged count before resize asks for memory. With 100 bytes left and items of 4
  // bytes, at most 25 can be taken.
  if (bytes.size() / sizeof(T) < count) return false;
  items.resize(count);
  std::copy_n(bytes.data(), count * sizeof(T), reinterpret_cast<std::uint8_t*>(items.data()));
  bytes = bytes.subspan(count * sizeof(T));
  return true;
}

Bytes encode(const std::vector<Mesh>& levels, std::uint64_t sourceHash) {
  Header header{sourceHash};
  // The header has room for exactly kModelLevels counts, so levels must not hold more.
  std::ranges::transform(levels, header.levels.begin(), [](const Mesh& mesh) {
    return Header::Counts{static_cast<std::uint32_t>(mesh.vertices.size()),
                          static_cast<std::uint32_t>(mesh.indices.size())};
  });
  Bytes bytes;
  append<Header>(bytes, {&header, 1});
  for (const Mesh& mesh : levels) {
    append<Vertex>(bytes, mesh.vertices);
    append<std::uint32_t>(bytes, mesh.indices);
  }
  return bytes;
}

/// Nothing for a file that is stale or damaged.
std::optional<std::vector<Mesh>> decode(ByteView bytes, std::uint64_t sourceHash) {
  std::vector<Header> header;
  if (!take(bytes, 1, header) || header[0].sourceHash != sourceHash) return std::nullopt;
  std::vector<Mesh> levels;
  for (const Header::Counts& counts : header[0].levels) {
    Mesh& mesh = levels.emplace_back();
    if (!take(bytes, counts.vertices, mesh.vertices) || !take(bytes, counts.indices, mesh.indices)) return std::nullopt;
    // An index must name a vertex of its own level. The check for emptiness comes first because
    // the maximum of an empty range is undefined.
    if (!mesh.indices.empty() && std::ranges::max(mesh.indices) >= counts.vertices) return std::nullopt;
  }
  return levels;
}

std::optional<std::vector<Mesh>> load(const std::filesystem::path& file, std::uint64_t sourceHash) {
  try {
    return decode(readFile(file), sourceHash);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<Mesh> bakedLevels(std::vector<Statement> statements, const std::filesystem::path& file) {
  // The hash must be taken before the statements are moved into readModel.
  const std::uint64_t sourceHash = hashOf(statements);
  if (auto baked = load(file, sourceHash)) return std::move(*baked);

  std::vector<Mesh> levels = meshModel(readModel(std::move(statements)));
  try {
    writeFile(file, encode(levels, sourceHash));
  } catch (const FileError& error) {
    logWarning("A model could not be kept, and will be meshed again: {}", error.what());
  }
  return levels;
}

}  // namespace tussle
