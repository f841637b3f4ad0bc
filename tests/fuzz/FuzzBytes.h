#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace Fuzzing
{

/// Reads choices and values off the fuzzer's input. Past its end every read gives zero, so any input is a whole run.
class FuzzBytes
{
public:
    FuzzBytes(const uint8_t* data, size_t size) : _data(data), _size(size) {}

    bool Empty() const { return _at >= _size; }

    uint8_t Byte() { return Empty() ? 0 : _data[_at++]; }
    bool Bool() { return Byte() & 1; }

    /// Little-endian, from as many bytes as the type has.
    template <class Number>
    Number Raw()
    {
        using Bits = std::conditional_t<sizeof(Number) <= 4, uint32_t, uint64_t>;
        Bits bits = 0;
        for (size_t index = 0; index < sizeof(Number); ++index)
            bits |= Bits{Byte()} << (8 * index);
        Number value;
        std::memcpy(&value, &bits, sizeof(Number));
        return value;
    }

    /// In [0, count); 0 when count is 0.
    size_t Below(size_t count)
    {
        if (count <= 1)
            return 0;
        const uint32_t value = count <= 0x100 ? Byte() : count <= 0x10000 ? Raw<uint16_t>() : Raw<uint32_t>();
        return value % count;
    }

    /// Mostly small numbers, which are the ids of seats, players and pieces, and the edges of the type; now and then
    /// any value at all.
    template <class Integer>
    Integer Interesting()
    {
        const uint8_t choice = Byte();
        switch (choice >> 6)
        {
        case 0: return static_cast<Integer>(choice & 0x07);
        case 1: return static_cast<Integer>(choice & 0x3F);
        case 2:
        {
            constexpr Integer edges[] = {
                std::numeric_limits<Integer>::max(), std::numeric_limits<Integer>::min(), static_cast<Integer>(-1),
                static_cast<Integer>(100),           static_cast<Integer>(101),           static_cast<Integer>(102),
                static_cast<Integer>(103),           static_cast<Integer>(255),           static_cast<Integer>(1000),
                static_cast<Integer>(1 << 16)};
            return edges[choice % std::size(edges)];
        }
        default: return Raw<Integer>();
        }
    }

    template <class Real>
    Real Number()
    {
        const uint8_t choice = Byte();
        if (choice < 0xC0)
            return static_cast<Real>(static_cast<int8_t>(Byte())) / static_cast<Real>(1 + (choice & 0x0F));
        return Raw<Real>(); // infinities, not-a-numbers and the huge
    }

    /// Up to `most` bytes.
    std::string Text(size_t most)
    {
        const size_t length = Below(most + 1);
        std::string text;
        while (text.size() < length && !Empty())
            text.push_back(static_cast<char>(Byte()));
        return text;
    }

    std::string Rest()
    {
        if (Empty())
            return {};
        std::string rest(reinterpret_cast<const char*>(_data + _at), _size - _at);
        _at = _size;
        return rest;
    }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _at = 0;
};

} // namespace Fuzzing
