/// The interface through which a host app embeds QZ Games. docs/embedding.md walks through it.
///
/// A process holds one module at a time; it may create another after destroying it. Call everything on the thread that
/// created the module, except `qz_deliver`. Callbacks come on that thread too, and may call only `qz_deliver`. Texts
/// are UTF-8 and are copied. No exception leaves the library, and it never ends the process.
#ifndef QZGAMES_H
#define QZGAMES_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#define QZ_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QzModule QzModule;

typedef enum QzSurface
{
    /// Frames are drawn only for a screenshot.
    QZ_SURFACE_NONE,
    /// A desktop window of the module's own. The module follows its input, size and focus by itself.
    QZ_SURFACE_OWN_WINDOW,
    /// `QzConfig::native_window`. The host passes input, size and focus on.
    QZ_SURFACE_HOST_WINDOW
} QzSurface;

typedef enum QzLogLevel
{
    QZ_LOG_INFO,
    QZ_LOG_WARNING,
    QZ_LOG_ERROR
} QzLogLevel;

typedef enum QzPointerPhase
{
    QZ_POINTER_DOWN,
    QZ_POINTER_MOVE,
    QZ_POINTER_UP,
    /// The host took the gesture over: the press ends without a click.
    QZ_POINTER_CANCEL
} QzPointerPhase;

typedef enum QzKey
{
    QZ_KEY_BACKSPACE,
    QZ_KEY_ENTER
} QzKey;

typedef enum QzReachability
{
    QZ_REACH_NONE,
    QZ_REACH_CARRIER,
    QZ_REACH_LOCAL
} QzReachability;

/// Any of them may be null. Each gets `user` back; its texts last only for the call.
typedef struct QzCallbacks
{
    void* user;
    /// A JSON envelope for the host.
    void (*message)(void* user, const char* text);
    void (*scene_loaded)(void* user, const char* name, int build_index, bool loaded, bool valid);
    /// "showMainActivity", "unloadPlayer" or "quitPlayer".
    void (*window_command)(void* user, const char* command);
    void (*sound_started)(void* user, const char* name);
    /// Without it the log goes to standard error. Unlike the others, it may come on any thread.
    void (*log)(void* user, QzLogLevel level, const char* text);
} QzCallbacks;

/// Zero it, then fill in what you need.
typedef struct QzConfig
{
    QzSurface surface;
    /// The platform's window handle, for `QZ_SURFACE_HOST_WINDOW`.
    void* native_window;
    /// Pixels. 0 gives 750x1334, or as much of that as fits the desktop for a window of the module's own.
    int width;
    int height;
    /// Opens no sound device.
    bool silent;
    /// The module's private storage. Required.
    const char* data_dir;
    /// The built-in content. Null finds the folder that was installed with the library.
    const char* content_dir;
    /// "Name=value" texts that override those of the content's settings.conf.
    const char* const* settings;
    size_t setting_count;
    /// Makes the module's own chance repeatable. Usually null.
    const uint64_t* seed;
    QzCallbacks callbacks;
} QzConfig;

/// Starts the module with its boot scene loaded. Null on failure.
QZ_API QzModule* qz_create(const QzConfig* config);
/// Quits, if that has not happened yet, and frees everything.
QZ_API void qz_destroy(QzModule* module);
/// Why this thread's last failed call failed.
QZ_API const char* qz_last_error(void);

/// Moves time on by `seconds`, runs one frame and shows it. False once the module has quit or its window was closed.
QZ_API bool qz_frame(QzModule* module, double seconds);
/// The rate at which the module would like `qz_frame` to be called.
QZ_API int qz_frames_per_second(QzModule* module);

/// Calls a method of a named object with the text, on the next frame, or sooner inside a `qz_set_paused(false)` or a
/// `qz_quit` that comes first: the callbacks may therefore run inside those two calls. Safe on any thread until
/// `qz_destroy` begins.
QZ_API void qz_deliver(QzModule* module, const char* object, const char* method, const char* text);

/// Pixels from the bottom left.
QZ_API void qz_pointer(QzModule* module, QzPointerPhase phase, float x, float y);
/// Types into the focused input field.
QZ_API void qz_type(QzModule* module, const char* text);
QZ_API void qz_key(QzModule* module, QzKey key);
/// Whether an input field has the focus, so that the host should show its keyboard.
QZ_API bool qz_wants_keyboard(QzModule* module);

QZ_API void qz_resize(QzModule* module, int width, int height);
/// The app went to the background, or came back.
QZ_API void qz_set_paused(QzModule* module, bool paused);
QZ_API void qz_set_focused(QzModule* module, bool focused);
QZ_API void qz_set_reachability(QzModule* module, QzReachability reachability);
QZ_API void qz_low_memory(QzModule* module);
/// The app is quitting: the running game says its goodbyes. Only `qz_destroy` has an effect afterwards.
QZ_API void qz_quit(QzModule* module);

/// For tools and tests: answers a JSON request, such as {"do":"tree"}, with a JSON object that lasts until the next
/// call. Null on failure.
QZ_API const char* qz_inspect(QzModule* module, const char* request);

#ifdef __cplusplus
}
#endif

#endif
