/*
 * Turns the text of a template element's attributes into typed values. Each typed read goes
 * through `Find`, which marks the attribute as read, so that the builder can later refuse those
 * that nobody asked for. Text that does not parse ends in `Refuse`. An `Attributes` only points at
 * its node, so the node must outlive it.
 */
#include "engine/content/Attributes.h"

#include "engine/content/TemplateNode.h"
#include "engine/core/Parse.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{

const TemplateNode::Attribute* FindAttribute(const TemplateNode& node, std::string_view name)
{
    const auto found = std::ranges::find(node.attributes, name, &TemplateNode::Attribute::name);
    return found == node.attributes.end() ? nullptr : &*found;
}

// Brings each form to eight hex digits before parsing: "#F80" doubles to "FF8800" and gains a full
// alpha, "FF8800FF".
std::optional<Color> ParseColor(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits;
    // The length includes the "#", so up to four digits are doubled. Wrong counts, such as two or
    // five, do not come to eight digits and are refused below.
    for (const char digit : text.substr(1))
        digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "FF";

    uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must stop at the very end, or "#12345G" would pass on its first digits alone.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    return Color::FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

// The fall-back is for an absent attribute alone: one that is there but empty still goes to the
// parser.
template <class T, class Parser>
T Read(const Attributes& attributes, std::string_view name, T fallback, Parser parse, const char* expected)
{
    if (!attributes.Has(name))
        return fallback;
    const std::optional<T> value = parse(attributes.Text(name));
    if (!value)
        attributes.Refuse(name, expected);
    return *value;
}

} // namespace

const std::string* Attributes::Find(std::string_view name) const
{
    const TemplateNode::Attribute* attribute = FindAttribute(*_node, name);
    if (!attribute)
        return nullptr;
    // Set on a const node, which builds of the same template share, so a mark from one build still
    // stands in the next.
    attribute->read = true;
    return &attribute->value;
}

std::string Attributes::Text(std::string_view name, std::string_view fallback) const
{
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

float Attributes::Float(std::string_view name, float fallback) const
{
    return Read(*this, name, fallback, ParseNumber<float>, "a number");
}

int Attributes::Int(std::string_view name, int fallback) const
{
    return Read(*this, name, fallback, ParseNumber<int>, "a whole number");
}

bool Attributes::Flag(std::string_view name, bool fallback) const
{
    return Read(*this, name, fallback, ParseFlag, "true or false");
}

Color Attributes::Colour(std::string_view name, Color fallback) const
{
    return Read(*this, name, fallback, ParseColor, "#RGB, #RGBA, #RRGGBB or #RRGGBBAA");
}

Vec2 Attributes::Alignment(std::string_view name, Vec2 fallback) const
{
    return Choice<Vec2>(name, fallback,
                        {{"center", {0.5f, 0.5f}},
                         {"left", {0, 0.5f}},
                         {"right", {1, 0.5f}},
                         {"top", {0.5f, 1}},
                         {"bottom", {0.5f, 0}},
                         {"top-left", {0, 1}},
                         {"top-right", {1, 1}},
                         {"bottom-left", {0, 0}},
                         {"bottom-right", {1, 0}}});
}

Vec2 Attributes::Vector(std::string_view name, Vec2 fallback) const
{
    if (!Has(name))
        return fallback;
    const std::vector<float> numbers = Floats(name);
    if (numbers.size() != 1 && numbers.size() != 2)
        Refuse(name, "one or two numbers");
    // One number is both front and back, so "3" gives (3, 3).
    return {numbers.front(), numbers.back()};
}

Insets Attributes::Sides(std::string_view name, Insets fallback) const
{
    if (!Has(name))
        return fallback;
    const std::vector<float> n = Floats(name);
    if (n.size() != 1 && n.size() != 4)
        Refuse(name, "one or four numbers");
    return n.size() == 1 ? Insets{n[0], n[0], n[0], n[0]} : Insets{n[0], n[1], n[2], n[3]};
}

std::vector<float> Attributes::Floats(std::string_view name) const
{
    const std::string text = Text(name);
    std::vector<float> numbers;
    for (const std::string_view word : Split(text, " ,\t\r\n"))
    {
        const std::optional<float> number = ParseNumber<float>(word);
        // Infinity and NaN are refused as well, should the parser let them through.
        if (!number || !std::isfinite(*number))
            Refuse(name, "numbers");
        numbers.push_back(*number);
    }
    return numbers;
}

const std::string& Attributes::Body() const
{
    return _node->body;
}

// The results point into this node's children, and reading them marks the attributes of those
// children, not of this element.
std::vector<Attributes> Attributes::Children(std::string_view tag) const
{
    std::vector<Attributes> children;
    for (const auto& child : _node->children)
        if (child->tag == tag)
            children.emplace_back(*child);
    return children;
}

void Attributes::Refuse(std::string_view name, std::string_view expected) const
{
    // Goes past `Find`, so that refusing does not mark the attribute. A merged template can mix
    // files, so the attribute's own place comes first; the element's serves when the attribute is
    // absent.
    const TemplateNode::Attribute* attribute = FindAttribute(*_node, name);
    throw std::runtime_error((attribute ? attribute->where : _node->where) + ": `" + std::string(name) + "` must be " +
                             std::string(expected));
}

} // namespace Engine
