// Server frames, both framings, as they arrive: in pieces of any size, into the reassembly buffers.

#include "fuzz/FuzzBytes.h"
#include "fuzz/Harness.h"
#include "net/bytes/ByteBuffer.h"
#include "net/bytes/CircularBuffer.h"
#include "net/legacy/PacketParser.h"
#include "net/tcp/NanoNet.h"
#include "protocol/common/FrameHeader.h"

#include <deque>
#include <sstream>
#include <vector>

using namespace QZFrame;
using Fuzzing::FuzzBytes;

namespace
{

// The outcome of one decoding run, kept whole so that two runs over the same stream can be
// compared.
struct Decoded
{
    std::vector<NanoMessage> frames;
    /// The bytes that the frames took.
    size_t used = 0;
    // Set when a frame was refused with a length_error; the frames before it are kept.
    bool refused = false;
};

/// As the connection's I/O thread does it: append what was read, take the whole frames, drop what was read.
Decoded Reassemble(std::string_view stream, const std::vector<size_t>& pieces, size_t maxBody)
{
    Decoded decoded;
    ByteBuffer buffer;
    size_t at = 0;
    for (size_t piece = 0; at < stream.size() && !decoded.refused; ++piece)
    {
        // The piece sizes repeat in turn, cut to what is left: sizes 3 and 5 split 10 bytes into
        // 3, 5 and 2. No sizes means all at once. A size of 0 must not come in, as a list of zeros
        // would never reach the end.
        const size_t length =
            std::min(stream.size() - at, pieces.empty() ? stream.size() : pieces[piece % pieces.size()]);
        buffer.Stream().Append(stream.substr(at, length));
        at += length;
        try
        {
            while (auto frame = NanoNet::DeCode(buffer, maxBody))
            {
                decoded.used += PbBase::FrameHeader::Size + frame->RawData.size();
                decoded.frames.push_back(std::move(*frame));
            }
        }
        catch (const std::length_error&)
        {
            decoded.refused = true;
        }
        // Comes after all whole frames are taken, so the start of an unfinished frame stays for
        // the next piece to complete.
        buffer.Stream().Compact();
    }
    return decoded;
}

// Decodes the stream once in one go and once in pieces. How the bytes were cut must change neither
// the frames nor the refusal.
void NanoFrames(std::string_view stream, const std::vector<size_t>& pieces, size_t maxBody)
{
    const Decoded whole = Reassemble(stream, {}, maxBody);
    const Decoded chunked = Reassemble(stream, pieces, maxBody);
    // The loop below indexes both lists with one counter, so their lengths have to agree first.
    QZ_FUZZ_REQUIRE(whole.frames.size() == chunked.frames.size() && whole.refused == chunked.refused);
    QZ_FUZZ_REQUIRE(whole.used <= stream.size());

    std::string encoded;
    for (size_t index = 0; index < whole.frames.size(); ++index)
    {
        const NanoMessage& frame = whole.frames[index];
        QZ_FUZZ_REQUIRE(frame.RawData == chunked.frames[index].RawData);
        QZ_FUZZ_REQUIRE(frame.RawData.size() <= maxBody);
        encoded += NanoNet::EnCode(frame);
    }
    // Encoding the frames again must give back the very bytes they came from, so a header field
    // lost in decoding shows up here.
    QZ_FUZZ_REQUIRE(encoded == stream.substr(0, whole.used));
}

// Reads the same bytes from memory and from a std::istream, which must yield equal messages, and
// packs each one back into its stretch of the stream. A message takes 8 bytes besides its body. A
// length_error from either reader ends the comparison.
void LegacyFrames(std::string_view stream, size_t maxBody)
{
    try
    {
        ByteStream bytes{std::string(stream)};
        std::istringstream network{std::string(stream)};
        size_t used = 0;
        while (auto message = PacketParser::UnPack(bytes, maxBody))
        {
            const auto fromNetwork = PacketParser::UnPack(network, maxBody);
            QZ_FUZZ_REQUIRE(fromNetwork && fromNetwork->Bytes == message->Bytes && fromNetwork->Cmd == message->Cmd);
            QZ_FUZZ_REQUIRE(PacketParser::Pack(message->Cmd, message->Bytes) ==
                            stream.substr(used, 8 + message->Bytes.size()));
            used += 8 + message->Bytes.size();
            message->ToString();
        }
        // An unfinished message at the end must leave the position where it was.
        QZ_FUZZ_REQUIRE(bytes.Position() == used);
    }
    catch (const std::length_error&)
    {
    }
}

/// Typed reads in any order, which must stop cleanly at the end.
void TypedReads(FuzzBytes& ops, std::string_view stream)
{
    ByteBuffer buffer{std::string(stream)};
    for (int step = 0; step < 64 && !ops.Empty(); ++step)
    {
        const int64_t before = buffer.RemainingBytes();
        try
        {
            // The bound is the number of cases, the default included; a new read needs a higher
            // one.
            switch (ops.Below(9))
            {
            case 0: buffer.ReadByte(); break;
            case 1: buffer.ReadShort(); break;
            case 2: buffer.ReadInt(); break;
            case 3: buffer.ReadUInt32(); break;
            case 4: buffer.ReadLong(); break;
            case 5: buffer.ReadFloat(); break;
            case 6: buffer.ReadDouble(); break;
            case 7: buffer.ReadString(); break;
            default: buffer.ReadBytes(ops.Interesting<uint16_t>()); break;
            }
        }
        catch (const std::out_of_range&)
        {
            // A read that runs out of bytes must take nothing, even if it had already got part of
            // its value.
            QZ_FUZZ_REQUIRE(buffer.RemainingBytes() == before);
        }
        QZ_FUZZ_REQUIRE(buffer.RemainingBytes() >= 0 && buffer.RemainingBytes() <= before);
    }
}

/// The chunked byte queue against a plain one.
void Queue(FuzzBytes& ops, std::string_view stream)
{
    CircularBuffer queue;
    std::deque<char> model;
    size_t at = 0;
    std::vector<char> out;
    for (int step = 0; step < 64 && !ops.Empty(); ++step)
    {
        // Half of the counts range up to nearly three chunks, so reads and writes cross chunk
        // borders; the others stay small.
        const size_t count = ops.Bool() ? ops.Below(3 * CircularBuffer::ChunkSize) : ops.Below(64);
        if (ops.Bool())
        {
            const std::string_view piece = stream.substr(std::min(at, stream.size()), count);
            // The piece may be shorter than count near the end of the stream, down to empty, so
            // its own size is added.
            at += piece.size();
            queue.Write(std::span(piece.data(), piece.size()), 0, piece.size());
            model.insert(model.end(), piece.begin(), piece.end());
        }
        else
        {
            out.assign(count, '\0');
            const size_t read = queue.Read(out, 0, count);
            // Asking for more than is queued gives a short read, not a failure.
            QZ_FUZZ_REQUIRE(read == std::min(count, model.size()));
            QZ_FUZZ_REQUIRE(std::equal(out.begin(), out.begin() + static_cast<ptrdiff_t>(read), model.begin()));
            model.erase(model.begin(), model.begin() + static_cast<ptrdiff_t>(read));
        }
        QZ_FUZZ_REQUIRE(queue.Length() == static_cast<int64_t>(model.size()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzzing::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    // A limit under 64 makes refusals common; the other choice, 1 MiB, lets ordinary bodies
    // through.
    const size_t maxBody = input.Bool() ? input.Below(64) : (size_t{1} << 20);
    std::vector<size_t> pieces(input.Below(4));
    for (size_t& piece : pieces)
        piece = 1 + input.Below(40);
    const std::string stream = input.Rest();

    NanoFrames(stream, pieces, maxBody);
    LegacyFrames(stream, maxBody);

    // Rest has used up the first reader, so the operations are chosen from the same bytes, read
    // again from the start. Queue goes on where TypedReads stopped and does nothing if no bytes
    // are left.
    FuzzBytes ops(data, size);
    TypedReads(ops, stream);
    Queue(ops, stream);
    return 0;
}
