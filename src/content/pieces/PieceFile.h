#pragma once

#include <map>

#include "content/pieces/Masonry.h"
#include "content/pieces/Pieces.h"
#include "content/text/Statement.h"

namespace tussle {

struct PieceRecipe {
  /// A sculpted look, in place of the prisms' own.
  std::string model;
  /// It collides as the hull of that model.
  bool solidModel = false;
  std::vector<Prism> prisms;
  std::vector<Piece::Flame> flames;
};

using PieceFile = std::map<std::string, PieceRecipe>;

/// Throws ContentError.
PieceFile readPieceFile(std::vector<Statement> statements);

}  // namespace tussle
