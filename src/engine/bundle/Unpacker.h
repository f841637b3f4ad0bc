#pragma once

#include "engine/bundle/Bundle.h"

struct zip_file;

namespace Engine
{

/// Unpacks one file of a bundle, which must outlive it. Damage is thrown.
class Bundle::Unpacker
{
public:
    Unpacker(Bundle& bundle, const std::string& file);

    /// Goes on for so many bytes, and answers whether the file is whole.
    bool Advance(uint64_t most = MaxFileBytes);
    float Progress() const;
    std::string Take() { return std::move(_bytes); }

private:
    [[noreturn]] void Fail() const;

    std::string _what;
    std::unique_ptr<zip_file, int (*)(zip_file*)> _stream;
    uint64_t _size = 0;
    std::string _bytes;
};

} // namespace Engine
