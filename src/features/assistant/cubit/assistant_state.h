#pragma once

// The coach's immutable state: visibility, mode, both feeds, a guided flow's
// progress and the data handed in by whoever opened it. The named states of
// the coach are kinds of one value: two states are equal only when they are
// of the same kind and their seventeen compared fields are equal (feed items
// and the answers record by identity, the supplementary map entry by entry).

#include "domain/domain_enums.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/enums/assistant_enums.h"
#include "features/assistant/model/onboarding_information.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace korvella {

class KorvellaUser;
class MealLogItem;
class NutritionDayLogItem;
class NutritionPlan;
class Workout;
class WorkoutPlan;
class WorkoutSessionItem;

// One value of the opening data; records by identity.
using SupplementaryValue =
    std::variant<bool, QString, QStringList, WeekDay, std::shared_ptr<Workout>, std::shared_ptr<MealLogItem>,
                 std::shared_ptr<NutritionDayLogItem>, std::shared_ptr<WorkoutSessionItem>, OnboardingInformationPtr,
                 std::shared_ptr<WorkoutPlan>, std::shared_ptr<NutritionPlan>, std::shared_ptr<KorvellaUser>>;
using SupplementaryData = std::map<QString, SupplementaryValue>;
// Shared so the inputs can write their answers into the state's map in place.
using SupplementaryDataPtr = std::shared_ptr<SupplementaryData>;

// The entry `key` of `data` when it holds a T; a value of another kind counts as absent.
template <typename T>
const T *supplementaryValue(const SupplementaryDataPtr &data, const QString &key) {
    if (!data) return nullptr;
    auto it = data->find(key);
    return it == data->end() ? nullptr : std::get_if<T>(&it->second);
}

// The kinds of state (the named states of the coach).
enum class AssistantStateKind {
    base,           // a copy of a state other than the active one
    inactive,       // the normal closed state
    hidden,         // closed, the character slid below the bottom edge (an inactive state)
    floatRight,     // closed, small at the bottom end
    landedVisible,  // the landing page with the character
    landedHidden,   // the landing page without any user
    loading,        // full-screen loading while a plan is regenerated
    active,         // open over the page
};

struct AssistantState {
    static constexpr std::chrono::milliseconds animationDuration{400};
    static constexpr int loadingIndicatorKey = 0;

    AssistantStateKind kind = AssistantStateKind::base;
    AssistantStatus status = AssistantStatus::inactive;
    AssistantMode mode = AssistantMode::none;
    std::vector<AssistantStreamAnswerPtr> answerStream;
    std::vector<AssistantStreamInputPtr> inputStream;
    std::vector<AssistantInput> inputOrder;
    int currentInputIndex = 0;
    double assistantCharacterSize = 0;
    double bottomMargin = 0;
    bool isWorking = false;
    bool floatRight = false;
    double progress = 0;
    double loadingProgress = 0;
    bool inputTransitioning = false;
    bool showNextButton = false;
    OnboardingInformationPtr onboardingInformation;
    SupplementaryDataPtr supplementaryData;

    static AssistantState inactiveState();
    static AssistantState hiddenState();
    static AssistantState floatRightState();
    static AssistantState landedVisible();
    static AssistantState landedHidden();
    static AssistantState loadingState();
    // Open in `mode` with empty feeds; `isWorking` false.
    static AssistantState activeState(AssistantMode mode, OnboardingInformationPtr information = nullptr,
                                      SupplementaryDataPtr data = nullptr);

    // Whether the coach is open (the kind, not the status, tells).
    bool isActive() const { return kind == AssistantStateKind::active; }
    // The inactive state and its hidden variant.
    bool isInactive() const { return kind == AssistantStateKind::inactive || kind == AssistantStateKind::hidden; }
    bool isHidden() const { return kind == AssistantStateKind::hidden; }
    bool isLoading() const { return kind == AssistantStateKind::loading; }

    // Absent fields keep their value; nothing can be set back to none.
    struct Changes {
        std::optional<AssistantStatus> status = std::nullopt;
        std::optional<AssistantMode> mode = std::nullopt;
        std::optional<std::vector<AssistantStreamAnswerPtr>> answerStream = std::nullopt;
        std::optional<std::vector<AssistantStreamInputPtr>> inputStream = std::nullopt;
        std::optional<std::vector<AssistantInput>> inputOrder = std::nullopt;
        std::optional<int> currentInputIndex = std::nullopt;
        std::optional<double> assistantCharacterSize = std::nullopt;
        std::optional<double> bottomMargin = std::nullopt;
        std::optional<bool> isWorking = std::nullopt;
        std::optional<bool> floatRight = std::nullopt;
        std::optional<double> progress = std::nullopt;
        std::optional<double> loadingProgress = std::nullopt;
        std::optional<bool> inputTransitioning = std::nullopt;
        std::optional<bool> showNextButton = std::nullopt;
        std::optional<OnboardingInformationPtr> onboardingInformation = std::nullopt;
        std::optional<SupplementaryDataPtr> supplementaryData = std::nullopt;
    };
    // A state of the base kind, except for the active state, whose copy stays
    // active (status active, size 80, margin 40, not floating, whatever the
    // changes say).
    AssistantState copyWith(const Changes &changes) const;

    bool operator==(const AssistantState &other) const;
};

QString describe(AssistantStateKind kind);

}  // namespace korvella
