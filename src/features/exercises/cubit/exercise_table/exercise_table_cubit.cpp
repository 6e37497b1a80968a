#include "features/exercises/cubit/exercise_table/exercise_table_cubit.h"

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "features/exercises/cubit/exercise_table/exercise_table_catalogue.h"
#include "features/exercises/cubit/exercise_table/exercise_table_navigator.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "ui/text_field_controller.h"
#include "services/workout_plan/exercise_service.h"

#include <algorithm>

namespace korvella {

using exercise_table_search::List;

namespace {

// A muscle entry other than the pseudo groups `all` and `custom`.
bool holdsSpecificGroup(const std::vector<SplitCategory> &filter) {
    return std::any_of(filter.begin(), filter.end(),
                       [](SplitCategory g) { return g != SplitCategory::all && g != SplitCategory::custom; });
}

}  // namespace

const ExerciseTableCatalogue::List &ExerciseServiceTableCatalogue::allExercises() const {
    return service_.exerciseItemsArray();
}
const ExerciseTableCatalogue::List &ExerciseServiceTableCatalogue::customExercises() const {
    return service_.customExerciseItemsArray();
}
std::uint64_t ExerciseServiceTableCatalogue::revision() const { return service_.revision(); }

ExerciseServiceTableCatalogue::ExerciseServiceTableCatalogue(ExerciseService &service)
    : service_(service),
      forward_(QObject::connect(&service_, &ExerciseService::changed,
                                [this](const QString &property) {
                                    changes_.notifyListeners(property.isEmpty() ? std::nullopt
                                                                                : std::optional<QString>(property));
                                })) {}

ExerciseServiceTableCatalogue::~ExerciseServiceTableCatalogue() { QObject::disconnect(forward_); }

ExerciseTableCubit::ExerciseTableCubit(ExerciseTableCatalogue &catalogue, ExerciseTableNavigatorProtocol &navigator,
                                       std::shared_ptr<const ExercisePageParams> params,
                                       SplitCategory targetBodypart, Haptics *haptics, QObject *parent)
    : Cubit(ExerciseTableState{std::move(params), QString(), {}, {targetBodypart}, {}, {}}, parent),
      catalogue_(catalogue),
      navigator_(navigator),
      haptics_(requiredHaptics(haptics, "ExerciseTableCubit")),
      searchController_(new TextFieldController(QString(), this)) {
    // Seeds the memo, so the first computation below reuses it.
    emit(state().copyWith({.allMuscleGroups = allMuscleGroupsFor(catalogue_.allExercises())}));
    updateFilteredExercises();
    subscription_ = catalogue_.changes().addListener([this](const std::optional<QString> &) {
        if (!isClosed()) updateFilteredExercises();
    });
}

ExerciseTableCubit::~ExerciseTableCubit() {
    if (subscription_) catalogue_.changes().removeListener(*subscription_);
}

TextFieldController *ExerciseTableCubit::searchController() const { return searchController_; }

void ExerciseTableCubit::onClose() {
    if (subscription_) catalogue_.changes().removeListener(*subscription_);
    subscription_.reset();
    if (searchController_) searchController_->deleteLater();
    searchController_ = nullptr;
}

void ExerciseTableCubit::updateFilteredExercises() {
    const List &source = catalogue_.allExercises();
    const ExerciseTableState &s = state();
    List rows = exercise_table_search::applyMuscleGroupFilter(
        source, catalogue_.customExercises(), s.muscleGroupFilterArray,
        s.params ? s.params->exerciseToSwap.get() : nullptr);
    rows = exercise_table_search::applyEquipmentFilter(rows, s.equipmentFilterArray);
    rows = searched(rows);
    std::vector<SplitCategory> groups = allMuscleGroupsFor(source);
    safeEmit(state().copyWith({.filteredExercises = std::move(rows), .allMuscleGroups = std::move(groups)}));
}

List ExerciseTableCubit::searched(const List &list) {
    const exercise_table_search::Query query(state().searchQuery);
    if (query.passesAll()) return list;
    List kept;
    for (const auto &exercise : list)
        if (query.matches(searchTextOf(exercise))) kept.push_back(exercise);
    return kept;
}

const exercise_table_search::SearchText &ExerciseTableCubit::searchTextOf(
    const std::shared_ptr<ExerciseItem> &exercise) {
    const auto &all = catalogue_.allExercises();
    if (!searchTextsValid_ || searchTextRevision_ != catalogue_.revision() || searchTextLength_ != all.size()) {
        searchTexts_.clear();
        searchTextOwners_.clear();
        searchTextRevision_ = catalogue_.revision();
        searchTextLength_ = all.size();
        searchTextsValid_ = true;
    }
    auto it = searchTexts_.find(exercise.get());
    if (it == searchTexts_.end()) {
        searchTextOwners_.push_back(exercise);
        it = searchTexts_.insert(exercise.get(), exercise_table_search::searchTextOf(*exercise));
    }
    return it.value();
}

const std::vector<SplitCategory> &ExerciseTableCubit::allMuscleGroupsFor(const List &list) {
    const auto revision = catalogue_.revision();
    if (muscleGroupComputations_ > 0 && groupMemo_.revision == revision && groupMemo_.length == list.size())
        return groupMemo_.groups;
    groupMemo_.revision = revision;
    groupMemo_.length = list.size();
    groupMemo_.groups = ExerciseService::returnAllPrimaryMuscleGroups(list);
    ++muscleGroupComputations_;
    return groupMemo_.groups;
}

void ExerciseTableCubit::setSearchQuery(const QString &text) {
    // The field's controller holds what was typed, so that clearing it later
    // empties the field.
    if (searchController_ && searchController_->text() != text) searchController_->setText(text);
    emit(state().copyWith({.searchQuery = text}));
    updateFilteredExercises();
}

void ExerciseTableCubit::clearSearchQuery() {
    if (searchController_) searchController_->setText(QString());
    emit(state().copyWith({.searchQuery = QString()}));
    updateFilteredExercises();
}

void ExerciseTableCubit::updateEquipmentFilter(std::vector<std::shared_ptr<UserEquipment>> filter) {
    emit(state().copyWith({.equipmentFilterArray = std::move(filter)}));
    updateFilteredExercises();
}

void ExerciseTableCubit::removeEquipmentFilter(const UserEquipment &equipment) {
    std::vector<std::shared_ptr<UserEquipment>> kept;
    for (const auto &entry : state().equipmentFilterArray)
        if (!entry || !(*entry == equipment)) kept.push_back(entry);
    updateEquipmentFilter(std::move(kept));
}

void ExerciseTableCubit::updateMuscleGroupFilter(std::vector<SplitCategory> filter) {
    emit(state().copyWith({.muscleGroupFilterArray = std::move(filter)}));
    updateFilteredExercises();
}

void ExerciseTableCubit::removeMuscleGroupFilter(SplitCategory group) {
    std::vector<SplitCategory> kept = state().muscleGroupFilterArray;
    std::erase(kept, group);
    updateMuscleGroupFilter(std::move(kept));
}

void ExerciseTableCubit::removeMuscleGroupFilter(const QString &group) {
    if (const auto g = tryFromString<SplitCategory>(group.toStdString())) removeMuscleGroupFilter(*g);
}

void ExerciseTableCubit::updateMuscleGroupFilter(const QStringList &groups) {
    std::vector<SplitCategory> filter;
    for (const QString &name : groups)
        if (const auto g = tryFromString<SplitCategory>(name.toStdString())) filter.push_back(*g);
    updateMuscleGroupFilter(std::move(filter));
}

void ExerciseTableCubit::toggleEquipment(const QString &kind) {
    auto filter = state().equipmentFilterArray;
    const auto ofKind = [&kind](const std::shared_ptr<UserEquipment> &e) { return e && e->equipmentId == kind; };
    if (std::any_of(filter.begin(), filter.end(), ofKind)) {
        std::erase_if(filter, ofKind);
    } else {
        auto entry = UserEquipment::create(Json{{"equipment_id", kind.toStdString()}});
        entry->equipmentId = kind;
        filter.push_back(std::move(entry));
    }
    updateEquipmentFilter(std::move(filter));
}

void ExerciseTableCubit::resetAllEquipment() {
    updateEquipmentFilter({});
    haptics_.selectionClick();
}

void ExerciseTableCubit::removeEquipmentFilterAt(int index) {
    const auto &filter = state().equipmentFilterArray;
    if (index < 0 || index >= int(filter.size()) || !filter[std::size_t(index)]) return;
    const auto entry = filter[std::size_t(index)];
    removeEquipmentFilter(*entry);
}

void ExerciseTableCubit::navigateToExerciseDetail(std::shared_ptr<ExerciseItem> exercise) {
    if (!exercise) return;
    if (exercise->isCustomExercise())
        navigator_.openCustomExerciseEditor(std::move(exercise));
    else
        navigator_.openExerciseDetail(std::move(exercise));
}

void ExerciseTableCubit::navigateToWorkoutContent() { navigator_.openWorkoutContent(); }

void ExerciseTableCubit::navigateToEditSuperSetExercises(std::shared_ptr<WorkoutSuperSet> superSet,
                                                         std::shared_ptr<WorkoutSessionItem> session) {
    navigator_.openEditSuperSetExercises(std::move(superSet), std::move(session));
}

void ExerciseTableCubit::navigateToExerciseTableFilter() { navigator_.openExerciseTableFilter(); }

void ExerciseTableCubit::navigateToAddCustomExerciseOptions() { navigator_.openAddCustomExerciseOptions(); }

bool ExerciseTableCubit::isFilterHighlighted(const ExerciseTableState &s) {
    return !s.equipmentFilterArray.empty() || holdsSpecificGroup(s.muscleGroupFilterArray);
}

bool ExerciseTableCubit::hasFilterChips(const ExerciseTableState &s) {
    if (!s.equipmentFilterArray.empty()) return true;
    return std::any_of(s.muscleGroupFilterArray.begin(), s.muscleGroupFilterArray.end(),
                       [](SplitCategory g) { return g != SplitCategory::all; });
}

QStringList ExerciseTableCubit::namesOf(const std::vector<SplitCategory> &groups) {
    QStringList names;
    for (const SplitCategory g : groups) names << storedName(g);
    return names;
}

QStringList ExerciseTableCubit::equipmentIdsOf(const ExerciseTableState &s) {
    QStringList ids;
    for (const auto &entry : s.equipmentFilterArray) ids << (entry ? entry->equipmentId.value_or(QString()) : QString());
    return ids;
}

QString ExerciseTableCubit::muscleGroupsCountTextOf(const ExerciseTableState &s) {
    if (!holdsSpecificGroup(s.muscleGroupFilterArray)) return QString();
    const int n = int(s.muscleGroupFilterArray.size());
    return Translations().number_selected(n, formattedInt(n));
}

QString ExerciseTableCubit::equipmentCountTextOf(const ExerciseTableState &s) {
    if (s.equipmentFilterArray.empty()) return QString();
    const int n = int(s.equipmentFilterArray.size());
    return Translations().number_selected(n, formattedInt(n));
}

}  // namespace korvella
