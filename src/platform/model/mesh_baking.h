#pragma once

#include "platform/model/composer.h"

/// The way from a model's pieces to its mesh.
namespace Marrowvale::MeshBaking {

/// Leaves out the pieces that would hardly be missed from afar.
void DropSmallPieces(std::vector<Piece>& pieces);
/// Leaves out the faces that lie within a solid piece or, if the model is `grounded`, face down on the
/// ground.
void DropHiddenFaces(std::vector<Piece>& pieces, bool grounded);
/// Shades the pieces and joins them. A `grounded` model darkens where it meets the ground.
Mesh Bake(const std::vector<Piece>& pieces, bool grounded);

Bounds BoundsOf(const std::vector<Piece>& pieces);

}  // namespace Marrowvale::MeshBaking
