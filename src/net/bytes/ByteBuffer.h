#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QZFrame
{

/// Bytes in memory, with one position for reading and writing.
class ByteStream
{
public:
    explicit ByteStream(std::string bytes = {}) : _bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return _bytes; }
    /// The bytes from the position on. Like every view of the stream, it is valid until the stream changes.
    std::string_view Unread() const { return std::string_view(_bytes).substr(_position); }

    size_t Position() const { return _position; }
    void SetPosition(size_t position);

    /// Gives fewer than `count` bytes at the end of the stream.
    std::string_view Read(size_t count);
    /// Overwrites from the position on, growing as needed.
    void Write(std::string_view bytes);

    /// Adds to the end and leaves the position where it is.
    void Append(std::string_view bytes) { _bytes += bytes; }
    /// Drops everything before the position.
    void Compact();

private:
    std::string _bytes;
    size_t _position = 0;
};

/// Typed values over a `ByteStream`. Integers are little-endian; floating-point values are big-endian.
///
/// Reading past the end throws `std::out_of_range` and leaves the position alone. Using a side that the buffer does
/// not have throws `std::logic_error`.
class ByteBuffer
{
public:
    /// Empty, for reading and writing.
    ByteBuffer() = default;
    /// Only for reading `data`; without data, empty and only for writing.
    explicit ByteBuffer(std::optional<std::string> data);

    /// Drops the bytes; nothing can be read or written afterwards.
    void Close();

    void WriteByte(uint8_t value);
    void WriteShort(uint16_t value);
    void WriteInt(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteLong(int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    /// A 16-bit byte count, then the text. Throws `std::length_error` when the count does not fit.
    void WriteString(std::string_view value);
    void WriteBytes(std::string_view bytes);

    uint8_t ReadByte();
    uint16_t ReadShort();
    int32_t ReadInt();
    uint32_t ReadUInt32();
    int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    /// Gives fewer than `len` bytes at the end of the stream.
    std::string ReadBytes(size_t len);

    int64_t RemainingBytes() const { return static_cast<int64_t>(_stream.Unread().size()); }
    ByteStream& Stream() { return _stream; }
    /// Everything from the start, wherever the position is.
    std::string ToBytes() const { return _stream.Bytes(); }
    /// Writes reach the stream at once, so this only checks that the buffer can be written.
    void Flush() { Writer(); }

private:
    ByteStream& Writer();
    ByteStream& Reader();

    ByteStream _stream;
    bool _hasWriter = true;
    bool _hasReader = true;
};

} // namespace QZFrame
