#include "features/set_entry/view/demo/demo_set_card_swiper_model.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/json.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout_exercise.h"
#include "features/set_entry/cubit/set_card_stack_cubit.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "ui/confetti/confetti_launcher.h"
#include "ui/swiper/card_swiper_controller.h"

#include <QEasingCurve>
#include <QJSEngine>
#include <QVariantMap>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace {

constexpr char32_t kSwipeGlyph = 0xE9EC;         // material "swipe"
constexpr char32_t kArrowForwardGlyph = 0xE5C8;  // material "arrow_forward"
constexpr char32_t kArrowBackGlyph = 0xE5C4;     // material "arrow_back"
constexpr char32_t kTrendingUpGlyph = 0xE8E5;    // material "trending_up"
constexpr char32_t kSpeedGlyph = 0xE9E4;         // material "speed"
constexpr char32_t kAnalyticsGlyph = 0xEF3E;     // material "analytics"

const QColor kDeleteRed(0xF4, 0x43, 0x36);

IconGlyph materialIcon(char32_t glyph, double size) { return IconFonts::icon(IconStyle::material, glyph, size); }

// The standard curves of the hint: ease-out out, ease-in-out back.
QEasingCurve cubic(QPointF c1, QPointF c2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}
QEasingCurve easeOut() { return cubic(QPointF(0, 0), QPointF(0.58, 1)); }
QEasingCurve easeInOut() { return cubic(QPointF(0.42, 0), QPointF(0.58, 1)); }

template <typename T>
void closeAndRelease(T *&holder) {
    if (!holder) return;
    holder->close();
    holder->deleteLater();
    holder = nullptr;
}

}  // namespace

namespace set_card_demo {

std::shared_ptr<WorkoutExercise> createDemoExercise(ExerciseServiceProtocol *exercises) {
    Json map = Json::object();
    map["exercise_id"] = "demo";
    map["exercise_name"] = "Demo Exercise";
    map["working_sets"] = Json::array();
    map["warmup_sets"] = Json::array();
    auto exercise = WorkoutExercise::create(exercises, map);
    exercise->exerciseCounterType = ExerciseCounterType::reps_and_weight;
    return exercise;
}

std::vector<ExerciseStandardSetPtr> createDemoSets(const std::shared_ptr<WorkoutExercise> &exercise,
                                                   UnitSystem unitSystem, int restSeconds) {
    const bool metric = unitSystem == UnitSystem::metric;
    const MeasurementUnit &unit = metric ? static_cast<const MeasurementUnit &>(UnitKilograms::instance())
                                         : static_cast<const MeasurementUnit &>(UnitPounds::instance());
    struct Row {
        int reps;
        double kilograms;
        double pounds;
    };
    const Row rows[] = {{10, 50, 110}, {8, 52.5, 115}};
    std::vector<ExerciseStandardSetPtr> sets;
    for (int i = 0; i < 2; ++i) {
        const Row &row = rows[i];
        const double weight = metric ? row.kilograms : row.pounds;
        auto set = ExerciseStandardSet::create();
        set->setIndex = i;
        set->setReps(row.reps);
        set->editPlanned().reps = row.reps;
        set->setTrackedValue(TrackedValue::fromValueAndUnit(weight, unit));
        set->editPlanned().trackedValue = TrackedValue::fromValueAndUnit(weight, unit);
        set->setRestTime(restSeconds);
        set->setLogged = false;
        set->workoutExercise = exercise.get();
        sets.push_back(std::move(set));
    }
    return sets;
}

ConfettiOptions completionBurst() {
    ConfettiOptions o;
    o.particleCount = 180;
    o.angle = 90;
    o.spread = 70;
    o.startVelocity = 100;
    o.decay = 0.9;
    o.gravity = 3;
    o.ticks = 200;
    o.originX = 0.5;
    o.originY = 1.0;
    o.scalar = 1;
    o.colors = {QColor(0xFF, 0x52, 0x52), QColor(0xFF, 0xD7, 0x40), QColor(0x69, 0xF0, 0xAE),
                QColor(0x40, 0xC4, 0xFF), QColor(0xE0, 0x40, 0xFB), QColor(0xFF, 0xAB, 0x40)};
    o.groupPrefix = QStringLiteral("setCardDemo");
    return o;
}

}  // namespace set_card_demo

DemoSetCardSwiperModel::DemoSetCardSwiperModel(DemoSetCardSwiperServices services, QObject *parent)
    : QObject(parent), services_(std::move(services)), keyboard_(services_.keyboard) {
    if (!services_.scheduler) throw std::invalid_argument("the set-card demo needs a scheduler");
    exercise_ = set_card_demo::createDemoExercise(services_.exercises);
    sets_ = set_card_demo::createDemoSets(exercise_, services_.unitSystem, services_.restSeconds);

    SetEntryPageState fixed;
    fixed.workoutViewMode = WorkoutViewMode::edit_mode;
    fixed.workoutItem = exercise_;
    fixed.currentExercise = exercise_;
    fixed.sequentialSets = sets_;
    fixed.currentSetIndex = 0;
    fixed.totalSets = int(sets_.size());
    page_ = new FixedSetEntryPageCubit(std::move(fixed));
    QJSEngine::setObjectOwnership(page_, QJSEngine::CppOwnership);

    SetCardStackCubit::Services stack;
    stack.fields.app = services_.app;
    stack.fields.unitSystem = services_.unitSystem;
    stack.fields.frames = services_.frames;
    stack.fields.keyboard = services_.keyboard;
    stack.cardNavigator = services_.cardNavigator.get();
    stack.rowTapAction = [self = QPointer<DemoSetCardSwiperModel>(this)](const ExerciseStandardSetPtr &set) {
        if (self) self->flipLogged(set);
    };
    stack_ = new SetCardStackCubit(std::move(stack), *page_);
    QJSEngine::setObjectOwnership(stack_, QJSEngine::CppOwnership);

    firstHint_ = services_.scheduler->schedule(kFirstHint, [self = QPointer<DemoSetCardSwiperModel>(this)] {
        if (!self) return;
        self->firstHint_.reset();
        if (self->swiping_ || self->dragging_ || self->completed_) return;
        if (self->keyboardOnDemo()) {
            self->scheduleHint();  // not under the user's typing: later
            return;
        }
        runGuarded(self.data(), QStringLiteral("DemoSetCardSwiper.hint"), &DemoSetCardSwiperModel::animateCardHint);
    });
}

DemoSetCardSwiperModel::~DemoSetCardSwiperModel() {
    closeKeyboardOnDemo();
    cancelHint();
    firstHint_.reset();
    nextButton_.reset();
    closeAndRelease(stack_);
    closeAndRelease(page_);
}

CardSwiperController *DemoSetCardSwiperModel::controller() const { return stack_ ? stack_->controller() : nullptr; }

QString DemoSetCardSwiperModel::instructionText() const {
    const AppLocalizations &l = Translations();
    return topIndex_ == 0 ? l.swipeRightToLogSet() : l.swipeLeftToDeleteSet();
}

IconGlyph DemoSetCardSwiperModel::leadingIcon() const {
    return materialIcon(topIndex_ == 0 ? kSwipeGlyph : kArrowBackGlyph, 24);
}

IconGlyph DemoSetCardSwiperModel::trailingIcon() const {
    return materialIcon(topIndex_ == 0 ? kArrowForwardGlyph : kSwipeGlyph, 24);
}

QColor DemoSetCardSwiperModel::instructionColor() const { return topIndex_ == 0 ? accent() : kDeleteRed; }

QString DemoSetCardSwiperModel::benefitsTitle() const { return Translations().smartSetLoggingBenefits(); }

QVariantList DemoSetCardSwiperModel::benefits() const {
    const AppLocalizations &l = Translations();
    const auto row = [](char32_t glyph, const QString &title, const QString &description) {
        return QVariantMap{{QStringLiteral("icon"), QVariant::fromValue(materialIcon(glyph, 22))},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("description"), description}};
    };
    return {row(kTrendingUpGlyph, l.trackProgressiveOverload(), l.trackProgressiveOverloadDescription()),
            row(kSpeedGlyph, l.lightningFastEntry(), l.lightningFastEntryDescription()),
            row(kAnalyticsGlyph, l.aiPoweredInsights(), l.aiPoweredInsightsDescription())};
}

void DemoSetCardSwiperModel::swipeBegan() {
    swiping_ = true;
    cancelHint();
}

void DemoSetCardSwiperModel::cardDragged() {
    if (dragging_) return;
    dragging_ = true;
    ++interactions_;
    cancelHint();
}

void DemoSetCardSwiperModel::swipeEnded(int /*previousIndex*/, int targetIndex, const QString &kind) {
    if (topIndex_ != targetIndex && services_.haptics) services_.haptics->mediumImpact();
    const bool moved = topIndex_ != targetIndex;
    topIndex_ = targetIndex;
    swiping_ = false;
    // A hint's own movement leaves a finger on the card where it was; the
    // movement a release started ends the drag.
    if (kind != QLatin1String("driven")) dragging_ = false;
    if (moved) Q_EMIT changed();
    // The keyboard goes with the card it edits.
    if (moved && keyboardOnDemo()) {
        const auto at = std::find(sets_.begin(), sets_.end(), keyboard_->state().currentSet);
        if (at - sets_.begin() < topIndex_) closeKeyboardOnDemo();
    }
    if (!completed_) scheduleHint();
}

void DemoSetCardSwiperModel::stackEnded() {
    if (completed_) return;
    completed_ = true;
    cancelHint();
    closeKeyboardOnDemo();
    if (services_.confetti) services_.confetti->launch(set_card_demo::completionBurst());
    if (services_.haptics) services_.haptics->mediumImpact();
    Q_EMIT changed();
    nextButton_ = services_.scheduler->schedule(kNextAfterCompletion, [self = QPointer<DemoSetCardSwiperModel>(this)] {
        if (!self) return;
        self->nextButton_.reset();
        if (self->services_.showNextButton) self->services_.showNextButton();
    });
}

void DemoSetCardSwiperModel::scheduleHint() {
    cancelHint();
    hintTimer_ = services_.scheduler->schedule(kHintRest, [self = QPointer<DemoSetCardSwiperModel>(this)] {
        if (!self) return;
        self->hintTimer_.reset();
        if (self->swiping_ || self->dragging_ || self->completed_) return;
        if (self->keyboardOnDemo()) {
            self->scheduleHint();  // not under the user's typing: later
            return;
        }
        runGuarded(self.data(), QStringLiteral("DemoSetCardSwiper.hint"), &DemoSetCardSwiperModel::animateCardHint);
    });
}

bool DemoSetCardSwiperModel::keyboardOnDemo() const {
    if (!keyboard_ || !keyboard_->state().isOpen) return false;
    return std::find(sets_.begin(), sets_.end(), keyboard_->state().currentSet) != sets_.end();
}

void DemoSetCardSwiperModel::closeKeyboardOnDemo() {
    if (keyboardOnDemo()) keyboard_->closeKeyboard();
}

// The first hint too: a swipe made before it would otherwise be cut short
// by it mid-exit, leaving the next card out of place and nudged the old way.
void DemoSetCardSwiperModel::cancelHint() {
    hintTimer_.reset();
    firstHint_.reset();
}

GuardedTask DemoSetCardSwiperModel::animateCardHint() {
    CardSwiperController *controller = this->controller();
    if (!controller || !controller->isAttached() || completed_) co_return;
    const int interactions = interactions_;
    const double offset = topIndex_ == 0 ? kHintOffset : -kHintOffset;
    try {
        QCoro::Task<void> out = controller->animateTo(QPointF(offset, 0), easeOut());
        co_await std::move(out);
    } catch (const std::exception &) {
        co_return;  // the swiper went: the hints end without a word
    }
    co_await sleepFor(kHintHold, *services_.scheduler);
    // The user took the card meanwhile: the release brings the next hint.
    if (interactions != interactions_ || completed_) co_return;
    controller = this->controller();
    if (controller && controller->isAttached() && controller->position()) {
        try {
            QCoro::Task<void> back = controller->animateTo(QPointF(0, 0), easeInOut());
            co_await std::move(back);
        } catch (const std::exception &) {
            co_return;
        }
    }
    if (interactions != interactions_ || completed_) co_return;
    scheduleHint();
}

void DemoSetCardSwiperModel::flipLogged(const ExerciseStandardSetPtr &set) {
    if (!set || !page_) return;
    set->setLogged = !set->setLogged;
    page_->setsChangedInPlace();
}

}  // namespace korvella
