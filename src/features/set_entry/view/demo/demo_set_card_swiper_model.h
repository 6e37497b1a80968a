#pragma once

// The tour's set-card step: two demo sets on the real set cards, fed by a
// fixed set entry holder so that nothing reaches a workout. The first card is
// swiped right (log), the second left (delete); while the user hesitates the
// top card nudges itself towards the side to swipe (40 px out over 400 ms,
// 200 ms still, back over 400 ms, then 2 s of rest). Once both cards are
// gone: the confetti burst, a medium haptic, the benefits, and the host's
// Next button 400 ms later. A tap of a card's log button flips that set's
// logged mark and nothing else. A tap on a field opens the app's workout
// keyboard on it; no hint moves the cards while it is open there, and it
// closes when its card leaves, the demo ends or the screen goes.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "ui/confetti/confetti_options.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class CardSwiperController;
class ConfettiLauncherProtocol;
class CubitBase;
class ExerciseServiceProtocol;
class FixedSetEntryPageCubit;
class FrameScheduler;
class GuardedTask;
class Haptics;
class ScheduledTask;
class Scheduler;
class SetCardStackCubit;
class SetCardStackNavigatorProtocol;
class WorkoutExercise;
class WorkoutKeyboardCubit;

namespace set_card_demo {

// "Demo Exercise" ("demo") through the catalogue service, counted in reps and
// weight, with no sets of its own.
std::shared_ptr<WorkoutExercise> createDemoExercise(ExerciseServiceProtocol *exercises);
// The two demo sets of `exercise`: 10 reps at 50 kg and 8 at 52.5 kg for a
// metric user, 110 lb and 115 lb otherwise, each resting `restSeconds`.
std::vector<ExerciseStandardSetPtr> createDemoSets(const std::shared_ptr<WorkoutExercise> &exercise,
                                                   UnitSystem unitSystem, int restSeconds);
// The burst when both cards are gone: 180 pieces from the bottom centre,
// straight up with a 70 degree spread.
ConfettiOptions completionBurst();

}  // namespace set_card_demo

struct DemoSetCardSwiperServices {
    Scheduler *scheduler = nullptr;  // required
    FrameScheduler *frames = nullptr;  // the cards' fields; a QtFrameScheduler when null
    Haptics *haptics = nullptr;
    ExerciseServiceProtocol *exercises = nullptr;
    ConfettiLauncherProtocol *confetti = nullptr;  // none: no burst
    // Opens a card's set options sheet; none: the more icon opens nothing.
    std::shared_ptr<SetCardStackNavigatorProtocol> cardNavigator{};
    // The app state holder the cards' fields follow for the language; may be null.
    CubitBase *app = nullptr;
    UnitSystem unitSystem = UnitSystem::metric;
    // The template set's rest time.
    int restSeconds = 90;
    std::function<void()> showNextButton{};
    // The app's workout keyboard: a tap on a card's field opens it on that
    // field, and what is typed there changes only the demo's sets; none: a
    // tap opens nothing.
    WorkoutKeyboardCubit *keyboard = nullptr;
};

class DemoSetCardSwiperModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(korvella::SetCardStackCubit *stack READ stack CONSTANT)
    Q_PROPERTY(int numberOfCards READ numberOfCards CONSTANT)
    Q_PROPERTY(int topIndex READ topIndex NOTIFY changed)
    // The right only for the first card, the left for the second.
    Q_PROPERTY(bool allowRight READ allowRight NOTIFY changed)
    Q_PROPERTY(bool allowLeft READ allowLeft NOTIFY changed)
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    // The instruction row: leading icon, text, trailing icon, in one colour.
    Q_PROPERTY(QString instructionText READ instructionText NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph leadingIcon READ leadingIcon NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph trailingIcon READ trailingIcon NOTIFY changed)
    Q_PROPERTY(QColor instructionColor READ instructionColor NOTIFY changed)
    Q_PROPERTY(QString benefitsTitle READ benefitsTitle CONSTANT)
    // Each: {icon (glyph), title, description}.
    Q_PROPERTY(QVariantList benefits READ benefits CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor accentTint READ accentTint CONSTANT)
    Q_PROPERTY(QColor cardTop READ cardTop CONSTANT)
    Q_PROPERTY(QColor cardBottom READ cardBottom CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(int swipeDurationMs READ swipeDurationMs CONSTANT)
    Q_PROPERTY(int stackHeight READ stackHeight CONSTANT)
    Q_PROPERTY(int bottomSpace READ bottomSpace CONSTANT)

public:
    static constexpr std::chrono::milliseconds kFirstHint{400};
    static constexpr std::chrono::milliseconds kHintHold{200};
    static constexpr std::chrono::milliseconds kHintRest{2000};
    static constexpr std::chrono::milliseconds kNextAfterCompletion{400};
    static constexpr double kHintOffset = 40;

    explicit DemoSetCardSwiperModel(DemoSetCardSwiperServices services, QObject *parent = nullptr);
    ~DemoSetCardSwiperModel() override;

    SetCardStackCubit *stack() const { return stack_; }
    FixedSetEntryPageCubit *page() const { return page_; }
    CardSwiperController *controller() const;
    const std::vector<ExerciseStandardSetPtr> &sets() const { return sets_; }
    const std::shared_ptr<WorkoutExercise> &exercise() const { return exercise_; }
    int numberOfCards() const { return int(sets_.size()); }
    int topIndex() const { return topIndex_; }
    bool allowRight() const { return topIndex_ == 0; }
    bool allowLeft() const { return topIndex_ != 0; }
    bool completed() const { return completed_; }
    bool swiping() const { return swiping_; }
    bool hintPending() const { return hintTimer_ != nullptr; }
    QString instructionText() const;
    IconGlyph leadingIcon() const;
    IconGlyph trailingIcon() const;
    QColor instructionColor() const;
    QString benefitsTitle() const;
    QVariantList benefits() const;
    static QColor accent() { return QColor(0x00, 0xBC, 0xD4); }  // cyan
    static QColor accentTint() { return QColor::fromRgbF(0, 0xBC / 255.0f, 0xD4 / 255.0f, 0.15f); }
    static QColor cardTop() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QColor cardBottom() { return QColor::fromRgbF(1, 1, 1, 0.03f); }
    static QColor cardBorder() { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    int swipeDurationMs() const { return 200; }
    int stackHeight() const { return 260; }
    int bottomSpace() const { return 170; }

    // The swiper's reports: a movement of the top card began (the user's
    // release or a hint); the user moved the card with a finger; a movement
    // ended (`kind` as the swiper names it); the last card went.
    Q_INVOKABLE void swipeBegan();
    Q_INVOKABLE void cardDragged();
    Q_INVOKABLE void swipeEnded(int previousIndex, int targetIndex, const QString &kind);
    Q_INVOKABLE void stackEnded();

Q_SIGNALS:
    void changed();

private:
    void scheduleHint();
    void cancelHint();
    GuardedTask animateCardHint();
    void flipLogged(const ExerciseStandardSetPtr &set);
    // The keyboard is open on one of the demo's sets.
    bool keyboardOnDemo() const;
    void closeKeyboardOnDemo();

    DemoSetCardSwiperServices services_;
    std::shared_ptr<WorkoutExercise> exercise_;
    std::vector<ExerciseStandardSetPtr> sets_;
    FixedSetEntryPageCubit *page_ = nullptr;
    SetCardStackCubit *stack_ = nullptr;
    int topIndex_ = 0;
    bool swiping_ = false;
    // A finger holds the top card: from its first movement to the end of the
    // movement its release started.
    bool dragging_ = false;
    bool completed_ = false;
    // Raised by every drag: a hint under way when the user takes the card
    // ends there.
    int interactions_ = 0;
    std::unique_ptr<ScheduledTask> hintTimer_;
    std::unique_ptr<ScheduledTask> firstHint_;
    std::unique_ptr<ScheduledTask> nextButton_;
    // The app's keyboard, which may go before this screen at the app's end.
    QPointer<WorkoutKeyboardCubit> keyboard_;
};

}  // namespace korvella
