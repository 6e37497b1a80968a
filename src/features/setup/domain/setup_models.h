#pragma once

// The setup questionnaire described as data: a flow is an ordered list of
// step definitions of six kinds; every answer goes into one mutable
// SetupAnswers record through the actions the steps carry, and the state
// holder (cubit/setup_cubit.h) recomputes the visible steps from the
// conditions whenever it changes. Nothing here is stored.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace korvella {

class NutritionPlan;
class WorkoutPlan;

// The answers of one setup run, shared by every state of its holder.
struct SetupAnswers {
    std::optional<QString> firstName;
    std::optional<GoalType> goal;
    std::optional<ExperienceLevel> experience;
    std::vector<OnboardingEquipment> equipment;
    std::vector<WeekDay> workoutDays;
    double workoutLengthMinutes = 45;
    std::optional<ActivityLevel> activityLevel;
    std::optional<UserGender> gender;
    std::optional<QDateTime> birthDate;
    TrackedValuePtr height;
    TrackedValuePtr weight;
    std::optional<UnitSystem> unitSystem;
    std::vector<SplitCategory> injuries;
    std::optional<NutritionGoalType> nutritionGoal;
    TrackedValuePtr targetWeight;
    std::optional<double> calorieDeficit;  // kcal per day; negative: a surplus
    std::shared_ptr<WorkoutPlan> workoutPlan;
    std::shared_ptr<NutritionPlan> nutritionPlan;
    std::optional<QString> prevAttempts;
    std::optional<QString> inactionCost;
};
using SetupAnswersPtr = std::shared_ptr<SetupAnswers>;

// `nutritionGoal` when set; otherwise lose weight for the weight-loss goal,
// gain weight for bodybuilding, maintain weight for anything else or none.
NutritionGoalType effectiveNutritionGoal(const SetupAnswers &answers);

// The value of one choice: the enumerations, whole numbers and texts the
// flows use.
using ChoiceValue = std::variant<GoalType, ExperienceLevel, OnboardingEquipment, ActivityLevel, UserGender, int, QString>;

struct Choice {
    ChoiceValue value;
    QString label;
    std::optional<QString> subtitle;
};

enum class SetupStepKind { textInput, question, display, projectedProgress, calculating, analysisComplete };

// The abstract, immutable base of the six step kinds.
class SetupStep {
public:
    // Absent: always visible. A condition that yields no value counts as true.
    using Condition = std::function<std::optional<bool>(const SetupAnswers &)>;

    virtual ~SetupStep() = default;
    virtual SetupStepKind kind() const = 0;

    const QString &id() const { return id_; }
    bool hideHeader() const { return hideHeader_; }
    bool hasCondition() const { return bool(condition_); }
    bool isVisible(const SetupAnswers &answers) const;

protected:
    SetupStep(QString id, bool hideHeader, Condition condition)
        : id_(std::move(id)), hideHeader_(hideHeader), condition_(std::move(condition)) {}

private:
    QString id_;
    bool hideHeader_;
    Condition condition_;
};
using SetupStepPtr = std::shared_ptr<const SetupStep>;

class TextInputStep : public SetupStep {
public:
    using OnSubmit = std::function<void(SetupAnswers &, const QString &)>;
    TextInputStep(QString id, QString title, QString hint, OnSubmit onSubmit, Condition condition = {},
                      bool hideHeader = false)
        : SetupStep(std::move(id), hideHeader, std::move(condition)),
          title(std::move(title)),
          hint(std::move(hint)),
          onSubmit(std::move(onSubmit)) {}
    SetupStepKind kind() const override { return SetupStepKind::textInput; }
    const QString title;
    const QString hint;
    const OnSubmit onSubmit;
};

// A question over one type of value (the alternative of ChoiceValue its
// choices hold). Single choice: `select` with the tapped value; multiple
// choice: with the chosen values.
class QuestionStep : public SetupStep {
public:
    using OnSelect = std::function<void(SetupAnswers &, const std::vector<ChoiceValue> &)>;
    // Refuses (std::invalid_argument) choices of more than one value type,
    // and a question without choices.
    QuestionStep(QString id, QString title, std::vector<Choice> choices, bool multiSelect, OnSelect onSelect,
                     Condition condition = {}, bool hideHeader = false);
    SetupStepKind kind() const override { return SetupStepKind::question; }

    // Applies onSelect when every value is of the question's type; otherwise
    // logs the refusal, writes nothing and returns false.
    bool select(SetupAnswers &answers, const std::vector<ChoiceValue> &values) const;
    // The variant index of the question's values.
    std::size_t valueType() const { return valueType_; }

    const QString title;
    const std::vector<Choice> choices;
    const bool multiSelect;

private:
    OnSelect onSelect_;
    std::size_t valueType_ = 0;
};

// One-choice and several-choice questions whose action receives the value
// in its own type.
template <typename T>
std::shared_ptr<QuestionStep> singleChoiceQuestion(QString id, QString title, std::vector<Choice> choices,
                                                       std::function<void(SetupAnswers &, const T &)> onSelect,
                                                       SetupStep::Condition condition = {}) {
    return std::make_shared<QuestionStep>(
        std::move(id), std::move(title), std::move(choices), false,
        [onSelect = std::move(onSelect)](SetupAnswers &a, const std::vector<ChoiceValue> &values) {
            if (!values.empty() && onSelect) onSelect(a, std::get<T>(values.front()));
        },
        std::move(condition));
}
template <typename T>
std::shared_ptr<QuestionStep> multiChoiceQuestion(QString id, QString title, std::vector<Choice> choices,
                                                      std::function<void(SetupAnswers &, const std::vector<T> &)> onSelect,
                                                      SetupStep::Condition condition = {}) {
    return std::make_shared<QuestionStep>(
        std::move(id), std::move(title), std::move(choices), true,
        [onSelect = std::move(onSelect)](SetupAnswers &a, const std::vector<ChoiceValue> &values) {
            std::vector<T> typed;
            for (const ChoiceValue &v : values) typed.push_back(std::get<T>(v));
            if (onSelect) onSelect(a, typed);
        },
        std::move(condition));
}

// What a display step shows: a view registered by name and its parameters.
struct SetupViewDescription {
    QString view;
    QVariantMap parameters;
    bool operator==(const SetupViewDescription &) const = default;
};

class DisplayStep : public SetupStep {
public:
    // Builds the content from the answers at the time the view is made.
    using Builder = std::function<SetupViewDescription(const SetupAnswers &)>;
    using OnContinue = std::function<QCoro::Task<void>()>;
    DisplayStep(QString id, Builder builder, bool showContinue, OnContinue onContinue = {},
                    Condition condition = {}, bool fullBleed = false, bool hideHeader = false)
        : SetupStep(std::move(id), hideHeader, std::move(condition)),
          builder(std::move(builder)),
          showContinue(showContinue),
          fullBleed(fullBleed),
          onContinue(std::move(onContinue)) {}
    SetupStepKind kind() const override { return SetupStepKind::display; }

    // The continue button: awaits onContinue (a failure of it is ignored)
    // and returns true, after which the caller advances. While one runs, a
    // second press returns false at once and changes nothing.
    QCoro::Task<bool> runContinue() const;

    const Builder builder;
    const bool showContinue;
    const bool fullBleed;
    const OnContinue onContinue;

private:
    std::shared_ptr<bool> continuing_ = std::make_shared<bool>(false);
};

class ProjectedProgressStep : public SetupStep {
public:
    using OnDeficitChanged = std::function<void(SetupAnswers &, double)>;
    ProjectedProgressStep(QString id, OnDeficitChanged onDeficitChanged, Condition condition = {})
        : SetupStep(std::move(id), false, std::move(condition)), onDeficitChanged(std::move(onDeficitChanged)) {}
    SetupStepKind kind() const override { return SetupStepKind::projectedProgress; }
    const OnDeficitChanged onDeficitChanged;
};

class CalculatingStep : public SetupStep {
public:
    explicit CalculatingStep(QString id, bool hideHeader = false, Condition condition = {})
        : SetupStep(std::move(id), hideHeader, std::move(condition)) {}
    SetupStepKind kind() const override { return SetupStepKind::calculating; }
};

class AnalysisCompleteStep : public SetupStep {
public:
    explicit AnalysisCompleteStep(QString id, Condition condition = {})
        : SetupStep(std::move(id), false, std::move(condition)) {}
    SetupStepKind kind() const override { return SetupStepKind::analysisComplete; }
};

// An ordered list of steps: at least one, no two of one id.
class SetupFlow {
public:
    // Throws std::invalid_argument for an empty list, a null step or a
    // repeated id.
    explicit SetupFlow(std::vector<SetupStepPtr> steps);

    const std::vector<SetupStepPtr> &steps() const { return steps_; }
    // The steps whose condition is absent or true, in flow order.
    std::vector<SetupStepPtr> visibleSteps(const SetupAnswers &answers) const;
    QStringList ids() const;
    QStringList visibleIds(const SetupAnswers &answers) const;
    // The step of that id; null when none has it.
    SetupStepPtr step(const QString &id) const;

private:
    std::vector<SetupStepPtr> steps_;
};
using SetupFlowPtr = std::shared_ptr<const SetupFlow>;

}  // namespace korvella
