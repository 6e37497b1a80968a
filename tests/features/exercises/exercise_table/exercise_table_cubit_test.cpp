// The exercise table's state holder against a small fixture catalogue: the
// search (normalisation, compact form, tokens), the three filter steps, the
// double emit, the catalogue's notifications, the muscle-group memo and the
// navigation by kind of exercise.

#include "features/exercises/cubit/exercise_table/exercise_table_catalogue.h"
#include "features/exercises/cubit/exercise_table/exercise_table_cubit.h"
#include "features/exercises/cubit/exercise_table/exercise_table_navigator.h"

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/json.h"
#include "platform/apple/haptics.h"
#include "ui/text_field_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace exercise_table_cubit_test {

using namespace korvella;
using SC = SplitCategory;
using List = std::vector<std::shared_ptr<ExerciseItem>>;

std::shared_ptr<ExerciseItem> item(const char *id, const char *name, std::vector<std::string> primary,
                                   const char *equipment, std::vector<std::string> other = {},
                                   std::vector<std::string> keywords = {}) {
    const Json map{{"name", name},          {"primaryMuscles", primary}, {"secondaryMuscles", Json::array()},
                   {"mainEquipment", equipment}, {"otherEquipment", other},    {"keywords", keywords}};
    return std::make_shared<ExerciseItem>(map, QString::fromUtf8(id));
}

class FakeCatalogue : public ExerciseTableCatalogue {
public:
    const List &allExercises() const override { return all; }
    const List &customExercises() const override { return custom; }
    std::uint64_t revision() const override { return rev; }
    ChangeNotifier &changes() override { return notifier; }
    // Replaces the lists as the service does: a new revision, then the notification.
    void replace(List a, List c = {}) {
        all = std::move(a);
        custom = std::move(c);
        ++rev;
        notifier.notifyListeners();
    }
    List all;
    List custom;
    std::uint64_t rev = 1;
    ChangeNotifier notifier;
};

class RecordingNavigator : public ExerciseTableNavigatorProtocol {
public:
    void openCustomExerciseEditor(std::shared_ptr<ExerciseItem> e) override { calls << "editor:" + e->id; }
    void openExerciseDetail(std::shared_ptr<ExerciseItem> e) override { calls << "detail:" + e->id; }
    void openWorkoutContent() override { calls << "workout"; }
    void openEditSuperSetExercises(std::shared_ptr<WorkoutSuperSet>, std::shared_ptr<WorkoutSessionItem>) override {
        calls << "superset";
    }
    void openExerciseTableFilter() override { calls << "filter"; }
    void openAddCustomExerciseOptions() override { calls << "customOptions"; }
    QStringList calls;
};

// Catalogue entries (in the service's order) and two custom exercises.
struct Fixture {
    Fixture() {
        auto custom1 = item("c1", "My Curl", {"biceps"}, "custom_exercise", {"bench"});
        auto custom2 = item("c2", "Garage Press", {"chest"}, "custom_exercise");
        catalogue.all = {
            item("Seated_Leg_Curl", "Seated Leg Curl", {"hamstrings"}, "leg_curl_machine", {}, {"hamstring flexion"}),
            item("Bench_Press", "Bench Press", {"chest", "triceps"}, "barbell", {"bench"}),
            item("Incline_Bench_Press", "Incline Bench Press", {"chest"}, "barbell", {"incline_bench"}),
            item("Dumbbell_Fly", "Dumbbell Fly", {"chest"}, "dumbbell", {"bench"}),
            item("Cafe_Squat", "Café Squat", {"quadriceps"}, "bodyweight"),
            item("Push_Up", "Push Up", {"triceps"}, "bodyweight"),
            item("Dip", "Dip", {"triceps", "all"}, "bodyweight"),
            custom1,
            custom2,
        };
        catalogue.custom = {custom1, custom2};
    }
    std::unique_ptr<ExerciseTableCubit> open(SC target, std::shared_ptr<ExercisePageParams> params = nullptr) {
        if (!params) params = std::make_shared<ExercisePageParams>();
        return std::make_unique<ExerciseTableCubit>(catalogue, navigator, params, target, &haptics);
    }
    FakeCatalogue catalogue;
    RecordingNavigator navigator;
    RecordingHaptics haptics;
};

QStringList idsOf(const List &list) {
    QStringList ids;
    for (const auto &e : list) ids << e->id;
    return ids;
}

std::shared_ptr<UserEquipment> equipment(const char *id) {
    return UserEquipment::create(Json{{"equipment_id", id}});
}

// --- search -----------------------------------------------------------------

struct SearchCase {
    const char *name;
    QString query;
    QStringList ids;  // in catalogue order
};
void PrintTo(const SearchCase &c, std::ostream *os) { *os << c.name; }

const QStringList kEverything{"Seated_Leg_Curl", "Bench_Press", "Incline_Bench_Press", "Dumbbell_Fly", "Cafe_Squat",
                              "Push_Up",         "Dip",         "c1",                  "c2"};

const SearchCase kSearches[] = {
    {"WordsAsWritten", "Leg curl", {"Seated_Leg_Curl"}},
    {"Hyphen", "leg-curl", {"Seated_Leg_Curl"}},
    {"UpperCaseUnderscore", "LEG_CURL", {"Seated_Leg_Curl"}},
    {"CompactForm", "legcurl", {"Seated_Leg_Curl"}},
    {"CatalogueKey", "Seated_Leg_Curl", {"Seated_Leg_Curl"}},
    {"Keyword", "flexion", {"Seated_Leg_Curl"}},
    {"TokensInAnyOrder", "curl leg", {"Seated_Leg_Curl"}},
    {"EveryTokenMustOccur", "leg press curl", {}},
    {"TokensInsideWords", "ench pre", {"Bench_Press", "Incline_Bench_Press"}},
    {"UnicodeSpacesAreSeparators", QStringLiteral("leg\u00A0\u3000curl"), {"Seated_Leg_Curl"}},
    {"AccentedQueryMissesPlainName", QStringLiteral("Dìp"), {}},
    {"PlainQueryFindsByPlainKeyOnly", "cafe squat", {"Cafe_Squat"}},
    {"AccentedQueryFindsAccentedName", QStringLiteral("café"), {"Cafe_Squat"}},
    {"SpacesOnlyFilterNothing", "   ", kEverything},
    {"HyphensAndUnderscoresOnlyMatchNothing", "- _ --", {}},
    {"CustomExerciseById", "c1", {"c1"}},
};

class TableSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(TableSearch, KeepsTheMatchingExercisesInOrder) {
    Fixture f;
    auto cubit = f.open(SC::all);
    cubit->setSearchQuery(GetParam().query);
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), GetParam().ids);
    EXPECT_EQ(cubit->state().searchQuery, GetParam().query);  // kept untrimmed
}
INSTANTIATE_TEST_SUITE_P(Table, TableSearch, ::testing::ValuesIn(kSearches),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExerciseTableSearch, AccentedKeyIsOnlyFoundAccented) {
    // The key of the café entry is plain, so the plain query above finds it
    // by the key: an entry whose key is accented too is missed unaccented.
    Fixture f;
    f.catalogue.all = {item("Crème", "Crème Curl", {"biceps"}, "dumbbell")};
    auto cubit = f.open(SC::all);
    cubit->setSearchQuery("creme");
    EXPECT_TRUE(cubit->state().filteredExercises.empty());
    cubit->setSearchQuery(QStringLiteral("CRÈME"));
    EXPECT_EQ(cubit->state().filteredExercises.size(), 1u);
}

TEST(ExerciseTableSearch, LongPastedQueryRecomputes) {
    Fixture f;
    auto cubit = f.open(SC::all);
    cubit->setSearchQuery(QString(1000, QLatin1Char('a')) + QStringLiteral(" -_ ") + QString(996, QLatin1Char('b')));
    EXPECT_TRUE(cubit->state().filteredExercises.empty());
    cubit->setSearchQuery(QString(2000, QLatin1Char(' ')));
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), kEverything);
}

TEST(ExerciseTableSearch, ClearEmptiesFieldAndQuery) {
    Fixture f;
    auto cubit = f.open(SC::all);
    cubit->searchController()->setText("legcurl");
    cubit->setSearchQuery("legcurl");
    EXPECT_TRUE(cubit->showsSearchClear());
    cubit->clearSearchQuery();
    EXPECT_EQ(cubit->searchController()->text(), QString());
    EXPECT_FALSE(cubit->showsSearchClear());
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), kEverything);
    cubit->setSearchQuery(" ");
    EXPECT_TRUE(cubit->showsSearchClear());  // spaces count for the icon
}

// --- filters ----------------------------------------------------------------

TEST(ExerciseTableFilters, AllThenChestKeepsChestPrimariesOnly) {
    Fixture f;
    auto cubit = f.open(SC::all);
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), kEverything);
    EXPECT_FALSE(cubit->filterHighlighted());
    EXPECT_FALSE(cubit->showsFilterChips());
    cubit->updateMuscleGroupFilter({SC::all, SC::chest});
    // `all` next to chest matches like any name: Dip names "all" as a primary.
    EXPECT_EQ(idsOf(cubit->state().filteredExercises),
              (QStringList{"Bench_Press", "Incline_Bench_Press", "Dumbbell_Fly", "Dip", "c2"}));
    EXPECT_TRUE(cubit->filterHighlighted());
    EXPECT_TRUE(cubit->showsFilterChips());
}

TEST(ExerciseTableFilters, CustomWinsUntilRemoved) {
    Fixture f;
    auto cubit = f.open(SC::custom);
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), (QStringList{"c1", "c2"}));
    EXPECT_FALSE(cubit->filterHighlighted());
    EXPECT_TRUE(cubit->showsFilterChips());
    cubit->updateMuscleGroupFilter({SC::custom, SC::triceps});
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), (QStringList{"c1", "c2"}));
    cubit->removeMuscleGroupFilter(SC::custom);
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), (QStringList{"Bench_Press", "Push_Up", "Dip"}));
}

TEST(ExerciseTableFilters, RemovingEveryGroupListsEverything) {
    Fixture f;
    auto cubit = f.open(SC::triceps);
    cubit->updateMuscleGroupFilter({SC::triceps, SC::hamstrings, SC::triceps});
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), (QStringList{"Seated_Leg_Curl", "Bench_Press", "Push_Up", "Dip"}));
    cubit->removeMuscleGroupFilter(SC::triceps);  // every occurrence
    EXPECT_EQ(cubit->muscleGroupFilter(), QStringList{"hamstrings"});
    cubit->removeMuscleGroupFilter(SC::hamstrings);
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), kEverything);
    EXPECT_FALSE(cubit->showsFilterChips());
}

struct EquipmentCase {
    const char *name;
    std::vector<const char *> filter;
    QStringList ids;
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.name; }
const EquipmentCase kEquipment[] = {
    {"MainPiece", {"barbell"}, {"Bench_Press", "Incline_Bench_Press"}},
    {"OtherPieceAndCustomByOtherPiece", {"bench"}, {"Bench_Press", "Dumbbell_Fly", "c1"}},
    {"EitherPiece", {"dumbbell", "incline_bench"}, {"Incline_Bench_Press", "Dumbbell_Fly"}},
    {"CustomMainEquipmentNeverChosen", {"custom_exercise_missing"}, {}},
};
class TableEquipment : public ::testing::TestWithParam<EquipmentCase> {};
TEST_P(TableEquipment, KeepsMainOrOtherPiece) {
    Fixture f;
    auto cubit = f.open(SC::all);
    std::vector<std::shared_ptr<UserEquipment>> filter;
    for (const char *id : GetParam().filter) filter.push_back(equipment(id));
    cubit->updateEquipmentFilter(filter);
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), GetParam().ids);
    EXPECT_TRUE(cubit->filterHighlighted());
}
INSTANTIATE_TEST_SUITE_P(Table, TableEquipment, ::testing::ValuesIn(kEquipment),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExerciseTableFilters, RemoveEquipmentDropsEqualEntries) {
    Fixture f;
    auto cubit = f.open(SC::all);
    cubit->updateEquipmentFilter({equipment("bench"), equipment("barbell"), equipment("bench")});
    cubit->removeEquipmentFilter(*equipment("bench"));
    EXPECT_EQ(cubit->equipmentFilter(), QStringList{"barbell"});
}

TEST(ExerciseTableFilters, FiltersAndSearchCombine) {
    Fixture f;
    auto cubit = f.open(SC::chest);
    cubit->updateEquipmentFilter({equipment("barbell")});
    cubit->setSearchQuery("incline");
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), QStringList{"Incline_Bench_Press"});
}

struct SwapCase {
    const char *name;
    const char *exerciseId;
    const char *exerciseName;
    SC target;
    QStringList ids;
};
void PrintTo(const SwapCase &c, std::ostream *os) { *os << c.name; }
const SwapCase kSwaps[] = {
    {"ByTrimmedId", " Bench_Press ", "", SC::chest, {"Incline_Bench_Press", "Dumbbell_Fly", "c2"}},
    {"ByLowerCasedName", "unknown", "  bench PRESS ", SC::chest, {"Incline_Bench_Press", "Dumbbell_Fly", "c2"}},
    {"BlankTextsExcludeNothing", "  ", " ", SC::chest,
     {"Bench_Press", "Incline_Bench_Press", "Dumbbell_Fly", "c2"}},
    {"NotWithCustom", "c2", "Garage Press", SC::custom, {"c1", "c2"}},
    {"AlsoUnderAll", "Dip", "", SC::all,
     {"Seated_Leg_Curl", "Bench_Press", "Incline_Bench_Press", "Dumbbell_Fly", "Cafe_Squat", "Push_Up", "c1", "c2"}},
};
class TableSwap : public ::testing::TestWithParam<SwapCase> {};
TEST_P(TableSwap, LeavesOutTheExerciseBeingSwapped) {
    Fixture f;
    auto params = std::make_shared<ExercisePageParams>();
    params->mode = ExerciseMode::swap_exercise;
    params->exerciseToSwap = WorkoutExercise::create(nullptr);
    params->exerciseToSwap->exerciseId = QString::fromUtf8(GetParam().exerciseId);
    params->exerciseToSwap->exerciseName = QString::fromUtf8(GetParam().exerciseName);
    auto cubit = f.open(GetParam().target, params);
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), GetParam().ids);
}
INSTANTIATE_TEST_SUITE_P(Table, TableSwap, ::testing::ValuesIn(kSwaps),
                         [](const auto &info) { return std::string(info.param.name); });

// --- the filter sheet -------------------------------------------------------

TEST(ExerciseTableFilterSheet, MuscleCountOnlyWithASpecificGroup) {
    Fixture f;
    auto cubit = f.open(SC::all);
    EXPECT_EQ(cubit->muscleGroupsCountText(), QString());
    cubit->updateMuscleGroupFilter(QStringList{"all", "chest"});  // the grid's whole selection
    EXPECT_EQ(cubit->muscleGroupsCountText(), "2 Selected");     // `all` counted
    auto custom = f.open(SC::custom);
    EXPECT_EQ(custom->muscleGroupsCountText(), QString());
    auto one = f.open(SC::chest);
    EXPECT_EQ(one->muscleGroupsCountText(), "1 Selected");
    one->updateMuscleGroupFilter(QStringList{});
    EXPECT_EQ(one->muscleGroupsCountText(), QString());
    EXPECT_FALSE(one->showsFilterChips());
    EXPECT_EQ(idsOf(one->state().filteredExercises), kEverything);
}

TEST(ExerciseTableFilterSheet, ToggleAndResetEquipment) {
    Fixture f;
    auto cubit = f.open(SC::chest);
    EXPECT_FALSE(cubit->showsResetAll());
    cubit->toggleEquipment("dumbbell");
    cubit->toggleEquipment("bench");
    EXPECT_EQ(cubit->equipmentFilter(), (QStringList{"dumbbell", "bench"}));
    EXPECT_EQ(cubit->equipmentCountText(), "2 Selected");
    EXPECT_TRUE(cubit->showsResetAll());
    // A new dumbbell entry carries the default weights the sheet offers.
    EXPECT_TRUE(cubit->state().equipmentFilterArray.front()->kgAvailableWeights.has_value());
    cubit->toggleEquipment("dumbbell");
    EXPECT_EQ(cubit->equipmentFilter(), QStringList{"bench"});
    cubit->resetAllEquipment();
    EXPECT_TRUE(cubit->equipmentFilter().isEmpty());
    EXPECT_EQ(cubit->equipmentCountText(), QString());
    EXPECT_EQ(cubit->muscleGroupFilter(), QStringList{"chest"});  // muscles stay
    EXPECT_EQ(f.haptics.selectionClicks(), 1);
}

// --- emits, notifications, memo -------------------------------------------

TEST(ExerciseTableCubit, EmitsTheChangedFieldThenTheList) {
    Fixture f;
    auto cubit = f.open(SC::all);
    std::vector<ExerciseTableState> seen;
    QObject context;
    cubit->listen(&context, [&seen](const ExerciseTableState &s) { seen.push_back(s); });
    cubit->updateMuscleGroupFilter({SC::hamstrings});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].muscleGroupFilterArray, std::vector<SC>{SC::hamstrings});
    EXPECT_EQ(seen[0].filteredExercises.size(), kEverything.size());  // not yet recomputed
    EXPECT_EQ(idsOf(seen[1].filteredExercises), QStringList{"Seated_Leg_Curl"});
    seen.clear();
    cubit->setSearchQuery("zzz");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].searchQuery, "zzz");
    EXPECT_TRUE(seen[1].filteredExercises.empty());
}

TEST(ExerciseTableCubit, NotificationKeepsQueryAndFilters) {
    Fixture f;
    f.catalogue.all.clear();  // not loaded yet: only nothing to show
    f.catalogue.custom.clear();
    auto cubit = f.open(SC::chest);
    cubit->setSearchQuery("press");
    EXPECT_EQ(cubit->exerciseCount(), 0);
    EXPECT_TRUE(cubit->allMuscleGroups().isEmpty());
    Fixture loaded;
    f.catalogue.replace(loaded.catalogue.all, loaded.catalogue.custom);
    EXPECT_EQ(idsOf(cubit->state().filteredExercises),
              (QStringList{"Bench_Press", "Incline_Bench_Press", "c2"}));
    EXPECT_EQ(cubit->searchQuery(), "press");
    EXPECT_FALSE(cubit->allMuscleGroups().isEmpty());
}

TEST(ExerciseTableCubit, MemoReusesGroupsForSameRevisionAndLength) {
    Fixture f;
    auto cubit = f.open(SC::all);
    EXPECT_EQ(cubit->muscleGroupComputations(), 1);
    cubit->setSearchQuery("a");
    cubit->updateMuscleGroupFilter({SC::chest});
    EXPECT_EQ(cubit->muscleGroupComputations(), 1);
    EXPECT_FALSE(cubit->allMuscleGroups().contains("custom"));
    EXPECT_TRUE(cubit->allMuscleGroups().contains("hamstrings"));
    f.catalogue.all.pop_back();  // same revision, new length
    cubit->updateFilteredExercises();
    EXPECT_EQ(cubit->muscleGroupComputations(), 2);
    List fewer = {item("Row", "Row", {"lats"}, "cable_machine")};
    f.catalogue.replace(fewer);  // a new list
    EXPECT_EQ(cubit->muscleGroupComputations(), 3);
    EXPECT_EQ(cubit->allMuscleGroups(), QStringList{"lats"});
}

TEST(ExerciseTableCubit, NewRevisionRefreshesSearchTexts) {
    Fixture f;
    auto cubit = f.open(SC::all);
    cubit->setSearchQuery("rowing");
    EXPECT_EQ(cubit->exerciseCount(), 0);
    List renamed = f.catalogue.all;
    renamed[0] = item("Seated_Leg_Curl", "Rowing Curl", {"hamstrings"}, "leg_curl_machine");
    f.catalogue.replace(renamed, f.catalogue.custom);
    EXPECT_EQ(idsOf(cubit->state().filteredExercises), QStringList{"Seated_Leg_Curl"});
}

TEST(ExerciseTableCubit, CloseUnsubscribesAndDisposesTheField) {
    Fixture f;
    auto cubit = f.open(SC::all);
    QSignalSpy spy(cubit.get(), &ExerciseTableCubit::exerciseCountChanged);
    cubit->close();
    EXPECT_EQ(cubit->searchController(), nullptr);
    EXPECT_FALSE(f.catalogue.notifier.hasListeners());
    f.catalogue.replace({});
    EXPECT_EQ(spy.count(), 0);
}

TEST(ExerciseTableCubit, NavigatesByKindOfExercise) {
    Fixture f;
    auto cubit = f.open(SC::all);
    cubit->navigateToExerciseDetail(f.catalogue.all[0]);
    cubit->navigateToExerciseDetail(f.catalogue.custom[0]);
    cubit->navigateToExerciseTableFilter();
    cubit->navigateToAddCustomExerciseOptions();
    cubit->navigateToWorkoutContent();
    cubit->navigateToEditSuperSetExercises(nullptr, nullptr);
    EXPECT_EQ(f.navigator.calls, (QStringList{"detail:Seated_Leg_Curl", "editor:c1", "filter", "customOptions",
                                              "workout", "superset"}));
}

}  // namespace exercise_table_cubit_test
