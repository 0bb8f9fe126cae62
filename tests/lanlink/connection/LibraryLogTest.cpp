#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "lanlink/connection/AesCipher.h"
#include "lanlink/connection/AesDecrypter.h"
#include "lanlink/connection/DataChannel.h"
#include "lanlink/serializer/ByteArrayConverter.h"
#include "lanlink/serializer/Exceptions.h"

namespace glimmet {
namespace {

// Standard output carries the program's summary alone: the library's own lines go to the one log,
// with their level.
TEST(LibraryLog, ADroppedFrameIsAWarningOfTheEngineLogAndNothingOnStandardOutput) {
    DataChannel<std::string> channel(3, QosType::Reliable, Compression::None, Encryption::Aes,
                                     [](const std::shared_ptr<ComNode>&, const std::string&) {});
    // 17 bytes are no whole AES block: this ciphertext cannot decrypt under any key.
    const std::any cipherText = ByteArray(17, 0x5A);
    const ConverterPtr bytes = ByteArrayConverter::constract();
    ByteArray frame(static_cast<std::size_t>(bytes->GetDataSize(cipherText)));
    BytePacker writer(frame);
    bytes->Serialize(writer, cipherText);
    const AesDecrypter decrypter(std::make_shared<const AesCipher>());

    engine::LogCapture log;
    ::testing::internal::CaptureStdout();
    BytePacker reader(static_cast<const ByteArray&>(frame));
    EXPECT_THROW(channel.FromStream(reader, &decrypter), CryptographicException);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].message.rfind("FromStream:", 0), 0u) << log.Entries()[0].message;
}

}  // namespace
}  // namespace glimmet
