/*
 * Copies text between Java strings and UTF-8, so neither side holds on to the other's memory.
 */
#include "module/library/java/JavaText.h"

#include "engine/text/Utf.h"

namespace Module
{

std::string FromJava(JNIEnv& java, jstring text)
{
    if (!text)
        return {};
    std::u16string units(java.GetStringLength(text), u'\0');
    // Copies into our own buffer, which leaves nothing to release afterwards.
    java.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return Engine::ToUtf8(units);
}

jstring ToJava(JNIEnv& java, std::string_view text)
{
    const std::u16string units = Engine::ToUtf16(text);
    return java.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

} // namespace Module
