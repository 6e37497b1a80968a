// The workout item options sheet over the real workout store (which options
// show, delete with its questions, shuffle) and the add-set and edit-set
// sheets' choices.

#include "domain/workout_plan/exercise_item.h"
#include "core/completer.h"
#include "features/set_entry/cubit/set_options_sheet.h"
#include "features/set_entry/cubit/workout_item_options_cubit.h"
#include "features/set_entry/set_entry_fixture.h"
#include "l10n/translations.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

namespace korvella::test::item_options_test {
namespace {

class RecordingOptionsNavigator : public WorkoutItemOptionsNavigatorProtocol {
public:
    void closeSheet() override { calls.append(QStringLiteral("close")); }
    void pushExerciseDescription(std::shared_ptr<const ExerciseItem> entry) override {
        calls.append(QStringLiteral("description ") + entry->id);
    }
    void pushSwapPicker(SwapRequest request) override {
        calls.append(QStringLiteral("swap ") + request.exerciseToSwap->exerciseId);
    }
    QCoro::Task<void> pushEditSuperSet(std::shared_ptr<WorkoutSuperSet>, std::shared_ptr<WorkoutSessionItem>) override {
        calls.append(QStringLiteral("edit"));
        Completer<bool> closed = editClosed;
        co_await closed.future();
    }
    QStringList calls;
    Completer<bool> editClosed;
};

class ItemOptions : public SetEntryTest {
protected:
    void SetUp() override {
        SetEntryTest::SetUp();
        catalogue.add(QStringLiteral("mine"), Json{{"name", "Mine"}, {"mainEquipment", "custom_exercise"}});
    }
    std::unique_ptr<WorkoutItemOptionsCubit> sheet(const WorkoutItemPtr &item,
                                                   WorkoutSuperSetPtr parent = nullptr,
                                                   WorkoutSessionItemPtr session = nullptr) {
        WorkoutItemOptionsCubit::Services s;
        s.plans = plans.get();
        s.profiles = &profiles;
        s.alert = &alert;
        s.saveSession = [this] { ++sessionSaves; };
        s.navigator = &navigator;
        s.haptics = &haptics;
        s.frames = &frames;
        WorkoutItemOptionsCubit::Args a;
        a.parentSuperSet = std::move(parent);
        a.workoutItem = item;
        a.onShuffle = [this](std::shared_ptr<WorkoutExercise> e) { shuffled.push_back(std::move(e)); };
        a.onDelete = [this] { ++deletes; };
        a.workoutViewMode = WorkoutViewMode::active_workout;
        a.workoutSessionItem = std::move(session);
        return std::make_unique<WorkoutItemOptionsCubit>(std::move(s), std::move(a));
    }
    static QStringList idsOf(const Workout &w) {
        QStringList out;
        for (const auto &item : w.workoutItems()) {
            if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
                QStringList members;
                for (const auto &m : superSet->exercises) members << m->exerciseId;
                out << members.join(QLatin1Char('+'));
            } else {
                out << std::static_pointer_cast<WorkoutExercise>(item)->exerciseId;
            }
        }
        return out;
    }

    RecordingOptionsNavigator navigator;
    std::vector<std::shared_ptr<WorkoutExercise>> shuffled;
    int deletes = 0;
};

// --- Which options show ---

TEST_F(ItemOptions, TheOptionsFollowTheItem) {
    auto bench = exerciseWith(QStringLiteral("bench"), 1);
    auto custom = exerciseWith(QStringLiteral("mine"), 1);
    auto unknown = exerciseWith(QStringLiteral("gone"), 1);
    auto superSet = superSetOf({exerciseWith(QStringLiteral("row"), 1), exerciseWith(QStringLiteral("curl"), 1)});
    auto w = workoutWith({bench, custom, unknown, superSet});

    EXPECT_EQ(sheet(bench)->optionKeys(), (QStringList{"instructions", "shuffle", "swap", "delete"}));
    EXPECT_EQ(sheet(custom)->optionKeys(), (QStringList{"shuffle", "swap", "delete"}));
    EXPECT_EQ(sheet(unknown)->optionKeys(), (QStringList{"shuffle", "swap", "delete"}));
    EXPECT_EQ(sheet(superSet)->optionKeys(), (QStringList{"edit_super_set", "delete"}));
    const auto titles = sheet(superSet)->options();
    EXPECT_EQ(titles.back().toMap().value(QStringLiteral("title")).toString(), Translations().delete_super_set());
    EXPECT_EQ(sheet(bench)->options()[1].toMap().value(QStringLiteral("subtitle")).toString(),
              Translations().shuffle_explanation());

    w->isPastWorkout = true;  // edited from the history
    EXPECT_EQ(sheet(bench)->optionKeys(), (QStringList{"instructions", "delete"}));
}

TEST_F(ItemOptions, TheAddSetSheetOffersADropSetForAWorkingSetOutsideASuperSet) {
    auto e = exerciseWith(QStringLiteral("bench"), 1, 0, 1);
    auto member = exerciseWith(QStringLiteral("row"), 1);
    superSetOf({member, exerciseWith(QStringLiteral("curl"), 1)})->returnSequentialSets();
    const auto keys = [](const ExerciseStandardSetPtr &set) {
        return SetOptionsSheet(SetOptionsSheet::addSetOptions({}, {}, {}, {}, set), {}).keys();
    };
    EXPECT_EQ(keys(e->workingSets()[0]), (QStringList{"add_warmup_set", "add_working_set", "add_drop_set", "add_note"}));
    EXPECT_EQ(keys(e->warmupSets()[0]), (QStringList{"add_warmup_set", "add_working_set", "add_note"}));
    EXPECT_EQ(keys(member->workingSets()[0]), (QStringList{"add_warmup_set", "add_working_set", "add_note"}));
    EXPECT_EQ(keys(nullptr), (QStringList{"add_warmup_set", "add_working_set", "add_note"}));

    // A choice calls back, then closes the sheet.
    QStringList calls;
    SetOptionsSheet edit(SetOptionsSheet::editSetOptions([&] { calls << "duplicate"; }, [&] { calls << "delete"; }),
                         [&] { calls << "close"; });
    EXPECT_EQ(edit.keys(), (QStringList{"duplicate_set", "delete_set"}));
    edit.select(QStringLiteral("delete_set"));
    EXPECT_EQ(calls, (QStringList{"delete", "close"}));
    edit.select(QStringLiteral("nothing"));
    EXPECT_EQ(calls.size(), 2);
}

// --- Delete ---

TEST_F(ItemOptions, DeletingAskedAfterTheSheetHasClosedAndCancelChangesNothing) {
    auto bench = exerciseWith(QStringLiteral("bench"), 1);
    auto squat = exerciseWith(QStringLiteral("squat"), 1);
    auto w = workoutWith({bench, squat});
    auto options = sheet(bench);
    options->select(QStringLiteral("delete"));
    EXPECT_EQ(navigator.calls, QStringList{"close"});
    ASSERT_TRUE(alert.active());
    EXPECT_EQ(alert.title(), Translations().delete_exercise());
    EXPECT_EQ(alert.message(), Translations().delete_exercise_message());
    alert.pressButton(0);
    drain();
    EXPECT_EQ(idsOf(*w), (QStringList{"bench", "squat"}));
    EXPECT_EQ(deletes, 1);  // called whatever the answer
    EXPECT_EQ(sessionSaves, 1);

    auto task = options->delete_();
    alert.pressButton(1);
    awaitTask(std::move(task));
    EXPECT_EQ(idsOf(*w), QStringList{"squat"});
    EXPECT_EQ(deletes, 2);
}

struct MemberCase {
    const char *name;
    int members;
    const char *title;
    const char *message;
    QStringList after;
};
void PrintTo(const MemberCase &c, std::ostream *os) { *os << c.name; }

class DeletingAMember : public ItemOptions, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(DeletingAMember, AsksAndRemovesWhatItSays) {
    const auto &c = GetParam();
    std::vector<WorkoutExercisePtr> members{exerciseWith(QStringLiteral("row"), 1), exerciseWith(QStringLiteral("curl"), 1)};
    if (c.members == 3) members.push_back(exerciseWith(QStringLiteral("dip"), 1));
    auto superSet = superSetOf(members);
    auto w = workoutWith({exerciseWith(QStringLiteral("bench"), 1), superSet});
    auto task = sheet(members[0], superSet)->delete_();
    ASSERT_TRUE(alert.active());
    EXPECT_EQ(alert.title(), Translations().plainText(c.title).value_or(QString()));
    EXPECT_EQ(alert.message(), Translations().plainText(c.message).value_or(QString()));
    alert.pressButton(1);
    awaitTask(std::move(task));
    EXPECT_EQ(idsOf(*w), c.after);
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(sessionSaves, 1);  // the two-member case saves too
}

const MemberCase kMemberCases[] = {
    {"TwoMembersTakeTheSuperSet", 2, "delete_super_set", "deleting_superset", {"bench"}},
    {"ThreeMembersKeepTheOthers", 3, "delete_exercise", "delete_exercise_message", {"bench", "curl+dip"}},
};
INSTANTIATE_TEST_SUITE_P(Table, DeletingAMember, ::testing::ValuesIn(kMemberCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ItemOptions, DeletingASuperSet) {
    auto superSet = superSetOf({exerciseWith(QStringLiteral("row"), 1), exerciseWith(QStringLiteral("curl"), 1)});
    auto w = workoutWith({superSet, exerciseWith(QStringLiteral("bench"), 1)});
    auto task = sheet(superSet)->deleteSuperSet();
    EXPECT_EQ(alert.message(), Translations().delete_super_set_message());
    alert.pressButton(1);
    awaitTask(std::move(task));
    EXPECT_EQ(idsOf(*w), QStringList{"bench"});
    EXPECT_EQ(deletes, 1);
}

// --- Shuffle, swap, instructions, superset editor ---

TEST_F(ItemOptions, ShuffleHandsBackWhatIsNowInPlace) {
    auto bench = exerciseWith(QStringLiteral("bench"), 1);
    auto w = workoutWith({bench});
    w->equipmentProfileId = QStringLiteral("home");
    plans->setWorkoutPlans({planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}})});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));

    // No candidate: the same exercise stays and comes back.
    awaitTask(sheet(bench)->shuffle());
    EXPECT_EQ(profiles.asked, QStringList{"home"});
    ASSERT_EQ(shuffled.size(), 1u);
    EXPECT_EQ(shuffled[0]->exerciseId, QStringLiteral("bench"));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);

    generator.replacement = exerciseWith(QStringLiteral("fly"), 1);
    w->equipmentProfileId.reset();  // the plan's profile, then "all_equipment"
    auto options = sheet(w->workoutItems()[0]);
    options->select(QStringLiteral("shuffle"));
    ASSERT_TRUE(settle([&] { return shuffled.size() == 2; }));
    EXPECT_EQ(profiles.asked.back(), QStringLiteral("all_equipment"));
    EXPECT_EQ(shuffled[1]->exerciseId, QStringLiteral("fly"));
    EXPECT_EQ(idsOf(*w), QStringList{"fly"});
    EXPECT_TRUE(w->workoutItems()[0]->highlightAsSwapped);
    EXPECT_EQ(navigator.calls, QStringList{"close"});
}

TEST_F(ItemOptions, SwapInstructionsAndTheSuperSetEditor) {
    auto bench = exerciseWith(QStringLiteral("bench"), 1);
    auto superSet = superSetOf({exerciseWith(QStringLiteral("row"), 1), exerciseWith(QStringLiteral("curl"), 1)});
    workoutWith({bench, superSet});

    sheet(bench)->select(QStringLiteral("swap"));
    EXPECT_EQ(navigator.calls, QStringList{"close"});  // the picker after the frame
    frames.drawFrame();
    EXPECT_EQ(navigator.calls, (QStringList{"close", "swap bench"}));

    navigator.calls.clear();
    sheet(bench)->select(QStringLiteral("instructions"));
    EXPECT_EQ(navigator.calls, (QStringList{"close", "description bench"}));

    navigator.calls.clear();
    auto editing = sheet(superSet);
    editing->select(QStringLiteral("edit_super_set"));
    EXPECT_EQ(navigator.calls, QStringList{"edit"});
    navigator.editClosed.complete(true);
    drain();
    EXPECT_EQ(navigator.calls, (QStringList{"edit", "close"}));
}

}  // namespace
}  // namespace korvella::test::item_options_test
