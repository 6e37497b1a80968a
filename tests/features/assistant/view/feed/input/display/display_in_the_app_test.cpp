#include "features/assistant/view/coach_in_the_app.h"

#include "features/assistant/view/feed/input/custom/lifters_pact_model.h"
#include "features/assistant/view/feed/input/display/display_text_model.h"
#include "l10n/translations.h"

// The classic onboarding's display screens and the pact in the running app,
// opened through the root's coach as the developer entry does: stepped on
// to the goal's social proof, its text types itself out and Next comes
// after 1.5 s; stepped on to the pact, a drag on its pad signs it and shows
// Next. With screenshots of both.
namespace display_in_the_app_test {

using namespace korvella;
using test::CoachPageInTheApp;
using test::ViewHarness;
using I = AssistantInput;

class DisplayInTheApp : public CoachPageInTheApp {
protected:
    QQuickItem *input(const char *name) const {
        QQuickItem *feed = item("inputFeed");
        QQuickItem *found = feed ? ViewHarness::findIn(feed, QString::fromLatin1(name)) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }
    AssistantInput shownInput() const {
        const auto &stream = coach().state().inputStream;
        return stream.empty() ? I::textInput : stream.back()->type;
    }
    // A step that shows a screen, which offers its own Next.
    bool screenShown() const {
        const auto &stream = coach().state().inputStream;
        return !stream.empty() && (dynamic_cast<const AssistantStreamCustomInput *>(stream.back().get()) ||
                                   dynamic_cast<const AssistantStreamDisplayInput *>(stream.back().get()));
    }
    // Steps on with the coach's Next until `target` is on screen. The coach
    // ignores a Next while it changes steps, so each Next waits until the
    // step before has come in. The step before `target`, when a screen,
    // first shows its own Next, as a person waits for it: a screen's Next
    // that came during the change would stand over `target`.
    void stepTo(AssistantInput target) {
        const auto settled = [&] { return !coach().state().inputTransitioning; };
        for (int steps = 0; steps < 60 && shownInput() != target; ++steps) {
            ASSERT_TRUE(waitFor(settled, 20000)) << "step " << steps << " comes in";
            const int index = coach().state().currentInputIndex;
            const auto &order = coach().state().inputOrder;
            const bool last = std::size_t(index + 1) < order.size() && order[std::size_t(index + 1)] == target;
            if (last && screenShown()) {
                ASSERT_TRUE(waitFor([&] { return coach().state().showNextButton; }, 20000))
                    << "the screen of step " << index << " offers Next";
            }
            coach().goToNextInput();
            ASSERT_TRUE(waitFor([&] { return coach().state().currentInputIndex != index; }, 10000))
                << "Next moves on from step " << index;
            ASSERT_TRUE(waitFor(settled, 20000)) << "step " << index + 1 << " comes in";
        }
        ASSERT_EQ(shownInput(), target);
    }
    void shot(const QString &name) {
        spin(300);
        const QString file =
            QDir(test::screenshotDir(QStringLiteral("classic-onboarding"))).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(startup->window()->grabWindow().save(file)) << file.toStdString();
    }
};

TEST_F(DisplayInTheApp, TheSocialProofTypesAndThePactSignsWithADrag) {
    startSeeded(test::SeedAccount::none);
    QMetaObject::invokeMethod(&coach(), "toggleMode", Q_ARG(QString, QStringLiteral("onboarding")),
                              Q_ARG(QVariantMap, {}));
    ASSERT_TRUE(waitFor([&] { return coach().state().isActive() && coach().state().mode == AssistantMode::onboarding; },
                        20000));
    spin(800);
    // The name step moves on only with a name.
    ASSERT_TRUE(coach().state().onboardingInformation);
    coach().state().onboardingInformation->firstName = QStringLiteral("Ada");

    ASSERT_NO_FATAL_FAILURE(stepTo(I::goalSocialProof));
    ASSERT_TRUE(waitFor([&] { return input("goalSocialProofView") != nullptr; }, 10000));
    auto *proof = input("goalSocialProofView")->property("model").value<DisplayTextModel *>();
    ASSERT_TRUE(proof);
    EXPECT_FALSE(coach().state().showNextButton) << "not before 1.5 s";
    ASSERT_TRUE(waitFor([&] { return coach().state().showNextButton; }, 10000)) << "Next after 1.5 s";
    ASSERT_TRUE(waitFor([&] { return proof->visibleText() == proof->text(); }, 10000)) << "typed out";
    EXPECT_EQ(ViewHarness::findIn(input("goalSocialProofView"), QStringLiteral("typedText"))->property("text").toString(),
              Translations().assistant_goal_social_prompt());
    ASSERT_TRUE(waitFor([&] { return input("globalPing") != nullptr; }, 10000)) << "the ping loaded";
    shot(QStringLiteral("in_the_app_goal_social_proof"));

    ASSERT_NO_FATAL_FAILURE(stepTo(I::postOnboardingLiftersPact));
    ASSERT_TRUE(waitFor([&] { return input("signaturePad") != nullptr; }, 10000));
    auto *pact = input("liftersPactView")->property("model").value<LiftersPactModel *>();
    ASSERT_TRUE(pact);
    spin(2500);  // the pad has sharpened
    EXPECT_FALSE(coach().state().showNextButton);
    QQuickItem *pad = input("signaturePad");
    const QPointF origin = pad->mapToScene(QPointF(0, 0));
    auto at = [&](double x, double y) { return (origin + QPointF(x * pad->width(), y * pad->height())).toPoint(); };
    QTest::mousePress(startup->window(), Qt::LeftButton, {}, at(0.15, 0.5));
    for (int i = 1; i <= 20; ++i) {
        QTest::mouseMove(startup->window(), at(0.15 + 0.035 * i, 0.5 + 0.3 * ((i % 4) - 1.5) / 1.5));
        spin(16);
    }
    QTest::mouseRelease(startup->window(), Qt::LeftButton, {}, at(0.85, 0.5));
    EXPECT_TRUE(pact->isSigned());
    EXPECT_GT(pact->controller()->points().size(), 5u);
    ASSERT_TRUE(waitFor([&] { return shown("inputNextButton"); }, 10000)) << "the drag shows Next";
    shot(QStringLiteral("in_the_app_pact_signed"));
}

}  // namespace display_in_the_app_test
