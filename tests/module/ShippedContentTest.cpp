/*
 * Loads the files of each content group as the engine would and has every template check the
 * things it names, taking any logged error as a failure.
 */
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "module/Registry.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace
{

using ShippedContentTest = Testing::EngineTest;

// A picture, sound or template that is named but missing is logged as an error.
TEST_F(ShippedContentTest, EveryFileLoadsAndEveryTemplateFindsWhatItNames)
{
    int templates = 0;
    for (const std::filesystem::path& group : std::filesystem::directory_iterator(Testing::SourceFolder() / "content"))
    {
        if (!is_directory(group))
            continue;
        // A fresh engine for each group keeps one group's content out of the next. The components
        // are registered before any template is loaded and checked.
        Restart(DefaultOptions());
        Module::RegisterComponents();
        Use<Content>().SelectGroup(group.filename());

        for (const std::string& file :
             ContentPack::OpenFolder(DefaultOptions().contentFolder / group.filename())->Files())
        {
            Guard([&] {
                if (const auto source = Use<Content>().Load<Template>(file))
                {
                    source->Check();
                    ++templates;
                }
            });
            EXPECT_EQ(TakeErrors(), std::vector<std::string>()) << group.filename() / file;
        }
    }
    // Without this the test would pass if no template had been found at all.
    EXPECT_GT(templates, 0);
}

} // namespace
