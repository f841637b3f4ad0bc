/*
 * Builds a small frame scene on the engine and lets tests find, read and tap its objects by the
 * end of their path. Starting registers the components, sets the global options, mounts the game's
 * content and then makes the camera, the canvas and the entry. Lookups walk the live scene each
 * time, so they follow objects that come and go.
 */
#include "support/frame/FrameTest.h"

#include "assets/Components.h"
#include "emoji/Components.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "frame/Components.h"
#include "frame/entry/Components.h"

#include <fmt/core.h>

namespace Testing
{
namespace
{

// Visits an object before its children and overwrites `found` at each match, so the last match in
// drawing order remains. An inactive object hides its whole subtree from the search.
void FindLast(Engine::Object& object, const std::string& pathEnd, Engine::Object*& found)
{
    if (!object.IsActive())
        return;
    // `FindActive` puts a slash before the wanted end, and the one added here lets a root match
    // too. So "Head" matches "Player/Head" and a root "Head", but not "Player/BigHead".
    if (("/" + object.Path()).ends_with(pathEnd))
        found = &object;
    for (Engine::Object& child : object.Children())
        FindLast(child, pathEnd, found);
}

Engine::Object& Required(Engine::Object* object, std::string_view pathEnd)
{
    if (!object)
        throw std::runtime_error(fmt::format("No active object's path ends with {}", pathEnd));
    return *object;
}

} // namespace

FrameTest::FrameTest(const FrameOptions& options)
{
    StartFrame(options);
}

void FrameTest::RestartFrame(const FrameOptions& options, const Engine::RuntimeOptions& runtimeOptions)
{
    Restart(runtimeOptions);
    StartFrame(options);
}

// The order matters: a template can name a component once it is registered, and the entry must
// find the language, run type and content group already set. The global values outlive a runtime,
// so each start sets them again.
void FrameTest::StartFrame(const FrameOptions& options)
{
    QZFrame::RegisterComponents();
    QZFrame::AssetBundlesTool::RegisterComponents();
    QZFrame::RegisterEntryComponents();
    EM_Emoji::RegisterComponents();
    QZFrame::GlobalData::LangType = options.language;
    QZFrame::GlobalData::RunType = options.runType;
    if (!options.game.empty())
        Engine::Use<Engine::Content>().SelectGroup(options.game);

    Make(fmt::format(R"(<Object name="Camera"><Camera main="true" size="{}"/></Object>)", options.cameraSize))
        .SetName("Camera");
    Make(R"(<Object name="Canvas"><Canvas/></Object>)").SetName("Canvas");
    Make(fmt::format(R"(<Object name="QZEntry"><QZEntry productName="{}" {}/></Object>)", options.game,
                     options.attributes))
        .SetName("QZEntry");
}

Engine::Object& FrameTest::Canvas()
{
    return Engine::Use<Engine::World>().FindComponent<Engine::Canvas>()->GetObject();
}

Engine::Object* FrameTest::FindActive(std::string_view pathEnd)
{
    Engine::Object* found = nullptr;
    for (Engine::Object& root : Engine::Use<Engine::World>().Roots())
        FindLast(root, fmt::format("/{}", pathEnd), found);
    return found;
}

std::string FrameTest::TextAt(std::string_view pathEnd)
{
    return Required(FindActive(pathEnd), pathEnd).Require<Engine::Text>().GetText();
}

void FrameTest::Tap(std::string_view pathEnd)
{
    Tap(Required(FindActive(pathEnd), pathEnd));
}

void FrameTest::Tap(const Engine::Object& object)
{
    // The object's place is in world units while the pointer is posted in screen pixels, so the
    // main camera converts it.
    const Engine::Vec2 point = Engine::Camera::Main()->WorldToScreen(object.WorldRect().Center());
    for (const auto phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up})
    {
        // Press and release get a frame each. The point is computed once, so an object that moves
        // on the press is still released at its old place.
        Engine::Use<Engine::Input>().PostPointer(phase, point);
        Step();
    }
}

void FrameTest::Screenshot(const std::filesystem::path& file)
{
    Engine::SavePng(Engine::CaptureHeadless(), file);
}

} // namespace Testing
