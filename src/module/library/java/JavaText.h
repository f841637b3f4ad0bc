#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace Module
{

// Both go through UTF-16: JNI's own "UTF" functions use a variant of UTF-8 that garbles emoji.

/// Empty for null.
std::string FromJava(JNIEnv& java, jstring text);
jstring ToJava(JNIEnv& java, std::string_view text);

} // namespace Module
