#pragma once

// The exercise table's state holder: the search text and both filters, the
// rows recomputed from the catalogue whenever one of them or the catalogue
// changes, the muscle groups the filter sheet offers, and the table's
// navigation. One per opened table.

#include "core/change_notifier.h"
#include "core/cubit.h"
#include "features/exercises/cubit/exercise_table/exercise_table_search.h"
#include "features/exercises/cubit/exercise_table/exercise_table_state.h"
#include "ui/text_field_controller.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace korvella {

class ExerciseTableCatalogue;
class Haptics;
class ExerciseTableNavigatorProtocol;

class ExerciseTableCubit : public Cubit<ExerciseTableState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the table page")
    Q_PROPERTY(TextFieldController *searchController READ searchController CONSTANT)
    KORVELLA_STATE_PROPERTY(QString, searchQuery, s.searchQuery)
    // The clear icon of the search field: while the raw text is not empty.
    KORVELLA_STATE_PROPERTY(bool, showsSearchClear, !s.searchQuery.isEmpty())
    // The filter button is blue while equipment is chosen or a muscle group
    // other than `all` and `custom` is.
    KORVELLA_STATE_PROPERTY(bool, filterHighlighted, isFilterHighlighted(s))
    // The chip line: while a muscle entry other than `all` or equipment is chosen.
    KORVELLA_STATE_PROPERTY(bool, showsFilterChips, hasFilterChips(s))
    KORVELLA_STATE_PROPERTY(int, exerciseCount, int(s.filteredExercises.size()))
    // The muscle filter and the groups on offer, as SplitCategory names.
    KORVELLA_STATE_PROPERTY(QStringList, muscleGroupFilter, namesOf(s.muscleGroupFilterArray))
    KORVELLA_STATE_PROPERTY(QStringList, allMuscleGroups, namesOf(s.allMuscleGroups))
    // The equipment filter as Equipment names, in filter order.
    KORVELLA_STATE_PROPERTY(QStringList, equipmentFilter, equipmentIdsOf(s))
    // The filter sheet's count beside "Muscle Groups": the number of muscle
    // entries (`all` and `custom` counted), shown only while an entry other
    // than those two is chosen; empty otherwise.
    KORVELLA_STATE_PROPERTY(QString, muscleGroupsCountText, muscleGroupsCountTextOf(s))
    // The count under "Exercise Equipment" and its "Reset All": while
    // equipment is chosen; empty otherwise.
    KORVELLA_STATE_PROPERTY(QString, equipmentCountText, equipmentCountTextOf(s))
    KORVELLA_STATE_PROPERTY(bool, showsResetAll, !s.equipmentFilterArray.empty())

public:
    // `haptics` is required.
    ExerciseTableCubit(ExerciseTableCatalogue &catalogue, ExerciseTableNavigatorProtocol &navigator,
                       std::shared_ptr<const ExercisePageParams> params, SplitCategory targetBodypart,
                       Haptics *haptics, QObject *parent = nullptr);
    ~ExerciseTableCubit() override;

    // Null once the holder has closed.
    TextFieldController *searchController() const;

    // Recomputes the rows and the groups on offer with the current filters.
    void updateFilteredExercises();
    Q_INVOKABLE void setSearchQuery(const QString &text);
    Q_INVOKABLE void clearSearchQuery();
    void updateEquipmentFilter(std::vector<std::shared_ptr<UserEquipment>> filter);
    // Drops every entry equal to `equipment` (same id and increment).
    void removeEquipmentFilter(const UserEquipment &equipment);
    void updateMuscleGroupFilter(std::vector<SplitCategory> filter);
    // Drops every occurrence of `group`.
    void removeMuscleGroupFilter(SplitCategory group);
    Q_INVOKABLE void removeMuscleGroupFilter(const QString &group);
    // The grid's whole new selection, as SplitCategory names.
    Q_INVOKABLE void updateMuscleGroupFilter(const QStringList &groups);
    // The filter sheet's checkbox of an equipment kind: drops every entry of
    // that kind, or appends a new entry for it.
    Q_INVOKABLE void toggleEquipment(const QString &kind);
    // "Reset All": no equipment, a selection click; the muscle filter stays.
    Q_INVOKABLE void resetAllEquipment();
    // A chip's delete control: drops the entry at `index` of the equipment
    // filter (and every entry equal to it).
    Q_INVOKABLE void removeEquipmentFilterAt(int index);

    void navigateToExerciseDetail(std::shared_ptr<ExerciseItem> exercise);
    Q_INVOKABLE void navigateToWorkoutContent();
    void navigateToEditSuperSetExercises(std::shared_ptr<WorkoutSuperSet> superSet,
                                         std::shared_ptr<WorkoutSessionItem> session);
    Q_INVOKABLE void navigateToExerciseTableFilter();
    Q_INVOKABLE void navigateToAddCustomExerciseOptions();

    // How many times the groups on offer were computed (the memo's misses).
    int muscleGroupComputations() const { return muscleGroupComputations_; }

    static bool isFilterHighlighted(const ExerciseTableState &s);
    static bool hasFilterChips(const ExerciseTableState &s);
    static QStringList namesOf(const std::vector<SplitCategory> &groups);
    static QStringList equipmentIdsOf(const ExerciseTableState &s);
    static QString muscleGroupsCountTextOf(const ExerciseTableState &s);
    static QString equipmentCountTextOf(const ExerciseTableState &s);

protected:
    void onClose() override;

private:
    const std::vector<SplitCategory> &allMuscleGroupsFor(const exercise_table_search::List &list);
    std::vector<std::shared_ptr<ExerciseItem>> searched(const exercise_table_search::List &list);
    const exercise_table_search::SearchText &searchTextOf(const std::shared_ptr<ExerciseItem> &exercise);

    ExerciseTableCatalogue &catalogue_;
    ExerciseTableNavigatorProtocol &navigator_;
    Haptics &haptics_;
    QPointer<TextFieldController> searchController_;
    std::optional<ChangeNotifier::ListenerId> subscription_;

    // One entry: the catalogue revision and list length the groups were
    // computed for.
    struct GroupMemo {
        std::uint64_t revision = 0;
        std::size_t length = 0;
        std::vector<SplitCategory> groups;
    };
    GroupMemo groupMemo_;
    int muscleGroupComputations_ = 0;

    // Each exercise's normalised search text, kept for one catalogue
    // revision (and list length): a keystroke then normalises only the query.
    std::uint64_t searchTextRevision_ = 0;
    std::size_t searchTextLength_ = 0;
    bool searchTextsValid_ = false;
    QHash<const ExerciseItem *, exercise_table_search::SearchText> searchTexts_;
    exercise_table_search::List searchTextOwners_;  // keeps the keys alive
};

}  // namespace korvella
