/*
 * Checks how DataSerializer finds converters for whole C++ types and what those converters write
 * for collections, optionals, enumerations and marked classes. Most tests go through the fixture
 * helpers: EncodeAs sizes a buffer from the converter's own estimate and fills it, and DecodeAs
 * measures the bytes first and then reads them, expecting both passes to cover the same span.
 * Other tests drive the registry directly, adding and removing factories around Setup. Registry
 * and read limits are process-wide state, so the fixture resets them around the tests; without
 * that, a factory or cap set in one test would leak into the next.
 */
#include "lanlink/serializer/DataSerializer.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lanlink/serializer/Exceptions.h"
#include "lanlink/serializer/FixedWidthConverters.h"
#include "lanlink/serializer/ReadLimits.h"
#include "lanlink/serializer/StringConverters.h"
#include "lanlink/serializer/TestBytes.h"
#include "lanlink/serializer/VarintConverters.h"

namespace glimmet {
namespace {

using testing::Encode;
using testing::Hex;
using testing::ToHex;

// The underlying type decides the wire width: four bytes for this one, one byte for the next.
enum class Team : std::int32_t { Neutral = -1, Player = 0 };
enum class Small : std::uint8_t { A = 1 };

// Encoding order comes from the indexes, not the declaration; equal indexes keep declaration order.
class Score : public TransferableAttribute {
public:
    std::string name;
    std::int32_t points = 0;
    Team team = Team::Player;
    std::optional<std::string> motto;

    static constexpr auto DataFields() {
        // Being a member, this function may name the private _secret, which outside code could
        // not. Points asks for the varint converter explicitly; the other fields use the converter
        // chosen for their type. Changing an index changes the wire order and breaks bytes already
        // written.
        return std::tuple{DataAttribute<&Score::name>(2), DataAttribute<&Score::points, VarIntConverter>(0),
                          DataAttribute<&Score::_secret>(1), DataAttribute<&Score::team>(2),
                          DataAttribute<&Score::motto>(3)};
    }
    std::int16_t Secret() const { return _secret; }
    void SetSecret(std::int16_t secret) { _secret = secret; }

private:
    std::int16_t _secret = 0;
};

// Declares no fields of its own and is handled through the DataFields it inherits.
class BonusScore : public Score {};

// Has neither the marker base class nor DataFields, so no converter exists for it until a test
// registers a factory.
struct Unmarked {
    int value = 0;
};

// A class whose field list leads back to itself through a vector, used to check that building a
// converter for it ends in a refusal.
class Tree : public TransferableAttribute {
public:
    std::vector<Tree> children;
    static constexpr auto DataFields() { return std::tuple{DataAttribute<&Tree::children>(0)}; }
};

// Marked itself but with an unsupported member, which makes the entire class unsupported.
class HoldsUnmarked : public TransferableAttribute {
public:
    Unmarked inner;
    static constexpr auto DataFields() { return std::tuple{DataAttribute<&HoldsUnmarked::inner>(0)}; }
};

class DataSerializerTest : public ::testing::Test {
protected:
    // The reset also undoes Setup, so a test that needs the default factories in place before
    // changing them has to call Setup itself.
    void SetUp() override { DataSerializer::ResetForTests(); }
    void TearDown() override {
        DataSerializer::ResetForTests();
        // Needed by the element cap test, which lowers a global limit and does not restore it.
        ReadLimits::ResetForTests();
    }

    template <class T>
    static ByteArray EncodeAs(const T& value) {
        // Encode allocates exactly the estimated size and throws if the written length differs, so
        // each use of this helper also checks GetDataSize for the value.
        return Encode(*DataSerializer::GetConverter<T>(), Box(value));
    }

    // Decodes bytes as T and checks that GetDataSize(packer) measures the same span.
    template <class T>
    static T DecodeAs(const ByteArray& bytes) {
        const ConverterPtr converter = DataSerializer::GetConverter<T>();
        BytePacker measure(bytes);
        // Measuring moves the cursor just as reading does, so the real read below needs a packer
        // of its own that starts at 0.
        const std::int32_t span = converter->GetDataSize(measure);
        EXPECT_EQ(span, measure.Position());
        BytePacker reader(bytes);
        T value = Unbox<T>(converter->Deserialize(reader));
        EXPECT_EQ(reader.Position(), span);
        return value;
    }
};

// Collections write a four-byte element count followed by the elements, and maps write each key
// directly before its value. An absent string or collection is the count -1, FF FF FF FF, which
// keeps it apart from an empty one with count 0.
TEST_F(DataSerializerTest, CompositeWireForms) {
    EXPECT_EQ(ToHex(EncodeAs(std::vector<std::int32_t>{1, 2})), "00 00 00 02 00 00 00 01 00 00 00 02");
    EXPECT_EQ(ToHex(EncodeAs(std::vector<std::int32_t>{})), "00 00 00 00");
    EXPECT_EQ(ToHex(EncodeAs(std::list<std::optional<std::string>>{"a", std::nullopt})),
              "00 00 00 02 00 00 00 01 61 FF FF FF FF");
    EXPECT_EQ(ToHex(EncodeAs(std::map<std::int32_t, std::string>{{1, "x"}})), "00 00 00 01 00 00 00 01 00 00 00 01 78");
    EXPECT_EQ(ToHex(EncodeAs(std::optional<std::vector<std::int32_t>>{})), "FF FF FF FF");
    // The byte array keeps its own converter: raw bytes, not one int per element.
    EXPECT_EQ(ToHex(EncodeAs(ByteArray{7, 8})), "00 00 00 02 07 08");
    // An enumeration travels as its integer.
    EXPECT_EQ(ToHex(EncodeAs(Team::Neutral)), "FF FF FF FF");
    EXPECT_EQ(ToHex(EncodeAs(Small::A)), "01");
}

TEST_F(DataSerializerTest, CompositesReadBack) {
    EXPECT_EQ(DecodeAs<std::vector<std::int32_t>>(Hex("00 00 00 02 00 00 00 01 00 00 00 02")),
              (std::vector<std::int32_t>{1, 2}));
    // Count 0 must come back as a present but empty vector, not as none.
    const auto empty = DecodeAs<std::optional<std::vector<std::int32_t>>>(Hex("00 00 00 00"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    // Every negative count means none on reading, not just the -1 that is written: FF FF FF FE is
    // -2.
    EXPECT_FALSE(DecodeAs<std::optional<std::vector<std::int32_t>>>(Hex("FF FF FF FE")).has_value());
    EXPECT_EQ((DecodeAs<std::list<std::optional<std::string>>>(Hex("00 00 00 02 00 00 00 01 61 FF FF FF FF"))),
              (std::list<std::optional<std::string>>{"a", std::nullopt}));
    EXPECT_EQ((DecodeAs<std::map<std::int32_t, std::string>>(Hex("00 00 00 01 00 00 00 01 00 00 00 01 78"))),
              (std::map<std::int32_t, std::string>{{1, "x"}}));
    EXPECT_EQ(DecodeAs<Team>(Hex("FF FF FF FF")), Team::Neutral);
    const std::map<std::string, std::vector<std::int16_t>> nested{{"a", {1, -1}}, {"b", {}}};
    EXPECT_EQ((DecodeAs<std::map<std::string, std::vector<std::int16_t>>>(EncodeAs(nested))), nested);
}

TEST_F(DataSerializerTest, ClassEncodesMarkedMembersByIndex) {
    Score score;
    score.name = "ab";
    score.points = -1;
    score.SetSecret(0x0102);
    score.team = Team::Neutral;
    // points (varint, index 0), _secret (1), name and team (2, declaration order), motto (3).
    const ByteArray bytes = EncodeAs(score);
    // The leading 01 marks the object as present. Then come points -1 as varint 01, the secret 01
    // 02, the name as count 2 plus 61 62, the team as four FF bytes, and the absent motto as count
    // -1, giving 1 + 1 + 2 + 6 + 4 + 4 = 18 bytes.
    EXPECT_EQ(ToHex(bytes), "01 01 01 02 00 00 00 02 61 62 FF FF FF FF FF FF FF FF");

    const Score back = DecodeAs<Score>(bytes);
    EXPECT_EQ(back.name, "ab");
    EXPECT_EQ(back.points, -1);
    EXPECT_EQ(back.Secret(), 0x0102);
    EXPECT_EQ(back.team, Team::Neutral);
    EXPECT_FALSE(back.motto.has_value());

    // An absent object is the single presence byte 00 with no fields after it, unlike an absent
    // collection, which takes four bytes.
    EXPECT_EQ(ToHex(EncodeAs(std::optional<Score>{})), "00");
    EXPECT_FALSE(DecodeAs<std::optional<Score>>(Hex("00")).has_value());
    // Any non-zero presence byte is a value.
    EXPECT_EQ(DecodeAs<Score>(Hex("05 02 00 00 00 00 00 00 00 00 00 00 FF FF FF FF")).points, 1);
}

TEST_F(DataSerializerTest, SubclassOfMarkedClassIsAccepted) {
    BonusScore bonus;
    bonus.points = 1;
    // The 18 bytes are the size of the Score encoded in the previous test. This one has an empty
    // name instead of "ab", which saves two; points 1 still fits in one varint byte.
    EXPECT_EQ(EncodeAs(bonus).size(), 18u - 2u);
    EXPECT_EQ(DecodeAs<BonusScore>(EncodeAs(bonus)).points, 1);
}

TEST_F(DataSerializerTest, UnsupportedTypesNameTheClass) {
    // Returns the exception text, or "no error" when nothing is thrown, so a missing refusal shows
    // up as a text mismatch. Exceptions of another type are not caught here and fail the test.
    auto message = [](auto get) {
        try {
            get();
        } catch (const InvalidDataException& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The message names the innermost type that has no converter, not the type that was asked for:
    // the vector and the holder class below both report Unmarked.
    EXPECT_EQ(message([] { DataSerializer::GetConverter<Unmarked>(); }), "The class Unmarked is not supported.");
    EXPECT_EQ(message([] { DataSerializer::GetConverter<std::vector<Unmarked>>(); }),
              "The class Unmarked is not supported.");
    EXPECT_EQ(message([] { DataSerializer::GetConverter<HoldsUnmarked>(); }), "The class Unmarked is not supported.");
    // A class that contains itself has no finite converter: refused instead of recursing without end.
    EXPECT_EQ(message([] { DataSerializer::GetConverter<Tree>(); }), "The class Tree is not supported.");
    // The refusal leaves nothing behind for the next attempt.
    EXPECT_EQ(message([] { DataSerializer::GetConverter<Tree>(); }), "The class Tree is not supported.");
    // A supported class must still resolve after the refusals above.
    EXPECT_NE(DataSerializer::GetConverter<Score>(), nullptr);
}

TEST_F(DataSerializerTest, EnumerationWithoutIntegerFactoryIsNotSupported) {
    // Setup has to run first so that there is a default int32 factory to remove. Lookup does not
    // put it back afterwards, and since an enumeration borrows the converter of its underlying
    // integer, Team loses support along with int32.
    DataSerializer::Setup();
    DataSerializer::RemoveConverterConstructor<std::int32_t>();
    EXPECT_THROW(DataSerializer::GetConverter<Team>(), InvalidDataException);
}

TEST_F(DataSerializerTest, CountBeyondTheBytesLeftFailsBeforeBuildingAnything) {
    struct Case {
        ConverterPtr converter;
        const char* bytes;
    };
    // The vector claims 3 ints with 8 bytes left, enough for two. The list claims 0x7FFFFFFF
    // strings with one byte left, and the map claims 5 entries with 4 bytes left. Measuring has to
    // refuse the same inputs as reading.
    const Case cases[] = {
        {DataSerializer::GetConverter<std::vector<std::int32_t>>(), "00 00 00 03 00 00 00 01 00 00 00 02"},
        {DataSerializer::GetConverter<std::list<std::string>>(), "7F FF FF FF 00"},
        {DataSerializer::GetConverter<std::map<std::int32_t, std::int32_t>>(), "00 00 00 05 00 00 00 01"},
    };
    for (const Case& c : cases) {
        const ByteArray bytes = Hex(c.bytes);
        BytePacker reader(bytes);
        // The element count fits the bytes left (each element takes at least one byte) or it fails at once.
        EXPECT_THROW(c.converter->Deserialize(reader), OutOfRangeException) << c.bytes;
        BytePacker measure(bytes);
        EXPECT_THROW(c.converter->GetDataSize(measure), OutOfRangeException) << c.bytes;
    }
    const ByteArray hostile = Hex("7F FF FF FF 00");
    BytePacker reader(hostile);
    EXPECT_THROW(DataSerializer::GetConverter<std::vector<std::int32_t>>()->Deserialize(reader), OutOfRangeException);
    // Position 4 is directly behind the count, so no element was read before the failure.
    EXPECT_EQ(reader.Position(), 4);
}

TEST_F(DataSerializerTest, ElementCountCapRefusesLongCollections) {
    // Two bools fit the two bytes that follow the count, so only the cap of 1 can cause this
    // failure.
    ReadLimits::SetMaxElementCount(1);
    const ByteArray bytes = Hex("00 00 00 02 01 01");
    BytePacker reader(bytes);
    EXPECT_THROW(DataSerializer::GetConverter<std::vector<bool>>()->Deserialize(reader), OutOfRangeException);
}

TEST_F(DataSerializerTest, DuplicateDictionaryKeyFails) {
    // Two entries share the one-byte key 01, with the values 1 and 2. Reading fails instead of
    // letting either entry win.
    const ByteArray bytes = Hex("00 00 00 02 01 00 00 00 01 01 00 00 00 02");
    BytePacker reader(bytes);
    EXPECT_THROW((DataSerializer::GetConverter<std::map<std::uint8_t, std::int32_t>>()->Deserialize(reader)),
                 ArgumentException);
}

TEST_F(DataSerializerTest, GetConverterBuildsNewObjectsWhileSerializeCaches) {
    // Both pointers are alive during the comparison, so different addresses really mean two
    // objects.
    EXPECT_NE(DataSerializer::GetConverter<std::int32_t>(), DataSerializer::GetConverter<std::int32_t>());

    int made = 0;
    // Registering only stores the factory. It captures a local by reference, so it must not run
    // after this test body ends; the fixture drops it in TearDown.
    DataSerializer::AddConverterConstructor<Unmarked>([&made]() -> ConverterPtr {
        ++made;
        return IntConverter::constract();
    });
    ByteArray buffer(8);
    BytePacker packer(buffer);
    // Two calls share one packer and fill the 8 bytes exactly, each continuing where the previous
    // one stopped.
    DataSerializer::Serialize<std::int32_t>(packer, 5);
    DataSerializer::Serialize<std::int32_t>(packer, 6);
    BytePacker reader(buffer);
    EXPECT_EQ(DataSerializer::Deserialize<std::int32_t>(reader), 5);
    EXPECT_EQ(DataSerializer::Deserialize<std::int32_t>(reader), 6);
    // An application's converter for its own type.
    EXPECT_NE(DataSerializer::GetConverter<Unmarked>(), nullptr);
    // One lookup means one factory call, and the count would be higher if registration had already
    // built a converter.
    EXPECT_EQ(made, 1);
}

TEST_F(DataSerializerTest, AddKeepsTheEarlierFactoryUntilRemoved) {
    DataSerializer::Setup();
    // Adding for a type that already has a factory has no effect, so 1 still takes four bytes.
    // Replacing a converter takes a remove followed by an add, after which the varint form of 1 is
    // the single byte 02.
    DataSerializer::AddConverterConstructor<std::int32_t>(&VarIntConverter::constract);
    EXPECT_EQ(EncodeAs(std::int32_t{1}).size(), 4u);
    DataSerializer::RemoveConverterConstructor<std::int32_t>();
    DataSerializer::AddConverterConstructor<std::int32_t>(&VarIntConverter::constract);
    EXPECT_EQ(ToHex(EncodeAs(std::int32_t{1})), "02");
}

TEST_F(DataSerializerTest, SetupKeepsAFactoryRegisteredBeforeIt) {
    DataSerializer::AddConverterConstructor<std::string>(&StringASCIIConverter::constract);
    // Adding a factory does not trigger Setup; the first lookup, made inside EncodeAs below, does.
    EXPECT_FALSE(DataSerializer::IsSetup());
    // The two UTF-8 bytes are one non-ASCII character, written as a single question mark (3F). The
    // default string converter would have kept C3 A9, so this shows that Setup did not overwrite
    // the earlier registration.
    EXPECT_EQ(ToHex(EncodeAs(std::string("\xC3\xA9"))), "00 00 00 01 3F");
    EXPECT_TRUE(DataSerializer::IsSetup());
}

TEST_F(DataSerializerTest, TypedEntryPointsCheckTheKind) {
    const ByteArray bytes = Hex("FF FF FF FF");
    BytePacker reader(bytes);
    // none as a plain string is the empty string; as an optional it stays none.
    EXPECT_EQ(DataSerializer::Deserialize<std::string>(reader), "");
    // The first read consumed all four bytes, so the cursor goes back to read the same count as an
    // optional.
    reader.SetPosition(0);
    EXPECT_FALSE(DataSerializer::Deserialize<std::optional<std::string>>(reader).has_value());
    // An empty box and a box of another type fail with different exceptions, and no conversion
    // from text to number is attempted.
    EXPECT_THROW(Unbox<std::int32_t>(std::any{}), NullReferenceException);
    EXPECT_THROW(Unbox<std::int32_t>(std::any(std::string("1"))), InvalidCastException);
    ByteArray buffer(8);
    BytePacker packer(buffer);
    EXPECT_THROW(DataSerializer::GetConverter<std::vector<std::int32_t>>()->Serialize(packer, std::any(1)),
                 InvalidCastException);
}

}  // namespace
}  // namespace glimmet
