#pragma once

#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "support/Folders.h"

#include <map>

namespace Testing
{

/// Lays files that a test has written over the common content, in place of a game's group.
class ContentOverlay
{
public:
    /// From a path with its extension to the file's text.
    explicit ContentOverlay(const std::map<std::string, std::string>& files)
    {
        for (const auto& [path, text] : files)
            Engine::WriteFile(_folder.Path() / path, text);
        Engine::Use<Engine::Content>().SelectGroup(_folder.Path());
    }

private:
    TempFolder _folder;
};

} // namespace Testing
