#pragma once

#include "qzserver/ludo/Board.h"

namespace QZServer::Ludo
{

/// The move that a sensible player would make first, looking through all the points held. There must be a legal one.
Move ChooseMove(const Board& board, size_t colour, const std::vector<int>& points);

} // namespace QZServer::Ludo
