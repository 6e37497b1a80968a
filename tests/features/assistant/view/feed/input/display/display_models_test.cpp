#include "features/assistant/view/feed/answer/onboarding_preview_cards/body_tracking_preview_card_model.h"
#include "features/assistant/view/feed/input/custom/lifters_pact_model.h"
#include "features/assistant/view/feed/input/custom/tour_views.h"
#include "features/assistant/view/feed/input/display/app_reviews_model.h"
#include "features/assistant/view/feed/input/display/display_text_model.h"
#include "features/assistant/view/feed/input/display/fading_image_loop_model.h"

#include "features/achievements/celebration_fakes.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "support/recording_tour_services.h"
#include "support/scripted_random_source.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>

// The display inputs' screens, the body-tracking card and the lifter's pact
// as models on virtual time: the typed texts and their Next, the ping's
// flag, the cross-fading pictures, the testimonials and their confetti, the
// card's rows, the pact's signing and blur, the sparks and the golden
// background.
namespace display_models_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

// Lets `ms` pass a frame at a time.
void run(VirtualTime &time, ManualFrames &frames, int ms, int step = 16) {
    for (int at = 0; at < ms; at += step) {
        time.advance(std::chrono::milliseconds(std::min(step, ms - at)));
        frames.drawFrame();
    }
}

OnboardingInformationPtr recordNamed(const QString &name, ExperienceLevel level = ExperienceLevel::beginner) {
    auto r = std::make_shared<OnboardingInformation>(nullptr);
    r->firstName = name;
    r->experienceLevel = level;
    return r;
}

class DisplayScreens : public ::testing::Test {
protected:
    // The screen of `name` as the registry makes it, owned by `host`.
    QObject *make(const QString &name) {
        const CoachViewEntry *entry = registry.entry(name);
        if (!entry || !entry->makeModel) return nullptr;
        return entry->makeModel({.itemKey = QStringLiteral("k"), .parameters = {}, .answer = {}, .parent = host.get()});
    }
    void SetUp() override { registerTourViews(registry, recorder.services()); }
    VirtualTime time;
    ManualFrames frames;
    RecordingTourServices recorder{time, frames};
    CoachViewRegistry registry;
    std::unique_ptr<QObject> host = std::make_unique<QObject>();
};

// ---- typed texts --------------------------------------------------------------------

TEST(DisplayTexts, WithoutARecordNoNameAndTheBeginnersText) {
    const AppLocalizations &l = Translations();
    EXPECT_EQ(display_screens::setupFor(QStringLiteral("ExperienceLevelAssuranceView"), nullptr)->text,
              l.assistant_experience_level_prompt_beginner());
    const QString nutrition = display_screens::setupFor(QStringLiteral("NutritionImportanceView"), nullptr)->text;
    EXPECT_TRUE(nutrition.startsWith(QStringLiteral("Awesome job ! You're over halfway there! Now, let's tackle nutrition.")))
        << nutrition.toStdString();
    EXPECT_EQ(display_screens::setupFor(QStringLiteral("ExperienceLevelAssuranceView"),
                                        recordNamed(QStringLiteral("Ana"), ExperienceLevel::advanced))
                  ->text,
              l.assistant_experience_level_prompt_advanced());
    EXPECT_EQ(display_screens::setupFor(QStringLiteral("ExperienceLevelAssuranceView"),
                                        recordNamed(QStringLiteral("Ana"), ExperienceLevel::intermediate))
                  ->text,
              l.assistant_experience_level_prompt_intermediate());
    EXPECT_TRUE(display_screens::setupFor(QStringLiteral("SuccessVisualizationView"), recordNamed(QStringLiteral("Ana")))
                    ->text.startsWith(QStringLiteral("Perfect Ana! ")));
    EXPECT_FALSE(display_screens::setupFor(QStringLiteral("SomethingElse"), nullptr));
}

TEST_F(DisplayScreens, TypesOneCharacterPerTickAsTheReaderCountsThem) {
    struct Case {
        const char *name;
        QString firstName;
        int ticks;
        QString visible;
    };
    // "Great stuff " is 12 characters; an emoji with a skin tone and an e with
    // a combining acute are one character each.
    const QString waving = QString::fromUtf8("\U0001F44B\U0001F3FD");
    const QString accented = QStringLiteral("Re") + QChar(0x0301);
    const Case cases[] = {
        {"English", QStringLiteral("Sam"), 14, QStringLiteral("Great stuff Sa")},
        {"EmojiWhole", waving + QStringLiteral("Jo"), 13, QStringLiteral("Great stuff ") + waving},
        {"AccentWhole", accented + QStringLiteral("né"), 14, QStringLiteral("Great stuff ") + accented},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        recorder.onboardingRecord = recordNamed(c.firstName);
        auto *model = qobject_cast<DisplayTextModel *>(make(QStringLiteral("BodyMetricsAssuranceView")));
        ASSERT_TRUE(model);
        EXPECT_EQ(model->visibleText(), QString());
        for (int k = 0; k < c.ticks; ++k) time.advance(10ms);
        EXPECT_EQ(model->visibleText(), c.visible);
        EXPECT_EQ(model->visibleCount(), c.ticks);
        // To the end, once, and no further.
        time.advance(std::chrono::milliseconds(10 * model->totalCount()));
        EXPECT_EQ(model->visibleText(), model->text());
        time.advance(1s);
        EXPECT_EQ(model->visibleCount(), model->totalCount());
        delete model;
    }
}

TEST_F(DisplayScreens, TheSuccessTextTypesAt15MsWithItsSpaceBelow) {
    auto *model = qobject_cast<DisplayTextModel *>(make(QStringLiteral("SuccessVisualizationView")));
    ASSERT_TRUE(model);
    time.advance(150ms);
    EXPECT_EQ(model->visibleCount(), 10);
    EXPECT_EQ(model->bottomSpace(), 200);
    EXPECT_DOUBLE_EQ(model->lineHeight(), 1.4);
}

struct NextCase {
    const char *name;
    const char *view;
    int nextAtMs;
};
void PrintTo(const NextCase &c, std::ostream *os) { *os << c.name; }
const NextCase kNextCases[] = {
    {"GoalSocialProof", "GoalSocialProofView", 1500},
    {"ExperienceLevel", "ExperienceLevelAssuranceView", 1000},
    {"Nutrition", "NutritionImportanceView", 1500},
    {"BodyMetrics", "BodyMetricsAssuranceView", 2000},
    {"SuccessVisualization", "SuccessVisualizationView", 3500},
    {"AppReviews", "AppReviewsView", 0},
};
class DisplayNext : public DisplayScreens, public ::testing::WithParamInterface<NextCase> {};

TEST_P(DisplayNext, AsksForNextOnceAtItsTime) {
    const NextCase &c = GetParam();
    ASSERT_TRUE(make(QString::fromLatin1(c.view)));
    if (c.nextAtMs > 0) time.advance(std::chrono::milliseconds(c.nextAtMs - 1));
    EXPECT_TRUE(recorder.calls.isEmpty()) << recorder.calls.join(", ").toStdString();
    time.advance(1ms);
    time.advance(0ms);
    time.advance(5s);
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("%1 showNextButton").arg(c.nextAtMs)});
}

TEST_P(DisplayNext, NoneWhenTheScreenGoesFirst) {
    const NextCase &c = GetParam();
    ASSERT_TRUE(make(QString::fromLatin1(c.view)));
    host.reset();
    time.advance(5s);
    EXPECT_TRUE(recorder.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, DisplayNext, ::testing::ValuesIn(kNextCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DisplayScreens, ThePingsFlagIsSetAt500MsAndItFadesInOverASecond) {
    auto *model = qobject_cast<DisplayTextModel *>(make(QStringLiteral("GoalSocialProofView")));
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->hasPing());
    EXPECT_EQ(model->pingBoxHeight(), 180);
    run(time, frames, 496);
    EXPECT_FALSE(model->pingShown());
    run(time, frames, 8);
    EXPECT_TRUE(model->pingShown());
    EXPECT_LT(model->pingOpacity(), 0.1);
    run(time, frames, 500);
    EXPECT_GT(model->pingOpacity(), 0.6) << "ease-out: well past half at half the time";
    EXPECT_LT(model->pingOpacity(), 1.0);
    run(time, frames, 520);
    EXPECT_DOUBLE_EQ(model->pingOpacity(), 1.0);
    // The other typed screens have no ping.
    auto *other = qobject_cast<DisplayTextModel *>(make(QStringLiteral("NutritionImportanceView")));
    run(time, frames, 600);
    EXPECT_FALSE(other->pingShown());
    EXPECT_EQ(other->pingBoxHeight(), 0);
}

// ---- cross-fading pictures ----------------------------------------------------------

class FadingLoop : public ::testing::Test {
protected:
    std::unique_ptr<FadingImageLoopModel> make(int count) {
        QStringList sources;
        for (int i = 1; i <= count; ++i) sources << QStringLiteral("p%1").arg(i);
        return std::make_unique<FadingImageLoopModel>(
            sources, FadingImageLoopServices{.clock = &time, .scheduler = &time, .frames = &frames, .random = &random});
    }
    VirtualTime time;
    ManualFrames frames;
    ScriptedRandom random;
};

TEST_F(FadingLoop, FivePicturesCycleInOrderWithTheScriptedDisplayTimes) {
    random.pushIndex(0);  // 2 s
    random.pushIndex(1);  // 3 s
    random.pushIndex(2);  // 4 s
    random.pushIndex(0, 3);
    auto loop = make(5);
    QStringList shown{loop->currentSource()};
    EXPECT_EQ(loop->nextSource(), QStringLiteral("p2"));
    run(time, frames, 500);
    EXPECT_GT(loop->fade(), 0.3);
    EXPECT_LT(loop->fade(), 0.7);
    QObject::connect(loop.get(), &FadingImageLoopModel::indexesChanged, [&] {
        shown << loop->currentSource();
        EXPECT_NE(loop->currentSource(), loop->nextSource()) << "never the same picture at the top and the bottom";
        EXPECT_EQ(loop->fade(), 0.0) << "the new top picture starts transparent";
    });
    // Fade 1 s, then 2 s; fade, 3 s; fade, 4 s; fade, 2 s; fade, 2 s: the
    // fifth move at 18 s (and up to a frame late per cycle).
    run(time, frames, 18200 - 500);
    EXPECT_EQ(shown, (QStringList{"p1", "p2", "p3", "p4", "p5", "p1"}));
    EXPECT_EQ(loop->displayTimes(), (std::vector<int>{2000, 3000, 4000, 2000, 2000}));
    EXPECT_EQ(random.askedRanges, (std::vector<std::size_t>{3, 3, 3, 3, 3}));
}

TEST_F(FadingLoop, RemovedDuringItsDisplayTimeNothingMoreHappens) {
    random.pushIndex(2);
    auto loop = make(3);
    run(time, frames, 1100);
    ASSERT_EQ(loop->displayTimes().size(), 1u);
    QPointer<FadingImageLoopModel> watched(loop.get());
    loop.reset();
    run(time, frames, 6000);  // the script has nothing more: a further pick would fail
    EXPECT_FALSE(watched);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(FadingLoop, OnePictureRunsNoCycleAndNoneShowsNothing) {
    auto one = make(1);
    run(time, frames, 8000);
    EXPECT_EQ(one->currentSource(), QStringLiteral("p1"));
    EXPECT_EQ(one->nextSource(), QString());
    auto none = make(0);
    EXPECT_EQ(none->currentSource(), QString());
    EXPECT_EQ(none->nextSource(), QString());
    EXPECT_EQ(random.askedRanges.size(), 0u);
}

// ---- testimonials -------------------------------------------------------------------

TEST(AppReviews, ElevenCardsInOrderAndTheColumnsPictures) {
    const AppLocalizations &l = Translations();
    const auto reviews = app_reviews::reviews();
    ASSERT_EQ(reviews.size(), 11u);
    const QStringList titles{l.review_eight_title(), l.review_one_title(),  l.review_two_title(),
                             l.review_three_title(), l.review_four_title(), l.review_five_title(),
                             l.review_six_title(),   l.review_seven_title(), l.review_nine_title(),
                             l.review_ten_title(),   l.review_eleven_title()};
    for (std::size_t i = 0; i < reviews.size(); ++i) {
        EXPECT_EQ(reviews[i].title, titles.at(qsizetype(i))) << i;
        EXPECT_FALSE(reviews[i].author.isEmpty());
        EXPECT_FALSE(reviews[i].text.isEmpty());
    }
    EXPECT_EQ(reviews[0].text, l.review_eight_description());
    EXPECT_EQ(reviews[10].text, l.review_eleven_description());
    const auto picture = [](int n) { return QStringLiteral("qrc:/assets/images/sample_user_images/image_%1.webp").arg(n); };
    for (int c = 0; c < 4; ++c) {
        const QStringList sources = app_reviews::columnSources(c);
        ASSERT_EQ(sources.size(), 5);
        EXPECT_EQ(sources.first(), picture(5 * c + 1));
        EXPECT_EQ(sources.last(), picture(5 * c + 5));
    }
}

TEST(AppReviews, BothBurstsWithTheirValuesAlsoWhenTheScreenGoesAtOnce) {
    for (bool removedAtOnce : {false, true}) {
        SCOPED_TRACE(removedAtOnce ? "removed" : "shown");
        VirtualTime time;
        ManualFrames frames;
        RecordingConfetti confetti;
        int next = 0;
        auto model = std::make_unique<AppReviewsModel>(AppReviewsServices{
            .loops = {.clock = &time, .scheduler = &time, .frames = &frames, .random = nullptr},
            .confetti = &confetti,
            .showNextButton = [&] { ++next; }});
        EXPECT_TRUE(confetti.launches.empty()) << "not before the zero wait";
        if (removedAtOnce) model.reset();
        time.advance(0ms);
        EXPECT_EQ(next, removedAtOnce ? 0 : 1);
        ASSERT_EQ(confetti.launches.size(), 2u);
        const ConfettiOptions &stars = confetti.launches[0];
        const ConfettiOptions &plain = confetti.launches[1];
        EXPECT_EQ(stars.particleCount, 100);
        EXPECT_DOUBLE_EQ(stars.scalar, 1.2);
        EXPECT_EQ(stars.shapes, std::vector<QString>{QStringLiteral("star")});
        EXPECT_EQ(plain.particleCount, 10);
        EXPECT_DOUBLE_EQ(plain.scalar, 0.75);
        EXPECT_TRUE(plain.shapes.empty());
        for (const ConfettiOptions *o : {&stars, &plain}) {
            EXPECT_DOUBLE_EQ(o->originX, 0.5);
            EXPECT_DOUBLE_EQ(o->originY, 1.0);
            EXPECT_DOUBLE_EQ(o->angle, 90);
            EXPECT_DOUBLE_EQ(o->spread, 180);
            EXPECT_DOUBLE_EQ(o->startVelocity, 60);
            EXPECT_DOUBLE_EQ(o->decay, 0.94);
            EXPECT_DOUBLE_EQ(o->gravity, 3);
            EXPECT_EQ(o->ticks, 50);
            EXPECT_EQ(o->colors.size(), 5u);
        }
        time.advance(1s);
        EXPECT_EQ(confetti.launches.size(), 2u) << "once";
    }
}

// ---- the body-tracking card ---------------------------------------------------------

TEST(BodyTrackingCard, FourRowsInOrderWhateverTheLanguage) {
    for (const char *locale : {"en", "de"}) {
        SCOPED_TRACE(locale);
        setTranslations(lookupAppLocalizations(AppLocale::fromName(QString::fromLatin1(locale))));
        const AppLocalizations &l = Translations();
        const auto rows = body_tracking_card::features();
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0].title, l.bodyTrackingMeasurementsTitle());
        EXPECT_EQ(rows[1].title, l.bodyTrackingPhotosTitle());
        EXPECT_EQ(rows[2].title, l.bodyTrackingWeightTitle());
        EXPECT_EQ(rows[3].title, l.bodyTrackingCompositionTitle());
        EXPECT_EQ(rows[3].description, l.bodyTrackingCompositionDesc());
        EXPECT_EQ(rows[0].emoji, QString::fromUtf8("\U0001F4CF"));
        EXPECT_EQ(rows[1].emoji, QString::fromUtf8("\U0001F4F7"));
        EXPECT_EQ(rows[2].emoji.toUcs4(), (QList<uint>{0x2696, 0xFE0F}));
        EXPECT_EQ(rows[3].emoji, QString::fromUtf8("\U0001F4CA"));
    }
    setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en"))));
    EXPECT_NE(body_tracking_card::features()[0].title, QString());
}

TEST(BodyTrackingCard, RowsArrive120MsApart) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const int delay = body_tracking_card::rowDelayMs(i);
        EXPECT_EQ(delay, 120 * i);
        EXPECT_EQ(body_tracking_card::rowOpacityAt(delay, i), 0.0);
        EXPECT_EQ(body_tracking_card::rowOffsetAt(delay, i), 10.0);
        const double half = body_tracking_card::rowOpacityAt(delay + 125, i);
        EXPECT_GT(half, 0.5) << "ease-out";
        EXPECT_NEAR(body_tracking_card::rowOffsetAt(delay + 125, i), 10 * (1 - half), 1e-9);
        EXPECT_EQ(body_tracking_card::rowOpacityAt(delay + 250, i), 1.0);
        EXPECT_EQ(body_tracking_card::rowOffsetAt(delay + 250, i), 0.0);
    }
    VirtualTime time;
    ManualFrames frames;
    BodyTrackingPreviewCardModel card({.clock = &time, .scheduler = &time, .frames = &frames});
    run(time, frames, 700);
    EXPECT_EQ(card.rowOpacities(), (QVariantList{1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(frames.pendingCount(), 0u) << "the entrance ends";
}

// ---- the lifter's pact --------------------------------------------------------------

class Pact : public ::testing::Test {
protected:
    std::unique_ptr<LiftersPactModel> make() {
        return std::make_unique<LiftersPactModel>(
            LiftersPactServices{.sparks = {.clock = &time, .scheduler = &time, .frames = &frames, .random = &random},
                                .onSigned = [this] { calls << QStringLiteral("signed"); },
                                .onCleared = [this] { calls << QStringLiteral("cleared"); }});
    }
    void stroke(SignatureController &c, int moves = 0) {
        c.beginStroke(QPointF(20, 20));
        for (int i = 0; i < moves; ++i) c.moveStroke(QPointF(20 + i, 22));
        c.endStroke();
    }
    VirtualTime time;
    ManualFrames frames;
    ScriptedRandom random;
    QStringList calls;
};

TEST_F(Pact, SignsOncePerSigningAndAClearUnsigns) {
    auto pact = make();
    EXPECT_TRUE(pact->hintVisible());
    random.pushReal(0.5, 3 * 9);  // one move, then two: three reals a spark
    stroke(*pact->controller(), 1);
    EXPECT_EQ(calls, QStringList{"signed"});
    EXPECT_FALSE(pact->hintVisible());
    stroke(*pact->controller());
    EXPECT_EQ(calls, QStringList{"signed"}) << "a later stroke calls nothing";
    pact->clear();
    EXPECT_TRUE(pact->hintVisible());
    EXPECT_TRUE(pact->controller()->points().empty());
    stroke(*pact->controller(), 2);
    EXPECT_EQ(calls, (QStringList{"signed", "cleared", "signed"}));
}

TEST_F(Pact, AClearBeforeDrawingKeepsTheHintAndStillReports) {
    auto pact = make();
    pact->clear();
    EXPECT_EQ(calls, QStringList{"cleared"});
    EXPECT_TRUE(pact->hintVisible());
    EXPECT_FALSE(pact->isSigned());
}

TEST_F(Pact, ATapAloneSignsAndThrowsNoSparks) {
    auto pact = make();
    stroke(*pact->controller());
    EXPECT_EQ(calls, QStringList{"signed"});
    ASSERT_EQ(pact->controller()->points().size(), 1u);
    EXPECT_EQ(pact->controller()->points()[0].kind, SignaturePoint::Kind::tap);
    EXPECT_EQ(pact->pad()->sparkCount(), 0);
    EXPECT_EQ(random.realsAsked, 0);
}

TEST_F(Pact, TheBlurSharpensFrom20ToNoneOverTwoSeconds) {
    EXPECT_DOUBLE_EQ(lifters_pact::blurAt(0), 20.0);
    EXPECT_DOUBLE_EQ(lifters_pact::blurAt(1000), 10.0) << "ease-in-out: half way at half time";
    EXPECT_DOUBLE_EQ(lifters_pact::blurAt(2000), 0.0);
    EXPECT_GT(lifters_pact::blurAt(500), 15.0);
    EXPECT_DOUBLE_EQ(lifters_pact::clearOpacityAt(1000), 0.0);
    EXPECT_DOUBLE_EQ(lifters_pact::clearOpacityAt(2000), 1.0);
    auto pact = make();
    run(time, frames, 1008);
    EXPECT_NEAR(pact->blurRadius(), lifters_pact::blurAt(pact->elapsedMs()), 1e-9);
    EXPECT_NEAR(pact->blurRadius(), 10.0, 0.3);
    run(time, frames, 1100);
    EXPECT_DOUBLE_EQ(pact->blurRadius(), 0.0);
}

TEST_F(Pact, ShownAgainItStartsEmptyWithTheHint) {
    {
        auto first = make();
        random.pushReal(0.5, 9);
        stroke(*first->controller(), 1);
    }
    auto again = make();
    EXPECT_TRUE(again->hintVisible());
    EXPECT_TRUE(again->controller()->points().empty());
    EXPECT_EQ(again->pad()->sparkCount(), 0);
}

TEST_F(Pact, ThePensGoldThreeWideButtCappedMitreJoined) {
    const SignatureController::Pen pen = lifters_pact::pen();
    EXPECT_EQ(pen.color, QColor(0xFF, 0xD7, 0x00));
    EXPECT_DOUBLE_EQ(pen.width, 3.0);
    EXPECT_EQ(pen.cap, Qt::FlatCap);
    EXPECT_EQ(pen.join, Qt::MiterJoin);
}

// ---- sparks -------------------------------------------------------------------------

class Sparks : public ::testing::Test {
protected:
    VirtualTime time;
    ManualFrames frames;
    ScriptedRandom random;
    SignatureController controller;
    int strokeStarts = 0;
    std::unique_ptr<MagicalSignaturePainter> pad = std::make_unique<MagicalSignaturePainter>(
        controller, [this] { ++strokeStarts; },
        SignatureSparkServices{.clock = &time, .scheduler = &time, .frames = &frames, .random = &random});
};

TEST_F(Sparks, ThreePerMoveAtTheLastPointWithinTheirRanges) {
    controller.beginStroke(QPointF(10, 10));
    // vx, vy, size for each of three sparks: the ends of each range.
    for (double v : {0.0, 0.999, 0.0, 0.5, 0.5, 0.999, 0.25, 0.75, 0.5}) random.pushReal(v);
    controller.moveStroke(QPointF(30, 40));
    ASSERT_EQ(pad->sparkCount(), 3);
    const auto &p = pad->particles();
    EXPECT_EQ(p[0].position, QPointF(30, 40));
    EXPECT_DOUBLE_EQ(p[0].velocity.x(), -1.0);
    EXPECT_NEAR(p[0].velocity.y(), 0.998, 1e-9);
    EXPECT_DOUBLE_EQ(p[0].size, 2.0);
    EXPECT_DOUBLE_EQ(p[1].velocity.x(), 0.0);
    EXPECT_NEAR(p[1].size, 5.996, 1e-9);
    EXPECT_DOUBLE_EQ(p[2].life, 1.0);
    EXPECT_EQ(sparks::alphaOf(p[0].life * 0.8), 204) << "a new spark's core";
    EXPECT_EQ(sparks::coreColor(p[0]).alpha(), 204);
    EXPECT_EQ(sparks::glowColor(p[0]).alpha(), 77);
    EXPECT_EQ(sparks::coreColor(p[0]).rgb() & 0xFFFFFF, QColor::fromRgbF(1.0f, 0.843f, 0.0f).rgb() & 0xFFFFFF);
}

TEST_F(Sparks, AMoveOutsideRecordsNoPointAndSparksAtTheLastInside) {
    controller.beginStroke(QPointF(10, 10));
    random.pushReal(0.5, 18);
    controller.moveStroke(QPointF(12, 14));
    controller.moveStroke(std::nullopt);
    EXPECT_EQ(controller.points().size(), 2u);
    ASSERT_EQ(pad->sparkCount(), 6);
    EXPECT_EQ(pad->particles()[5].position, QPointF(12, 14));
}

TEST_F(Sparks, NeverMoreThan200TheOldestGoingFirst) {
    controller.beginStroke(QPointF(0, 0));
    for (int i = 0; i < 80; ++i) {
        random.pushReal(0.5, 9);
        controller.moveStroke(QPointF(i, 0));
    }
    // 80 moves would make 240 sparks: the first 40 (moves 0 to 13, and one of 13) went.
    EXPECT_EQ(pad->sparkCount(), 200);
    EXPECT_EQ(pad->particles().front().position, QPointF(13, 0));
    EXPECT_EQ(pad->particles().back().position, QPointF(79, 0));
    controller.endStroke();
}

TEST_F(Sparks, ASparkLivesFiftyFrames) {
    controller.beginStroke(QPointF(0, 0));
    random.pushReal(0.5, 9);
    controller.moveStroke(QPointF(5, 5));
    controller.endStroke();
    ASSERT_EQ(pad->sparkCount(), 3);
    for (int f = 0; f < 49; ++f) pad->updateParticles();
    EXPECT_EQ(pad->sparkCount(), 3) << "present after its 49th frame";
    EXPECT_NEAR(pad->particles()[0].life, 0.02, 1e-9);
    pad->updateParticles();
    EXPECT_EQ(pad->sparkCount(), 0) << "gone after its 50th";
}

TEST_F(Sparks, OneFrameMovesSlowsAgesAndShrinks) {
    Particle p{.position = QPointF(1, 1), .velocity = QPointF(1, -0.5), .life = 1.0, .size = 4};
    sparks::advance(p);
    EXPECT_EQ(p.position, QPointF(2, 0.5));
    EXPECT_DOUBLE_EQ(p.velocity.x(), 0.98);
    EXPECT_DOUBLE_EQ(p.life, 0.98);
    EXPECT_DOUBLE_EQ(p.size, 3.96);
    EXPECT_EQ(sparks::highlightSpan(0), (std::pair<double, double>{0.0, 2.0}));
    EXPECT_EQ(sparks::highlightSpan(0.5), (std::pair<double, double>{-1.0, 1.0}));
}

TEST_F(Sparks, ThePreviousCallbacksRunBeforeThePads) {
    SignatureController shared;
    QStringList order;
    shared.setOnDrawStart([&] { order << QStringLiteral("old start"); });
    shared.setOnDrawMove([&] { order << QStringLiteral("old move"); });
    shared.setOnDrawEnd([&] { order << QStringLiteral("old end"); });
    {
        MagicalSignaturePainter second(shared, [&] { order << QStringLiteral("pad start"); },
                                       {.clock = &time, .scheduler = &time, .frames = &frames, .random = &random});
        random.pushReal(0.5, 9);
        shared.beginStroke(QPointF(1, 1));
        shared.moveStroke(QPointF(2, 2));
        EXPECT_EQ(second.sparkCount(), 3);
        shared.endStroke();
    }
    EXPECT_EQ(order, (QStringList{"old start", "pad start", "old move", "old end"}));
    // Gone, the pad handed the earlier callbacks back.
    order.clear();
    shared.beginStroke(QPointF(1, 1));
    EXPECT_EQ(order, QStringList{"old start"});
}

TEST(GoldenBackground, RisesFastAndIsGoneAfterThreeSeconds) {
    EXPECT_DOUBLE_EQ(golden_background::opacityAt(0), 0.0);
    const double at300 = golden_background::opacityAt(300);
    // ease-out cubic at 0.5 is 0.875, ease-in cubic at 0.1 is 0.001.
    EXPECT_NEAR(at300, 0.875 * 0.999, 1e-9);
    EXPECT_NEAR(golden_background::opacityAt(600), 1.0 * (1 - 0.008), 1e-9);
    EXPECT_DOUBLE_EQ(golden_background::opacityAt(3000), 0.0);
    VirtualTime time;
    ManualFrames frames;
    GoldenShimmerBackgroundModel background(time, time, frames);
    run(time, frames, 3100);
    EXPECT_DOUBLE_EQ(background.opacity(), 0.0);
    EXPECT_EQ(frames.pendingCount(), 0u) << "no frames once it is gone";
}

}  // namespace display_models_test
