// The onboarding's choice views headless: each over its model, answered by
// simulated taps, with the host's answer recorded; pictures of each before
// and after its answer, the chips, the equipment grid and the personality
// cards also right to left.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_button_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_day_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_equipment_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_personality_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_plan_reveal_card_model.h"
#include "features/assistant/view/feed/answer/onboarding_preview_cards/plan_preview_card_models.h"

#include "domain/nutrition/nutrition_plan.h"
#include "domain/workout_plan/workout_plan.h"
#include "l10n/translations.h"
#include "ui/icons/icon_fonts.h"

#include "support/view_harness.h"

#include <QImage>
#include <QImageReader>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace onboarding_answer_views_test {

using korvella::RecordingHaptics;
using korvella::AnswerValue;
using korvella::InlineButtonSelectorModel;
using korvella::InlineDayPickerModel;
using korvella::InlineDurationPickerModel;
using korvella::InlineEquipmentSelectorModel;
using korvella::InlineGetStartedButtonModel;
using korvella::InlineInjurySelectorModel;
using korvella::InlinePersonalitySelectorModel;
using korvella::InlinePlanRevealCardModel;
using korvella::OnboardingPlanProgressCardModel;
using korvella::PlanPreviewCardModel;
using korvella::Translations;
using korvella::test::ViewHarness;

// The view by name in a dark phone-wide frame, optionally right to left.
bool host(ViewHarness &h, const QString &view, QObject *model, bool rightToLeft = false) {
    const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property var model
    width: 390; height: 844
    color: "#1E213E"
    LayoutMirroring.enabled: %2
    LayoutMirroring.childrenInherit: true
    %1 {
        objectName: "answerView"
        x: 16; y: 16
        width: frame.width - 32
        model: frame.model
    }
})").arg(view, rightToLeft ? QStringLiteral("true") : QStringLiteral("false")).toUtf8();
    return h.loadSource(qml, {{QStringLiteral("model"), QVariant::fromValue(model)}});
}

struct Recorded {
    int calls = 0;
    AnswerValue last = AnswerValue::text({});
    std::function<void(const AnswerValue &)> callback() {
        return [this](const AnswerValue &v) {
            ++calls;
            last = v;
        };
    }
};

double sceneX(ViewHarness &h, const QString &name) { return h.item(name)->mapToScene(QPointF(0, 0)).x(); }

TEST(OnboardingAnswerViews, ButtonSelectorChipsSitTrailingAndVanishOnTheAnswer) {
    RecordingHaptics haptics;
    for (const bool rtl : {false, true}) {
        Recorded answer;
        InlineButtonSelectorModel model({{QStringLiteral("Lose weight"), AnswerValue::text(QStringLiteral("a"))},
                                         {QStringLiteral("Build muscle"), AnswerValue::text(QStringLiteral("b"))},
                                         {QStringLiteral("Get stronger"), AnswerValue::text(QStringLiteral("c"))}},
                                        answer.callback(), &haptics);
        ViewHarness h;
        ASSERT_TRUE(host(h, QStringLiteral("InlineButtonSelector"), &model, rtl));
        ASSERT_TRUE(h.waitForProperty(QStringLiteral("option2"), "opacity", 1.0));
        const double viewLeft = sceneX(h, QStringLiteral("answerView"));
        const double viewRight = viewLeft + h.item(QStringLiteral("answerView"))->width();
        QQuickItem *first = h.item(QStringLiteral("option0"));
        const double firstLeft = sceneX(h, QStringLiteral("option0"));
        if (rtl)
            EXPECT_NEAR(firstLeft, viewLeft, 1.0);  // the trailing edge is the left
        else
            EXPECT_NEAR(firstLeft + first->width(), viewRight, 1.0);
        h.screenshot(rtl ? QStringLiteral("button_selector_rtl") : QStringLiteral("button_selector"));
        h.click(QStringLiteral("option1"));
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.last.asText(), QStringLiteral("b"));
        EXPECT_FALSE(h.isVisible(QStringLiteral("answerView")));
        EXPECT_EQ(h.item(QStringLiteral("answerView"))->implicitHeight(), 0);
        h.screenshot(rtl ? QStringLiteral("button_selector_answered_rtl") : QStringLiteral("button_selector_answered"));
    }
}

TEST(OnboardingAnswerViews, GetStartedButtonRunsItsActionOnEveryTap) {
    RecordingHaptics haptics;
    int taps = 0;
    InlineGetStartedButtonModel model([&] { ++taps; }, {}, &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineGetStartedButton"), &model));
    EXPECT_EQ(h.text(QStringLiteral("getStartedLabel")), Translations().continue_text());
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("answerView"), "opacity", 1.0));
    h.screenshot(QStringLiteral("get_started_button"));
    h.click(QStringLiteral("getStartedButton"));
    h.click(QStringLiteral("getStartedButton"));
    EXPECT_EQ(taps, 2);
}

TEST(OnboardingAnswerViews, DayPickerKeepsOnlyTheRowAfterConfirm) {
    RecordingHaptics haptics;
    Recorded answer;
    InlineDayPickerModel model(answer.callback(), &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineDayPicker"), &model));
    h.click(QStringLiteral("confirmButton"));
    EXPECT_EQ(answer.calls, 0);
    h.click(QStringLiteral("preset2"));
    h.click(QStringLiteral("day5"));
    EXPECT_EQ(model.activePreset(), 3);
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("confirmButton"), "opacity", 1.0));
    EXPECT_EQ(h.text(QStringLiteral("day0Text")), korvella::WeekDayExtension::translatedShortString(korvella::WeekDay::monday));
    h.screenshot(QStringLiteral("day_picker"));
    h.click(QStringLiteral("confirmButton"));
    ASSERT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.last.asList().size(), 6u);
    EXPECT_FALSE(h.isVisible(QStringLiteral("presetRow")));
    EXPECT_FALSE(h.isVisible(QStringLiteral("confirmButton")));
    EXPECT_TRUE(h.isVisible(QStringLiteral("dayRow")));
    h.click(QStringLiteral("day6"));
    EXPECT_EQ(model.dayFlags().at(6).toBool(), false);
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("day6"), "opacity", 0.35));
    h.screenshot(QStringLiteral("day_picker_answered"));
}

TEST(OnboardingAnswerViews, DurationPickerAnswersTheFirstTapLater) {
    RecordingHaptics haptics;
    Recorded answer;
    InlineDurationPickerModel model(answer.callback(), &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineDurationPicker"), &model));
    EXPECT_EQ(h.text(QStringLiteral("duration3Label")), Translations().durationFull());
    h.screenshot(QStringLiteral("duration_picker"));
    h.click(QStringLiteral("duration3"));
    h.click(QStringLiteral("duration0"));
    EXPECT_EQ(answer.calls, 0);
    ASSERT_TRUE(h.waitUntil([&] { return answer.calls == 1; }));
    EXPECT_EQ(answer.last.asInteger(), 60);
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("duration0"), "opacity", 0.3));
    h.screenshot(QStringLiteral("duration_picker_answered"));
}

TEST(OnboardingAnswerViews, EquipmentGridTogglesConfirmsAndFreezes) {
    RecordingHaptics haptics;
    for (const bool rtl : {false, true}) {
        Recorded answer;
        InlineEquipmentSelectorModel model(answer.callback(), &haptics);
        ViewHarness h;
        ASSERT_TRUE(host(h, QStringLiteral("InlineEquipmentSelector"), &model, rtl));
        ASSERT_TRUE(h.waitForProperty(QStringLiteral("equipment5"), "opacity", 1.0));
        // The grid reads from the leading edge.
        EXPECT_EQ(sceneX(h, QStringLiteral("equipment0")) < sceneX(h, QStringLiteral("equipment2")), !rtl);
        EXPECT_EQ(h.text(QStringLiteral("equipment5Label")), QStringLiteral("Bodyweight\nOnly"));
        h.click(QStringLiteral("equipment1"));
        h.click(QStringLiteral("equipment0"));
        EXPECT_TRUE(h.isVisible(QStringLiteral("equipment0Badge")));
        EXPECT_FALSE(h.isVisible(QStringLiteral("equipment2Badge")));
        h.screenshot(rtl ? QStringLiteral("equipment_selector_rtl") : QStringLiteral("equipment_selector"));
        h.click(QStringLiteral("confirmButton"));
        ASSERT_EQ(answer.calls, 1);
        ASSERT_EQ(answer.last.asList().size(), 2u);
        EXPECT_EQ(answer.last.asList()[0].enumValue(), QStringLiteral("barbells"));
        EXPECT_FALSE(h.isVisible(QStringLiteral("confirmButton")));
        h.click(QStringLiteral("equipment3"));
        EXPECT_FALSE(h.isVisible(QStringLiteral("equipment3Badge")));
        ASSERT_TRUE(h.waitForProperty(QStringLiteral("equipment3Picture"), "opacity", 0.3));
        h.screenshot(rtl ? QStringLiteral("equipment_selector_answered_rtl")
                         : QStringLiteral("equipment_selector_answered"));
    }
}

TEST(OnboardingAnswerViews, InjurySelectorNoneAnswer) {
    RecordingHaptics haptics;
    Recorded answer;
    InlineInjurySelectorModel model(answer.callback(), &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineInjurySelector"), &model));
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("noneButton"), "opacity", 1.0));
    h.click(QStringLiteral("injury0"));
    h.click(QStringLiteral("injury4"));
    h.screenshot(QStringLiteral("injury_selector"));
    h.click(QStringLiteral("noneButton"));
    EXPECT_FALSE(h.isVisible(QStringLiteral("injury0Badge")));
    EXPECT_EQ(h.text(QStringLiteral("noneButtonText")), QStringLiteral("✅  ") + Translations().noneImGood());
    h.click(QStringLiteral("confirmButton"));
    ASSERT_EQ(answer.calls, 1);
    ASSERT_EQ(answer.last.asList().size(), 1u);
    EXPECT_EQ(answer.last.asList()[0].asText(), QStringLiteral("none"));
    h.click(QStringLiteral("injury1"));
    EXPECT_FALSE(h.isVisible(QStringLiteral("injury1Badge")));
    h.screenshot(QStringLiteral("injury_selector_answered"));
}

TEST(OnboardingAnswerViews, PersonalityCardsAndTheAgeDialog) {
    RecordingHaptics haptics;
    for (const bool rtl : {false, true}) {
        Recorded answer;
        InlinePersonalitySelectorModel model(answer.callback(), &haptics);
        ViewHarness h;
        ASSERT_TRUE(host(h, QStringLiteral("InlinePersonalitySelector"), &model, rtl));
        ASSERT_TRUE(h.waitUntil([&] { return h.item(QStringLiteral("personality4"))->parentItem()->opacity() == 1.0; }));
        EXPECT_TRUE(h.isVisible(QStringLiteral("personality4Badge")));
        EXPECT_FALSE(h.isVisible(QStringLiteral("personality0Badge")));
        EXPECT_EQ(h.text(QStringLiteral("personality1Name")), Translations().hype_man());
        h.screenshot(rtl ? QStringLiteral("personality_selector_rtl") : QStringLiteral("personality_selector"));

        h.click(QStringLiteral("personality4"));
        EXPECT_TRUE(h.isVisible(QStringLiteral("ageDialogCard")));
        EXPECT_EQ(h.text(QStringLiteral("ageDialogTitle")), Translations().age_verification_title());
        h.screenshot(rtl ? QStringLiteral("personality_age_dialog_rtl") : QStringLiteral("personality_age_dialog"));
        h.clickAt(QPointF(10, 10));  // beside the card
        EXPECT_FALSE(h.isVisible(QStringLiteral("ageDialogCard")));
        EXPECT_EQ(answer.calls, 0);
        h.click(QStringLiteral("personality4"));
        h.click(QStringLiteral("ageDialogConfirm"));
        ASSERT_EQ(answer.calls, 1);
        EXPECT_TRUE(answer.last.entry(QStringLiteral("ageConfirmed"))->asFlag());
        EXPECT_EQ(answer.last.entry(QStringLiteral("personality"))->enumValue(), QStringLiteral("unfiltered"));
        h.click(QStringLiteral("personality0"));
        EXPECT_EQ(answer.calls, 1);
        ASSERT_TRUE(h.waitForProperty(QStringLiteral("personality0"), "opacity", 0.35));
        h.screenshot(rtl ? QStringLiteral("personality_selector_answered_rtl")
                         : QStringLiteral("personality_selector_answered"));
    }
}

TEST(OnboardingAnswerViews, ProgressAndPreviewCards) {
    OnboardingPlanProgressCardModel progress({.goalText = QStringLiteral("Build muscle"),
                                              .personality = korvella::TrainerPersonality::chillCoach,
                                              .equipment = {korvella::OnboardingEquipment::dumbbells},
                                              .days = 4,
                                              .minutes = 45});
    korvella::IconFonts::ensureLoaded();
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("OnboardingPlanProgressCard"), &progress));
    EXPECT_EQ(h.text(QStringLiteral("progressBadgeText")), QStringLiteral("4/4"));
    EXPECT_EQ(h.text(QStringLiteral("progressRow1")), Translations().chill_coach());
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("progressRow3"), "visible", true));
    h.waitUntil([&] { return h.item(QStringLiteral("progressRow3"))->parentItem()->opacity() == 1.0; });
    h.screenshot(QStringLiteral("plan_progress_card"));

    PlanPreviewCardModel preview({.days = 4, .minutes = 45, .calories = 2150, .protein = 161, .carbs = 215,
                                  .fat = 72, .goalText = QStringLiteral("Build muscle")});
    ViewHarness p;
    ASSERT_TRUE(host(p, QStringLiteral("PlanPreviewCard"), &preview));
    EXPECT_EQ(p.text(QStringLiteral("previewLine1")), Translations().planPreviewNutrition(2150, 161, 215, 72));
    p.waitUntil([&] { return p.item(QStringLiteral("previewLine4"))->parentItem()->opacity() == 1.0; });
    p.screenshot(QStringLiteral("plan_preview_card"));
}

TEST(OnboardingAnswerViews, RevealCardWeeklyPlanAndNutrition) {
    auto plan = korvella::WorkoutPlan::create(nullptr, nullptr);
    auto nutrition = std::make_shared<korvella::NutritionPlan>();
    nutrition->calories = 2150.4;
    InlinePlanRevealCardModel model(plan, nutrition, {QStringLiteral("Build muscle"), QString(10000, QLatin1Char('x'))});
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlinePlanRevealCard"), &model));
    EXPECT_EQ(h.text(QStringLiteral("revealCalories")), QStringLiteral("2150"));
    EXPECT_TRUE(h.isVisible(QStringLiteral("revealReasons")));
    EXPECT_LT(h.item(QStringLiteral("revealReason1"))->height(), 100);  // the long reason is cut
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("answerView"), "opacity", 1.0));
    h.screenshot(QStringLiteral("plan_reveal_card"));
}

// Every picture the selectors name is in the resources and decodes to a
// non-empty image (this needs Qt's WebP plug-in).
TEST(OnboardingAnswerViews, EveryPictureLoads) {
    RecordingHaptics haptics;
    QStringList urls = InlineEquipmentSelectorModel({}, &haptics).pictures();
    urls += InlineInjurySelectorModel({}, &haptics).pictures();
    urls += InlinePersonalitySelectorModel({}, &haptics).portraits();
    ASSERT_EQ(urls.size(), 17);
    for (const QString &url : urls) {
        QImageReader reader(QUrl(url).toString().mid(3));  // "qrc:/x" -> ":/x"
        const QImage image = reader.read();
        EXPECT_FALSE(image.isNull()) << url.toStdString() << ": " << reader.errorString().toStdString();
        EXPECT_GE(image.width(), 100) << url.toStdString();
    }
}

}  // namespace onboarding_answer_views_test
