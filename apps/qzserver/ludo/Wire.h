#pragma once

#include "protocol/ludo/ludoMessage.pb.h"
#include "qzserver/ludo/Table.h"

// The table as clients see it. On the wire colours and pieces count from 1.

namespace QZServer::Ludo::Wire
{

/// Only the two ids, which every partial update needs.
Pb::Ludo::LudoPlayerInfo Ids(const Table& table, size_t colour);
Pb::Ludo::LudoPlayerInfo IdsAndPieces(const Table& table, size_t colour, const std::vector<size_t>& pieces);
/// Every field, false ones too, since a client keeps its old value for an absent one.
Pb::Ludo::LudoPlayerInfo WholePlayer(const Table& table, size_t colour);
Pb::Ludo::RevokeInfo Rerolls(const Player& player);

/// Whose turn it is, what they hold and how long they have.
Pb::Ludo::LudoGameInfo Turn(const Table& table, int64_t now);
/// The turn and every player.
Pb::Ludo::LudoGameInfo WholeTable(const Table& table, int64_t now);

} // namespace QZServer::Ludo::Wire
