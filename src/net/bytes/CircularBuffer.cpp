#include "net/bytes/CircularBuffer.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <istream>

namespace QZFrame
{
namespace
{

template <class Byte>
std::span<Byte> Within(std::span<Byte> bytes, size_t offset, size_t count = SIZE_MAX)
{
    bytes = bytes.subspan(std::min(offset, bytes.size()));
    return bytes.first(std::min(count, bytes.size()));
}

} // namespace

void CircularBuffer::AddLast()
{
    if (_spare.empty())
        _spare.push_back(std::make_unique<Chunk>());
    _chunks.push_back(std::move(_spare.front()));
    _spare.pop_front();
    LastIndex = 0;
}

void CircularBuffer::RemoveFirst()
{
    if (_chunks.empty())
        return;
    _spare.push_back(std::move(_chunks.front()));
    _chunks.pop_front();
    FirstIndex = 0;
}

CircularBuffer::Chunk& CircularBuffer::First()
{
    if (_chunks.empty())
        AddLast();
    return *_chunks.front();
}

CircularBuffer::Chunk& CircularBuffer::Last()
{
    if (_chunks.empty())
        AddLast();
    return *_chunks.back();
}

int64_t CircularBuffer::Length() const
{
    if (_chunks.empty())
        return 0;
    const auto length = static_cast<int64_t>(LastIndex + ChunkSize * (_chunks.size() - 1) - FirstIndex);
    if (length < 0)
        Engine::Log::Error(fmt::format("CircularBuffer count < 0: {}, {}, {}", _chunks.size(), LastIndex, FirstIndex));
    return length;
}

size_t CircularBuffer::Read(std::span<char> buffer, size_t offset, size_t count)
{
    const std::span<char> target = Within(buffer, offset, count);
    if (target.size() < count)
        fmt::print("bufferList length < coutn, buffer length: {} {} {}\n", buffer.size(), offset, count);

    size_t done = 0;
    for (std::span<const char> bytes; !(bytes = Within(Readable(), 0, target.size() - done)).empty();)
    {
        std::ranges::copy(bytes, target.data() + done);
        done += bytes.size();
        MarkRead(bytes.size());
    }
    return done;
}

void CircularBuffer::Read(std::ostream& stream, size_t count)
{
    if (std::cmp_less(Length(), count))
        fmt::print("bufferList length < count, {} {}\n", Length(), count);

    for (std::span<const char> bytes; !(bytes = Within(Readable(), 0, count)).empty();)
    {
        stream.write(bytes.data(), std::ssize(bytes));
        count -= bytes.size();
        MarkRead(bytes.size());
    }
}

void CircularBuffer::Write(std::span<const char> buffer, size_t offset, size_t count)
{
    for (std::span<const char> bytes = Within(buffer, offset, count); !bytes.empty();)
    {
        const std::span<char> room = Within(Writable(), 0, bytes.size());
        std::ranges::copy(bytes.first(room.size()), room.begin());
        LastIndex += room.size();
        bytes = bytes.subspan(room.size());
    }
}

void CircularBuffer::Write(std::istream& stream)
{
    while (stream.peek() != std::istream::traits_type::eof())
    {
        const std::span<char> room = Writable();
        LastIndex += stream.read(room.data(), std::ssize(room)).gcount();
    }
}

Engine::Task<> CircularBuffer::ReadAsync(AsyncStream* stream)
{
    const std::span<const char> bytes = Readable();
    co_await stream->WriteAsync(bytes);
    MarkRead(bytes.size());
}

Engine::Task<size_t> CircularBuffer::WriteAsync(AsyncStream* stream)
{
    const std::span<char> room = Writable();
    const size_t count = co_await stream->ReadAsync(room);
    LastIndex += std::min(count, room.size());
    if (LastIndex == ChunkSize)
        AddLast();
    co_return count;
}

void CircularBuffer::Flush()
{
    fmt::print("Throw Flush\n");
}

int64_t CircularBuffer::Seek(int64_t /*offset*/)
{
    fmt::print("Throw Seek\n");
    return 0;
}

void CircularBuffer::SetLength(int64_t /*length*/)
{
    fmt::print("Throw SetLength\n");
}

std::span<const char> CircularBuffer::Readable()
{
    const std::span<const char> chunk = First();
    return Within(Within(chunk, 0, _chunks.size() == 1 ? LastIndex : ChunkSize), FirstIndex);
}

std::span<char> CircularBuffer::Writable()
{
    if (_chunks.empty() || LastIndex >= ChunkSize)
        AddLast();
    return std::span(Last()).subspan(LastIndex);
}

void CircularBuffer::MarkRead(size_t count)
{
    FirstIndex += count;
    if (FirstIndex >= ChunkSize)
        RemoveFirst();
}

} // namespace QZFrame
