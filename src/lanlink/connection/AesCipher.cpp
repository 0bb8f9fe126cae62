#include "lanlink/connection/AesCipher.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "lanlink/connection/OpenSslError.h"
#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CbcFor(std::size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

ByteArray RandomBytes(std::size_t count) {
    ByteArray bytes(count);
    openssl::ClearErrors();
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) openssl::Throw("AES: no random bytes");
    return bytes;
}

int ToInt(std::size_t size) {
    // Leaves room for the filling block.
    if (size > static_cast<std::size_t>(0x7FFFFFFF - AesCipher::kBlockSize)) {
        throw CryptographicException("AES: the input is too long.");
    }
    return static_cast<int>(size);
}

}  // namespace

AesCipher::AesCipher() : _key(RandomBytes(kDefaultKeySize)), _iv(RandomBytes(kBlockSize)) {}

AesCipher::AesCipher(ByteArray key, ByteArray iv) : _key(std::move(key)), _iv(std::move(iv)) {
    if (CbcFor(_key.size()) == nullptr) {
        throw CryptographicException("Specified key is not a valid size for this algorithm.");
    }
    if (_iv.size() != kBlockSize) throw CryptographicException("Specified initialization vector (IV) does not match the block size for this algorithm.");
}

ByteArray AesCipher::Encrypt(std::span<const std::uint8_t> plaintext) const {
    const int length = ToInt(plaintext.size());
    openssl::ClearErrors();
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_EncryptInit_ex2(context.get(), CbcFor(_key.size()), _key.data(), _iv.data(), nullptr) != 1) {
        openssl::Throw("AES: cannot start encryption");
    }
    ByteArray out(plaintext.size() + kBlockSize);
    int written = 0;
    int last = 0;
    if (EVP_EncryptUpdate(context.get(), out.data(), &written, plaintext.data(), length) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + written, &last) != 1) {
        openssl::Throw("AES: encryption failed");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

ByteArray AesCipher::Decrypt(std::span<const std::uint8_t> ciphertext) const {
    if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) {
        throw CryptographicException("The input data is not a complete block.");
    }
    const int length = ToInt(ciphertext.size());
    openssl::ClearErrors();
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_DecryptInit_ex2(context.get(), CbcFor(_key.size()), _key.data(), _iv.data(), nullptr) != 1) {
        openssl::Throw("AES: cannot start decryption");
    }
    ByteArray out(ciphertext.size() + kBlockSize);
    int written = 0;
    int last = 0;
    if (EVP_DecryptUpdate(context.get(), out.data(), &written, ciphertext.data(), length) != 1) {
        openssl::Throw("AES: decryption failed");
    }
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &last) != 1) {
        openssl::ClearErrors();
        throw CryptographicException("Padding is invalid and cannot be removed.");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace glimmet
