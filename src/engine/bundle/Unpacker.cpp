/*
 * Reads one zip entry into memory in slices, and treats a short read, a bad checksum and a wrong
 * length as the same failure.
 */
#include "engine/bundle/Unpacker.h"

#include <zip.h>

#include <stdexcept>

namespace Engine
{

Bundle::Unpacker::Unpacker(Bundle& bundle, const std::string& file)
    : _what(file + " in " + bundle.Name), _stream(zip_fopen(bundle._archive.get(), file.c_str(), 0), zip_fclose)
{
    zip_stat_t entry;
    // The claimed size is checked before it decides how far `_bytes` may grow.
    if (!_stream || zip_stat(bundle._archive.get(), file.c_str(), 0, &entry) != 0 || entry.size > MaxFileBytes)
        Fail();
    _size = entry.size;
}

bool Bundle::Unpacker::Advance(uint64_t most)
{
    const size_t start = _bytes.size();
    // The last slice is cut to what is left: 1,200,000 bytes in slices of 524,288 come as 524,288,
    // 524,288 and 151,424.
    const uint64_t wanted = std::min(most, _size - start);
    _bytes.resize(start + wanted);
    if (zip_fread(_stream.get(), _bytes.data() + start, wanted) != static_cast<zip_int64_t>(wanted))
        Fail();
    if (_bytes.size() < _size)
        return false;

    // Reading on to the end checks the CRC, and shows a file that is longer than it claims.
    char surplus = 0;
    if (zip_fread(_stream.get(), &surplus, 1) != 0)
        Fail();
    return true;
}

float Bundle::Unpacker::Progress() const
{
    // An empty file is whole from the start, and must not divide by zero.
    return _size ? static_cast<float>(_bytes.size()) / static_cast<float>(_size) : 1;
}

void Bundle::Unpacker::Fail() const
{
    throw std::runtime_error("Cannot unpack " + _what);
}

} // namespace Engine
