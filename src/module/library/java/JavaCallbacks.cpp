/*
 * Forwards the module's C callbacks to static methods, or to a singleton's methods, of the host's
 * Java classes. Each callback opens a PlugInCall, which finds the thread's JNIEnv and a frame for
 * local references, makes one call and closes the frame. Java exceptions become C++ ones there,
 * and Guard stops these before they can cross the C interface.
 */
#include "module/library/java/JavaCallbacks.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "module/library/java/JavaText.h"

#include <algorithm>

namespace Module
{
namespace
{

/// One visit to a class of the plug-in. It frees its local references, and turns Java's exceptions into ours.
class PlugInCall
{
public:
    PlugInCall(void* machine, std::string_view classSetting)
        : _className(Engine::Use<Engine::Settings>().Text(classSetting))
    {
        // JNI wants slashes where the setting may have dots: "a.b.C" becomes "a/b/C".
        std::ranges::replace(_className, '.', '/');
        if (static_cast<JavaVM*>(machine)->GetEnv(reinterpret_cast<void**>(&_java), JNI_VERSION_1_6) != JNI_OK)
            throw std::runtime_error("The module's thread is not a Java thread");
        constexpr jint localReferences = 16;
        // If this or the check above throws, the destructor does not run, so no frame is popped
        // that was never pushed.
        if (_java->PushLocalFrame(localReferences) != JNI_OK)
            throw std::runtime_error("No room for the call's local references");
    }
    ~PlugInCall() { _java->PopLocalFrame(nullptr); }
    PlugInCall(const PlugInCall&) = delete;
    PlugInCall& operator=(const PlugInCall&) = delete;

    // The string belongs to this call's frame and dies with it.
    jstring Text(const char* text) { return Checked(ToJava(*_java, text)); }

    template <class... Arguments>
    void Static(const char* name, const char* signature, Arguments... arguments)
    {
        const jclass type = Class();
        // The arguments travel as C varargs, unchecked by the compiler, so their number and types
        // must match `signature`. A missing method throws in Checked, before the call is made.
        _java->CallStaticVoidMethod(type, Checked(_java->GetStaticMethodID(type, name, signature)), arguments...);
        Check();
    }

    /// Calls a method of the object in the class's static field `instance`.
    void OnInstance(const char* name)
    {
        const jclass type = Class();
        // The field must be declared with the class's own type: for "a/b/C" the signature is
        // "La/b/C;".
        const jfieldID field = Checked(_java->GetStaticFieldID(type, "instance", ("L" + _className + ";").c_str()));
        const jobject instance = _java->GetStaticObjectField(type, field);
        if (!instance)
            throw std::runtime_error(_className + ".instance is null");
        _java->CallVoidMethod(instance, Checked(_java->GetMethodID(type, name, "()V")));
        Check();
    }

private:
    jclass Class() { return Checked(_java->FindClass(_className.c_str())); }

    template <class Result>
    Result Checked(Result result)
    {
        Check();
        return result;
    }

    // Has to follow each JNI call that may throw, as hardly any JNI function may be called while
    // an exception is pending.
    void Check()
    {
        const jthrowable exception = _java->ExceptionOccurred();
        if (!exception)
            return;
        // Cleared before asking for the description, since that takes further JNI calls.
        _java->ExceptionClear();
        const jmethodID describe =
            _java->GetMethodID(_java->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
        const auto text = static_cast<jstring>(_java->CallObjectMethod(exception, describe));
        // `toString` may throw as well; that second exception is dropped so that the first is
        // still reported.
        _java->ExceptionClear();
        throw std::runtime_error("The call to " + _className + " failed: " + FromJava(*_java, text));
    }

    std::string _className;
    JNIEnv* _java = nullptr;
};

void SendMessage(void* machine, const char* text)
{
    Engine::Guard([&] {
        PlugInCall call(machine, "JavaUtilsClass");
        call.Static("onVexaMessage", "(Ljava/lang/String;)V", call.Text(text));
    });
}

void ReportScene(void* machine, const char* name, int buildIndex, bool loaded, bool valid)
{
    Engine::Guard([&] {
        PlugInCall call(machine, "JavaUtilsClass");
        // The signature reads String, int, boolean, boolean, returning void, in the order of the
        // arguments.
        call.Static("onVexaSceneLoaded", "(Ljava/lang/String;IZZ)V", call.Text(name), buildIndex, loaded, valid);
    });
}

void CommandWindow(void* machine, const char* command)
{
    // The command is itself the name of the method, which takes nothing and returns void.
    Engine::Guard([&] { PlugInCall(machine, "JavaActivityClass").OnInstance(command); });
}

} // namespace

QzCallbacks JavaCallbacks(JavaVM& machine)
{
    // `user` comes back as the `machine` of each callback. The log and sound callbacks stay null,
    // so Instance connects neither.
    return {.user = &machine, .message = SendMessage, .scene_loaded = ReportScene, .window_command = CommandWindow};
}

} // namespace Module
