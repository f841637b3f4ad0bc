/*
 * Builds the running engine from the host's QzConfig and drives it frame by frame until it quits.
 * Members start in their declared order: the claim to be the only instance, then the log route,
 * then the runtime, so what the runtime logs while starting already reaches the host. The
 * constructor's body then adds window, image decoder, sound, components and scenes, and ends by
 * loading the boot scene. Teardown runs in reverse.
 */
#include "module/Instance.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlWindow.h"
#include "module/CallbackPort.h"
#include "module/Registry.h"

#include <dlfcn.h>

#include <atomic>

namespace Module
{
namespace
{

using namespace Engine;

std::atomic<bool> instanceExists = false;

/// Beside the library's folder in a build tree, or where `cmake --install` puts it.
std::filesystem::path FindContent()
{
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&FindContent), &library) == 0)
        throw std::runtime_error("Cannot tell where the library is; name the content folder");
    // Resolves symbolic links first, then drops the file name and its folder: /a/lib/x.so gives
    // /a.
    const std::filesystem::path prefix = std::filesystem::canonical(library.dli_fname).parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share/qzgames/content";
    return exists(installed) ? installed : prefix / "content";
}

RuntimeOptions OptionsFrom(const QzConfig& config)
{
    if (!config.data_dir || !*config.data_dir)
        throw std::invalid_argument("The module needs a data folder");

    RuntimeOptions options{.contentFolder = config.content_dir ? config.content_dir : FindContent(),
                           .dataFolder = config.data_dir,
                           .host = std::make_shared<CallbackPort>(config.callbacks)};
    for (const std::string_view setting : std::span(config.settings, config.setting_count))
    {
        // Splits at the first equals sign, so "A=b=c" stores "b=c" under "A". A repeated name
        // keeps its last value.
        const size_t equals = setting.find('=');
        if (equals == setting.npos)
            throw std::invalid_argument("A setting must be written as Name=value");
        options.settings[std::string(setting.substr(0, equals))] = setting.substr(equals + 1);
    }
    if (config.width > 0 && config.height > 0)
        options.screenSize = {config.width, config.height};
    if (config.seed)
        options.seed = *config.seed;
    return options;
}

std::unique_ptr<SdlWindow> OpenWindow(const QzConfig& config)
{
    if (config.surface == QZ_SURFACE_NONE)
        return nullptr;
    // Refuses both mismatches: a host window without its handle, and a handle beside a window of
    // our own.
    if ((config.surface == QZ_SURFACE_HOST_WINDOW) != (config.native_window != nullptr))
        throw std::invalid_argument("A native window goes with QZ_SURFACE_HOST_WINDOW, and only with it");
    return std::make_unique<SdlWindow>(
        SdlWindow::Options{.size = {config.width, config.height}, .nativeWindow = config.native_window});
}

} // namespace

Instance::OnlyOne::OnlyOne()
{
    // Tests and sets in one step. When this throws, the destructor does not run, so the first
    // instance keeps its claim.
    if (instanceExists.exchange(true))
        throw std::logic_error("The module is already running in this process");
}

Instance::OnlyOne::~OnlyOne()
{
    instanceExists = false;
}

Instance::LogRoute::LogRoute(const QzCallbacks& callbacks)
{
    static_assert(QZ_LOG_WARNING == static_cast<int>(Log::Level::Warning));
    static_assert(QZ_LOG_ERROR == static_cast<int>(Log::Level::Error));
    // The sink outlives the constructor's argument, hence the capture by copy. The temporary
    // string supplies the closing zero that a view may lack, and lives only as long as the call.
    if (callbacks.log)
        Log::SetSink([callbacks](Log::Level level, std::string_view text) {
            callbacks.log(callbacks.user, static_cast<QzLogLevel>(level), std::string(text).c_str());
        });
}

Instance::LogRoute::~LogRoute()
{
    // Runs after the runtime and the window are destroyed, as they are declared later, so their
    // last messages still reach the host.
    Log::SetSink(nullptr);
}

Instance::Instance(const QzConfig& config)
    : _logRoute(config.callbacks), _runtime(OptionsFrom(config)), _ownsWindow(config.surface == QZ_SURFACE_OWN_WINDOW)
{
    _window = OpenWindow(config);
    if (_window)
        _runtime.Resize(_window->Size());
    SetImageDecoder(MakeSdlImageDecoder());

    Audio& audio = Use<Audio>();
    if (!config.silent)
        audio.SetDeviceOpener(OpenSdlAudioDevice);
    if (const QzCallbacks callbacks = config.callbacks; callbacks.sound_started)
        audio.Started.Add(
            [callbacks](const std::string& name) { callbacks.sound_started(callbacks.user, name.c_str()); });

    // Must come before the load below, which needs the scene registered and its components known
    // by name.
    RegisterComponents();
    RegisterScenes();
    Use<Scenes>().Load(BootScene);
    Use<Scenes>().RunPendingLoads();
}

Instance::~Instance() = default;

bool Instance::Frame(double seconds)
{
    // `_ownsWindow` implies a window, so the pointer needs no test here.
    if (_ownsWindow && !_hasQuit && !_window->PumpEvents(_runtime))
        Quit();
    if (_hasQuit)
        return false;
    _runtime.Frame(seconds);
    if (_window && !_runtime.IsPaused())
        Guard([&] { _window->Show(); });
    return true;
}

void Instance::Quit()
{
    // Set first, so that Frame stops even if the runtime's Quit throws.
    _hasQuit = true;
    _runtime.Quit();
}

void Instance::SaveScreenshot(const std::filesystem::path& file)
{
    SavePng(_window ? _window->Capture() : CaptureHeadless(), file);
}

} // namespace Module
