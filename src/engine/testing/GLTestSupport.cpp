#include "engine/testing/GLTestSupport.h"

#include <dlfcn.h>

#include <initializer_list>

// Leaks inside the GL driver stack are the driver's, not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\nleak:libEGL.so\n";
}

namespace engine::testing {

void PinGLDrivers() {
    static const bool pinned = [] {
        for (const char* name : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        return true;
    }();
    (void)pinned;
}

}  // namespace engine::testing
