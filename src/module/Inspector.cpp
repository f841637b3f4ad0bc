#include "module/Inspector.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/web/WebClient.h"
#include "frame/QZEntry.h"
#include "frame/ui/PanelRegistry.h"
#include "host/FlutterMsgTestController.h"
#include "module/Instance.h"
#include "module/ObjectTree.h"
#include "net/tcp/NanoTcp.h"

#include <nlohmann/json.hpp>

namespace Module
{
namespace
{

using namespace Engine;
using Json = nlohmann::json;

Task<> Await(Task<bool> task, bool* result)
{
    *result = co_await task;
}

/// A name that ends in ".xml" is a file, which draws on the content of `group`.
void OpenScene(const std::string& name, const std::string& group)
{
    Scenes& scenes = Use<Scenes>();
    const std::filesystem::path file = name;
    const bool isFile = file.extension() == ".xml";
    if (isFile && !group.empty())
        Use<Content>().SelectGroup(group);
    bool loaded = false;
    Await(isFile ? scenes.Load(file.stem(), Template::Parse(ReadFile(file), name), SceneMode::Single)
                 : scenes.Load(name),
          &loaded);
    scenes.RunPendingLoads();
    if (!loaded)
        throw std::runtime_error("The scene " + name + " did not load");
}

/// Waits for what is on its way over the real sockets, so that a host with a stepped clock need not race them.
void SettleNetwork()
{
    Use<WebClient>().Settle();
    if (QZFrame::QZEntry::Tcp)
        QZFrame::QZEntry::Tcp->Settle();
}

/// Has the module's own host simulator start a game, with its user on the first seat.
void Simulate(std::string game, std::string app)
{
    Use<Settings>().Set("HostSimulator", "true");
    auto& simulator = Flutter::FlutterMsgTestController::Instance();
    simulator.testGame = std::move(game);
    simulator.testApp = std::move(app);
    simulator.testRoomInfo.userList = {{.userId = 1}};
    simulator.TestEntry();
}

void OpenPanel(const std::string& name)
{
    if (!Use<QZFrame::PanelRegistry>().Open(name))
        throw std::runtime_error("The panel " + name + " did not open");
}

/// No game gives these commands, so this is how a host tries its side of them.
void GiveWindowCommands()
{
    HostPort& host = *Use<Platform>().Host;
    host.ShowMainWindow();
    host.Unload();
    host.Quit();
}

Json Answer(Instance& instance, const Json& request)
{
    const std::string action = request.at("do");
    if (action == "settle")
    {
        SettleNetwork();
        return {{"time", Time::UnixMilliseconds()}};
    }
    if (action == "tree")
        return {{"objects", DescribeObjects(request.value("path", ""))}};
    if (action == "stats")
        return {{"drawCalls", Use<Renderer>().DrawCalls()},
                {"objects", CountObjects()},
                {"textureBytes", Renderer::TextureBytes()}};

    if (action == "screenshot")
        instance.SaveScreenshot(request.at("file").get<std::string>());
    else if (action == "scene")
    {
        if (request.contains("lang"))
            QZFrame::GlobalData::LangType = QZFrame::LanguageUtils::Parse(request.value("lang", ""));
        OpenScene(request.at("name"), request.value("group", ""));
    }
    else if (action == "simulate")
        Simulate(request.at("game"), request.at("app"));
    else if (action == "panel")
        OpenPanel(request.at("name"));
    else if (action == "window-commands")
        GiveWindowCommands();
    else
        throw std::runtime_error("Unknown request \"" + action + "\"");
    return Json::object();
}

} // namespace

std::string Inspect(Instance& instance, const std::string& request)
{
    return Answer(instance, Json::parse(request)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Module
