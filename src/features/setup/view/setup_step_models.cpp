#include "features/setup/view/setup_step_models.h"

#include "core/async.h"
#include "core/clock.h"
#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/view/setup_palette.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>

namespace korvella {

namespace {

QString questionNumberOf(const SetupCubit *cubit) {
    return Translations().onboarding_question_number(cubit ? 1 + cubit->state().currentIndex() : 1);
}

QColor enabledBackground(bool enabled) {
    return enabled ? setup_palette::accent() : setup_palette::accent(0.35);
}

}  // namespace

void applySetupAnswer(SetupCubit &cubit, const std::function<void(SetupAnswers &)> &action) {
    SetupAnswersPtr answers = cubit.state().answers;
    if (!answers) return;
    action(*answers);
    cubit.updateAnswers(answers);
    cubit.next();
}

InfoBoxStyle infoBoxStyle(InfoBoxType type) {
    switch (type) {
    case InfoBoxType::problem:
        return {setup_palette::red(0.15), setup_palette::red(0.3), QStringLiteral("🚨")};
    case InfoBoxType::solution:
        return {setup_palette::green(0.15), setup_palette::green(0.3), QStringLiteral("✅")};
    case InfoBoxType::info:
        break;
    }
    return {setup_palette::accent(0.1), setup_palette::accent(0.3), QStringLiteral("💡")};
}

QVariantMap infoBoxData(const QString &title, const QString &description, InfoBoxType type,
                        const std::optional<QString> &emoji) {
    const InfoBoxStyle style = infoBoxStyle(type);
    return {{QStringLiteral("title"), title},
            {QStringLiteral("description"), description},
            {QStringLiteral("emoji"), emoji.value_or(style.emoji)},
            {QStringLiteral("background"), style.background},
            {QStringLiteral("border"), style.border},
            {QStringLiteral("textColor"), setup_palette::white()},
            {QStringLiteral("descriptionColor"), setup_palette::white(0.9)}};
}

std::vector<int> equipmentSelectionTransform(const std::vector<Choice> &choices, const std::vector<int> &selected,
                                             int tapped) {
    auto isBodyweight = [&](int i) {
        if (i < 0 || i >= int(choices.size())) return false;
        const auto *e = std::get_if<OnboardingEquipment>(&choices[std::size_t(i)].value);
        return e && *e == OnboardingEquipment::bodyweight_only;
    };
    int bodyweight = -1;
    for (int i = 0; i < int(choices.size()); ++i) {
        if (isBodyweight(i)) {
            bodyweight = i;
            break;
        }
    }
    std::vector<int> out = selected;
    const auto at = std::find(out.begin(), out.end(), tapped);
    if (isBodyweight(tapped)) {
        if (at != out.end()) {
            out.erase(at);
        } else {
            out = {tapped};
        }
        return out;
    }
    if (at != out.end()) {
        out.erase(at);
    } else {
        out.push_back(tapped);
    }
    if (bodyweight >= 0) out.erase(std::remove(out.begin(), out.end(), bodyweight), out.end());
    return out;
}

QString resolveSetupQuestionTitle(const QuestionStep &step, const SetupAnswers &answers) {
    if (step.id() == QLatin1String("intention"))
        return Translations().assistant_app_intention_question(answers.firstName.value_or(QString()));
    if (step.id() == QLatin1String("commitment")) return Translations().assistant_commitment_level_question_nutrition();
    return step.title;
}

// --- SetupQuestionStepModel ---

SetupQuestionStepModel::SetupQuestionStepModel(Inputs inputs, QObject *parent)
    : QObject(parent), in_(std::move(inputs)), cubit_(in_.cubit) {
    number_ = questionNumberOf(in_.cubit);
    const SetupAnswersPtr answers = in_.cubit ? in_.cubit->state().answers : nullptr;
    title_ = answers ? resolveSetupQuestionTitle(*in_.step, *answers) : in_.step->title;
}

SetupQuestionStepModel::~SetupQuestionStepModel() = default;

QString SetupQuestionStepModel::continueLabel() const { return Translations().next(); }

QVariantList SetupQuestionStepModel::cards() const {
    QVariantList out;
    for (int i = 0; i < int(in_.step->choices.size()); ++i) {
        const Choice &c = in_.step->choices[std::size_t(i)];
        const bool on = std::find(selected_.begin(), selected_.end(), i) != selected_.end();
        out.push_back(QVariantMap{
            {QStringLiteral("label"), c.label},
            {QStringLiteral("subtitle"), c.subtitle.value_or(QString())},
            {QStringLiteral("hasSubtitle"), c.subtitle.has_value() && !c.subtitle->isEmpty()},
            {QStringLiteral("number"), QString::number(i + 1)},
            {QStringLiteral("selected"), on},
            {QStringLiteral("borderColor"), on ? setup_palette::accent() : setup_palette::white(0.1)},
            {QStringLiteral("borderWidth"), on ? 1.5 : 1.0},
            {QStringLiteral("glowColor"), on ? setup_palette::accent(0.25) : setup_palette::accent(0.0)},
            {QStringLiteral("scale"), on ? 1.02 : 1.0},
            {QStringLiteral("circleColor"), on ? setup_palette::accent() : setup_palette::accent(0.2)},
            {QStringLiteral("showsCheck"), on},
        });
    }
    return out;
}

QColor SetupQuestionStepModel::continueBackground() const { return enabledBackground(canContinue()); }
QColor SetupQuestionStepModel::cardColor() const { return setup_palette::white(0.08); }
QColor SetupQuestionStepModel::subtitleColor() const { return setup_palette::white(0.7); }
QColor SetupQuestionStepModel::titleColor() const { return setup_palette::white(0.92); }

void SetupQuestionStepModel::tap(int index) {
    if (index < 0 || index >= int(in_.step->choices.size())) return;
    if (!multiSelect() && pending_) return;  // the first tap's answer is on its way
    if (in_.haptics) in_.haptics->selectionClick();
    if (!multiSelect()) {
        selected_ = {index};
        Q_EMIT cardsChanged();
        Scheduler &scheduler = in_.scheduler ? *in_.scheduler : appScheduler();
        const ChoiceValue value = in_.step->choices[std::size_t(index)].value;
        QPointer<SetupQuestionStepModel> self(this);
        pending_ = scheduler.schedule(std::chrono::milliseconds(kAnswerDelayMs), [self, value] {
            if (!self || !self->cubit_) return;
            std::shared_ptr<const QuestionStep> step = self->in_.step;
            SetupCubit &cubit = *self->cubit_;
            applySetupAnswer(cubit, [&](SetupAnswers &a) { step->select(a, {value}); });
        });
        return;
    }
    const bool equipment =
        std::any_of(in_.step->choices.begin(), in_.step->choices.end(),
                    [](const Choice &c) { return std::holds_alternative<OnboardingEquipment>(c.value); });
    if (equipment) {
        selected_ = equipmentSelectionTransform(in_.step->choices, selected_, index);
    } else {
        const auto at = std::find(selected_.begin(), selected_.end(), index);
        if (at != selected_.end()) {
            selected_.erase(at);
        } else {
            selected_.push_back(index);
        }
    }
    Q_EMIT cardsChanged();
}

void SetupQuestionStepModel::continueTapped() {
    if (!canContinue() || !cubit_) return;
    if (in_.haptics) in_.haptics->mediumImpact();
    std::vector<ChoiceValue> values;
    for (int i : selected_) values.push_back(in_.step->choices[std::size_t(i)].value);
    std::shared_ptr<const QuestionStep> step = in_.step;
    applySetupAnswer(*cubit_, [&](SetupAnswers &a) { step->select(a, values); });
}

// --- SetupTextInputModel ---

SetupTextInputModel::SetupTextInputModel(SetupCubit *cubit, std::shared_ptr<const TextInputStep> step, QObject *parent)
    : QObject(parent), cubit_(cubit), step_(std::move(step)), number_(questionNumberOf(cubit)) {}

QString SetupTextInputModel::nextLabel() const { return Translations().next(); }
QColor SetupTextInputModel::nextBackground() const { return enabledBackground(canSubmit()); }
QColor SetupTextInputModel::hintColor() const { return setup_palette::white(0.6); }
QColor SetupTextInputModel::cardColor() const { return setup_palette::white(0.08); }
QColor SetupTextInputModel::titleColor() const { return setup_palette::white(0.92); }

QString SetupTextInputModel::capitalizeWords(const QString &text) {
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList out;
    for (const QString &w : words) out << w.left(1).toUpper() + w.mid(1);
    return out.join(QLatin1Char(' '));
}

void SetupTextInputModel::setText(const QString &text) {
    const bool before = canSubmit();
    text_ = text;
    if (canSubmit() != before) Q_EMIT canSubmitChanged();
}

void SetupTextInputModel::submit() {
    const QString trimmed = text_.trimmed();
    if (trimmed.isEmpty() || !cubit_) return;
    const QString answer = capitalizeWords(trimmed);
    std::shared_ptr<const TextInputStep> step = step_;
    applySetupAnswer(*cubit_, [&](SetupAnswers &a) {
        if (step->onSubmit) step->onSubmit(a, answer);
    });
}

// --- SetupPrimingModel ---

SetupPrimingModel::SetupPrimingModel(SetupCubit *cubit, QVariantMap parameters, Haptics *haptics, QObject *parent)
    : QObject(parent), cubit_(cubit), parameters_(std::move(parameters)), haptics_(haptics) {}

QString SetupPrimingModel::yesLabel() const { return Translations().yes(); }
QString SetupPrimingModel::noLabel() const { return Translations().no(); }
QColor SetupPrimingModel::yesColor() const { return setup_palette::accent(); }
QColor SetupPrimingModel::noColor() const { return setup_palette::white(0.06); }
QColor SetupPrimingModel::cardColor() const { return setup_palette::white(0.06); }
QColor SetupPrimingModel::cardBorder() const { return setup_palette::white(0.1); }

void SetupPrimingModel::yes() {
    if (haptics_) haptics_->mediumImpact();
    if (cubit_) cubit_->next();
}

void SetupPrimingModel::no() {
    if (haptics_) haptics_->selectionClick();
    if (cubit_) cubit_->next();
}

// --- SetupDisplayStepModel ---

SetupDisplayStepModel::SetupDisplayStepModel(SetupCubit *cubit, std::shared_ptr<const DisplayStep> step,
                                             SetupDisplayContent content, Haptics *haptics, QObject *parent)
    : QObject(parent), cubit_(cubit), step_(std::move(step)), content_(content), haptics_(haptics) {
    if (content_.model && !content_.model->parent()) content_.model->setParent(this);
}

QString SetupDisplayStepModel::continueLabel() const { return Translations().next(); }
QColor SetupDisplayStepModel::continueBackground() const { return enabledBackground(true); }

void SetupDisplayStepModel::continueTapped() {
    if (continuing_) return;
    if (haptics_) haptics_->mediumImpact();
    continuing_ = true;
    Q_EMIT continuingChanged();
    QPointer<SetupDisplayStepModel> self(this);
    runDetached(
        [self, step = step_, cubit = cubit_]() -> QCoro::Task<void> {
            bool advance = true;
            try {
                advance = co_await step->runContinue();
            } catch (...) {
            }
            if (advance && cubit) cubit->next();
            if (self) {
                self->continuing_ = false;
                Q_EMIT self->continuingChanged();
            }
        },
        QStringLiteral("SetupDisplayStepModel.continue"));
}

// --- SetupAnalysisCompleteModel ---

SetupAnalysisCompleteModel::SetupAnalysisCompleteModel(SetupCubit *cubit, SetupDisplayContent welcome,
                                                       Haptics *haptics, QObject *parent)
    : QObject(parent), cubit_(cubit), welcome_(welcome), haptics_(haptics) {
    if (welcome_.model && !welcome_.model->parent()) welcome_.model->setParent(this);
}

QString SetupAnalysisCompleteModel::buttonLabel() const { return Translations().get_my_plan(); }
QColor SetupAnalysisCompleteModel::buttonBackground() const { return enabledBackground(true); }
QString SetupAnalysisCompleteModel::fallbackTitle() const { return Translations().analysis_complete_title(); }

void SetupAnalysisCompleteModel::getMyPlan() {
    if (haptics_) haptics_->mediumImpact();
    if (cubit_) cubit_->next();
}

}  // namespace korvella
