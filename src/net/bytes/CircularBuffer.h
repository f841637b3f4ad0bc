#pragma once

#include "engine/task/Task.h"

#include <array>
#include <deque>
#include <iosfwd>
#include <span>

namespace QZFrame
{

/// A stream whose reads and writes finish later. The bytes must stay where they are until then.
class AsyncStream
{
public:
    virtual ~AsyncStream() = default;

    /// Gives how many bytes were stored.
    virtual Engine::Task<size_t> ReadAsync(std::span<char> bytes) = 0;
    virtual Engine::Task<> WriteAsync(std::span<const char> bytes) = 0;
};

/// A first-in first-out byte stream, held in chunks that are reused once they have been read. It cannot seek.
/// Asking for more than there is, or than fits, moves only what there is and what fits.
class CircularBuffer : public Engine::Owner
{
public:
    static constexpr size_t ChunkSize = 8192;
    using Chunk = std::array<char, ChunkSize>;

    static constexpr bool CanRead = true;
    static constexpr bool CanWrite = true;
    static constexpr bool CanSeek = false;

    CircularBuffer() { AddLast(); }

    void AddLast();
    void RemoveFirst();
    Chunk& First();
    Chunk& Last();

    /// Bytes written and not yet read.
    int64_t Length() const;

    size_t Read(std::span<char> buffer, size_t offset, size_t count);
    void Read(std::ostream& stream, size_t count);
    void Write(std::span<const char> buffer, size_t offset, size_t count);
    /// Takes everything up to the end of `stream`.
    void Write(std::istream& stream);

    /// Hands the rest of the first chunk to `stream`.
    Engine::Task<> ReadAsync(AsyncStream* stream);
    /// Fills up to the rest of the last chunk from `stream`, and gives the count.
    Engine::Task<size_t> WriteAsync(AsyncStream* stream);

    // Not supported: they only say so on standard output.
    void Flush();
    int64_t Seek(int64_t offset);
    void SetLength(int64_t length);

    /// Where reading goes on in the first chunk, and writing in the last.
    size_t FirstIndex = 0;
    size_t LastIndex = 0;
    /// Reading and writing leave it alone.
    int64_t Position = 0;

private:
    /// What can be read, or written, without changing chunks.
    std::span<const char> Readable();
    std::span<char> Writable();
    void MarkRead(size_t count);

    std::deque<std::unique_ptr<Chunk>> _chunks;
    std::deque<std::unique_ptr<Chunk>> _spare;
};

} // namespace QZFrame
