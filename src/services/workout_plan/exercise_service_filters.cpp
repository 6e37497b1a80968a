// The exercise service's filters: by muscle group, by equipment profile, and
// the muscle groups a list trains.

#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "services/workout_plan/exercise_service.h"

#include <QSet>

#include <algorithm>

namespace korvella {

namespace {

QString splitCategoryName(SplitCategory category) { return QString::fromLatin1(toString(category)); }

template <typename T>
bool categoryListHas(const std::vector<T> &list, const T &value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

ExerciseService::Matched ExerciseService::filterExercisesBySplitCategoryMatched(
    const std::vector<SplitCategory> &exclusions, const std::vector<SplitCategory> &primary,
    const std::vector<SplitCategory> &secondary) const {
    Matched result;
    for (SplitCategory category : primary) {
        const QString name = splitCategoryName(category);
        for (const auto &item : exerciseItemsArray_) {
            if (item->primaryMuscles.contains(name)) result.emplace_back(item, category);
        }
    }
    for (SplitCategory category : secondary) {
        const QString name = splitCategoryName(category);
        for (const auto &item : exerciseItemsArray_) {
            if (item->secondaryMuscles.contains(name)) result.emplace_back(item, category);
        }
    }
    if (exclusions.empty()) return result;
    for (SplitCategory excluded : expandExclusions(exclusions)) {
        const QString name = splitCategoryName(excluded);
        std::erase_if(result, [&](const auto &match) {
            const ExerciseItem &item = *match.first;
            return item.primaryMuscles.contains(name) || item.secondaryMuscles.contains(name) ||
                   categoryListHas(item.splitCategories, excluded);
        });
    }
    return result;
}

ExerciseItemList ExerciseService::filterExercisesBySplitCategory(const std::vector<SplitCategory> &exclusions,
                                                                 const std::vector<SplitCategory> &primary,
                                                                 const std::vector<SplitCategory> &secondary) const {
    ExerciseItemList out;
    for (auto &match : filterExercisesBySplitCategoryMatched(exclusions, primary, secondary)) {
        out.push_back(std::move(match.first));
    }
    return out;
}

std::vector<SplitCategory> ExerciseService::expandExclusions(const std::vector<SplitCategory> &categories) {
    using S = SplitCategory;
    const auto widened = [](S category) -> std::vector<S> {
        switch (category) {
        case S::legs:
        case S::lower: return {S::quadriceps, S::hamstrings, S::glutes, S::calves, S::adductors, S::abductors};
        case S::back: return {S::lats, S::lower_back, S::middle_back};
        case S::core: return {S::abs, S::obliques};
        case S::arms: return {S::biceps, S::triceps, S::forearms};
        case S::upper: return {S::chest, S::shoulders, S::biceps, S::triceps, S::lats, S::middle_back, S::traps};
        default: return {};
        }
    };
    std::vector<S> out;
    const auto add = [&out](S category) {
        if (!categoryListHas(out, category)) out.push_back(category);
    };
    for (S category : categories) {
        add(category);
        for (S also : widened(category)) add(also);
    }
    return out;
}

ExerciseItemList ExerciseService::returnExercises(const UserEquipmentProfile &profile,
                                                  const ExerciseItemList &exercises) {
    QSet<QString> available;
    for (const auto &piece : *profile.availableEquipment) {
        if (piece && piece->equipmentId) available.insert(*piece->equipmentId);
    }
    ExerciseItemList out;
    QSet<QString> seen;
    for (const auto &item : exercises) {
        const QStringList &other = item->otherEquipment;
        const bool bodyweightOnly =
            item->mainEquipment == QLatin1String("bodyweight") &&
            (other.isEmpty() || other.contains(QStringLiteral("exercise_mat")) ||
             other.contains(QStringLiteral("motion_capture")));
        const bool usable = bodyweightOnly || available.contains(item->mainEquipment) ||
                            std::any_of(other.begin(), other.end(), [&](const QString &e) { return available.contains(e); });
        if (!usable || seen.contains(item->id)) continue;
        seen.insert(item->id);
        out.push_back(item);
    }
    return out;
}

std::vector<SplitCategory> ExerciseService::returnAllPrimaryMuscleGroups(const ExerciseItemList &exercises) {
    std::vector<SplitCategory> groups;
    for (const auto &item : exercises) {
        for (const QString &muscle : item->primaryMuscles) {
            const SplitCategory category = fromString(std::string_view(muscle.toStdString()), SplitCategory::custom);
            if (category == SplitCategory::custom || categoryListHas(groups, category)) continue;
            groups.push_back(category);
        }
    }
    std::vector<std::pair<QString, SplitCategory>> labelled;
    labelled.reserve(groups.size());
    for (SplitCategory category : groups) {
        labelled.emplace_back(SplitCategoryExtension::translatedString(category), category);
    }
    std::stable_sort(labelled.begin(), labelled.end(), [](const auto &a, const auto &b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    std::vector<SplitCategory> out;
    out.reserve(labelled.size());
    for (const auto &entry : labelled) {
        if (entry.second != SplitCategory::cardio) out.push_back(entry.second);
    }
    if (categoryListHas(groups, SplitCategory::cardio)) out.push_back(SplitCategory::cardio);
    return out;
}

}  // namespace korvella
