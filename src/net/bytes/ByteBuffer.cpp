#include "net/bytes/ByteBuffer.h"

#include "net/bytes/ByteUtility.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace QZFrame
{
namespace
{

template <std::integral Integer>
Integer Reversed(Integer value)
{
    auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
    std::ranges::reverse(bytes);
    return std::bit_cast<Integer>(bytes);
}

template <std::integral Integer>
void Put(ByteStream& stream, Integer value)
{
    std::array<char, sizeof value> bytes;
    ByteUtility::WriteTo(bytes, 0, value);
    stream.Write({bytes.data(), bytes.size()});
}

template <std::integral Integer>
Integer Take(ByteStream& stream)
{
    const auto value = ByteUtility::ReadFrom<Integer>(stream.Unread(), 0);
    stream.Read(sizeof value);
    return value;
}

} // namespace

void ByteStream::SetPosition(size_t position)
{
    ByteUtility::CheckRange(_bytes.size(), position, 0);
    _position = position;
}

std::string_view ByteStream::Read(size_t count)
{
    const std::string_view bytes = Unread().substr(0, count);
    _position += bytes.size();
    return bytes;
}

void ByteStream::Write(std::string_view bytes)
{
    _bytes.replace(_position, bytes.size(), bytes);
    _position += bytes.size();
}

void ByteStream::Compact()
{
    _bytes.erase(0, _position);
    _position = 0;
}

ByteBuffer::ByteBuffer(std::optional<std::string> data) : _hasWriter(!data), _hasReader(data.has_value())
{
    if (data)
        _stream = ByteStream(std::move(*data));
}

void ByteBuffer::Close()
{
    _stream = ByteStream();
    _hasWriter = _hasReader = false;
}

void ByteBuffer::WriteByte(uint8_t value)
{
    Put(Writer(), value);
}

void ByteBuffer::WriteShort(uint16_t value)
{
    Put(Writer(), value);
}

void ByteBuffer::WriteInt(int32_t value)
{
    Put(Writer(), value);
}

void ByteBuffer::WriteUInt32(uint32_t value)
{
    Put(Writer(), value);
}

void ByteBuffer::WriteLong(int64_t value)
{
    Put(Writer(), value);
}

void ByteBuffer::WriteFloat(float value)
{
    Put(Writer(), Reversed(std::bit_cast<uint32_t>(value)));
}

void ByteBuffer::WriteDouble(double value)
{
    Put(Writer(), Reversed(std::bit_cast<uint64_t>(value)));
}

void ByteBuffer::WriteString(std::string_view value)
{
    if (value.size() > std::numeric_limits<uint16_t>::max())
        throw std::length_error("A text in a byte buffer holds at most 65,535 bytes");
    WriteShort(static_cast<uint16_t>(value.size()));
    WriteBytes(value);
}

void ByteBuffer::WriteBytes(std::string_view bytes)
{
    Writer().Write(bytes);
}

uint8_t ByteBuffer::ReadByte()
{
    return Take<uint8_t>(Reader());
}

uint16_t ByteBuffer::ReadShort()
{
    return Take<uint16_t>(Reader());
}

int32_t ByteBuffer::ReadInt()
{
    return Take<int32_t>(Reader());
}

uint32_t ByteBuffer::ReadUInt32()
{
    return Take<uint32_t>(Reader());
}

int64_t ByteBuffer::ReadLong()
{
    return Take<int64_t>(Reader());
}

float ByteBuffer::ReadFloat()
{
    return std::bit_cast<float>(Reversed(Take<uint32_t>(Reader())));
}

double ByteBuffer::ReadDouble()
{
    return std::bit_cast<double>(Reversed(Take<uint64_t>(Reader())));
}

std::string ByteBuffer::ReadString()
{
    const std::string_view unread = Reader().Unread();
    const auto length = ByteUtility::ReadFrom<uint16_t>(unread, 0);
    std::string text = ByteUtility::Utf8ToStr(unread, sizeof length, length);
    _stream.Read(sizeof length + length);
    return text;
}

std::string ByteBuffer::ReadBytes(size_t len)
{
    return std::string(Reader().Read(len));
}

ByteStream& ByteBuffer::Writer()
{
    if (!_hasWriter)
        throw std::logic_error("This byte buffer cannot be written");
    return _stream;
}

ByteStream& ByteBuffer::Reader()
{
    if (!_hasReader)
        throw std::logic_error("This byte buffer cannot be read");
    return _stream;
}

} // namespace QZFrame
