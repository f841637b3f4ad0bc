/*
 * Wraps the module's C interface: options become its configuration, its callbacks fill a list of
 * notices, and its null results become exceptions. The callbacks keep the address of that list, so
 * it must stay in place for as long as the handle lives.
 */
#include "qzgames/Module.h"

#include "qzgames/Options.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace QZGames
{
namespace
{

// The lambdas capture nothing, as C function pointers require, and reach the list through the user
// pointer. Each text is copied into a string of its own.
QzCallbacks CallbacksInto(Notices& notices)
{
    QzCallbacks callbacks{.user = &notices};
    callbacks.message = [](void* user, const char* text) { static_cast<Notices*>(user)->sent.emplace_back(text); };
    callbacks.scene_loaded = [](void* user, const char* name, int, bool, bool) {
        static_cast<Notices*>(user)->scenes.emplace_back(name);
    };
    callbacks.sound_started = [](void* user, const char* name) {
        static_cast<Notices*>(user)->sounds.emplace_back(name);
    };
    return callbacks;
}

} // namespace

Module::Module(const Options& options, std::vector<std::string> hostSettings)
{
    // The command line's settings go last because the later of two with one name counts.
    hostSettings.insert(hostSettings.end(), options.settings.begin(), options.settings.end());
    // These pointers borrow from hostSettings, so they are gathered only once it has stopped
    // growing.
    std::vector<const char*> settings;
    for (const std::string& setting : hostSettings)
        settings.push_back(setting.c_str());

    const QzConfig config{
        .surface = options.headless ? QZ_SURFACE_NONE : QZ_SURFACE_OWN_WINDOW,
        .width = options.width,
        .height = options.height,
        .silent = options.headless,
        .data_dir = options.dataFolder.c_str(),
        .content_dir = options.contentFolder.empty() ? nullptr : options.contentFolder.c_str(),
        .settings = settings.data(),
        .setting_count = settings.size(),
        .seed = options.seed ? &*options.seed : nullptr,
        .callbacks = CallbacksInto(_notices),
    };
    _handle.reset(qz_create(&config));
    if (!_handle)
        throw std::runtime_error(qz_last_error());
}

void Module::Deliver(const std::string& text)
{
    qz_deliver(Handle(), "VexaMessageManager", "onFlutterMessage", text.c_str());
}

nlohmann::json Module::Inspect(const nlohmann::json& request)
{
    const char* answer = qz_inspect(Handle(), request.dump().c_str());
    if (!answer)
        throw std::runtime_error(qz_last_error());
    // Parsing builds a separate value, so the caller holds nothing that belongs to the module.
    return nlohmann::json::parse(answer);
}

Notices Module::TakeNotices()
{
    return std::exchange(_notices, {});
}

} // namespace QZGames
