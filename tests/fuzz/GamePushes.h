#pragma once

#include "fuzz/FuzzBytes.h"
#include "fuzz/Harness.h"
#include "fuzz/MessageFiller.h"
#include "protocol/common/Command.h"

#include <google/protobuf/message.h>

#include <span>

namespace Fuzzing
{

/// A message that the server may send a game, by its command.
struct Push
{
    PbBase::Command command;
    const google::protobuf::Message& prototype;
};

template <class Message>
Push PushOf(PbBase::Command command)
{
    return {command, Message::default_instance()};
}

/// Plays the input as the server: pushes of any of the commands, filled from the bytes, and frames in between.
/// `serve` delivers a message by the client's real dispatch and returns once it has been handled.
template <class Serve, class Step>
void PlayServer(FuzzBytes& input, std::span<const Push> pushes, Serve serve, Step step)
{
    constexpr int MostFrames = 900;
    constexpr int MostPushes = 48;
    int frames = 0;
    for (int pushed = 0; !input.Empty() && pushed < MostPushes;)
    {
        if (input.Byte() < 0xD0)
        {
            const Push& push = pushes[input.Below(pushes.size())];
            const std::unique_ptr<google::protobuf::Message> message(push.prototype.New());
            Fill(*message, input);
            serve(push.command, *message);
            ++pushed;
        }
        else if (frames < MostFrames)
        {
            const int count = std::min(MostFrames - frames, 1 + static_cast<int>(input.Below(120)));
            step(count);
            frames += count;
        }
    }
    step(1);
}

/// Runs each input on a client that lasts for many of them. The input's first bit picks how the client is brought back
/// (`Client::Resync`, false when it cannot be) before it plays the server (`Client::Play`).
template <class Client>
int RunOnLastingClient(const uint8_t* data, size_t size)
{
    constexpr int InputsPerClient = 250;
    static int inputs = 0;
    Client* client = &Lasting<Client>(inputs++ % InputsPerClient == 0);
    FuzzBytes input(data, size);
    const bool inMatch = input.Bool();
    if (!client->Resync(inMatch)) // the last input left it where the server cannot reach it
    {
        client = &Lasting<Client>(true);
        client->Resync(inMatch);
    }
    client->Play(input);
    return 0;
}

} // namespace Fuzzing
