/*
 * Divides a mesh so that no triangle spans two labels. Each triangle is replaced by one, three or
 * four pieces, and cut points are shared between neighbours, which keeps the surface closed along
 * the borders.
 */
#include "content/models/shells/DenseMesh.h"

#include <algorithm>
#include <unordered_map>

namespace tussle {

// `labels` holds one entry for each point that exists before the call. Points added by cuts have
// none, so pieces are labelled through an original corner.
void DenseMesh::split(const std::vector<int>& labels,
                      const std::function<float(std::uint32_t, std::uint32_t)>& crossing,
                      const std::function<void(Triangle&, int label)>& mark) {
  // Keeps cuts at least 2% away from either end of an edge, to avoid needle-thin pieces.
  constexpr float kSliver = 0.02f;
  std::unordered_map<std::uint64_t, std::uint32_t> cuts;
  const auto cut = [&](std::uint32_t a, std::uint32_t b) {
    // Ordering the ends gives both triangles at an edge the same key, and `crossing` the same
    // arguments.
    if (a > b) std::swap(a, b);
    const auto [entry, isNew] = cuts.try_emplace(std::uint64_t{a} << 32 | b, static_cast<std::uint32_t>(points.size()));
    if (isNew) points.push_back(glm::mix(points[a], points[b], std::clamp(crossing(a, b), kSliver, 1 - kSliver)));
    return entry->second;
  };

  std::vector<Triangle> pieces;
  pieces.reserve(triangles.size());
  for (const Triangle& whole : triangles) {
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t labelledLike) {
      mark(pieces.emplace_back(Triangle{{a, b, c}, whole.colour, whole.bone}), labels[labelledLike]);
    };
    // Turn the triangle so that a corner unlike the other two comes first.
    auto corners = whole.corners;
    // Turning keeps the facing. If all three labels differ, two turns end the search and any
    // corner may come first.
    for (int turn = 0; turn < 2 && labels[corners[1]] != labels[corners[2]]; ++turn) {
      std::rotate(corners.begin(), corners.begin() + 1, corners.end());
    }
    const auto [a, b, c] = corners;
    if (labels[a] == labels[b] && labels[b] == labels[c]) {
      add(a, b, c, a);
      continue;
    }
    const std::uint32_t ab = cut(a, b);
    const std::uint32_t ac = cut(a, c);
    add(a, ab, ac, a);
    if (labels[b] == labels[c]) {
      add(ab, b, c, b);
      add(ab, c, ac, b);
    } else {
      // With three labels, each corner keeps its own piece and the middle one goes to `a`.
      const std::uint32_t bc = cut(b, c);
      add(ab, b, bc, b);
      add(ac, bc, c, c);
      add(ab, bc, ac, a);
    }
  }
  triangles = std::move(pieces);
}

}  // namespace tussle
