#pragma once

#include "protocol/common/Command.h"

#include <mutex>
#include <set>

namespace QZFrame
{

/// Command ids that any thread may look up while another adds to them.
class CommandSet
{
public:
    void Add(PbBase::Command command)
    {
        const std::lock_guard lock(_mutex);
        _commands.insert(command);
    }

    bool Contains(PbBase::Command command) const
    {
        const std::lock_guard lock(_mutex);
        return _commands.contains(command);
    }

    void Clear()
    {
        const std::lock_guard lock(_mutex);
        _commands.clear();
    }

private:
    mutable std::mutex _mutex;
    std::set<PbBase::Command> _commands;
};

} // namespace QZFrame
