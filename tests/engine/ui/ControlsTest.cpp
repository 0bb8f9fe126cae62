/*
 * Drives sliders, toggles, dropdowns, input fields and text through their setters and through
 * simulated touches or typed text. Listeners append to local lists, so a test can compare both
 * which changes were reported and in what order. Input is queued and then a frame is stepped, and
 * a tap takes two frames, one for the press and one for the release. Rich text parsing is checked
 * on its own, without a canvas.
 */
#include "UiFixture.h"

#include "engine/core/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ui_test {
namespace {

TEST_F(UiTest, SliderNotifiesRealChangesOnlyAndFollowsThePointer) {
    RectTransform* root = AddImage("Slider", {0, 0}, {200, 20});
    RectTransform* area = AddRect("Handle Area", root->transform(), {0, 0}, {0, 0});
    // Stretched over the whole 200-unit slider, so a handle anchor between 0 and 1 is also the
    // fraction of the slider's width.
    area->set_anchorMin({0, 0});
    area->set_anchorMax({1, 1});
    RectTransform* handle = AddRect("Handle", area->transform(), {0, 0}, {10, 0});
    auto* slider = root->gameObject()->AddComponent<Slider>();
    slider->handleRect = handle;
    slider->set_maxValue(10);
    slider->set_wholeNumbers(true);
    std::vector<float> seen;
    // Added after the range and rounding are set, so the list holds only what the calls below
    // report.
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->set_value(3.4f);
    slider->set_value(3.2f);  // rounds to the same value: no notice
    slider->SetValueWithoutNotify(7);
    // Clamped to the maximum of 10. The silent 7 before it left no entry, which is why the list
    // goes from 3 straight to 10.
    slider->set_value(42);
    EXPECT_EQ(seen, (std::vector<float>{3, 10}));
    EXPECT_EQ(handle->anchorMin().x, 1.0f);

    seen.clear();
    engine.TouchDown(0, Screen({-50, 0}));  // a quarter along
    engine.StepFrame();
    engine.TouchMove(0, Screen({50, 0}));
    engine.StepFrame();
    engine.TouchUp(0, Screen({50, 0}));
    engine.StepFrame();
    // The touch at -50 is 50 of 200 units along, 2.5 on the scale, reported as 3. The one at 50 is
    // 7.5, reported as 8. The release adds nothing.
    EXPECT_EQ(seen, (std::vector<float>{3, 8}));
    // The handle sits at the rounded value, 8 of 10, not under the pointer at 0.75.
    EXPECT_NEAR(handle->anchorMin().x, 0.8f, 1e-5f);
}

TEST_F(UiTest, ToggleGroupKeepsOneOnAndSilentSetsStaySilent) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        RectTransform* rt = AddImage("T" + std::to_string(i), {-300.0f + 300.0f * static_cast<float>(i), 0}, {100, 100});
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        t->set_group(group);
        // The index is captured by value because the loop variable is gone by the time the
        // listener runs; the log outlives all the toggles' use of it here.
        t->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->set_isOn(true);
    toggles[1]->set_isOn(true);
    // The toggle that loses its place reports before the one that takes it.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
    toggles[1]->set_isOn(false);  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    group->allowSwitchOff = true;
    log.clear();
    // Silence covers the whole group: toggle 1 is switched off by this call and does not report it
    // either.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_TRUE(log.empty());

    // A tap on toggle 0 flips it through the event system.
    engine.TouchDown(0, Screen({-300, 0}));
    engine.StepFrame();
    engine.TouchUp(0, Screen({-300, 0}));
    engine.StepFrame();
    // Toggle 2 was on from the silent set, so the tap reports it going off first.
    EXPECT_EQ(log, (std::vector<std::string>{"2-", "0+"}));
}

TEST_F(UiTest, DropdownNotifiesOnlyRealChangesAndOpensAListToChooseFrom) {
    RectTransform* root = AddImage("Dropdown", {0, 0}, {300, 60});
    RectTransform* caption = AddRect("Label", root->transform(), {0, 0}, {300, 60});
    auto* dropdown = root->gameObject()->AddComponent<Dropdown>();
    dropdown->captionText = caption->gameObject()->AddComponent<Text>();
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    dropdown->AddOptions(std::vector<std::string>{"Low", "Mid", "High"});
    // Adding the first options fills the caption with option 0 without a notice; the list checked
    // further down has no entry for it.
    EXPECT_EQ(dropdown->captionText->text(), "Low");
    // Already the value, so nothing is reported.
    dropdown->set_value(0);
    dropdown->set_value(2);
    // A silent set still updates the caption.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown->captionText->text(), "Mid");
    dropdown->ClearOptions();
    dropdown->AddOptions(std::vector<std::string>{"A", "B"});
    // Clearing took the value from 1 back to 0, also without a notice.
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(seen, (std::vector<int>{2}));

    // Template: an inactive list with one toggle item holding a label.
    RectTransform* templ = AddRect("Template", root->transform(), {0, -200}, {300, 300});
    RectTransform* item = AddImage("Item", {0, 100}, {300, 60}, templ->transform());
    item->gameObject()->AddComponent<Toggle>();
    AddRect("Item Label", item->transform(), {0, 0}, {300, 60})->gameObject()->AddComponent<Text>();
    // The template only serves as a pattern for the list and stays hidden; the open list is
    // reached through list().
    templ->gameObject()->SetActive(false);
    dropdown->templateRect = templ;

    engine.TouchDown(0, Screen({0, 0}));
    engine.StepFrame();
    engine.TouchUp(0, Screen({0, 0}));
    engine.StepFrame();
    ASSERT_TRUE(dropdown->IsExpanded());
    auto items = dropdown->list()->GetComponentsInChildren<Toggle>();
    // One item for each option, and the item for the current value, 0, starts switched on.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->GetComponentInChildren<Text>()->text(), "B");
    EXPECT_TRUE(items[0]->isOn());
    // Switching an item on is the choice itself: it sets the value to its index, reports it and
    // closes the list.
    items[1]->set_isOn(true);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(UiTest, InputFieldFiltersTypedTextAndReportsEdits) {
    RectTransform* rt = AddImage("Field", {0, 0}, {300, 60});
    auto* field = rt->gameObject()->AddComponent<InputField>();
    field->set_contentType(InputField::ContentType::DecimalNumber);
    field->set_characterLimit(5);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    field->SetTextWithoutNotify("9");
    EXPECT_TRUE(changes.empty());

    engine.TouchDown(0, Screen({0, 0}));
    engine.StepFrame();
    engine.TouchUp(0, Screen({0, 0}));
    engine.StepFrame();
    ASSERT_TRUE(field->isFocused());
    InputFeed::Text("-1,5.x23");  // '-' only first, one separator, no letters, 5 characters
    engine.StepFrame();
    // With "9" already there the minus is not first and is refused. 1, the comma, 5 and 2 go in;
    // the point is a second separator, x is no digit, and 3 would be the sixth character.
    EXPECT_EQ(field->text(), "91,52");
    // The backspace removes the 2, and the newline ends the edit instead of being added to the
    // text.
    InputFeed::Text("\b\n");
    engine.StepFrame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"91,5"}));
    EXPECT_EQ(changes.back(), "91,5");
    // Four accepted characters and one backspace: refused characters report no change.
    EXPECT_EQ(changes.size(), 5u);
}

TEST(RichTextTest, StripsKnownTagsAndKeepsTheRest) {
    EXPECT_EQ(RichText::Strip("<color=#FF8000>12</color> of <b>40</b>"), "12 of 40");
    // The u tag is not a known one and the lone bracket opens no tag, so both stay in the text.
    EXPECT_EQ(RichText::Strip("<size=30><i>big</i></size> <u>x</u> a<b"), "big <u>x</u> a<b");
    const auto spans = RichText::Parse("a<color=#FF000080>b<b>c</b></color>");
    // A span ends wherever the style changes: a, then b in colour, then c, which keeps the outer
    // colour and adds bold.
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_TRUE(spans[1].hasColor);
    EXPECT_NEAR(spans[1].color.a, 128 / 255.0f, 1e-3f);
    EXPECT_TRUE(spans[2].bold);
    EXPECT_TRUE(spans[2].hasColor);
}

TEST_F(UiTest, TextMeasuresWithTheFontAndWrapsAndTruncates) {
    RectTransform* rt = AddRect("Label", canvasObject->transform(), {0, 0}, {1000, 1000});
    auto* text = rt->gameObject()->AddComponent<Text>();
    ASSERT_TRUE(text->font());
    text->set_fontSize(20);
    text->set_text("ab");
    const float ab = text->preferredWidth();
    // Width is the two advances plus the kerning of the pair, so leaving kerning out would fail
    // for a font that kerns a and b.
    EXPECT_NEAR(ab, text->font()->GetAdvance(U'a', 20) + text->font()->GetAdvance(U'b', 20) +
                        text->font()->GetKerning(U'a', U'b', 20), 1e-3f);
    text->set_text("<color=#FF0000>ab</color>");
    EXPECT_NEAR(text->preferredWidth(), ab, 1e-3f);
    text->set_text("<size=40>ab</size>");
    // A size tag replaces the font size of 20, so at 40 the same letters are twice as wide.
    EXPECT_NEAR(text->preferredWidth(), ab * 2, 0.05f);

    const float line = text->font()->LineHeight(20);
    text->set_text("one two three four");
    // Wide enough for one word but not for two, and high enough for two and a half lines; the half
    // line is dropped whole.
    rt->set_sizeDelta({text->font()->GetAdvance(U'o', 20) * 6, line * 2.5f});
    EXPECT_EQ(text->layout().lines.size(), 2u);  // four lines wrapped, two fit whole
    EXPECT_TRUE(text->layout().truncated);
    // The preferred height counts all four wrapped lines, whatever the box cuts off.
    EXPECT_NEAR(text->preferredHeight(), line * 4, 0.01f);
    text->set_verticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(text->layout().lines.size(), 4u);
}

}  // namespace
}  // namespace ui_test
