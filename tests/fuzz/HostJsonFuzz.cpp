// Texts from the host, by its own route, into a running Ludo room with a connected server.

#include "fuzz/FuzzBytes.h"
#include "fuzz/Harness.h"
#include "host/HostJson.h"
#include "host/MessageHandler.h"
#include "host/MessageNames.h"
#include "host/VexaMessageManager.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/room/RoomFixture.h"

#include <nlohmann/json.hpp>

using namespace Flutter;
using Fuzzing::Attempt;
using Fuzzing::FuzzBytes;

namespace
{

// A room fixture that outlives a single input, so whatever one run leaves queued would be met by
// the next.
class Host : public Ludo::RoomFixture
{
public:
    Host()
    {
        Fuzzing::Quiet();
        Ludo::RoomController::SendEnterRoom(42);
        // The reply comes after the request, since a reply reaches whichever request waits on its
        // command.
        Serve<Pb::Ludo::LudoRespEnterRoom>(Command::Ludo_Resp_Enter_Room, "ErrCode: OK");
        Step(2);
    }

    void Run(FuzzBytes& input)
    {
        switch (input.Below(4))
        {
        case 0: Say(input.Rest()); break;
        // A known name gets the text past the lookup of handlers. The data goes in as raw bytes,
        // so it may break the envelope or add keys to it.
        case 1: Say(R"({"name":")" + PushName(input) + R"(","data":)" + input.Rest() + "}"); break;
        case 2:
            Ask(input);
            // A reply is matched by its id alone, so this one borrows the id of the newest message
            // sent. When nothing was sent, or the message has no id, the input ends up saying
            // nothing here.
            if (const auto sent = TakeSent(); !sent.empty() && sent.back().contains("id"))
                Say(R"({"id":)" + sent.back()["id"].dump() + R"(,"data":)" + input.Rest() + "}");
            break;
        default:
            // Posted to the object by name, as the host would, and then given a frame to be
            // handled in.
            runtime->Post(VexaMessageManager::ObjectName, "onMessage", input.Rest());
            Step();
            break;
        }
        // Zero to two frames, so the next input may also arrive before the effects of this one
        // have played out.
        Step(static_cast<int>(input.Below(3)));
        // Both results are dropped on purpose: they must not pile up, nor be taken for the work of
        // the next input.
        TakeSent();
        TakeErrors();
    }

private:
    void TestBody() override {}

    static std::string PushName(FuzzBytes& input)
    {
        static const char* const names[] = {FlutterToVexa::SyncSwitchScene,
                                            FlutterToVexa::SyncRoomInfo,
                                            FlutterToVexa::SyncSpeakerList,
                                            FlutterToVexa::SyncUserInfo,
                                            FlutterToVexa::SyncQuitRoom,
                                            FlutterToVexa::SyncCloseRoom,
                                            "RespBaseInfo",
                                            "RespUserInfo",
                                            "RespUserRelation",
                                            "RespMicStatus",
                                            "RespQuitRoom",
                                            "RespFollowClick"};
        return names[input.Below(std::size(names))];
    }

    /// One of the module's requests whose reply the host writes.
    static void Ask(FuzzBytes& input)
    {
        using namespace VexaToFlutterManager;
        switch (input.Below(6))
        {
        case 0: GetBaseInfo([](const FlutterBaseInfo*) {}); break;
        case 1: GetUserInfo([](const FlutterUserInfo&) {}); break;
        case 2: GetUserRelation({input.Interesting<uint32_t>(), 7}); break;
        case 3: FollowClick(input.Interesting<uint32_t>(), input.Bool(), [](const std::string&) {}); break;
        case 4: OpenMic(input.Interesting<int32_t>()); break;
        default: QuitRoom(input.Text(8)); break;
        }
    }
};

/// The readers on their own, which every handler leans on.
void ReadAll(std::string_view text)
{
    Json json;
    // The readers below take a parsed value, so text that is not JSON ends here. Each of them has
    // its own attempt, as one refusal must not keep the rest from running.
    if (!Attempt([&] { json = ParseJson(text); }))
        return;
    Attempt([&] { MessageHandler::Deserialize(text); });
    Attempt([&] {
        FlutterBaseInfo info;
        ReadInto(info, json);
    });
    Attempt([&] {
        FlutterRoomInfo room;
        ReadInto(room, json);
        ToJson(room);
    });
    Attempt([&] { ReadUserInfo(json, 1.5); });
    Attempt([&] { ReadUserRelation(json); });
    Attempt([&] { ToText(json); });
    // Four keys are read as five types, so a value also meets types it does not have, such as a
    // text read as a number.
    for (const char* key : {"id", "userId", "multiple", "name"})
    {
        Attempt([&] { Read<int32_t>(json, key); });
        Attempt([&] { Read<uint32_t>(json, key); });
        Attempt([&] { Read<double>(json, key); });
        Attempt([&] { Read<bool>(json, key); });
        Attempt([&] { Read<std::string>(json, key); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Host& host = Fuzzing::Lasting<Host>(); // as the module lives in its host
    FuzzBytes input(data, size);
    // The same bytes serve twice: whole for the readers, then through `FuzzBytes`, where the first
    // draw goes to the choice of route.
    ReadAll(std::string_view(reinterpret_cast<const char*>(data), size));
    host.Run(input);
    return 0;
}
