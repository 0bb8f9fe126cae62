/*
 * Wraps OpenSSL's EVP_PKEY interface for the RSA classes: keys are built from big-endian byte
 * arrays or generated, used for single-block encryption and decryption, and exported again.
 * Loading runs through FromData, and both cipher directions get their context from ContextFor,
 * which rejects a missing key. OpenSSL objects sit in owning pointers, so a throw at any step
 * frees what was made before it. The public functions that can fail inside OpenSSL clear its error
 * queue first, so that a thrown message names their own error.
 */
#include "lanlink/connection/RsaKey.h"

#include <memory>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "lanlink/connection/OpenSslError.h"
#include "lanlink/serializer/Exceptions.h"

namespace glimmet::rsa {

// Sole owner of the EVP_PKEY. EVP_PKEY_free accepts null, so a handle whose loading or generation
// failed can be destroyed as well.
struct KeyHandle {
    EVP_PKEY* pkey = nullptr;
    ~KeyHandle() { EVP_PKEY_free(pkey); }
};

// Lives here because KeyHandle is complete only in this file; elsewhere a KeyPtr can be held and
// destroyed without the OpenSSL headers.
void KeyHandleDeleter::operator()(KeyHandle* key) const { delete key; }

namespace {

using Bignum = std::unique_ptr<BIGNUM, decltype(&BN_free)>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)>;
using Params = std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)>;
using PkeyContext = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

// Reads the bytes as big-endian and unsigned; an empty array gives zero.
Bignum ToBignum(const ByteArray& bytes) {
    Bignum number(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr), &BN_free);
    if (!number) openssl::Throw("RSA: cannot read a key component");
    return number;
}

// Writes the shortest big-endian form, without padding: 65537 gives the three bytes 01 00 01, and
// zero gives an empty array. A component may therefore come out shorter than the array it was
// loaded from.
ByteArray FromBignum(const BIGNUM* number) {
    ByteArray bytes(static_cast<std::size_t>(BN_num_bytes(number)));
    BN_bn2bin(number, bytes.data());
    return bytes;
}

// Collects the named numbers into an OSSL_PARAM array and lets OpenSSL make the key from it. The
// selection says whether the parts are read as a public key or a key pair, so it must match the
// parts given.
KeyPtr FromData(const std::vector<std::pair<const char*, const ByteArray*>>& parts, int selection) {
    ParamBuilder builder(OSSL_PARAM_BLD_new(), &OSSL_PARAM_BLD_free);
    if (!builder) openssl::Throw("RSA: cannot build the key");
    // The builder refers to the numbers until the parameters are made.
    std::vector<Bignum> numbers;
    for (const auto& [name, bytes] : parts) {
        // Growing the vector moves only the owning pointers, not the BIGNUMs, so the addresses
        // already given to the builder stay valid.
        numbers.push_back(ToBignum(*bytes));
        if (OSSL_PARAM_BLD_push_BN(builder.get(), name, numbers.back().get()) != 1) {
            openssl::Throw("RSA: cannot build the key");
        }
    }
    Params params(OSSL_PARAM_BLD_to_param(builder.get()), &OSSL_PARAM_free);
    PkeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), &EVP_PKEY_CTX_free);
    auto key = std::make_unique<KeyHandle>();
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &key->pkey, selection, params.get()) != 1) {
        openssl::Throw("RSA: the key does not load");
    }
    // Hands the object from the plain unique_ptr to one with KeyHandleDeleter; release() keeps the
    // first from deleting it too.
    return KeyPtr(key.release());
}

PkeyContext ContextFor(const KeyHandle* key) {
    if (key == nullptr || key->pkey == nullptr) throw CryptographicException("RSA: no key is loaded.");
    PkeyContext context(EVP_PKEY_CTX_new_from_pkey(nullptr, key->pkey, nullptr), &EVP_PKEY_CTX_free);
    if (!context) openssl::Throw("RSA: cannot use the key");
    return context;
}

// A null raw pointer makes OpenSSL allocate the number, which the caller must then free; the
// Bignum takes that over.
ByteArray GetComponent(const EVP_PKEY* pkey, const char* name) {
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(pkey, name, &raw) != 1) openssl::Throw("RSA: cannot export the key");
    Bignum number(raw, &BN_free);
    return FromBignum(number.get());
}

}  // namespace

KeyPtr LoadPublic(const ByteArray& modulus, const ByteArray& exponent) {
    openssl::ClearErrors();
    return FromData({{OSSL_PKEY_PARAM_RSA_N, &modulus}, {OSSL_PKEY_PARAM_RSA_E, &exponent}}, EVP_PKEY_PUBLIC_KEY);
}

KeyPtr LoadPrivate(const RsaParameters& p) {
    if (p.Modulus.empty() || p.Exponent.empty() || p.D.empty()) {
        throw CryptographicException("RSA: the private key lacks a component.");
    }
    openssl::ClearErrors();
    std::vector<std::pair<const char*, const ByteArray*>> parts = {
        {OSSL_PKEY_PARAM_RSA_N, &p.Modulus}, {OSSL_PKEY_PARAM_RSA_E, &p.Exponent}, {OSSL_PKEY_PARAM_RSA_D, &p.D}};
    // The primes and the values derived from them go in together or not at all. If even one is
    // empty, all five are dropped and the key is built from the modulus, exponent and D.
    if (!p.P.empty() && !p.Q.empty() && !p.DP.empty() && !p.DQ.empty() && !p.InverseQ.empty()) {
        parts.insert(parts.end(), {{OSSL_PKEY_PARAM_RSA_FACTOR1, &p.P},
                                   {OSSL_PKEY_PARAM_RSA_FACTOR2, &p.Q},
                                   {OSSL_PKEY_PARAM_RSA_EXPONENT1, &p.DP},
                                   {OSSL_PKEY_PARAM_RSA_EXPONENT2, &p.DQ},
                                   {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, &p.InverseQ}});
    }
    return FromData(parts, EVP_PKEY_KEYPAIR);
}

// Gives 0 for a missing key, otherwise the block length: 128 for a 1024-bit key.
int SizeInBytes(const KeyHandle* key) {
    return key == nullptr || key->pkey == nullptr ? 0 : EVP_PKEY_get_size(key->pkey);
}

ByteArray Encrypt(const KeyHandle* key, std::span<const std::uint8_t> plaintext) {
    openssl::ClearErrors();
    PkeyContext context = ContextFor(key);
    const int keySize = SizeInBytes(key);
    // PKCS#1 v1.5 filling takes at least 11 bytes, so a 1024-bit key carries at most 128 - 11 =
    // 117 bytes. The cast keeps the comparison signed.
    if (static_cast<long long>(plaintext.size()) > keySize - 11) {
        throw CryptographicException("RSA: the data is too long for the key.");
    }
    if (EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1) {
        openssl::Throw("RSA: cannot start encryption");
    }
    ByteArray out(static_cast<std::size_t>(keySize));
    // In and out: holds the buffer's room before the call and the number of bytes written after
    // it.
    std::size_t length = out.size();
    if (EVP_PKEY_encrypt(context.get(), out.data(), &length, plaintext.data(), plaintext.size()) != 1) {
        openssl::Throw("RSA: encryption failed");
    }
    out.resize(length);
    return out;
}

ByteArray Decrypt(const KeyHandle* key, std::span<const std::uint8_t> ciphertext) {
    openssl::ClearErrors();
    PkeyContext context = ContextFor(key);
    const int keySize = SizeInBytes(key);
    if (static_cast<long long>(ciphertext.size()) != keySize) {
        throw CryptographicException("RSA: the data is not one block of the key's size.");
    }
    if (EVP_PKEY_decrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1) {
        openssl::Throw("RSA: cannot start decryption");
    }
    // Newer OpenSSL would hand back random bytes for bad filling; a failure must read as one.
    unsigned int implicitRejection = 0;
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_uint("implicit-rejection", &implicitRejection),
                                 OSSL_PARAM_construct_end()};
    EVP_PKEY_CTX_set_params(context.get(), params);
    // Drops any error left by setting the parameter, so that a failed decryption reports its own
    // cause.
    openssl::ClearErrors();
    ByteArray out(static_cast<std::size_t>(keySize));
    std::size_t length = out.size();
    if (EVP_PKEY_decrypt(context.get(), out.data(), &length, ciphertext.data(), ciphertext.size()) != 1) {
        openssl::Throw("RSA: decryption failed");
    }
    // The buffer had to hold a full block, but the plaintext is shorter, so the unused tail is cut
    // off.
    out.resize(length);
    return out;
}

// With includePrivate the key must have all eight components, because GetComponent throws on the
// first it cannot read; no partly filled result is returned.
RsaParameters Export(const KeyHandle* key, bool includePrivate) {
    if (key == nullptr || key->pkey == nullptr) throw CryptographicException("RSA: no key is loaded.");
    openssl::ClearErrors();
    RsaParameters p;
    p.Modulus = GetComponent(key->pkey, OSSL_PKEY_PARAM_RSA_N);
    p.Exponent = GetComponent(key->pkey, OSSL_PKEY_PARAM_RSA_E);
    if (includePrivate) {
        p.D = GetComponent(key->pkey, OSSL_PKEY_PARAM_RSA_D);
        p.P = GetComponent(key->pkey, OSSL_PKEY_PARAM_RSA_FACTOR1);
        p.Q = GetComponent(key->pkey, OSSL_PKEY_PARAM_RSA_FACTOR2);
        p.DP = GetComponent(key->pkey, OSSL_PKEY_PARAM_RSA_EXPONENT1);
        p.DQ = GetComponent(key->pkey, OSSL_PKEY_PARAM_RSA_EXPONENT2);
        p.InverseQ = GetComponent(key->pkey, OSSL_PKEY_PARAM_RSA_COEFFICIENT1);
    }
    return p;
}

// Passes the size on unchecked; RsaKeyGenerator::Generate tests the range before calling.
KeyPtr Generate(int bits) {
    openssl::ClearErrors();
    auto key = std::make_unique<KeyHandle>();
    key->pkey = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(bits));
    if (key->pkey == nullptr) openssl::Throw("RSA: key generation failed");
    return KeyPtr(key.release());
}

}  // namespace glimmet::rsa
