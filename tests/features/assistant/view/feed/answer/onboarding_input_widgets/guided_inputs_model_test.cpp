// The guided inputs' answer views through their models: the reminder time,
// the clock face's timing and the muscle choice, with a sheet that answers
// when the test says so.

#include "core/completer.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/animated_clock_face_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/muscle_selection_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/workout_reminder_selector_model.h"

#include "ui/time_of_day_picker_model.h"

#include "support/fake_record_texts.h"
#include "support/locale_scopes.h"
#include "support/virtual_time.h"

#include <QCoreApplication>
#include <QObject>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace guided_inputs_model_test {

using korvella::AnimatedClockFaceModel;
using korvella::MuscleSelectionInputs;
using korvella::MuscleSelectionModel;
using korvella::SplitCategory;
using korvella::TimeOfDayPickerModel;
using korvella::WorkoutReminderSelectorInputs;
using korvella::WorkoutReminderSelectorModel;
using korvella::test::AppLocaleScope;
using korvella::test::ManualFrames;
using korvella::test::VirtualTime;

using Muscles = std::vector<SplitCategory>;

// A sheet that stays open until the test answers it.
template <typename T>
class PendingSheet {
public:
    int opened = 0;
    auto opener() {
        return [this](auto) -> QCoro::Task<std::optional<T>> {
            ++opened;
            pending_ = korvella::Completer<std::optional<T>>();
            const korvella::Completer<std::optional<T>> pending = pending_;
            co_return co_await pending.future();
        };
    }
    void answer(std::optional<T> value) {
        pending_.complete(std::move(value));
        QCoreApplication::processEvents();
    }

private:
    korvella::Completer<std::optional<T>> pending_;
};

// --- Reminder time ---

struct Reminder : ::testing::Test {
    korvella::test::FakeRecordTexts texts;
    AppLocaleScope locale{QStringLiteral("en_US")};
    VirtualTime clock{QDateTime(QDate(2025, 3, 15), QTime(10, 0))};
    ManualFrames frames;
    PendingSheet<QTime> sheet;
    std::vector<QDateTime> changes;
    int nextShown = 0;

    std::unique_ptr<WorkoutReminderSelectorModel> make(QDateTime initial) {
        return std::make_unique<WorkoutReminderSelectorModel>(
            WorkoutReminderSelectorInputs{.initialTime = initial,
                                          .onChanged = [this](const QDateTime &t) { changes.push_back(t); },
                                          .showNextButton = [this] { ++nextShown; },
                                          .pickTime = sheet.opener()},
            clock, frames);
    }
};

TEST_F(Reminder, PickingAnotherTimeGivesTodayAtThatTime) {
    // The preset is yesterday's 08:00, as the flow's time of day gives it.
    auto model = make(QDateTime(QDate(2025, 3, 14), QTime(8, 0)));
    EXPECT_EQ(model->timeText(), QStringLiteral("8:00 AM"));
    model->pick();
    model->pick();  // a second tap while the picker is open opens nothing
    EXPECT_EQ(sheet.opened, 1);
    sheet.answer(QTime(7, 30, 45));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], QDateTime(QDate(2025, 3, 15), QTime(7, 30, 0)));
    EXPECT_EQ(model->timeText(), QStringLiteral("7:30 AM"));
    EXPECT_FALSE(model->picking());
}

TEST_F(Reminder, SameTimeOrCancelReportsNothing) {
    auto model = make(QDateTime(QDate(2025, 3, 15), QTime(18, 0)));
    for (const std::optional<QTime> &answer : {std::optional<QTime>(QTime(18, 0, 30)), std::optional<QTime>()}) {
        model->pick();
        sheet.answer(answer);
        EXPECT_FALSE(model->picking());
    }
    EXPECT_EQ(sheet.opened, 2);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(model->timeText(), QStringLiteral("6:00 PM"));
}

TEST_F(Reminder, AnswerAfterTheViewHasGoneChangesNothing) {
    auto model = make(QDateTime(QDate(2025, 3, 15), QTime(8, 0)));
    model->pick();
    model->hidden();
    sheet.answer(QTime(9, 15));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(model->timeText(), QStringLiteral("8:00 AM"));
}

TEST_F(Reminder, NextIsShownAfterTheFirstFrameOnlyWhileShown) {
    auto model = make(QDateTime(QDate(2025, 3, 15), QTime(8, 0)));
    model->shown();
    model->shown();
    EXPECT_EQ(nextShown, 0);
    frames.drawFrame();
    EXPECT_EQ(nextShown, 1);

    auto gone = make(QDateTime(QDate(2025, 3, 15), QTime(8, 0)));
    gone->shown();
    gone->hidden();
    frames.drawFrame();
    EXPECT_EQ(nextShown, 1);
}

TEST_F(Reminder, TimeFollowsTheAppLocale) {
    AppLocaleScope chinese(QStringLiteral("zh"));
    // Only the pattern's own fields: the hour on a 12-hour clock and the
    // locale's day-period marker.
    const QString text = WorkoutReminderSelectorModel::timeTextOf({QDateTime(QDate(2025, 3, 15), QTime(19, 5))});
    EXPECT_TRUE(text.startsWith(QStringLiteral("7:05 "))) << text.toStdString();
    EXPECT_NE(text, QStringLiteral("7:05 PM"));
}

TEST(ReminderDialog, RefusesTimesOutOfRangeOrNotTyped) {
    struct Case {
        bool twelveHour;
        const char *hour;
        const char *minute;
    };
    for (const Case c : {Case{false, "25", "70"}, Case{false, "25", "30"}, Case{false, "7", "70"}, Case{false, "", "30"},
                         Case{false, "7", ""}, Case{false, "ab", "cd"}, Case{true, "13", "00"}, Case{true, "0", "15"}}) {
        TimeOfDayPickerModel dialog(QTime(8, 0), c.twelveHour);
        dialog.setHourText(QString::fromLatin1(c.hour));
        dialog.setMinuteText(QString::fromLatin1(c.minute));
        EXPECT_FALSE(dialog.valid()) << c.hour << ":" << c.minute;
        EXPECT_FALSE(dialog.confirm());
        EXPECT_EQ(dialog.result(), std::nullopt);
    }
}

// --- Clock face ---

TEST(ClockFace, FadesInAfterThePause) {
    struct Case {
        double ms;
        double opacity;
    };
    for (const Case c : {Case{0, 0}, Case{699, 0}, Case{700, 0}, Case{2700, 0.3}, Case{60000, 0.3}}) {
        EXPECT_NEAR(AnimatedClockFaceModel::stackOpacityAt(c.ms), c.opacity, 1e-9) << c.ms;
    }
    // Ease-out: past the halfway mark in the first half of the fade.
    EXPECT_GT(AnimatedClockFaceModel::stackOpacityAt(1700), 0.15);
    EXPECT_LT(AnimatedClockFaceModel::stackOpacityAt(1700), 0.3);
}

TEST(ClockFace, DialsTurnAtTheirOwnSpeedAndWrap) {
    struct Case {
        int dial;
        double ms;
        double radians;
    };
    const double turn = 6.28318;
    for (const Case c : {Case{0, 2500, turn / 4}, Case{0, 10000, 0}, Case{0, 12500, turn / 4},
                         Case{1, 7500, -turn / 2}, Case{1, 15000, 0}, Case{2, 5000, turn / 4},
                         Case{2, 19999, turn * 19999 / 20000}}) {
        EXPECT_NEAR(AnimatedClockFaceModel::dialAngle(c.dial, c.ms), c.radians, 1e-6) << c.dial << " " << c.ms;
    }
    const double radii[] = {100, 200, 300};
    const double opacities[] = {1.0, 0.65, 0.3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(AnimatedClockFaceModel::dialRadius(i), radii[i]);
        EXPECT_NEAR(AnimatedClockFaceModel::dialOpacity(i), opacities[i], 1e-9);
    }
    EXPECT_EQ(AnimatedClockFaceModel::dialOpacity(3), 0.0);
}

TEST(ClockFace, FrameClockAdvancesTheAngles) {
    AnimatedClockFaceModel model;
    int changes = 0;
    QObject::connect(&model, &AnimatedClockFaceModel::dialAnglesChanged, [&] { ++changes; });
    model.advance(1250);
    model.advance(1250);
    model.advance(-5);  // a clock that runs back is ignored
    EXPECT_EQ(model.elapsedMs(), 2500);
    EXPECT_EQ(changes, 2);
    EXPECT_NEAR(model.dialAngles()[0].toDouble(), 90.0, 1e-3);
    EXPECT_NEAR(model.dialAngles()[1].toDouble(), -60.0, 1e-3);
    model.close();
    model.advance(100);
    EXPECT_EQ(model.elapsedMs(), 2500);
}

// --- Muscle selection ---

struct MuscleChoice : ::testing::Test {
    korvella::test::FakeRecordTexts texts;
    AppLocaleScope locale{QStringLiteral("en_US")};
    PendingSheet<Muscles> sheet;
    std::vector<Muscles> changes;
    std::vector<QString> next;  // "show" and "hide" in order
    std::vector<Muscles> opened;

    std::unique_ptr<MuscleSelectionModel> make(Muscles initial) {
        auto open = sheet.opener();
        return std::make_unique<MuscleSelectionModel>(MuscleSelectionInputs{
            .initialMuscles = std::move(initial),
            .onChanged = [this](const Muscles &m) { changes.push_back(m); },
            .showNextButton = [this] { next.push_back(QStringLiteral("show")); },
            .hideNextButton = [this] { next.push_back(QStringLiteral("hide")); },
            .pickMuscles = [this, open](Muscles pre) {
                opened.push_back(pre);
                return open(std::move(pre));
            }});
    }
};

TEST_F(MuscleChoice, EmptyStartReadsNoneSelected) {
    auto model = make({});
    EXPECT_EQ(model->title(), QStringLiteral("None Selected"));
    EXPECT_FALSE(model->hasSelection());
    EXPECT_TRUE(next.empty());
}

TEST_F(MuscleChoice, SavedChoicesReplaceTheSelectionAndSetNext) {
    auto model = make({});
    model->pick();
    sheet.answer(Muscles{SplitCategory::glutes, SplitCategory::chest, SplitCategory::back});
    EXPECT_EQ(model->title(), QStringLiteral("3 Selected"));
    EXPECT_EQ(model->muscleNames(), (QStringList{"glutes", "chest", "back"}));
    EXPECT_EQ(model->labels().size(), 3);
    model->pick();
    EXPECT_EQ(opened.back(), (Muscles{SplitCategory::glutes, SplitCategory::chest, SplitCategory::back}));
    sheet.answer(Muscles{});
    EXPECT_EQ(model->title(), QStringLiteral("None Selected"));
    EXPECT_EQ(changes, (std::vector<Muscles>{{SplitCategory::glutes, SplitCategory::chest, SplitCategory::back}, {}}));
    EXPECT_EQ(next, (std::vector<QString>{"show", "hide"}));
}

TEST_F(MuscleChoice, DismissalOrLateAnswerChangesNothing) {
    auto model = make({SplitCategory::legs});
    EXPECT_EQ(model->title(), QStringLiteral("1 Selected"));
    model->pick();
    model->pick();
    EXPECT_EQ(sheet.opened, 1);
    sheet.answer(std::nullopt);
    EXPECT_FALSE(model->picking());
    model->pick();
    model->hidden();
    sheet.answer(Muscles{SplitCategory::arms});
    EXPECT_EQ(model->selection(), Muscles{SplitCategory::legs});
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(next.empty());
}

}  // namespace guided_inputs_model_test
