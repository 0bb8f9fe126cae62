#include "lanlink/connection/Util.h"

#include <cstdio>
#include <mutex>

namespace glimmet {

void Util::Log(std::string_view message) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace glimmet
