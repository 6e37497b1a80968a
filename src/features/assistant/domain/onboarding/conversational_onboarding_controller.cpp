#include "features/assistant/domain/onboarding/conversational_onboarding_controller.h"

#include "core/clock.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"

#include <algorithm>

namespace korvella {

namespace {

const QString kFirstStep = QStringLiteral("name");

void controllerLog(const QString &line) {
    KorvellaLogger::log(QStringLiteral("[ConversationalOnboardingController] ") + line, EKorvellaLoggerLevels::verbose);
}

QString continueLabel(int index) {
    const AppLocalizations &l = Translations();
    switch (index % 10) {
    case 0: return l.onboardingContinueGotIt();
    case 1: return l.onboardingContinueSoundsGood();
    case 2: return l.onboardingContinueNice();
    case 3: return l.onboardingContinueOkayNext();
    case 4: return l.onboardingContinueCool();
    case 5: return l.onboardingContinueLoveIt();
    case 6: return l.onboardingContinueLetsGo();
    case 7: return l.onboardingContinueAwesome();
    case 8: return l.onboardingContinueTellMeMore();
    default: return l.onboardingContinueImIn();
    }
}

}  // namespace

ConversationalOnboardingController::ConversationalOnboardingController(ConversationalOnboardingVariant variant,
                                                                       ConversationalOnboardingCallbacks callbacks,
                                                                       ConversationalOnboardingControllerServices services)
    : variant_(variant),
      c_(std::move(callbacks)),
      s_(std::move(services)),
      information_(std::make_shared<OnboardingInformation>(s_.profiles)),
      messages_(s_.escapeName),
      answers_(s_.profiles, s_.ids ? *s_.ids : appIdGenerator()) {}

ConversationalOnboardingController::~ConversationalOnboardingController() = default;

std::chrono::milliseconds ConversationalOnboardingController::typingPause(qsizetype utf16Units) {
    return std::chrono::milliseconds(400 + std::clamp<qsizetype>(8 * utf16Units, 0, 800));
}

void ConversationalOnboardingController::start() {
    if (disposed_) return;
    OnboardingInformation &info = *information_;
    info.appIntention = AppIntention::fullService;
    const std::optional<QString> resume = s_.draft ? s_.draft->restore(info) : std::nullopt;
    messages_.personality = info.trainerPersonality;
    if (!info.onboardingEquipment.empty()) {
        if (auto profile = answers_.equipmentProfileFor(info.onboardingEquipment)) info.equipmentProfile = profile;
    }
    Clock *clock = s_.clock;
    steps_ = buildConversationalOnboardingSteps(variant_, info, messages_,
                                                [clock] { return (clock ? *clock : appClock()).now(); });
    const auto found = resume ? std::find_if(steps_.begin(), steps_.end(),
                                             [&](const ConversationalOnboardingStep &s) { return s.id == *resume; })
                              : steps_.end();
    cursor_ = found == steps_.end() ? 0 : std::size_t(found - steps_.begin());
    if (found != steps_.end() && found->id != kFirstStep) {
        auto welcome = std::make_shared<AssistantStreamTextAnswer>(Translations().welcome_back());
        welcome->onboardingTextStepId = QStringLiteral("resume");
        c_.onItems({welcome});
        c_.logResumed(*resume, currentVisibleStepIndex(), totalSteps());
    } else {
        c_.logStarted(steps_.front().id, 0, totalSteps());
    }
    advanceToNextVisibleStep();
}

void ConversationalOnboardingController::advanceToNextVisibleStep() {
    while (cursor_ < steps_.size() && !steps_[cursor_].shouldShow()) ++cursor_;
    if (cursor_ < steps_.size()) {
        saveDraft(steps_[cursor_].id);
        emitStep(cursor_);
        return;
    }
    if (completed_) return;
    completed_ = true;
    c_.onComplete(information_);
}

void ConversationalOnboardingController::saveDraft(const QString &stepId) {
    if (s_.draft) s_.draft->save(*information_, stepId);
}

void ConversationalOnboardingController::emitStep(std::size_t index) {
    contentShown_ = false;
    const QString message = steps_[index].message ? steps_[index].message() : QString();
    c_.onItems({std::make_shared<AssistantStreamTypingIndicator>()});
    Scheduler &scheduler = s_.scheduler ? *s_.scheduler : appScheduler();
    if (pending_) pending_->cancel();
    pending_ = scheduler.schedule(typingPause(message.size()), [this, index] {
        pending_.reset();
        if (disposed_) return;
        c_.onRemoveItems([](const AssistantStreamAnswer &item) {
            return dynamic_cast<const AssistantStreamTypingIndicator *>(&item) != nullptr;
        });
        emitStepContent(index);
    });
}

QString ConversationalOnboardingController::nextContinueLabel() { return continueLabel(continueLabels_++); }

void ConversationalOnboardingController::emitStepContent(std::size_t index) {
    const ConversationalOnboardingStep &step = steps_[index];
    c_.logStepViewed(step.id, currentVisibleStepIndex(), totalSteps());
    std::vector<AssistantStreamAnswerPtr> items;
    const QString message = step.message ? step.message() : QString();
    if (!message.isEmpty() || step.mediaUrl) {
        auto text = std::make_shared<AssistantStreamTextAnswer>(message);
        text->onboardingTextStepId = step.id;
        if (step.mediaUrl) text->viewParameters.insert(QStringLiteral("mediaUrl"), *step.mediaUrl);
        items.push_back(text);
    }
    if (!step.cardView.isEmpty()) {
        auto card = std::make_shared<AssistantStreamOnboardingCard>(step.id, step.cardView);
        if (step.cardParameters) card->viewParameters = step.cardParameters();
        items.push_back(card);
    }
    if (!step.inputView.isEmpty()) {
        auto input = std::make_shared<AssistantStreamOnboardingInput>(step.id, step.inputView);
        if (step.inputParameters) input->viewParameters = step.inputParameters();
        if (step.answerShape) input->answer = AnswerWrite{.shape = *step.answerShape, .write = {}};
        items.push_back(input);
    } else if (!step.usesTextBar) {
        auto button = std::make_shared<AssistantStreamOnboardingInput>(step.id, QStringLiteral("InlineButtonSelector"));
        button->alignEnd = true;
        button->viewParameters = {
            {QStringLiteral("options"),
             QVariantList{QVariantMap{{QStringLiteral("label"), nextContinueLabel()},
                                      {QStringLiteral("value"), optionValue(AnswerValue::text(QStringLiteral("continue")))}}}}};
        button->answer = AnswerWrite{.shape = {.kind = AnswerValue::Kind::text}, .write = {}};
        items.push_back(button);
    }
    contentShown_ = true;
    c_.onItems(items);
    if (step.usesTextBar) {
        c_.onTextInput(step.id, step.placeholder, step.autofillHints);
    } else {
        c_.onTextInput(std::nullopt, std::nullopt, std::nullopt);
    }
}

bool ConversationalOnboardingController::isAwaitingAnswer(const QString &stepId) const {
    return !disposed_ && !completed_ && contentShown_ && cursor_ < steps_.size() && steps_[cursor_].id == stepId;
}

void ConversationalOnboardingController::onStepAnswered(const QString &stepId, const AnswerValue &value) {
    if (!isAwaitingAnswer(stepId)) {
        controllerLog(QStringLiteral("an answer for ") + stepId + QStringLiteral(", which is not waiting, was ignored"));
        return;
    }
    c_.logStepAnswered(stepId, currentVisibleStepIndex(), totalSteps());
    answers_.processAnswer(*information_, stepId, value);
    if (stepId == QLatin1String("personality")) messages_.personality = information_->trainerPersonality;
    contentShown_ = false;
    ++cursor_;
    advanceToNextVisibleStep();
}

void ConversationalOnboardingController::rewindToStep(const QString &stepId) {
    if (disposed_) return;
    if (pending_) pending_->cancel();
    pending_.reset();
    contentShown_ = false;
    c_.onTextInput(std::nullopt, std::nullopt, std::nullopt);
    const auto found = std::find_if(steps_.begin(), steps_.end(),
                                    [&](const ConversationalOnboardingStep &s) { return s.id == stepId; });
    if (found == steps_.end()) return;
    cursor_ = std::size_t(found - steps_.begin());
    completed_ = false;
    saveDraft(stepId);
    emitStep(cursor_);
}

int ConversationalOnboardingController::totalSteps() const {
    return int(std::count_if(steps_.begin(), steps_.end(), [](const auto &s) { return s.shouldShow(); }));
}

int ConversationalOnboardingController::currentVisibleStepIndex() const {
    const auto end = steps_.begin() + std::ptrdiff_t(std::min(cursor_, steps_.size()));
    return int(std::count_if(steps_.begin(), end, [](const auto &s) { return s.shouldShow(); }));
}

void ConversationalOnboardingController::dispose() {
    disposed_ = true;
    if (pending_) pending_->cancel();
    pending_.reset();
}

std::unique_ptr<ConversationalOnboardingControllerProtocol> DefaultConversationalOnboardingControllerFactory::create(
    ConversationalOnboardingVariant variant, ConversationalOnboardingCallbacks callbacks) {
    return std::make_unique<ConversationalOnboardingController>(variant, std::move(callbacks), s_);
}

QStringList DefaultConversationalOnboardingControllerFactory::missingViewNames() const {
    const QStringList registered = registeredViews_ ? registeredViews_() : QStringList();
    QStringList missing;
    for (const QString &name : conversationalOnboardingViewNames())
        if (!registered.contains(name)) missing << name;
    return missing;
}

}  // namespace korvella
