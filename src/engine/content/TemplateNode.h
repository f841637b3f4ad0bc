#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

/// One element of a template, with whatever it `use`s merged in.
struct TemplateNode
{
    struct Attribute
    {
        std::string name;
        std::string value;
        /// "file:line".
        std::string where;
        mutable bool read = false;
    };

    std::string tag;
    std::string where;
    std::vector<Attribute> attributes;
    std::string body;
    std::vector<std::shared_ptr<const TemplateNode>> children;
};

} // namespace Engine
