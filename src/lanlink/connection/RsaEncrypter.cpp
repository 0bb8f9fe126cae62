/*
 * Turns a peer's XML key text into an RSA public key and encrypts with it. FromPublicKeyXmlString
 * goes from the cheapest test to the dearest: text size, XML shape, Base64, number ranges, and
 * only then OpenSSL. Until a load succeeds the object exists without a key, which HasKey reports
 * and Encrypt answers with an exception.
 */
#include "lanlink/connection/RsaEncrypter.h"

#include <optional>
#include <string>

#include <pugixml.hpp>

#include "lanlink/connection/Base64.h"
#include "lanlink/connection/RsaKey.h"
#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

struct RsaEncrypter::Key {
    rsa::KeyPtr handle;
};

namespace {

// The node's text as the peer's XML reader gives it: all descendant text, concatenated.
std::string InnerText(const pugi::xml_node& node) {
    std::string text;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            text += InnerText(child);
        }
    }
    return text;
}

// Searches the whole tree, depth first, and stops at the first DOCTYPE.
bool HasDoctype(const pugi::xml_node& node) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_doctype || HasDoctype(child)) return true;
    }
    return false;
}

// BitLength reads the first byte as the top one, so padding has to go first: 00 01 00 01 becomes
// 01 00 01. An all-zero number becomes an empty array.
ByteArray WithoutLeadingZeros(ByteArray bytes) {
    std::size_t zeros = 0;
    while (zeros < bytes.size() && bytes[zeros] == 0) ++zeros;
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(zeros));
    return bytes;
}

// Expects no leading zeros. Counts 8 bits for each byte after the first, then the significant bits
// of the first: 01 00 01 (65537) gives 2 * 8 + 1 = 17.
int BitLength(const ByteArray& bytes) {
    if (bytes.empty()) return 0;
    int bits = static_cast<int>(bytes.size() - 1) * 8;
    for (std::uint8_t top = bytes.front(); top != 0; top >>= 1) ++bits;
    return bits;
}

// Both numbers must already be stripped of leading zeros. The size tests come before each back()
// call because they also turn away an empty array, on which back() is undefined.
void CheckPublicKey(const ByteArray& modulus, const ByteArray& exponent) {
    const int modulusBits = BitLength(modulus);
    if (modulusBits < RsaEncrypter::kMinModulusBits || modulusBits > RsaEncrypter::kMaxModulusBits) {
        throw CryptographicException("RSA: the modulus has " + std::to_string(modulusBits) +
                                     " bits; 1024 to 4096 are accepted.");
    }
    if ((modulus.back() & 1) == 0) throw CryptographicException("RSA: the modulus is even.");
    const int exponentBits = BitLength(exponent);
    const bool tooSmall = exponentBits < 2;  // 0 and 1
    // Odd and at least 2 bits long together mean 3 or more; the value 2 has 2 bits but fails as
    // even.
    if (tooSmall || exponentBits > 32 || (exponent.back() & 1) == 0) {
        throw CryptographicException("RSA: the exponent must be odd, at least 3 and at most 32 bits.");
    }
}

}  // namespace

// The Key wrapper exists from the start with a null handle, so the other methods can dereference
// _rsa without a test.
RsaEncrypter::RsaEncrypter() : _rsa(std::make_unique<Key>()) {}

RsaEncrypter::~RsaEncrypter() = default;

void RsaEncrypter::FromPublicKeyXmlString(std::string_view xmlString) {
    // Checked before parsing, so an oversized text costs no parsing work.
    if (xmlString.size() > kMaxKeyTextSize) throw FormatException("The key text is too long.");
    pugi::xml_document document;
    // parse_doctype only keeps a DOCTYPE as a node so that it can be refused; pugixml never reads
    // DTDs or expands entities beyond the five predefined ones and character references.
    const pugi::xml_parse_result result = document.load_buffer(
        xmlString.data(), xmlString.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!result) throw FormatException(std::string("The key text is not XML: ") + result.description());
    if (HasDoctype(document)) throw FormatException("The key text must not have a DOCTYPE.");
    int elements = 0;
    for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) ++elements;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            throw FormatException("The key text has text outside its element.");
        }
    }
    if (elements != 1) throw FormatException("The key text must have exactly one document element.");

    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "RSAKeyValue") throw ArgumentException();

    // Optionals tell an absent element from one that decodes to nothing; the latter has 0 bits and
    // fails in CheckPublicKey. If an element is repeated, the last one counts, and elements with
    // other names are ignored.
    std::optional<ByteArray> modulus;
    std::optional<ByteArray> exponent;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name == "Modulus") modulus = Base64::Decode(InnerText(child));
        else if (name == "Exponent") exponent = Base64::Decode(InnerText(child));
    }
    if (!modulus || !exponent) throw CryptographicException("RSA: the key text lacks the modulus or the exponent.");
    const ByteArray n = WithoutLeadingZeros(std::move(*modulus));
    const ByteArray e = WithoutLeadingZeros(std::move(*exponent));
    CheckPublicKey(n, e);
    // The handle changes only after LoadPublic has returned, so a throw at any earlier step keeps
    // the previous key usable.
    _rsa->handle = rsa::LoadPublic(n, e);
}

bool RsaEncrypter::HasKey() const { return _rsa->handle != nullptr; }

int RsaEncrypter::KeySize() const { return rsa::SizeInBytes(_rsa->handle.get()); }

ByteArray RsaEncrypter::Encrypt(std::span<const std::uint8_t> source) const {
    return rsa::Encrypt(_rsa->handle.get(), source);
}

}  // namespace glimmet
