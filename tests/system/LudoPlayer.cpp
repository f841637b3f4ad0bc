/*
 * Plays Ludo through the client's screen while reading the server's own state, and throws when the
 * two disagree or something expected does not come. NextPrompt steps the client until the server
 * waits for a roll or a choice of piece. Answer then compares the board with that state, acts if
 * the turn is ours, and waits until the prompt has gone. Play and AwaitOwnTurn repeat these two
 * steps. The comparison turns the screen's view back to player 1's and matches each of the
 * server's pieces with one icon.
 */
#include "system/LudoPlayer.h"

#include <cstring>
#include <map>

namespace Testing
{
namespace
{

using Json = nlohmann::json;
/// Board units from the board's centre. Multiplying by i turns a quarter counter-clockwise.
using Point = std::complex<double>;

constexpr double CellPitch = 47;
// Four and a half cells of 47, along both axes.
constexpr double BaseOffset = 211.5;

Point WorldOf(const Json& object)
{
    return {object.at("world").at(0), object.at("world").at(1)};
}

// Negative quarters turn clockwise: (0, -47) turned by -1 becomes (-47, 0).
Point Turned(Point point, int quarters)
{
    return point * std::pow(Point(0, 1), quarters);
}

/// Where a piece may stand: how far from which point of the unturned board. This is not the client's own table.
struct Spot
{
    Point centre;
    double nearest = 0;
    double farthest = 0;
};

// Places are worked out as player 1 sees the board, whose base is at the lower left. Each later
// player's base and home column lie one quarter further clockwise, hence 1 - playerId.
Spot SpotOf(int playerId, const Json& piece)
{
    constexpr double stackReach = 26;
    const int cell = piece.at("cell");
    // A ring around the base's centre: any of the places in the base will do, and which one is not
    // checked.
    if (piece.at("type") == "BornArea")
        return {Turned({-BaseOffset, -BaseOffset}, 1 - playerId), 70, 71.5};
    // This cell has a centre of its own and a wider reach; the formula below would put it at -47
    // instead of -35.
    if (piece.at("type") == "Special" && cell == 5)
        return {Turned({0, -35}, 1 - playerId), 0, 41};
    // Cell 0 is at -282 and cell 4 at -94, both straight below the centre before the turn.
    if (piece.at("type") == "Special")
        return {Turned({0, (cell - 6) * CellPitch}, 1 - playerId), 0, stackReach};

    const int along = cell % 13;
    // A quarter of the track has 13 cells: five towards the centre, six outwards along the next
    // arm and two across its end. Cell 15 is step 2 of quarter 1: grid (-1, -4), or (-47, -188),
    // which one turn clockwise brings to (-188, 47). The numbering is the same for all players.
    const Point grid = along <= 4 ? Point(-1, along - 6) : along <= 10 ? Point(3 - along, -1) : Point(-7, along - 11);
    return {Turned(grid * CellPitch, -(cell / 13)), 0, stackReach};
}

bool IsPrompt(const Json& room)
{
    const std::string operation = room.value("operation", "");
    return operation == "Roll" || operation == "SelectChess";
}

} // namespace

Json LudoPlayer::Room()
{
    Json room = std::move(_driver.Request({{"do", "server"}}).at("room"));
    // An empty object in place of null lets callers use contains and value without a check.
    return room.is_null() ? Json::object() : std::move(room);
}

int LudoPlayer::PlayerIdIn(const Json& room) const
{
    if (room.contains("players"))
    {
        for (const Json& player : room.at("players"))
        {
            if (player.at("userId") == _userId)
                return player.at("playerId");
        }
    }
    // Means a user without a seat; BoardAgreesWith then leaves the board unturned.
    return 0;
}

void LudoPlayer::StartMatch()
{
    const auto isOnBoard = [this] { return _driver.IsShown("Widget/ChessArea"); };
    Require(_driver.StepUntil([&] { return isOnBoard() || _driver.IsShown("StartBtn"); }),
            "a match or the Start button");
    // The board may come up without the button, and then there is nothing to tap.
    if (!isOnBoard())
        _driver.Tap("StartBtn");
    Require(_driver.StepUntil(isOnBoard), "the board");
}

// Gives the room at the next prompt, whoever's turn it is, or null once the match is over. A room
// without a state, such as an empty one, also counts as over.
Json LudoPlayer::NextPrompt()
{
    for (;;)
    {
        Json room = Room();
        if (IsPrompt(room))
            return room;
        if (room.value("state", "GsSettle") == "GsSettle")
            return nullptr;
        // Every other phase ends by the clock. Asking costs more than a frame does, so go straight there.
        const int left = room.at("millisecondsLeft");
        // A phase with no time left to count would never end by stepping, so this fails instead of
        // looping.
        Require(left >= 0, "the server to move on from " + room.at("operation").dump());
        // At 60 frames a second, 1490 ms give 89 frames after rounding down; the two extra make up
        // for the fraction.
        _driver.Step(left * 60 / 1000 + 2);
    }
}

// Answers the other players' prompts on the way, and returns with our own still unanswered. False
// if the match ends first.
bool LudoPlayer::AwaitOwnTurn()
{
    for (Json room; !(room = NextPrompt()).is_null(); Answer(room))
    {
        if (room.at("turn") == PlayerIdIn(room))
            return true;
    }
    return false;
}

void LudoPlayer::AwaitReturn()
{
    Require(_driver.StepUntil([this] { return _driver.Request({{"do", "server"}}).at("connections") > 0; }),
            "a connection");
    // Signing in and entering the room take a stepped frame or two each.
    _driver.Step(12);
    // A tap on the board is what takes the user out of auto play.
    if (_driver.IsShown("State/Auto"))
        _driver.Tap("Widget/BoardBg");
    Require(_driver.StepUntilGone("State/Auto", 5), "the end of auto play");
}

void LudoPlayer::Answer(const Json& room)
{
    // Has to come before any tap, since an answer sets pieces moving and `room` would no longer
    // describe the board.
    if (const auto agrees = BoardAgreesWith(room); !agrees)
        Require(false, std::string("the board to agree with the server: ") + agrees.message());

    if (room.at("turn") != PlayerIdIn(room))
    {
        // A bot takes about this long.
        _driver.Step(20);
    }
    else if (room.at("operation") == "Roll")
    {
        Roll();
        _driver.Step(2);
    }
    else
    {
        // Taking turns among the choices spreads our pieces over the board.
        TapMarkedPiece(_choices++);
        _driver.Step(12);
        // Some choices of piece also ask for a point. The counter has already moved on: from 2,
        // the tap above takes mark 2 of three, and this takes point 3 % 2 = 1 of two.
        if (const Json points = FindAll("P_Game_SelectPoint(Clone)"); !points.empty())
            TapAt(points.at(_choices % points.size()));
    }
    // Too soon for a time-out to have done it for us.
    if (!_driver.StepUntil([this] { return !IsPrompt(Room()); }, 5))
        Require(false, "an answer to " + room.dump());
}

// Counts the prompts of all players, not just ours, and stops early when the match ends.
void LudoPlayer::Play(int prompts)
{
    for (Json room; prompts > 0 && !(room = NextPrompt()).is_null(); --prompts)
        Answer(room);
}

void LudoPlayer::Roll()
{
    _driver.Tap("Player0/Widget/Roll/RollBtn");
}

void LudoPlayer::TapMarkedPiece(size_t index)
{
    const Json marks = FindAll("FlickerImage");
    // Must hold before the remainder below, which would otherwise divide by zero.
    Require(!marks.empty(), "a marked piece");
    TapAt(marks.at(index % marks.size()));
}

testing::AssertionResult LudoPlayer::BoardAgreesWith(const Json& room)
{
    // Measured once and then kept, so the board must not move or change its size on screen during
    // this player's life. Bases 4.23 world units apart would give 423 / 4.23 = 100 board units for
    // each.
    if (!_board)
    {
        // Whatever the screen's shape and whoever looks, two bases are this far apart.
        const Point first = WorldOf(_driver.Find("Tarmac1"));
        _board = {WorldOf(_driver.Find("Widget/BoardBg")),
                  2 * BaseOffset / std::abs(WorldOf(_driver.Find("Tarmac2")) - first)};
    }
    // The view is turned so that the user's base is at the lower left. For player 3 that is two
    // quarters, which are taken back below.
    const int quarters = std::max(PlayerIdIn(room) - 1, 0);

    // A piece's sprite tells its colour.
    std::multimap<int, Point> shown;
    for (const Json& icon : FindAll("ChessIcon"))
    {
        // The digit after "ChessSkin" is the player's id, so "ChessSkin3" belongs to player 3.
        const int playerId = icon.at("sprite").get<std::string>().at(std::strlen("ChessSkin")) - '0';
        shown.emplace(playerId, Turned((WorldOf(icon) - _board->centre) * _board->unitsPerWorldUnit, -quarters));
    }

    for (const Json& player : room.at("players"))
    {
        const int playerId = player.at("playerId");
        for (const Json& piece : player.at("pieces"))
        {
            const Spot spot = SpotOf(playerId, piece);
            // Looked up again for each piece, because the erase below may have removed the first
            // entry of the last range.
            const auto [first, last] = shown.equal_range(playerId);
            const auto found = std::find_if(first, last, [&](const auto& each) {
                const double distance = std::abs(each.second - spot.centre);
                return distance >= spot.nearest && distance <= spot.farthest;
            });
            if (found == last)
                return testing::AssertionFailure() << "player " << playerId << " has nothing at " << piece;
            // Each icon can stand for one piece only, so two pieces on a cell need two icons
            // there.
            shown.erase(found);
        }
    }
    // Icons left over belong to no piece on the server.
    return testing::AssertionResult(shown.empty()) << shown.size() << " pieces too many";
}

Json LudoPlayer::FindAll(const std::string& path)
{
    return std::move(_driver.Request({{"do", "tree"}, {"path", path}}).at("objects"));
}

void LudoPlayer::TapAt(const Json& object)
{
    const Json& centre = object.at("centre");
    for (const char* phase : {"down", "up"})
    {
        // Press and release each get a frame, so that the client sees them one after the other.
        _driver.Pointer(phase, centre.at(0), centre.at(1));
        _driver.Step();
    }
}

// Throws instead of using an ASSERT, so it ends the test from any depth and also works in methods
// that return a value. The first logged error goes along, as it may tell the cause.
void LudoPlayer::Require(bool held, const std::string& what)
{
    if (held)
        return;
    const std::vector<std::string> errors = _driver.Errors();
    throw std::runtime_error("Expected " + what + (errors.empty() ? "" : "\n" + errors.front()));
}

} // namespace Testing
