#pragma once

#include "qzserver/billiards/Table.h"

// Between the records of a match and the messages that carry them.

namespace QZServer::Billiards::Wire
{

Point ToPoint(const Pb::Billiards::Postion& position);
Pb::Billiards::Postion ToPosition(Point point);
Shot ToShot(const Pb::Billiards::Cue& cue);
Pb::Billiards::Cue ToCue(Shot shot);

/// Between any two messages that hold a table.
template <class From, class To>
void CopyBalls(const From& from, To& to)
{
    *to.mutable_balls() = from.balls();
    if (from.has_cueball())
        *to.mutable_cueball() = from.cueball();
    if constexpr (requires { from.holedinfo(), to.holedinfo(); })
        *to.mutable_holedinfo() = from.holedinfo();
}

/// Whether it has the cue ball and each object ball once, with all that a client reads of them.
bool IsWhole(const Balls& balls);
Layout ToLayout(const Balls& balls);
std::vector<int> PocketedNumbers(const Balls& balls);

/// The winner's row comes first.
Pb::Billiards::SyncGameResult Result(const Table& table, size_t winner);

} // namespace QZServer::Billiards::Wire
