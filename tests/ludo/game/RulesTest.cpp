/*
 * Checks the rules of a match as plain functions and data, without screens or pushes: routes,
 * board geometry, usable points, reroll limits, skins and text. Several tests walk a table whose
 * expected values are written out by hand. Those on GameInfo build it with MatchAs, which also
 * sets the global session user, because the model finds the local player by user id.
 */
#include "ludo/game/board/CellArea.h"
#include "ludo/game/model/ChessPath.h"
#include "ludo/game/model/GameInfo.h"
#include "ludo/game/model/MutipleFormat.h"
#include "ludo/game/pieces/ChessStack.h"
#include "ludo/game/support/TextUtils.h"
#include "ludo/room/Session.h"

#include <gtest/gtest.h>

namespace Ludo
{
namespace
{

using Engine::Vec2;
using Pb::Ludo::BornArea;
using Pb::Ludo::Normal;
using Pb::Ludo::Special;
using Points = std::vector<uint32_t>;

constexpr uint32_t SelfId = 77;

/// A match of four in which we are this player, or a watcher for 0.
GameInfo MatchAs(uint32_t selfPlayerId)
{
    // The other players get user ids 1 to 4, which cannot equal SelfId, so for 0 nobody in the
    // list is the local player.
    Session::User.userId = SelfId;
    GameInfo game;
    for (uint32_t id = 1; id <= 4; ++id)
        game.playerList.push_back(
            std::make_shared<LudoPlayerInfo>(LudoPlayerInfo{id == selfPlayerId ? SelfId : id, id}));
    return game;
}

TEST(LudoPath, FollowsEachPlayersOwnRouteForEveryStepAndPoint)
{
    for (uint32_t player = 1; player <= 4; ++player)
    {
        std::vector<CellInfo> route;
        // Each player enters 13 cells after the one before and walks 51 of the ring's 52 cells.
        // Player 2 goes from 13 round to (13 + 50) % 52 = 11, never treading on 12, and then turns
        // into Special 0 to 5.
        for (uint32_t step = 0; step <= 50; ++step)
            route.push_back({(13 * (player - 1) + step) % 52, Normal});
        for (uint32_t id = 0; id <= 5; ++id)
            route.push_back({id, Special});

        // Leaving the base is a single step onto the entry cell.
        EXPECT_EQ(GetChessPath({2, BornArea}, route.front(), player), std::vector{route.front()});
        for (auto from = route.begin(); from != route.end(); ++from)
        {
            // A path leaves out the cell it starts from and includes its target, so point 0 gives
            // an empty one. The second bound keeps from[point] inside the route: on the last cell
            // only 0 is tried.
            for (int point = 0; point <= 6 && point < route.end() - from; ++point)
                ASSERT_EQ(GetChessPath(*from, from[point], player), std::vector(from + 1, from + 1 + point))
                    << "player " << player << ", step " << from - route.begin() << ", point " << point;
        }
    }
}

TEST(LudoBoard, LaysTheTrackClockwiseAndEachHomeColumnAfterItsLastCell)
{
    // Places are in cells of 47 units from the centre. From 4 to 5 the track turns a corner
    // diagonally; 52 and -1 lie just outside the ring and give the centre.
    const std::pair<int, Vec2> landmarks[] = {
        {0, {-1, -6}}, {4, {-1, -2}}, {5, {-2, -1}}, {11, {-7, 0}},  {13, {-6, 1}}, {18, {-1, 2}}, {25, {1, 7}},
        {36, {7, 1}},  {44, {1, -2}}, {50, {0, -7}}, {51, {-1, -7}}, {52, {0, 0}},  {-1, {0, 0}}};
    for (const auto& [id, grid] : landmarks)
        EXPECT_EQ(CellArea::GetCellPosition(id), grid * 47.0f) << id;

    // The index counts from 0, unlike player ids. For index 1 the last track cell is (13 + 50) %
    // 52 = 11, and the home column must begin exactly one cell further on.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(
            Engine::Distance(CellArea::GetCellPosition((13 * index + 50) % 52), CellArea::GetSpecPosition(index, 0)),
            47);
    // The last home cell is off the grid, 35 units from the centre and not 47. Index 4 is past the
    // last seat and gives zero.
    EXPECT_EQ(CellArea::GetSpecPosition(1, 5), Vec2(-35, 0));
    EXPECT_EQ(CellArea::GetSpecPosition(4, 0), Vec2(0));
}

TEST(LudoBoard, SpreadsAndShrinksPiecesThatShareACell)
{
    // GetStackPlace takes a piece's position in the stack and the stack's size; the scale falls
    // from 1 for a lone piece to 0.6 for six. GetEndPlace gives 0.6 even to a single piece.
    const struct
    {
        StackPlace place;
        float scale;
        Vec2 offset;
    } cases[] = {{GetStackPlace(0, 1), 1, {0, 0}},     {GetStackPlace(0, 2), 0.9f, {-8, -8}},
                 {GetStackPlace(2, 3), 0.8f, {8, -8}}, {GetStackPlace(0, 6), 0.6f, {-24, -8}},
                 {GetEndPlace(0, 1, 2), 0.6f, {0, 0}}, {GetEndPlace(0, 2, 2), 0.6f, {-25, 0}}};
    for (const auto& [place, scale, offset] : cases)
    {
        EXPECT_EQ(place.scale, scale);
        EXPECT_EQ(place.offset, offset);
    }
}

TEST(LudoRules, OffersOnlyThePointsAndPiecesThatCanMove)
{
    // Home ends at Special 5, so from Special 2 only the 3 fits, while 6 and 4 overshoot. On the
    // track, duplicates and order are kept. In the base a lone 5 is listed as usable but does not
    // make the piece flicker; that takes a 6.
    const struct
    {
        CellInfo cell;
        Points held, usable;
        bool flickers;
    } cases[] = {{{2, Special}, {6, 3, 4}, {3}, true},
                 {{0, Special}, {6, 5}, {5}, true},
                 {{3, Special}, {3}, {}, false},
                 {{5, Special}, {1}, {}, false},
                 {{20, Normal}, {6, 6, 2}, {6, 6, 2}, true},
                 {{20, Normal}, {}, {}, false},
                 {{1, BornArea}, {5}, {5}, false},
                 {{1, BornArea}, {5, 6}, {5, 6}, true}};

    GameInfo game = MatchAs(2);
    game.masterPId = 2;
    for (const auto& [cell, held, usable, flickers] : cases)
    {
        game.pointList = held;
        EXPECT_EQ(game.GetCanMovePointAry({1, cell}), usable);
        EXPECT_EQ(game.GetChessCanFlicker(*game.SelfPlayer(), {1, cell}), flickers) << cell.id;
    }
}

TEST(LudoRules, MarksAnotherPlayersPiecesOnlyForAWatcher)
{
    for (const uint32_t self : {0, 2})
    {
        GameInfo game = MatchAs(self);
        game.masterPId = 3;
        game.pointList = {4};
        const ChessInfo onTrack{1, CellInfo{20, Normal}};
        // It is player 3's turn. Its piece flickers only when nobody is local, and player 2's does
        // not even when player 2 is the viewer.
        EXPECT_EQ(game.GetChessCanFlicker(*game.GetPlayerByPlayerId(3), onTrack), self == 0);
        EXPECT_FALSE(game.GetChessCanFlicker(*game.GetPlayerByPlayerId(2), onTrack));
    }
}

TEST(LudoRules, LimitsRerollsByRoundAndByMatch)
{
    // Two rerolls in a round or none remaining means out. On another player's turn the round's
    // limit no longer makes the button look disabled, but having none remaining still does.
    const struct
    {
        uint32_t remaining, usedInRound, master;
        bool isOut, looksDisabled;
    } cases[] = {{3, 1, 1, false, false},
                 {3, 2, 1, true, true},
                 {0, 0, 1, true, true},
                 {1, 2, 2, true, false},
                 {0, 0, 2, true, true}};

    GameInfo game = MatchAs(1);
    for (const auto& [remaining, usedInRound, master, isOut, looksDisabled] : cases)
    {
        // revokeInfo takes the used count first, the reverse of the table's order.
        game.SelfPlayer()->revokeInfo = {usedInRound, remaining};
        game.masterPId = master;
        EXPECT_EQ(game.IsRerollOutCount(), isOut);
        EXPECT_EQ(game.IsShowDisabelReroll(), looksDisabled);
    }
    EXPECT_TRUE(MatchAs(0).IsRerollOutCount());
}

TEST(LudoRules, ShowsTheViewersBoardSkinOrTheDefault)
{
    GameInfo game = MatchAs(0);
    game.RedPlayer()->boardSkinId = 30002;
    EXPECT_EQ(game.ShowBoardSkin(), 30002u);
    // The first entry is player 1, whose skin the watcher was shown; without it the default is
    // left.
    game.playerList.erase(game.playerList.begin());
    EXPECT_EQ(game.ShowBoardSkin(), 30001u);
}

TEST(LudoText, FormatsPricesAndShortensNames)
{
    EXPECT_EQ(MutipleFormat::DiamondFormat(2.5), "2.50");
    EXPECT_EQ(MutipleFormat::DiamondFormat(1200000), "1200000");

    // A Chinese character counts as two, and characters are taken until the total reaches the
    // limit: "A一二" goes 1, 3, 5, so it keeps both. Emoji are dropped, and a keycap sequence goes
    // together with its digit or sign.
    const std::pair<std::string, std::string> names[] = {{"ABCD", "ABCD"},
                                                         {"ABCDEF", "ABCD..."},
                                                         {"一二三", "一二..."},
                                                         {"A一二", "A一二..."},
                                                         {"A😀B☀\uFE0F", "AB"},
                                                         {"1\uFE0F\u20E32#\u20E3", "2"},
                                                         {"😀", ""}};
    for (const auto& [name, shortened] : names)
        EXPECT_EQ(TextUtils::StringLimit(name, 4), shortened);
}

} // namespace

} // namespace Ludo
