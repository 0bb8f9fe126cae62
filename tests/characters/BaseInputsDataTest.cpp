/*
 * Writes directions and touch states to a BaseInputsData and checks which notices come out, in
 * what order and with what state. A journal subscribed to the record logs them; a test that needs
 * a starting state writes it before building the journal, so that setup leaves no entries.
 */
#include "characters/inputs/BaseInputsData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::BaseInputsData;
using engine::Vector3;

namespace {

// Records the notices of one record in order, with the state seen by each.
struct InputsJournal {
    // The handlers hold this journal and the record by reference, so the journal must not be
    // copied or moved, and the record must raise nothing once the journal is gone.
    explicit InputsJournal(BaseInputsData& record) {
        record.OnDirectionChanged.Subscribe([this, &record] { Add("direction", record); });
        record.OnTouchBegan.Subscribe([this, &record] { Add("began", record); });
        record.OnTouchEnded.Subscribe([this, &record] { Add("ended", record); });
    }
    void Add(const std::string& what, const BaseInputsData& record) {
        events.push_back(what);
        directionZeroAtNotice.push_back(record.direction() == Vector3::zero());
    }
    std::vector<std::string> events;
    std::vector<bool> directionZeroAtNotice;
};

TEST(BaseInputsDataTest, NonZeroDirectionRaisesDirectionThenTouchBeganOnce) {
    BaseInputsData record;
    InputsJournal journal(record);
    record.set_direction({1, 0, 0});
    // An equal direction is not filtered out: it raises its notice again, but touch is already
    // down, so "began" is not repeated.
    record.set_direction({1, 0, 0});
    EXPECT_EQ(journal.events, (std::vector<std::string>{"direction", "began", "direction"}));
    EXPECT_TRUE(record.touchDown());
}

TEST(BaseInputsDataTest, ZeroDirectionKeepsTouchDown) {
    BaseInputsData record;
    record.set_direction({0, 0, 2});
    InputsJournal journal(record);
    record.set_direction(Vector3::zero());
    EXPECT_TRUE(record.touchDown());
    EXPECT_EQ(journal.events, (std::vector<std::string>{"direction"}));
}

TEST(BaseInputsDataTest, ReleaseZeroesDirectionWithoutDirectionNoticeBeforeTouchEnded) {
    BaseInputsData record;
    record.set_direction({0.5f, 0, 0.5f});
    InputsJournal journal(record);
    record.set_touchDown(false);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"ended"}));
    // The direction was already zero when the "ended" handler ran, not cleared afterwards.
    EXPECT_EQ(journal.directionZeroAtNotice, (std::vector<bool>{true}));
    EXPECT_EQ(record.direction(), Vector3::zero());
}

TEST(BaseInputsDataTest, WritingTheSameTouchStateRaisesNothing) {
    BaseInputsData record;
    InputsJournal journal(record);
    record.set_touchDown(false);
    // A new record is already up, so the write above changes nothing; of these two, only the first
    // is a change.
    record.set_touchDown(true);
    record.set_touchDown(true);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"began"}));
}

TEST(BaseInputsDataTest, SubscriberWritingZeroDuringDirectionNoticeKeepsTouchUp) {
    // The direction is read again after the notice: a subscriber's own write wins.
    BaseInputsData record;
    bool once = false;
    record.OnDirectionChanged.Subscribe([&] {
        // The write below can raise the same notice from inside this handler; the flag ends that
        // recursion after one write.
        if (once) return;
        once = true;
        record.set_direction(Vector3::zero());
    });
    record.set_direction({1, 0, 0});
    EXPECT_FALSE(record.touchDown());
    EXPECT_EQ(record.direction(), Vector3::zero());
}

TEST(BaseInputsDataTest, TinyDirectionBelowTheZeroThresholdDoesNotTouch) {
    BaseInputsData record;
    // 1e-6 counts as zero and 2e-5 does not, so the threshold lies between them.
    record.set_direction({1e-6f, 0, 0});
    EXPECT_FALSE(record.touchDown());
    record.set_direction({2e-5f, 0, 0});
    EXPECT_TRUE(record.touchDown());
}

}  // namespace
