#pragma once

#include <cstddef>
#include <vector>

namespace Engine
{

class Object;

/// What is in front of what; drawing and the pointer both follow it.
class DrawOrder
{
public:
    struct Entry
    {
        Object* object;
        /// It stands for its whole subtree. Otherwise it is one object of the world.
        bool isOverlay;
        int layer;
        float nearness;
        size_t treeIndex;
    };

    /// The active objects from back to front, valid until the tree changes or this is called again.
    const std::vector<Entry>& Collect();

private:
    void Visit(Object& object, float depth);

    std::vector<Entry> _entries;
};

} // namespace Engine
