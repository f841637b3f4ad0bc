#include "system/LudoPlayer.h"

#include <complex>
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
constexpr double BoardWidth = 746;

Point CentreOf(const Json& object)
{
    return {object.at("centre").at(0), object.at("centre").at(1)};
}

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

Spot SpotOf(int playerId, const Json& piece)
{
    constexpr double stackReach = 26;
    const int cell = piece.at("cell");
    if (piece.at("type") == "BornArea")
        return {Turned({-211.5, -211.5}, 1 - playerId), 70, 71.5};
    if (piece.at("type") == "Special" && cell == 5)
        return {Turned({0, -35}, 1 - playerId), 0, 41};
    if (piece.at("type") == "Special")
        return {Turned({0, (cell - 6) * CellPitch}, 1 - playerId), 0, stackReach};

    const int along = cell % 13;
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
    const Json room = _driver.Request({{"do", "server"}}).at("room");
    return room.is_null() ? Json::object() : room;
}

int LudoPlayer::PlayerId()
{
    for (const Json& player : Room().value("players", Json::array()))
    {
        if (player.at("userId") == _userId)
            return player.at("playerId");
    }
    return 0;
}

void LudoPlayer::StartMatch()
{
    const auto isOnBoard = [this] { return _driver.IsShown("Widget/ChessArea"); };
    Require(_driver.StepUntil([&] { return isOnBoard() || _driver.IsShown("StartBtn"); }),
            "a match or the Start button");
    if (!isOnBoard())
        _driver.Tap("StartBtn");
    Require(_driver.StepUntil(isOnBoard), "the board");
}

bool LudoPlayer::AwaitPrompt()
{
    Json room;
    const auto isDue = [&] {
        room = Room();
        return IsPrompt(room) || room.value("state", "GsSettle") == "GsSettle";
    };
    Require(_driver.StepUntil(isDue), "the next turn");
    return IsPrompt(room);
}

bool LudoPlayer::AwaitOwnTurn()
{
    while (AwaitPrompt())
    {
        if (Room().at("turn") == PlayerId())
            return true;
        Play(1);
    }
    return false;
}

void LudoPlayer::AwaitReturn()
{
    Require(_driver.StepUntil([this] { return _driver.Request({{"do", "server"}}).at("connections") > 0; }),
            "a connection");
    // Signing in and entering the room take a stepped frame or two each.
    _driver.Step(12);
    if (_driver.IsShown("State/Auto"))
        _driver.Tap("Widget/BoardBg");
    Require(_driver.StepUntilGone("State/Auto", 5), "the end of auto play");
}

void LudoPlayer::Answer()
{
    const Json room = Room();
    const bool isOurs = room.at("turn") == PlayerId();
    if (isOurs && room.at("operation") == "Roll")
    {
        Roll();
    }
    else if (isOurs)
    {
        // Taking turns among the choices spreads our pieces over the board.
        TapMarkedPiece(_choices++);
        if (const Json points = FindAll("P_Game_SelectPoint(Clone)"); !points.empty())
        {
            _driver.Step(12);
            TapAt(FindAll("P_Game_SelectPoint(Clone)").at(_choices % points.size()));
        }
    }
    // Too soon for a time-out to have done it for us.
    Require(_driver.StepUntil([this] { return !IsPrompt(Room()); }, 5), "an answer to " + room.dump());
}

void LudoPlayer::Play(int prompts)
{
    for (; prompts > 0 && AwaitPrompt(); --prompts)
    {
        const auto agrees = BoardAgreesWithServer();
        Require(agrees, std::string("the board to agree with the server: ") + agrees.message());
        Answer();
    }
}

void LudoPlayer::Roll()
{
    _driver.Tap("Player0/Widget/Roll/RollBtn");
}

void LudoPlayer::TapMarkedPiece(size_t index)
{
    const Json marks = FindAll("FlickerImage");
    Require(!marks.empty(), "a marked piece in " + Room().dump());
    TapAt(marks.at(index % marks.size()));
}

testing::AssertionResult LudoPlayer::BoardAgreesWithServer()
{
    const Json board = _driver.Find("Widget/BoardBg");
    const double pixelsPerUnit = board.at("rect").at(2).get<double>() / BoardWidth;
    const int quarters = std::max(PlayerId() - 1, 0);

    // Each piece has one icon, whose sprite's name tells its colour.
    const Json pieces = FindAll("P_Game_Chess(Clone)");
    const Json icons = FindAll("ChessIcon");
    std::multimap<int, Point> shown;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        const int playerId = icons.at(i).at("sprite").get<std::string>().at(std::strlen("ChessSkin")) - '0';
        shown.emplace(playerId, Turned((CentreOf(pieces[i]) - CentreOf(board)) / pixelsPerUnit, -quarters));
    }

    const Json room = Room();
    for (const Json& player : room.at("players"))
    {
        const int playerId = player.at("playerId");
        for (const Json& piece : player.at("pieces"))
        {
            const Spot spot = SpotOf(playerId, piece);
            const auto [first, last] = shown.equal_range(playerId);
            const auto found = std::find_if(first, last, [&](const auto& each) {
                const double distance = std::abs(each.second - spot.centre);
                return distance >= spot.nearest && distance <= spot.farthest;
            });
            if (found == last)
                return testing::AssertionFailure() << "player " << playerId << " has nothing at " << piece;
            shown.erase(found);
        }
    }
    return testing::AssertionResult(shown.empty()) << shown.size() << " pieces too many";
}

Json LudoPlayer::FindAll(const std::string& path)
{
    return _driver.Request({{"do", "tree"}, {"path", path}}).at("objects");
}

void LudoPlayer::TapAt(const Json& object)
{
    const Point centre = CentreOf(object);
    for (const char* phase : {"down", "up"})
    {
        _driver.Pointer(phase, centre.real(), centre.imag());
        _driver.Step();
    }
}

void LudoPlayer::Require(bool held, const std::string& what)
{
    if (held)
        return;
    const std::vector<std::string> errors = _driver.Errors();
    throw std::runtime_error("Expected " + what + (errors.empty() ? "" : "\n" + errors.front()));
}

} // namespace Testing
