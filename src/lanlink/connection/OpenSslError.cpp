#include "lanlink/connection/OpenSslError.h"

#include <openssl/err.h>

#include "lanlink/serializer/Exceptions.h"

namespace glimmet::openssl {

void ClearErrors() { ERR_clear_error(); }

void Throw(std::string_view what) {
    std::string message(what);
    if (const unsigned long code = ERR_get_error(); code != 0) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        message += ": ";
        message += text;
    }
    ERR_clear_error();
    throw CryptographicException(message);
}

}  // namespace glimmet::openssl
