#pragma once

#include "lanlink/serializer/ByteArray.h"

namespace glimmet {

// RSA key components, each a big-endian unsigned integer. A public key has Modulus and Exponent only.
struct RsaParameters {
    ByteArray Modulus;
    ByteArray Exponent;
    ByteArray D;
    ByteArray P;
    ByteArray Q;
    ByteArray DP;
    ByteArray DQ;
    ByteArray InverseQ;
};

}  // namespace glimmet
