#include "features/setup/domain/setup_models.h"

#include "core/korvella_logger.h"

#include <QSet>

#include <stdexcept>

namespace korvella {

NutritionGoalType effectiveNutritionGoal(const SetupAnswers &answers) {
    if (answers.nutritionGoal) return *answers.nutritionGoal;
    if (answers.goal == GoalType::weight_loss) return NutritionGoalType::lose_weight;
    if (answers.goal == GoalType::bodybuilding) return NutritionGoalType::gain_weight;
    return NutritionGoalType::maintain_weight;
}

bool SetupStep::isVisible(const SetupAnswers &answers) const {
    if (!condition_) return true;
    return condition_(answers).value_or(true);
}

QuestionStep::QuestionStep(QString id, QString title, std::vector<Choice> choices, bool multiSelect,
                                   OnSelect onSelect, Condition condition, bool hideHeader)
    : SetupStep(std::move(id), hideHeader, std::move(condition)),
      title(std::move(title)),
      choices(std::move(choices)),
      multiSelect(multiSelect),
      onSelect_(std::move(onSelect)) {
    if (this->choices.empty()) throw std::invalid_argument("a question needs at least one choice");
    valueType_ = this->choices.front().value.index();
    for (const Choice &c : this->choices)
        if (c.value.index() != valueType_) throw std::invalid_argument("the choices of a question share one value type");
}

bool QuestionStep::select(SetupAnswers &answers, const std::vector<ChoiceValue> &values) const {
    for (const ChoiceValue &v : values) {
        if (v.index() != valueType_) {
            KorvellaLogger::log(QStringLiteral("[QuestionStep.select] a value of another type than the question's "
                                               "was refused on step ") + id(),
                                EKorvellaLoggerLevels::warning);
            return false;
        }
    }
    if (!multiSelect && values.size() != 1) {
        KorvellaLogger::log(QStringLiteral("[QuestionStep.select] a one-choice question takes one value, on step ") +
                                id(),
                            EKorvellaLoggerLevels::warning);
        return false;
    }
    if (onSelect_) onSelect_(answers, values);
    return true;
}

QCoro::Task<bool> DisplayStep::runContinue() const {
    const std::shared_ptr<bool> running = continuing_;
    if (*running) co_return false;
    *running = true;
    const OnContinue action = onContinue;
    if (action) {
        try {
            co_await action();
        } catch (...) {
            KorvellaLogger::log(QStringLiteral("[DisplayStep.runContinue] the continue action failed: ") +
                                    describeCurrentException(),
                                EKorvellaLoggerLevels::warning);
        }
    }
    *running = false;
    co_return true;
}

SetupFlow::SetupFlow(std::vector<SetupStepPtr> steps) : steps_(std::move(steps)) {
    if (steps_.empty()) throw std::invalid_argument("a setup flow has at least one step");
    QSet<QString> seen;
    for (const SetupStepPtr &s : steps_) {
        if (!s) throw std::invalid_argument("a setup flow holds no empty step");
        if (seen.contains(s->id())) throw std::invalid_argument(("two steps share the id " + s->id()).toStdString());
        seen.insert(s->id());
    }
}

std::vector<SetupStepPtr> SetupFlow::visibleSteps(const SetupAnswers &answers) const {
    std::vector<SetupStepPtr> visible;
    for (const SetupStepPtr &s : steps_)
        if (s->isVisible(answers)) visible.push_back(s);
    return visible;
}

QStringList SetupFlow::ids() const {
    QStringList out;
    for (const SetupStepPtr &s : steps_) out << s->id();
    return out;
}

QStringList SetupFlow::visibleIds(const SetupAnswers &answers) const {
    QStringList out;
    for (const SetupStepPtr &s : steps_)
        if (s->isVisible(answers)) out << s->id();
    return out;
}

SetupStepPtr SetupFlow::step(const QString &id) const {
    for (const SetupStepPtr &s : steps_)
        if (s->id() == id) return s;
    return nullptr;
}

}  // namespace korvella
