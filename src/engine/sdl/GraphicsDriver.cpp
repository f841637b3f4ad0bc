/*
 * Walks the libraries loaded in the process and pins those whose path looks like part of an OpenGL
 * or EGL driver.
 */
#include "engine/sdl/GraphicsDriver.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace Engine
{

void KeepGraphicsDriverLoaded()
{
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);

    // With RTLD_NOLOAD nothing new is loaded; the call only adds RTLD_NODELETE to a library that
    // is already present.
    for (const std::string& library : libraries)
        for (const char* mark : {"/libEGL", "/libGL", "/libgallium", "_dri.so"})
            if (library.find(mark) != library.npos)
                dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace Engine
