/*
 * Pins down the byte layouts and conversions that the network code relies on: two packet framings,
 * the byte buffers, scaled numbers and URL escaping. Expected bytes are written out in full, so a
 * change of order or width shows at once. Cut-off, oversized and malformed input is tried next to
 * the good.
 */
#include "net/ProtoUtility.h"
#include "net/TaskUtility.h"
#include "net/bytes/ByteBuffer.h"
#include "net/bytes/ByteUtility.h"
#include "net/bytes/CircularBuffer.h"
#include "net/legacy/PacketParser.h"
#include "net/tcp/NanoNet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace
{

using namespace QZFrame;
using ByteUtility::ToHex;

TEST(Codec, WritesTheHeaderAndTakesOnlyWholeFrames)
{
    const std::string frame = NanoNet::EnCode({PbBase::Command{3007}, MessageType::Sync, 1, "hello"});
    // Little-endian throughout: four bytes of body length 5, one of message type, eight for the 1,
    // and four for the command, where BF 0B is 0x0BBF or 3007. That makes 17 bytes before the
    // body.
    EXPECT_EQ(ToHex(frame, 0, 17), "05000000"
                                   "03"
                                   "0100000000000000"
                                   "BF0B0000");

    ByteBuffer buffer;
    for (const char byte : frame)
    {
        // Tried before every byte is added. An unfinished frame gives nothing and must leave the
        // position at 0, or the next try would start in the middle.
        EXPECT_FALSE(NanoNet::DeCode(buffer, 5));
        EXPECT_EQ(buffer.Stream().Position(), 0u);
        buffer.Stream().Append({&byte, 1});
    }
    EXPECT_EQ(NanoNet::DeCode(buffer, 5).value().RawData, "hello");

    buffer.Stream().Append("\xFF\xFF\xFF\xFF");
    // Four length bytes are enough to refuse the frame; the decoder doesn't wait for the rest of
    // the header.
    EXPECT_THROW(NanoNet::DeCode(buffer, 1 << 20), std::length_error);
}

TEST(Codec, TheOlderFramingChecksLengthsBeforeUsingThem)
{
    const std::string frame = PacketParser::Pack(3, "abc");
    EXPECT_EQ(ToHex(frame), "0300000003000000616263");
    // The second copy lacks the last of its 11 bytes, so it must give nothing rather than a
    // shortened body.
    std::istringstream stream(frame + frame.substr(0, 10));
    EXPECT_EQ(PacketParser::UnPack(stream).value().Bytes, "abc");
    EXPECT_FALSE(PacketParser::UnPack(stream));
    EXPECT_FALSE(PacketParser::UnPack(frame.substr(0, 10)));
    EXPECT_THROW(PacketParser::UnPack(std::string(8, '\xFF')), std::length_error);
}

TEST(ByteBuffer, KeepsIntegersLittleEndianAndFloatsBigEndian)
{
    ByteBuffer buffer;
    buffer.WriteInt(-2);
    buffer.WriteFloat(1);
    buffer.WriteDouble(-2);
    buffer.WriteString("é");
    // One byte more than a two-byte length can hold. The dump below shows that the refused string
    // leaves nothing behind.
    EXPECT_THROW(buffer.WriteString(std::string(65'536, 'x')), std::length_error);
    EXPECT_EQ(ToHex(buffer.ToBytes(), "x2"), "feffffff"
                                             "3f800000"
                                             "c000000000000000"
                                             "0200c3a9");

    // The last length reads 0x0109, or 265, but only nine bytes follow it.
    ByteBuffer reader(buffer.ToBytes() + "\x09\x01too short");
    EXPECT_EQ(reader.ReadInt(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1);
    EXPECT_EQ(reader.ReadDouble(), -2);
    EXPECT_EQ(reader.ReadString(), "é");
    EXPECT_THROW(reader.ReadString(), std::out_of_range);
    EXPECT_THROW(reader.WriteByte(0), std::logic_error);
}

TEST(CircularBuffer, CrossesChunksAndStaysInBounds)
{
    std::string bytes(2 * CircularBuffer::ChunkSize, '\0');
    // The period of 251 divides neither 9,000 nor 10,000, so bytes that are skipped or repeated at
    // those cuts would show.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i % 251);
    CircularBuffer buffer;
    buffer.Write(bytes, 0, 10'000);
    // Counts beyond the source or the target are cut to what is there, here and in the reads
    // below.
    buffer.Write(bytes, 10'000, SIZE_MAX);

    std::string first(9'000, '\0');
    EXPECT_EQ(buffer.Read(first, 0, 9'001), 9'000u);
    std::ostringstream rest;
    buffer.Read(rest, 100'000);
    EXPECT_EQ(first + rest.str(), bytes);
    EXPECT_EQ(buffer.Length(), 0);

    std::istringstream more("more");
    buffer.Write(more);
    EXPECT_EQ(first.substr(0, buffer.Read(first, 0, 100)), "more");
}

TEST(ProtoUtility, CutsTowardZeroInSinglePrecisionAndSaturates)
{
    using namespace ProtoUtility;
    // Five decimals are kept by scaling with 100,000: -0.000015 becomes -1.5 and is cut to -1.
    // Values out of range stop at the limit, and NaN gives 0.
    const std::pair<float, int32_t> cases[] = {{1.2345679f, 123456}, {-0.000015f, -1},       {0.1f, 10000},
                                               {1e9f, INT32_MAX},    {-INFINITY, INT32_MIN}, {NAN, 0}};
    for (const auto& [value, wire] : cases)
        EXPECT_EQ(ConvertProtoToInt32(value, 5), wire) << value;
    // A small negative wraps around as -1 would, while 3,000,000,000 is above the signed range and
    // still fits.
    EXPECT_EQ(ConvertProtoToUint32(-0.000015f, 5), UINT32_MAX);
    EXPECT_EQ(ConvertProtoToUint32(30'000, 5), 3'000'000'000u);
    EXPECT_EQ(ConvertFloatDecimal(1.2345679f, 5), 1.23456f);
}

TEST(TaskUtility, EscapesAllButTheUnreservedCharacters)
{
    EXPECT_EQ(TaskUtility::EscapeString("a~ &é"), "a~%20%26%C3%A9");
    // Hex digits of either case are read, and a broken escape stays in the text as it is.
    EXPECT_EQ(TaskUtility::UnescapeString("%c3%A9%zz%4"), "é%zz%4");
}

} // namespace
