#include "lanlink/connection/Base64.h"

#include <openssl/evp.h>

#include "lanlink/connection/OpenSslError.h"
#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > 0x3FFFFFFF) throw OutOfRangeException("Base64: the input is too long.");
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

ByteArray Base64::Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) compact.push_back(c);
    }
    if (compact.size() % 4 != 0) throw FormatException("The input is not a valid Base64 string.");
    // "=" may only fill the last one or two places.
    std::size_t filling = 0;
    while (filling < 2 && filling < compact.size() && compact[compact.size() - 1 - filling] == '=') ++filling;
    for (std::size_t i = 0; i + filling < compact.size(); ++i) {
        if (!IsAlphabet(compact[i])) throw FormatException("The input is not a valid Base64 string.");
    }
    if (compact.empty()) return {};
    if (compact.size() > 0x7FFFFFFF) throw FormatException("The input is too long.");
    ByteArray bytes(compact.size() / 4 * 3);
    openssl::ClearErrors();
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                       static_cast<int>(compact.size()));
    if (length < 0) {
        openssl::ClearErrors();
        throw FormatException("The input is not a valid Base64 string.");
    }
    bytes.resize(static_cast<std::size_t>(length) - filling);
    return bytes;
}

}  // namespace glimmet
