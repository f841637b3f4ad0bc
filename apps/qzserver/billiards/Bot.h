#pragma once

#include "qzserver/billiards/Cloth.h"
#include "qzserver/billiards/Match.h"

#include <map>

namespace QZServer::Billiards
{

/// The object balls on the table, by number.
using Layout = std::map<int, Point>;

struct Shot
{
    double angle = 0; ///< Degrees. The cue ball leaves along (sin, -cos).
    double power = 0; ///< Up to 1.
};

/// The easiest pot for the player whose turn it is; failing that a legal hit, off a cushion if need be. The aim is
/// exact: the caller adds the error.
Shot ChooseShot(const Match& match, const Layout& balls, Point cueBall);
/// Where to put the ball in hand: a free spot, with the easiest pot.
Point ChooseSpot(const Match& match, const Layout& balls);

} // namespace QZServer::Billiards
