#include "features/set_entry/view/demo/demo_set_card_sheets.h"
#include "features/set_entry/view/demo/demo_set_card_swiper_model.h"

#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout_exercise.h"
#include "features/achievements/celebration_fakes.h"
#include "features/set_entry/cubit/set_card_cubit.h"
#include "features/set_entry/cubit/set_card_stack_cubit.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"
#include "features/set_entry/cubit/set_options_sheet.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "domain/record_texts.h"
#include "shell/catalogue_record_texts.h"
#include "ui/icons/icon_fonts.h"
#include "ui/overlay_sheet_host.h"
#include "ui/swiper/card_swiper_controller.h"
#include "ui/swiper/card_swiper_stack.h"
#include "support/locale_scopes.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cmath>

// The tour's set-card step on the real set cards and the fixed set entry
// holder, on virtual time, with the kit's swiper driven by simulated drags:
// the demo sets in the user's units, the hints and when they come, the two
// swipes, the burst and Next, the tap that flips a set's mark, the sheet's
// choices that change nothing, and a screen that goes mid-hint.
namespace demo_set_card_swiper_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

// ---- the demo sets ---------------------------------------------------------------

struct UnitCase {
    const char *name;
    UnitSystem system;
    double first;
    double second;
    const char *firstEntry;
    const char *secondEntry;
    const char *unit;
};
void PrintTo(const UnitCase &c, std::ostream *os) { *os << c.name; }

const UnitCase kUnitCases[] = {
    {"Metric", UnitSystem::metric, 50, 52.5, "50", "52.5", "KG"},
    {"Imperial", UnitSystem::imperial, 110, 115, "110", "115", "LB"},
};

class DemoSets : public ::testing::TestWithParam<UnitCase> {};

TEST_P(DemoSets, FollowTheUsersUnitsOnTheCards) {
    const UnitCase &c = GetParam();
    CatalogueRecordTexts unitNames;
    setRecordTexts(&unitNames);
    struct Restore {
        ~Restore() { setRecordTexts(nullptr); }
    } restore;
    VirtualTime time;
    DemoSetCardSwiperModel model({.scheduler = &time, .unitSystem = c.system, .restSeconds = 75});
    ASSERT_EQ(model.sets().size(), 2u);
    QCoreApplication::processEvents();  // the fields load their entries after the frame
    const double weights[] = {c.first, c.second};
    const char *entries[] = {c.firstEntry, c.secondEntry};
    const int reps[] = {10, 8};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ExerciseStandardSet &set = *model.sets()[std::size_t(i)];
        EXPECT_EQ(set.setIndex, i);
        EXPECT_EQ(set.reps, reps[i]);
        EXPECT_EQ(set.planned().reps, reps[i]);
        ASSERT_TRUE(set.trackedValue && set.trackedValue->measurement);
        EXPECT_DOUBLE_EQ(set.trackedValue->measurement->value, weights[i]);
        ASSERT_TRUE(set.planned().trackedValue && set.planned().trackedValue->measurement);
        EXPECT_DOUBLE_EQ(set.planned().trackedValue->measurement->value, weights[i]);
        EXPECT_EQ(set.restTime, 75) << "the template's rest time";
        EXPECT_FALSE(set.setLogged);
        EXPECT_EQ(set.workoutExercise, model.exercise().get()) << "each set points back to the demo exercise";
        // What the real card shows: weight first, in the user's unit.
        SetCardCubit *card = model.stack()->cardAt(i);
        ASSERT_TRUE(card && card->row() && card->row()->firstField());
        EXPECT_EQ(card->row()->firstField()->entry(), QString::fromLatin1(entries[i]));
        EXPECT_EQ(card->row()->firstField()->unitText(), QString::fromLatin1(c.unit));
    }
    EXPECT_EQ(model.exercise()->counterTypeInUse(), ExerciseCounterType::reps_and_weight);
    EXPECT_TRUE(model.exercise()->workingSets().empty()) << "the exercise's own lists stay empty";
}

INSTANTIATE_TEST_SUITE_P(Table, DemoSets, ::testing::ValuesIn(kUnitCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The fixed holder names no current set and no next exercise, whatever its
// state holds, and the cards built over it still show both sets.
TEST(DemoHolder, AnswersNoCurrentSetAndTheCardsStillWork) {
    VirtualTime time;
    DemoSetCardSwiperModel model({.scheduler = &time});
    ASSERT_TRUE(model.page());
    EXPECT_EQ(model.page()->state().sequentialSets.size(), 2u);
    EXPECT_EQ(model.page()->currentSet(), nullptr);
    EXPECT_TRUE(model.page()->getNextExerciseName().isEmpty());
    EXPECT_EQ(model.page()->state().workoutViewMode, WorkoutViewMode::edit_mode);
    EXPECT_EQ(model.stack()->numberOfCards(), 2);
    EXPECT_FALSE(model.stack()->showNextExercise());
    // The add sheet asks the holder for its current set: none, and no drop set offered.
    const auto options = SetOptionsSheet::addSetOptions({}, {}, {}, {}, model.page()->currentSet());
    EXPECT_TRUE(std::none_of(options.begin(), options.end(), [](const auto &o) { return o.key == QLatin1String("add_drop_set"); }));
}

// Without a swiper on screen the first hint has nothing to move: it is
// skipped, and no later one is scheduled.
TEST(DemoHints, AreSkippedWhileNoSwiperIsAttached) {
    VirtualTime time;
    DemoSetCardSwiperModel model({.scheduler = &time});
    time.advance(std::chrono::milliseconds(399));
    EXPECT_EQ(time.pendingCount(), 1) << "the first hint, 400 ms in";
    time.advance(std::chrono::milliseconds(10000));
    EXPECT_EQ(time.pendingCount(), 0);
    EXPECT_FALSE(model.swiping());
    EXPECT_FALSE(model.hintPending());
}

TEST(DemoBurst, HasThePartsValues) {
    const ConfettiOptions o = set_card_demo::completionBurst();
    EXPECT_EQ(o.particleCount, 180);
    EXPECT_DOUBLE_EQ(o.angle, 90);
    EXPECT_DOUBLE_EQ(o.spread, 70);
    EXPECT_DOUBLE_EQ(o.startVelocity, 100);
    EXPECT_DOUBLE_EQ(o.decay, 0.9);
    EXPECT_DOUBLE_EQ(o.gravity, 3);
    EXPECT_EQ(o.ticks, 200);
    EXPECT_DOUBLE_EQ(o.scalar, 1);
    EXPECT_DOUBLE_EQ(o.originX, 0.5);
    EXPECT_DOUBLE_EQ(o.originY, 1.0);
    EXPECT_EQ(o.colors.size(), 6u);
}

// ---- the screen, driven --------------------------------------------------------

const QByteArray kView = R"(
import QtQuick
import Korvella
Item {
    id: host
    required property DemoSetCardSwiperModel model
    property bool rtl: false
    width: 390; height: 844
    LayoutMirroring.enabled: host.rtl
    LayoutMirroring.childrenInherit: true
    Rectangle { anchors.fill: parent; color: "#0B0D1F" }
    Item {
        id: slot
        y: 80
        width: parent.width
        DemoSetCardSwiper { model: host.model }
    }
}
)";

// Every item under `from` named `name`.
std::vector<QQuickItem *> allNamed(QQuickItem *from, const QString &name) {
    std::vector<QQuickItem *> found;
    if (!from) return found;
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name) found.push_back(child);
        const auto below = allNamed(child, name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

class SetCardDemo : public ::testing::Test {
protected:
    void SetUp() override {
        IconFonts::ensureLoaded();
        setRecordTexts(&unitNames);
        time.install();
    }
    void TearDown() override {
        view.reset();
        model.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setRecordTexts(nullptr);
    }

    void open(bool rtl = false, UnitSystem units = UnitSystem::imperial) {
        model = std::make_unique<DemoSetCardSwiperModel>(DemoSetCardSwiperServices{
            .scheduler = &time,
            .haptics = &haptics,
            .confetti = &confetti,
            .cardNavigator = sheets ? std::make_shared<DemoSetCardSheets>(sheets.get()) : nullptr,
            .unitSystem = units,
            .showNextButton = [this] { nextAt.push_back(elapsed()); },
            .keyboard = keyboard.get()});
        view = std::make_unique<ViewHarness>();
        ASSERT_TRUE(view->loadSource(kView, {{QStringLiteral("model"), QVariant::fromValue(model.get())},
                                             {QStringLiteral("rtl"), rtl}}));
        // The controller attaches after the swiper's first frame.
        ASSERT_TRUE(settle([&] { return model->controller()->isAttached(); }, 10));
    }

    qint64 elapsed() const { return time.now().toMSecsSinceEpoch() - start; }
    // Moves the virtual clock in 16 ms frames, running the event loop.
    void pass(int ms) {
        for (int t = 0; t < ms; t += 16) step();
    }
    void step() {
        time.advance(16ms);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bool settle(const std::function<bool()> &condition, int rounds = 400) {
        for (int i = 0; i < rounds && !condition(); ++i) step();
        return condition();
    }
    // The top card's offset for the largest and smallest over `ms`.
    std::pair<double, double> offsetRange(int ms) {
        double low = 0, high = 0;
        for (int t = 0; t < ms; t += 16) {
            step();
            low = std::min(low, swiper()->offsetX());
            high = std::max(high, swiper()->offsetX());
        }
        return {low, high};
    }
    CardSwiperStack *swiper() const {
        QQuickItem *s = view->item(QStringLiteral("demoCardSwiper"));
        return s ? s->property("stack").value<CardSwiperStack *>() : nullptr;
    }
    QPoint centre() const {
        QQuickItem *area = view->item(QStringLiteral("demoCardSwiper"));
        return area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    }
    // Presses, moves by `dx` in 7 px steps (one frame each) and, unless
    // `hold`, lets go.
    void drag(double dx, bool release = true) {
        QPoint at = centre();
        QTest::mousePress(view->window(), Qt::LeftButton, {}, at);
        const int steps = int(std::ceil(std::abs(dx) / 7.0));
        for (int i = 1; i <= steps; ++i) {
            at.setX(centre().x() + int(std::lround(dx * i / steps)));
            QTest::mouseMove(view->window(), at);
        }
        held = at;
        if (release) letGo();
    }
    void letGo() { QTest::mouseRelease(view->window(), Qt::LeftButton, {}, held); }
    // Waits past the hint under way (the first one: 400 ms in, 1 s long).
    void pastFirstHint() { ASSERT_TRUE(settle([&] { return elapsed() >= 1500 && !model->swiping(); })); }

    CatalogueRecordTexts unitNames;
    VirtualTime time;
    qint64 start = time.now().toMSecsSinceEpoch();
    RecordingHaptics haptics;
    RecordingConfetti confetti;
    std::unique_ptr<OverlaySheetHost> sheets;
    std::unique_ptr<WorkoutKeyboardCubit> keyboard;
    std::vector<qint64> nextAt;
    std::unique_ptr<DemoSetCardSwiperModel> model;
    std::unique_ptr<ViewHarness> view;
    QPoint held;
};

TEST_F(SetCardDemo, TheFirstHintNudgesRightAndComesBackThenRepeatsAfterTwoSeconds) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(swiper());
    pass(350);
    EXPECT_DOUBLE_EQ(swiper()->offsetX(), 0) << "nothing before 400 ms";
    const auto [low, high] = offsetRange(650);  // to 1000 ms: out and held
    EXPECT_GE(low, 0);
    EXPECT_NEAR(high, DemoSetCardSwiperModel::kHintOffset, 0.5) << "40 to the right";
    ASSERT_TRUE(settle([&] { return !model->swiping() && std::abs(swiper()->offsetX()) < 0.01 && elapsed() > 1100; }));
    EXPECT_LE(elapsed(), 1500) << "back in the centre after 400 + 200 + 400 ms";
    const qint64 back = elapsed();
    ASSERT_TRUE(settle([&] { return swiper()->offsetX() > 1; }));
    EXPECT_NEAR(double(elapsed() - back), 2000, 50) << "the next hint after 2 s of rest";
    EXPECT_EQ(model->topIndex(), 0);
    EXPECT_TRUE(haptics.impacts().isEmpty()) << "hints move no index: no haptic";
}

TEST_F(SetCardDemo, ALeftDragOfTheFirstCardSpringsBackAndARightSwipeTurnsTheInstruction) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(pastFirstHint());
    const AppLocalizations &l = Translations();
    EXPECT_EQ(model->instructionText(), l.swipeRightToLogSet());
    EXPECT_EQ(model->instructionColor(), DemoSetCardSwiperModel::accent());

    drag(-90);
    EXPECT_DOUBLE_EQ(swiper()->offsetX(), 0) << "the first card does not follow a drag to the left";
    ASSERT_TRUE(settle([&] { return !model->swiping(); }));
    EXPECT_EQ(model->topIndex(), 0);
    EXPECT_EQ(haptics.impacts().size(), 0);

    drag(90);
    ASSERT_TRUE(settle([&] { return model->topIndex() == 1 && !model->swiping(); }));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1) << "the swipe moved the index";
    EXPECT_EQ(model->instructionText(), l.swipeLeftToDeleteSet());
    EXPECT_NE(model->instructionColor(), DemoSetCardSwiperModel::accent());
    EXPECT_FALSE(model->sets()[0]->setLogged) << "the swipe logs nothing";
    auto *text = view->item(QStringLiteral("setCardInstructionText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), l.swipeLeftToDeleteSet());
    view->screenshot(QStringLiteral("set_card_demo_second_card"));

    // The next hint, 2 s after the swipe, goes to the left.
    const qint64 swiped = elapsed();
    ASSERT_TRUE(settle([&] { return swiper()->offsetX() < -1; }, 300));
    EXPECT_NEAR(double(elapsed() - swiped), 2000, 50);
    const auto [low, high] = offsetRange(600);
    EXPECT_NEAR(low, -DemoSetCardSwiperModel::kHintOffset, 0.5);
    EXPECT_LE(high, 0);
}

TEST_F(SetCardDemo, ADragDuringTheRestStartsNoHintAndTheNextComesTwoSecondsAfterTheRelease) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(pastFirstHint());
    EXPECT_TRUE(model->hintPending());
    drag(30, /*release=*/false);
    EXPECT_FALSE(model->hintPending()) << "the finger cancels the pending hint";
    const double heldAt = swiper()->offsetX();
    EXPECT_NEAR(heldAt, 30, 1);
    view->screenshot(QStringLiteral("set_card_demo_mid_drag"));
    pass(3000);
    EXPECT_DOUBLE_EQ(swiper()->offsetX(), heldAt) << "no hint moves a card the user holds";
    letGo();
    ASSERT_TRUE(settle([&] { return !model->swiping() && std::abs(swiper()->offsetX()) < 0.01; }));
    EXPECT_EQ(model->topIndex(), 0) << "30 is short of the threshold: the card springs back";
    const qint64 released = elapsed();
    ASSERT_TRUE(settle([&] { return swiper()->offsetX() > 1; }, 300));
    EXPECT_NEAR(double(elapsed() - released), 2000, 50);
}

TEST_F(SetCardDemo, AFingerDuringAHintTakesTheCardWhereItStands) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settle([&] { return swiper()->offsetX() > 15; })) << "the first hint under way";
    drag(5, /*release=*/false);
    const double heldAt = swiper()->offsetX();
    EXPECT_GT(heldAt, 15);
    pass(1500);
    EXPECT_DOUBLE_EQ(swiper()->offsetX(), heldAt) << "the hint neither goes on nor brings the card back";
    letGo();
    ASSERT_TRUE(settle([&] { return !model->swiping() && std::abs(swiper()->offsetX()) < 0.01; }));
    EXPECT_EQ(model->topIndex(), 0);
    const qint64 released = elapsed();
    ASSERT_TRUE(settle([&] { return swiper()->offsetX() > 1; }, 300));
    EXPECT_NEAR(double(elapsed() - released), 2000, 50) << "the hints go on 2 s after the release";
}

// A swipe made before the first hint is due (400 ms in) takes its place: the
// first card's exit runs to its end, the second card comes to rest in the
// middle, and a swipe of the usual length takes it at once.
TEST_F(SetCardDemo, ASwipeBeforeTheFirstHintIsNotCutShortByIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settle([&] { return elapsed() >= 250; }));
    ASSERT_LT(elapsed(), 300);
    drag(90);   // its exit runs across the 400 ms mark
    ASSERT_TRUE(settle([&] { return model->topIndex() == 1 && !model->swiping(); }));
    pass(200);
    EXPECT_DOUBLE_EQ(swiper()->offsetX(), 0) << "the second card at rest, not moved by a hint";
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    drag(-90);
    ASSERT_TRUE(settle([&] { return model->completed(); }, 60)) << "one swipe takes the second card";
}

// A tap on a card's field opens the app's workout keyboard on that field: what
// is typed changes the demo's set, no hint moves the card meanwhile, and the
// keyboard closes with the card that leaves and with the screen.
TEST_F(SetCardDemo, ATapOnAFieldOpensTheKeyboardUntilItsCardOrTheScreenGoes) {
    WorkoutKeyboardCubit::Services k;
    k.unitSystem = [] { return UnitSystem::imperial; };
    k.haptics = &haptics;
    keyboard = std::make_unique<WorkoutKeyboardCubit>(std::move(k));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(pastFirstHint());
    const auto tapField = [&](int index) {
        QQuickItem *top = view->item(QStringLiteral("topCard"));
        ASSERT_TRUE(top);
        std::vector<QQuickItem *> values;
        for (QQuickItem *it : allNamed(top, QStringLiteral("setFieldValue")))
            if (it->isVisible()) values.push_back(it);
        ASSERT_GT(int(values.size()), index);
        QQuickItem *field = values[index];
        const QPoint at = field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, at);
        step();
    };
    ASSERT_NO_FATAL_FAILURE(tapField(0));
    ASSERT_TRUE(keyboard->state().isOpen) << "the tap opens the keyboard";
    EXPECT_EQ(keyboard->state().currentSet, model->sets()[0]);
    QQuickItem *weight = nullptr;
    for (QQuickItem *it : allNamed(view->item(QStringLiteral("topCard")), QStringLiteral("setFieldValue")))
        if (it->property("text").toString() == QStringLiteral("110")) weight = it;
    ASSERT_TRUE(weight) << "the first set's 110 lb";
    keyboard->keyPressed(KeyboardKey::seven);
    step();
    EXPECT_NE(weight->property("text").toString(), QStringLiteral("110")) << "typing edits the demo's set";
    const auto [low, high] = offsetRange(4000);
    EXPECT_DOUBLE_EQ(low, 0);
    EXPECT_DOUBLE_EQ(high, 0) << "no hint moves a card being typed into";
    drag(90);
    ASSERT_TRUE(settle([&] { return model->topIndex() == 1 && !model->swiping(); }));
    EXPECT_FALSE(keyboard->state().isOpen) << "the keyboard leaves with its card";
    ASSERT_NO_FATAL_FAILURE(tapField(0));
    ASSERT_TRUE(keyboard->state().isOpen);
    EXPECT_EQ(keyboard->state().currentSet, model->sets()[1]);
    view.reset();
    model.reset();
    EXPECT_FALSE(keyboard->state().isOpen) << "the screen's end closes it";
}

TEST_F(SetCardDemo, BothCardsGoneBurstOnceAndNextComesOnce400msLater) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(pastFirstHint());
    drag(90);
    ASSERT_TRUE(settle([&] { return model->topIndex() == 1 && !model->swiping(); }));
    pass(100);
    EXPECT_TRUE(confetti.launches.empty());
    EXPECT_TRUE(nextAt.empty());
    drag(-90);
    ASSERT_TRUE(settle([&] { return model->completed(); }));
    const qint64 done = elapsed();
    ASSERT_EQ(confetti.launches.size(), 1u);
    EXPECT_EQ(confetti.launches[0], set_card_demo::completionBurst());
    EXPECT_EQ(model->topIndex(), 2);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 3) << "two swipes and the end";
    EXPECT_FALSE(model->hintPending());
    pass(5000);
    ASSERT_EQ(nextAt.size(), 1u);
    EXPECT_NEAR(double(nextAt[0] - done), 400, 20);
    EXPECT_EQ(confetti.launches.size(), 1u);
    // The view's own fades run on the frame clock.
    QQuickItem *benefits = view->item(QStringLiteral("setCardBenefits"));
    ASSERT_TRUE(benefits);
    EXPECT_TRUE(view->waitUntil([&] { return benefits->opacity() == 1; })) << "the benefits fade in";
    EXPECT_TRUE(view->waitUntil([&] { return view->item(QStringLiteral("setCardStackArea"))->height() == 0; }))
        << "the stack folded away";
    view->screenshot(QStringLiteral("set_card_demo_completed"));
}

TEST_F(SetCardDemo, ATapOnTheRowFlipsTheTopSetsMarkAndTurnsTheCardBlue) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(pastFirstHint());
    QQuickItem *top = view->item(QStringLiteral("topCard"));
    ASSERT_TRUE(top);
    QQuickItem *button = ViewHarness::findIn(top, QStringLiteral("logSetTapArea"));
    QQuickItem *body = ViewHarness::findIn(top, QStringLiteral("setCardBody"));
    ASSERT_TRUE(button && body);
    const QColor dark = body->property("color").value<QColor>();
    view->clickAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
    pass(50);
    EXPECT_TRUE(model->sets()[0]->setLogged);
    EXPECT_FALSE(model->sets()[1]->setLogged);
    EXPECT_EQ(body->property("color").value<QColor>(), QColor(0x00, 0x7A, 0xFF)) << "blue while logged";
    EXPECT_EQ(model->topIndex(), 0) << "a tap moves no card";
    EXPECT_TRUE(haptics.impacts().isEmpty());
    view->clickAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
    pass(50);
    EXPECT_FALSE(model->sets()[0]->setLogged);
    EXPECT_EQ(body->property("color").value<QColor>(), dark);
}

TEST_F(SetCardDemo, TheSheetsDuplicateAndDeleteLeaveBothSetsAsTheyWere) {
    sheets = std::make_unique<OverlaySheetHost>();
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(pastFirstHint());
    const Json before0 = model->sets()[0]->massiveDictionaryObject();
    const Json before1 = model->sets()[1]->massiveDictionaryObject();
    for (const char *key : {"duplicate_set", "delete_set"}) {
        SCOPED_TRACE(key);
        QQuickItem *more = ViewHarness::findIn(view->item(QStringLiteral("topCard")), QStringLiteral("setCardMoreTapArea"));
        ASSERT_TRUE(more);
        view->clickAt(more->mapToScene(QPointF(more->width() / 2, more->height() / 2)));
        pass(50);
        ASSERT_TRUE(sheets->showing()) << "the edit sheet opens on the overlay";
        auto *sheet = qobject_cast<SetOptionsSheet *>(
            sheets->properties().value(QStringLiteral("sheetProperties")).toMap().value(QStringLiteral("sheet")).value<QObject *>());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->keys(), (QStringList{QStringLiteral("duplicate_set"), QStringLiteral("delete_set")}));
        sheet->select(QString::fromLatin1(key));
        pass(50);
        EXPECT_FALSE(sheets->showing()) << "the choice closes the sheet";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(model->page()->state().sequentialSets.size(), 2u);
    EXPECT_EQ(model->sets()[0]->massiveDictionaryObject(), before0);
    EXPECT_EQ(model->sets()[1]->massiveDictionaryObject(), before1);
    EXPECT_EQ(model->topIndex(), 0);
}

TEST_F(SetCardDemo, RemovedDuringAHintTheScreenMovesNoMoreAndShowsNoNext) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settle([&] { return swiper()->offsetX() > 10; })) << "the first hint under way";
    view.reset();
    model.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pass(8000);
    EXPECT_TRUE(nextAt.empty());
    EXPECT_TRUE(confetti.launches.empty());
    EXPECT_EQ(time.pendingCount(), 0) << "no timer left behind";
}

TEST_F(SetCardDemo, RightToLeft) {
    ASSERT_NO_FATAL_FAILURE(open(/*rtl=*/true));
    ASSERT_NO_FATAL_FAILURE(pastFirstHint());
    drag(90);
    ASSERT_TRUE(settle([&] { return model->topIndex() == 1 && !model->swiping(); }))
        << "the swipe to log goes right in every language";
    view->screenshot(QStringLiteral("set_card_demo_second_card_rtl"));
}

// In Arabic the card's texts are right to left too: the title starts at the
// right with its more icon at the far left, the weight's unit sits beside its
// number, never over it, and the rest time's value keeps to the left end.
TEST_F(SetCardDemo, InArabicTheCardReadsFromTheRight) {
    AppLocaleScope arabic(QStringLiteral("ar"));
    ASSERT_NO_FATAL_FAILURE(open(/*rtl=*/true, UnitSystem::metric));
    ASSERT_NO_FATAL_FAILURE(pastFirstHint());
    drag(90);
    ASSERT_TRUE(settle([&] { return model->topIndex() == 1 && !model->swiping(); }));
    pass(300);
    QQuickItem *top = view->item(QStringLiteral("topCard"));
    ASSERT_TRUE(top);
    const auto find = [&](QQuickItem *in, const char *name) { return ViewHarness::findIn(in, QString::fromLatin1(name)); };
    const auto left = [](QQuickItem *it) { return it->mapToScene(QPointF(0, 0)).x(); };
    const auto right = [](QQuickItem *it) { return it->mapToScene(QPointF(it->width(), 0)).x(); };
    QQuickItem *body = find(top, "setCardBody");
    QQuickItem *title = find(top, "setCardTitle");
    QQuickItem *more = find(top, "setCardMore");
    ASSERT_TRUE(body && title && more);
    EXPECT_LT(left(more) - left(body), 0.15 * body->width()) << "the more icon at the far left";
    EXPECT_GT(right(title) - left(more), 0.6 * body->width()) << "the title fills the row";
    EXPECT_EQ(title->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    QQuickItem *unit = find(top, "setFieldUnit");
    ASSERT_TRUE(unit && unit->isVisible());
    QQuickItem *box = unit->parentItem();
    QQuickItem *value = find(box, "setFieldValue");
    ASSERT_TRUE(value);
    EXPECT_LE(right(unit), left(value)) << "the unit beside its number, not over it";
    QQuickItem *restRow = find(top, "setFieldRestRow");
    ASSERT_TRUE(restRow);
    QQuickItem *restLabel = find(restRow, "setFieldRestLabel");
    QQuickItem *restValue = find(restRow, "setFieldValue");
    ASSERT_TRUE(restLabel && restValue);
    EXPECT_LE(right(restValue), left(restLabel)) << "the value box before the label";
    EXPECT_EQ(restValue->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft))
        << "the rest time at the left end";
    view->screenshot(QStringLiteral("set_card_demo_second_card_ar"));
}

}  // namespace demo_set_card_swiper_test
