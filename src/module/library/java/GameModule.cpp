// The native methods of GameModule.java: each is one call of the C interface.

#include "engine/core/Log.h"
#include "module/library/java/JavaCallbacks.h"
#include "module/library/java/JavaText.h"

#include <stdexcept>
#include <string>
#include <vector>

// The Java machine finds a native method by this symbol, made of package, class and method name.
// Renaming either side alone still compiles, but the first call from Java then fails to link.
#define QZ_NATIVE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_qzgames_GameModule_##name

using Engine::Guard;
using Module::FromJava;

namespace
{

// A handle is the module's address as create returned it, and is invalid after destroy. 0 becomes
// a null module, which the C interface refuses.
QzModule* ModuleOf(jlong handle)
{
    return reinterpret_cast<QzModule*>(handle);
}

// Needs an array, though it may be empty. A null element becomes an empty text.
std::vector<std::string> TextsOf(JNIEnv& java, jobjectArray array)
{
    std::vector<std::string> texts;
    for (jsize i = 0; i < java.GetArrayLength(array); ++i)
    {
        const auto text = static_cast<jstring>(java.GetObjectArrayElement(array, i));
        texts.push_back(FromJava(java, text));
        // Local references otherwise pile up until the native method returns, and a long array
        // could exhaust their table.
        java.DeleteLocalRef(text);
    }
    return texts;
}

/// A Java ordinal as the C enumeration that ends with `last`. Throws outside it, as C++ may not even hold such a value.
template <class Enumeration>
Enumeration EnumerationOf(jint ordinal, Enumeration last)
{
    // Java must declare its constants in the order of the C enumeration, as only the number
    // crosses over.
    if (ordinal < 0 || ordinal > static_cast<jint>(last))
        throw std::out_of_range("No such value in the enumeration: " + std::to_string(ordinal));
    return static_cast<Enumeration>(ordinal);
}

} // namespace

QZ_NATIVE(jlong, create)(JNIEnv* java, jclass, jlong window, jint width, jint height, jstring dataDir,
                         jstring contentDir, jobjectArray settings)
{
    // Stays null if anything below throws, so Java receives 0.
    QzModule* module = nullptr;
    Guard([&] {
        const std::string data = FromJava(*java, dataDir);
        const std::string content = FromJava(*java, contentDir);
        const std::vector<std::string> texts = TextsOf(*java, settings);
        // Taken only once `texts` is complete, since a growing vector may move its strings and
        // leave these pointers dangling. The strings must also outlive qz_create, as the
        // configuration merely points into them.
        std::vector<const char*> pointers;
        for (const std::string& text : texts)
            pointers.push_back(text.c_str());
        // The callbacks keep the machine and not `java`, because a JNIEnv is valid only on its own
        // thread.
        JavaVM* machine = nullptr;
        java->GetJavaVM(&machine);

        // A window of 0 means a run without picture or sound. A null contentDir must stay null,
        // and not become the empty text that FromJava makes of it, for the module to look for its
        // content itself.
        const QzConfig config{.surface = window ? QZ_SURFACE_HOST_WINDOW : QZ_SURFACE_NONE,
                              .native_window = reinterpret_cast<void*>(window),
                              .width = width,
                              .height = height,
                              .silent = !window,
                              .data_dir = data.c_str(),
                              .content_dir = contentDir ? content.c_str() : nullptr,
                              .settings = pointers.data(),
                              .setting_count = pointers.size(),
                              .callbacks = Module::JavaCallbacks(*machine)};
        module = qz_create(&config);
    });
    return reinterpret_cast<jlong>(module);
}

QZ_NATIVE(void, destroy)(JNIEnv*, jclass, jlong handle)
{
    // Called from within a callback, this only marks the module, which goes once the call under
    // way has ended.
    qz_destroy(ModuleOf(handle));
}

QZ_NATIVE(jstring, lastError)(JNIEnv* java, jclass)
{
    jstring text = nullptr;
    // The error is kept per thread, so Java must ask on the thread whose call failed.
    Guard([&] { text = Module::ToJava(*java, qz_last_error()); });
    return text;
}

QZ_NATIVE(jboolean, frame)(JNIEnv*, jclass, jlong handle, jdouble seconds)
{
    // Needs no Guard: the C function catches what its action throws and answers false.
    return qz_frame(ModuleOf(handle), seconds);
}

QZ_NATIVE(jint, framesPerSecond)(JNIEnv*, jclass, jlong handle)
{
    return qz_frames_per_second(ModuleOf(handle));
}

QZ_NATIVE(void, deliver)(JNIEnv* java, jclass, jlong handle, jstring object, jstring method, jstring text)
{
    Guard([&] {
        // The converted strings are temporaries that last until the call returns. A null Java
        // string arrives as an empty text, so it is not refused as null.
        qz_deliver(ModuleOf(handle), FromJava(*java, object).c_str(), FromJava(*java, method).c_str(),
                   FromJava(*java, text).c_str());
    });
}

QZ_NATIVE(void, pointer)(JNIEnv*, jclass, jlong handle, jint phase, jfloat x, jfloat y)
{
    // A bad ordinal throws before the C function is reached. Guard catches it, and lastError does
    // not change.
    Guard([&] { qz_pointer(ModuleOf(handle), EnumerationOf(phase, QZ_POINTER_CANCEL), x, y); });
}

QZ_NATIVE(void, type)(JNIEnv* java, jclass, jlong handle, jstring text)
{
    Guard([&] { qz_type(ModuleOf(handle), FromJava(*java, text).c_str()); });
}

QZ_NATIVE(void, key)(JNIEnv*, jclass, jlong handle, jint key)
{
    Guard([&] { qz_key(ModuleOf(handle), EnumerationOf(key, QZ_KEY_ENTER)); });
}

QZ_NATIVE(jboolean, wantsKeyboard)(JNIEnv*, jclass, jlong handle)
{
    return qz_wants_keyboard(ModuleOf(handle));
}

QZ_NATIVE(void, resize)(JNIEnv*, jclass, jlong handle, jint width, jint height)
{
    qz_resize(ModuleOf(handle), width, height);
}

QZ_NATIVE(void, setPaused)(JNIEnv*, jclass, jlong handle, jboolean paused)
{
    qz_set_paused(ModuleOf(handle), paused);
}

QZ_NATIVE(void, setFocused)(JNIEnv*, jclass, jlong handle, jboolean focused)
{
    qz_set_focused(ModuleOf(handle), focused);
}

QZ_NATIVE(void, setReachability)(JNIEnv*, jclass, jlong handle, jint reachability)
{
    Guard([&] { qz_set_reachability(ModuleOf(handle), EnumerationOf(reachability, QZ_REACH_LOCAL)); });
}

QZ_NATIVE(void, lowMemory)(JNIEnv*, jclass, jlong handle)
{
    qz_low_memory(ModuleOf(handle));
}

QZ_NATIVE(void, quit)(JNIEnv*, jclass, jlong handle)
{
    qz_quit(ModuleOf(handle));
}

QZ_NATIVE(jstring, inspect)(JNIEnv* java, jclass, jlong handle, jstring request)
{
    jstring answer = nullptr;
    Guard([&] {
        // Null on failure, which Java receives as null. The text belongs to the module and is
        // replaced by the next request, so it is copied into a Java string at once.
        if (const char* text = qz_inspect(ModuleOf(handle), FromJava(*java, request).c_str()))
            answer = Module::ToJava(*java, text);
    });
    return answer;
}
