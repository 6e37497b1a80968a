// The questionnaire's page drawn with the OpenGL scene graph (the fading
// lists' masks and the special switch's blur are shaders): every kind of
// step, a response screen and both switches halfway, left to right and a
// question with its header right to left, in build/ci/screenshots/setup/.

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/support/setup_fakes.h"
#include "features/setup/view/setup_page_model.h"
#include "support/locale_scopes.h"
#include "support/recording_health_kit.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

namespace korvella::test::setup_page_gl_test {
namespace {

class SetupPageGl : public ::testing::Test {
protected:
    std::unique_ptr<SetupPageModel> makePage() {
        SetupPageModel::Services s;
        s.analytics = &analytics;
        s.users = &users;
        s.healthKit = &health;
        s.frames = &frames;
        s.localeUnitSystem = UnitSystem::metric;
        auto page = std::make_unique<SetupPageModel>(s);
        SetupAnswers &a = *page->cubit()->state().answers;
        a.firstName = QStringLiteral("Ada");
        a.goal = GoalType::weight_loss;
        a.prevAttempts = QStringLiteral("first_time");
        a.inactionCost = QStringLiteral("health");
        a.equipment = {OnboardingEquipment::dumbbells};
        a.weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
        a.targetWeight = TrackedValue::fromValueAndUnit(72, UnitKilograms::instance());
        page->cubit()->updateAnswers(page->cubit()->state().answers);
        return page;
    }
    bool load(ViewHarness &view, SetupPageModel &page) {
        view.resize(390, 844);
        return view.load(QStringLiteral("features/setup/view/SetupPage.qml"),
                         {{QStringLiteral("model"), QVariant::fromValue(&page)}});
    }
    QQuickItem *currentSlot(ViewHarness &view) {
        QQuickItem *area = view.item(QStringLiteral("setupTransitionArea"));
        return area ? area->property("current").value<QQuickItem *>() : nullptr;
    }
    bool settle(ViewHarness &view, SetupPageModel &page) {
        return view.waitUntil([&] {
            QQuickItem *slot = currentSlot(view);
            return slot && slot->property("generation").toInt() == page.stepGeneration() &&
                   slot->property("t").toDouble() >= 1.0;
        });
    }
    void shoot(ViewHarness &view, SetupPageModel &page, const char *stepId, const QString &name) {
        page.cubit()->jumpTo(QString::fromLatin1(stepId));
        ASSERT_EQ(page.cubit()->state().currentStepId, QString::fromLatin1(stepId));
        ASSERT_TRUE(settle(view, page)) << stepId;
        QTest::qWait(300);  // the pickers stand at their start
        view.screenshot(name);
    }

    RecordingSetupAnalytics analytics;
    RecordingSetupUser users;
    RecordingHealthKit health;
    QtFrameScheduler frames;
};

TEST_F(SetupPageGl, EveryStepKindLeftToRight) {
    auto page = makePage();
    ViewHarness view;
    ASSERT_TRUE(load(view, *page));
    ASSERT_EQ(view.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    ASSERT_TRUE(settle(view, *page));
    EXPECT_TRUE(view.isVisible(QStringLiteral("setupHeader")));
    EXPECT_EQ(view.text(QStringLiteral("setupLanguageCode")), QStringLiteral("EN"));
    view.screenshot(QStringLiteral("setup_text_input"));
    const std::pair<const char *, const char *> shots[] = {
        {"goal", "setup_question"},
        {"prevAttemptsResponse", "setup_response_prev_attempts"},
        {"inactionCostResponse", "setup_response_inaction"},
        {"equipment", "setup_question_multi"},
        {"equipmentFlexibility", "setup_equipment_flexibility"},
        {"birthDate", "setup_birth_date"},
        {"healthPermissions", "setup_health"},
        {"heightInput", "setup_height"},
        {"weightInput", "setup_weight"},
        {"targetWeight", "setup_target_weight"},
        {"projected", "setup_projected"},
        {"priming_q1", "setup_priming"},
        {"postOnboardingReviewRequest", "setup_review"},
        {"analysisComplete", "setup_analysis_complete"},
    };
    for (const auto &[id, name] : shots) shoot(view, *page, id, QString::fromLatin1(name));
    EXPECT_FALSE(view.isVisible(QStringLiteral("setupHeader")));  // on analysisComplete
}

TEST_F(SetupPageGl, BothSwitchesHalfway) {
    auto page = makePage();
    ViewHarness view;
    ASSERT_TRUE(load(view, *page));
    page->cubit()->jumpTo(QStringLiteral("goal"));
    ASSERT_TRUE(settle(view, *page));
    page->cubit()->jumpTo(QStringLiteral("experience"));
    EXPECT_FALSE(page->transitionSpecial());
    ASSERT_TRUE(view.waitUntil([&] { return currentSlot(view) && currentSlot(view)->property("t").toDouble() >= 0.5; }));
    view.screenshot(QStringLiteral("setup_switch_turn_halfway"));
    ASSERT_TRUE(settle(view, *page));
    page->cubit()->jumpTo(QStringLiteral("analysisComplete"));
    EXPECT_TRUE(page->transitionSpecial());
    ASSERT_TRUE(view.waitUntil([&] { return currentSlot(view) && currentSlot(view)->property("t").toDouble() >= 0.5; }));
    view.screenshot(QStringLiteral("setup_switch_blur_halfway"));
    ASSERT_TRUE(settle(view, *page));
}

TEST_F(SetupPageGl, AQuestionWithItsHeaderRightToLeft) {
    AppLocaleScope arabic(QStringLiteral("ar"));
    auto page = makePage();
    EXPECT_TRUE(page->rightToLeft());
    ViewHarness view;
    ASSERT_TRUE(load(view, *page));
    shoot(view, *page, "goal", QStringLiteral("setup_question_rtl"));
    EXPECT_EQ(view.text(QStringLiteral("setupLanguageCode")), QStringLiteral("AR"));
    shoot(view, *page, "prevAttemptsResponse", QStringLiteral("setup_response_rtl"));
    shoot(view, *page, "weightInput", QStringLiteral("setup_weight_rtl"));
}

}  // namespace
}  // namespace korvella::test::setup_page_gl_test
