#pragma once

#include "engine/core/Math.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

struct TemplateNode;

/// Reads one element of a template. An absent attribute gives the fall-back; a malformed one throws with its file
/// and line.
class Attributes
{
public:
    explicit Attributes(const TemplateNode& node) : _node(&node) {}

    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    std::string Text(std::string_view name, std::string_view fallback = "") const;
    float Float(std::string_view name, float fallback = 0) const;
    int Int(std::string_view name, int fallback = 0) const;
    bool Flag(std::string_view name, bool fallback = false) const;
    /// "x y", or one number for both.
    Vec2 Vector(std::string_view name, Vec2 fallback = Vec2(0)) const;
    /// "left top right bottom", or one number for all.
    Insets Sides(std::string_view name, Insets fallback = {}) const;
    /// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    Color Colour(std::string_view name, Color fallback = {}) const;
    /// "center", "left", "top-right" and so on: (0, 0) is bottom left, (1, 1) top right.
    Vec2 Alignment(std::string_view name, Vec2 fallback) const;
    /// Numbers between spaces or commas.
    std::vector<float> Floats(std::string_view name) const;

    /// One of a few words: `Choice("fill", Fill::None, {{"radial", Fill::Radial}, ...})`.
    template <class T>
    T Choice(std::string_view name, T fallback, std::initializer_list<std::pair<std::string_view, T>> words) const
    {
        const std::string* value = Find(name);
        if (!value)
            return fallback;
        std::string expected = "one of";
        for (const auto& [word, meaning] : words)
        {
            if (word == *value)
                return meaning;
            expected.append(" ").append(word);
        }
        Refuse(name, expected);
    }

    /// The text between the tags.
    const std::string& Body() const;
    /// The elements with this tag inside this one.
    std::vector<Attributes> Children(std::string_view tag) const;

    /// Throws "file:line: `name` must be <expected>".
    [[noreturn]] void Refuse(std::string_view name, std::string_view expected) const;

private:
    const std::string* Find(std::string_view name) const;

    const TemplateNode* _node;
};

} // namespace Engine
