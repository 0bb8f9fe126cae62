#pragma once

#include <string>
#include <string_view>

namespace glimmet::openssl {

// Clears OpenSSL's error queue; call before each operation, since old errors linger.
void ClearErrors();
// Throws CryptographicException with what and the first queued OpenSSL error, then clears the queue.
[[noreturn]] void Throw(std::string_view what);

}  // namespace glimmet::openssl
