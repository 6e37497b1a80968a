// The muscle selector's state holder and the tile grid's holder: the limit
// rules, the haptics, the notifications, the debug lines, the caller's lists.

#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_grid.h"

#include "domain/enums.h"
#include "core/korvella_logger.h"
#include "platform/apple/haptics.h"
#include "support/notify_checker.h"

#include <gtest/gtest.h>

namespace muscle_selector_cubit_test {

using namespace korvella;
using korvella::test::NotifyChecker;
using SC = SplitCategory;
using Groups = std::vector<SC>;

struct ToggleCase {
    const char *name;
    int limit;
    Groups start;
    Groups taps;
    Groups end;
};
void PrintTo(const ToggleCase &c, std::ostream *os) { *os << c.name; }

const ToggleCase kToggles[] = {
    {"NoLimitAppendsInTapOrder", -1, {}, {SC::chest, SC::abs, SC::lats}, {SC::chest, SC::abs, SC::lats}},
    {"NoLimitRemovesATappedGroup", -1, {SC::chest, SC::abs, SC::lats}, {SC::abs}, {SC::chest, SC::lats}},
    {"LimitZeroAddsNothing", 0, {}, {SC::chest, SC::abs}, {}},
    {"LimitZeroStillRemoves", 0, {SC::back, SC::chest}, {SC::chest}, {SC::back}},
    {"LimitOneReplaces", 1, {}, {SC::chest, SC::abs}, {SC::abs}},
    {"LimitOneTappedAgainEmpties", 1, {SC::chest}, {SC::chest}, {}},
    {"LimitThreeFullChangesNothing", 3, {SC::chest, SC::abs, SC::lats}, {SC::calves, SC::glutes},
     {SC::chest, SC::abs, SC::lats}},
    {"LimitThreeFillsUp", 3, {SC::chest}, {SC::abs, SC::lats, SC::calves}, {SC::chest, SC::abs, SC::lats}},
    {"PreSelectedWithoutButtonStays", -1, {SC::full_body, SC::back}, {SC::chest}, {SC::full_body, SC::back, SC::chest}},
};

class MuscleSelectorToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(MuscleSelectorToggle, FollowsTheLimitWithAMediumImpactPerTap) {
    const ToggleCase &c = GetParam();
    RecordingHaptics haptics;
    const Groups callers = c.start;
    MuscleSelectorCubit cubit(c.limit, callers, &haptics);
    for (SC g : c.taps) cubit.toggleMuscle(g);
    EXPECT_EQ(cubit.state().selectedMuscles, c.end);
    EXPECT_EQ(cubit.state().limit, c.limit);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), int(c.taps.size()));
    EXPECT_EQ(haptics.impacts().size(), c.taps.size());
    EXPECT_EQ(callers, c.start);  // the caller's list is never changed
}

INSTANTIATE_TEST_SUITE_P(Table, MuscleSelectorToggle, ::testing::ValuesIn(kToggles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MuscleSelectorCubit, AnUnchangedSelectionEmitsNothing) {
    RecordingHaptics haptics;
    MuscleSelectorCubit cubit(0, {}, &haptics);
    int states = 0;
    cubit.listen(&cubit, [&](const MuscleSelectorState &) { ++states; });
    cubit.toggleMuscle(SC::chest);
    EXPECT_EQ(states, 0);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
}

TEST(MuscleSelectorCubit, NotifiesEachShownValueOnceWhenItChanges) {
    RecordingHaptics haptics;
    MuscleSelectorCubit cubit(-1, {}, &haptics);
    NotifyChecker checker(&cubit);
    EXPECT_EQ(cubit.countText(), QStringLiteral("None Selected"));
    EXPECT_FALSE(cubit.showsClear());
    cubit.toggleMuscle(SC::chest);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(cubit.countText(), QStringLiteral("1 Selected"));
    EXPECT_TRUE(cubit.showsClear());
    EXPECT_EQ(cubit.selectionMap(), (QVariantList{QVariant(QVariantList{QStringLiteral("chest"), 1.0})}));
    cubit.toggleMuscle(QStringLiteral("abs"));
    cubit.toggleMuscle(QStringLiteral("not_a_group"));  // ignored
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(cubit.countText(), QStringLiteral("2 Selected"));
    cubit.togglePerspective();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(cubit.perspective(), QStringLiteral("back"));
    cubit.clearSelectedMuscles();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(cubit.selectedMuscles(), QStringList{});
    EXPECT_EQ(cubit.perspective(), QStringLiteral("back"));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 3);  // two toggles of a group, one turn
}

TEST(MuscleSelectorCubit, TurningKeepsThePicksOfTheOtherSide) {
    RecordingHaptics haptics;
    MuscleSelectorCubit cubit(-1, {}, &haptics);
    cubit.toggleMuscle(SC::chest);
    cubit.togglePerspective();
    cubit.toggleMuscle(SC::hamstrings);
    cubit.togglePerspective();
    EXPECT_EQ(cubit.state().selectedMuscles, (Groups{SC::chest, SC::hamstrings}));
    EXPECT_EQ(cubit.state().perspective, MuscleViewPerspective::front);
}

TEST(MuscleSelectorCubit, WritesThreeDebugLinesPerToggle) {
    RecordingHaptics haptics;
    MuscleSelectorCubit cubit(-1, {SC::abs}, &haptics);
    QStringList lines;
    KorvellaLogger::setSink([&](const LogEntry &e) { lines << e.message; });
    cubit.toggleMuscle(SC::chest);
    KorvellaLogger::setSink(nullptr);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("toggleMuscle: chest"),
                                  QStringLiteral("state.selectedMuscles: [abs]"),
                                  QStringLiteral("state.selectedMuscles after: [abs, chest]")}));
}

TEST(MuscleSelectorGrid, TogglesTheCallersListInPlaceWithAClickPerTap) {
    RecordingHaptics haptics;
    Groups selected{SC::chest};
    std::vector<Groups> reported;
    const Groups *reportedList = nullptr;
    MuscleSelectorGrid grid({SC::chest, SC::abs, SC::lats}, selected,
                            [&](Groups &list) {
                                reported.push_back(list);
                                reportedList = &list;
                            },
                            &haptics);
    grid.tap(SC::abs);
    grid.tap(QStringLiteral("chest"));
    grid.tap(SC::lats);
    EXPECT_EQ(selected, (Groups{SC::abs, SC::lats}));
    EXPECT_EQ(reportedList, &selected);  // the same list, changed in place
    EXPECT_EQ(reported, (std::vector<Groups>{{SC::chest, SC::abs}, {SC::abs}, {SC::abs, SC::lats}}));
    EXPECT_EQ(haptics.selectionClicks(), 3);
    EXPECT_TRUE(haptics.impacts().isEmpty());
    EXPECT_TRUE(grid.isSelected(QStringLiteral("lats")));
    EXPECT_FALSE(grid.isSelected(QStringLiteral("chest")));
    EXPECT_EQ(grid.label(QStringLiteral("lats")), SplitCategoryExtension::translatedString(SC::lats));
    EXPECT_FALSE(grid.label(QStringLiteral("lats")).isEmpty());
}

}  // namespace muscle_selector_cubit_test
