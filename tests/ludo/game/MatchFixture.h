/*
 * Composes server pushes as protobuf text and delivers them to the controller's static handlers.
 * Piece, Ids and Player return fragments that can be joined; Snapshot, AskToRoll, AskToChoose and
 * Move wrap them in a message for Push, which parses it and calls the handler at once. Tests read
 * the outcome from the controller's shared GameInfo through `game`, or from the open game screen
 * through Widget.
 */
#pragma once

#include "engine/scene/Object.h"
#include "frame/event/EventMgr.h"
#include "frame/ui/UIMgr.h"
#include "ludo/game/GameController.h"
#include "ludo/game/screens/UIGame.h"
#include "ludo/room/Session.h"
#include "protocol/ludo/ludoMessage.pb.h"
#include "support/frame/FrameTest.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

namespace Ludo
{

/// The match's screens with no server: a test hands the controller its pushes, in protobuf's text form.
/// Player p is user 100 + p. The game screen opens and closes with the match, as it does beneath the room's.
class MatchFixture : public Testing::FrameTest
{
protected:
    MatchFixture() : FrameTest({.game = "ludo", .cameraSize = 66.7f})
    {
        // Makes player 1 the local player, unless a test sets another id before its first push.
        Session::User.userId = 101;
        QZFrame::EventMgr::On(EnumSocketEvent::SyncGameState, [this] {
            ++stateChanges;
            if (game.IsGamePlaying())
                QZFrame::QZEntry::UI->OpenUI<UIGame>();
            else
                QZFrame::QZEntry::UI->CloseUI<UIGame>();
        });
    }
    ~MatchFixture() override
    {
        // The controller's state is static and would outlive the test. Both calls stand in the
        // body so that they run while the members, which the handler above reaches through `this`,
        // still exist.
        GameController::Dispose();
        runtime.reset();
    }

    template <class Message>
    static void Push(void (*handler)(const Message&), const std::string& text)
    {
        // A text that does not parse fails the test and leaves only this function: the handler is
        // not called and the test runs on.
        Message message;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
        handler(message);
    }

    static std::string Piece(uint32_t id, const std::string& type, uint32_t cell)
    {
        return fmt::format("LudoChessList {{ Id: {} Cell {{ Type: {} Id: {} }} }} ", id, type, cell);
    }
    static std::string Ids(uint32_t playerId)
    {
        return fmt::format("UserId: {} PlayerId: {} ", 100 + playerId, playerId);
    }
    /// A whole player, in the base unless `more` says otherwise.
    static std::string Player(uint32_t playerId, const std::string& more = "")
    {
        // `more` comes after the four default pieces, so a piece given there is a second entry
        // with the same Id, and tests rely on the later one. By default piece 4 is in base cell 3.
        std::string pieces;
        for (uint32_t id = 1; id <= 4; ++id)
            pieces += Piece(id, "BornArea", id - 1);
        return "LudoPlayerInfoList { " + Ids(playerId) + pieces + more + " } ";
    }

    static void Snapshot(const std::string& players)
    {
        Push(&GameController::OnSyncGameInfo, "GameInfo { State: GsRoll MasterPId: 1 " + players + "}");
    }
    static void AskToRoll(uint32_t playerId, int seconds = 15)
    {
        // CurTimeStamp is present but zero, so the TimeOut counts from zero and `seconds` is the
        // time left.
        Push(
            &GameController::OnSyncPlayerRoll,
            fmt::format(
                "GameInfo {{ State: GsRoll Operation: Roll MasterPId: {} CurTimeStamp {{}} TimeOut {{ Second: {} }} }}",
                playerId, seconds));
    }
    static void AskToChoose(uint32_t playerId, const std::string& points)
    {
        Push(&GameController::OnSyncPlayerSelectChess,
             fmt::format("GameInfo {{ State: GsMove Operation: SelectChess MasterPId: {} PointList: [{}] }}", playerId,
                         points));
    }
    static void Move(const std::string& mover, const std::string& victim = "")
    {
        // Without a victim GoBackInfo is left out altogether, not sent empty.
        Push(&GameController::OnSyncSelectMoveResult,
             "PlayerInfo { " + mover + "}" + (victim.empty() ? "" : " GoBackInfo { " + victim + "}"));
    }

    // Needs the game screen to be open, so a snapshot has to come first.
    static Engine::Object& Widget(std::string_view path) { return UIGame::Instance->GetObject().At("Widget").At(path); }

    GameInfo& game = GameController::gameInfo;
    int stateChanges = 0;
};

} // namespace Ludo
