/*
 * Reads "Name = value" lines into a map, lays the overrides over them and then fills in references
 * to other settings. The typed getters parse the text anew at each call and go through Text, which
 * refuses unknown names. Load has to come first, since Set can replace a value but not add one.
 */
#include "engine/platform/Settings.h"

#include "engine/core/Parse.h"

#include <fstream>
#include <stdexcept>

namespace Engine
{
namespace
{

template <class Value>
Value Expect(std::optional<Value> value, std::string_view name, const char* kind)
{
    if (!value)
        throw std::runtime_error("The setting " + std::string(name) + " must be " + kind);
    return *value;
}

} // namespace

void Settings::Load(const std::filesystem::path& file, const std::map<std::string, std::string>& overrides)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string());

    int number = 0;
    for (std::string raw; std::getline(stream, raw);)
    {
        ++number;
        const std::string_view line = Trim(raw);
        // A # starts a comment only at the head of a line; later in the line it is part of the
        // value.
        if (line.empty() || line.starts_with('#'))
            continue;
        // The first equals sign splits the line, so "A = b=c" gives A the value "b=c". If a name
        // comes twice, the later line wins.
        const size_t equals = line.find('=');
        if (equals == line.npos)
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": expected Name = value");
        _values[std::string(Trim(line.substr(0, equals)))] = Trim(line.substr(equals + 1));
    }
    // After the file, because Set accepts only names that are in the map, and before expanding, so
    // that overrides may hold references and be referred to.
    for (const auto& [name, value] : overrides)
        Set(name, value);
    for (auto& [name, value] : _values)
        value = Expand(value);
}

std::string Settings::Expand(std::string_view value) const
{
    std::string expanded;
    // With A set to 1, "x${A}y" appends "x" and "1", then goes on with "y". An opening without a
    // closing brace stays as plain text.
    for (size_t open; (open = value.find("${")) != value.npos && value.find('}', open) != value.npos;)
    {
        const size_t close = value.find('}', open);
        expanded.append(value.substr(0, open)).append(Text(value.substr(open + 2, close - open - 2)));
        value.remove_prefix(close + 1);
    }
    return expanded.append(value);
}

// The value is stored as given: a reference set after Load is not expanded.
void Settings::Set(std::string_view name, std::string value)
{
    Text(name); // Refuses an unknown name.
    _values.find(name)->second = std::move(value);
}

const std::string& Settings::Text(std::string_view name) const
{
    const auto found = _values.find(name);
    if (found == _values.end())
        throw std::runtime_error("There is no setting " + std::string(name));
    return found->second;
}

int64_t Settings::Integer(std::string_view name) const
{
    return Expect(ParseNumber<int64_t>(Text(name)), name, "a whole number");
}

double Settings::Number(std::string_view name) const
{
    return Expect(ParseNumber<double>(Text(name)), name, "a number");
}

bool Settings::Flag(std::string_view name) const
{
    return Expect(ParseFlag(Text(name)), name, "true or false");
}

} // namespace Engine
