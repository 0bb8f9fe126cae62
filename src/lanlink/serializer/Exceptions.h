#pragma once

#include <stdexcept>
#include <string>

namespace glimmet {

// The library reports misuse and bad data by throwing one of these; callers that drop a bad frame
// catch GlimmetException.
class GlimmetException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentException : public GlimmetException {
public:
    ArgumentException() : GlimmetException("Value does not fall within the expected range.") {}
    using GlimmetException::GlimmetException;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(std::string paramName, const std::string& message)
        : ArgumentException(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const noexcept { return _paramName; }

private:
    std::string _paramName;
};

// A read or write past the end of a buffer, or a count that the bytes left cannot hold.
class OutOfRangeException : public GlimmetException {
public:
    OutOfRangeException() : GlimmetException("Index was outside the bounds of the array.") {}
    using GlimmetException::GlimmetException;
};

class InvalidCastException : public GlimmetException {
public:
    InvalidCastException() : GlimmetException("Specified cast is not valid.") {}
    using GlimmetException::GlimmetException;
};

class NullReferenceException : public GlimmetException {
public:
    NullReferenceException() : GlimmetException("Object reference not set to an instance of an object.") {}
    using GlimmetException::GlimmetException;
};

class InvalidDataException : public GlimmetException {
public:
    using GlimmetException::GlimmetException;
};

class InvalidOperationException : public GlimmetException {
public:
    using GlimmetException::GlimmetException;
};

// Text that does not parse (Base64, XML).
class FormatException : public GlimmetException {
public:
    using GlimmetException::GlimmetException;
};

class CryptographicException : public GlimmetException {
public:
    using GlimmetException::GlimmetException;
};

}  // namespace glimmet
