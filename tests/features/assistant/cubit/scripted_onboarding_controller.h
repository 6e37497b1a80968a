#pragma once

// A conversational onboarding controller that plays scripted steps through
// the host's callbacks: typing dots, then the step's message (tagged with the
// step id) and its input, the text bar for the steps that use it, one answer
// per step into its own record, and the record handed over after the last.

#include "features/assistant/domain/onboarding/conversational_onboarding_controller_protocol.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace korvella::test {

struct ScriptedStep {
    QString id;
    QString message;
    QString view;  // empty: the text bar answers the step
    AnswerShape shape;
    std::function<void(OnboardingInformation &, const AnswerValue &)> write;
};

class ScriptedOnboardingController : public ConversationalOnboardingControllerProtocol {
public:
    ScriptedOnboardingController(std::vector<ScriptedStep> steps, ConversationalOnboardingCallbacks callbacks)
        : record(std::make_shared<OnboardingInformation>(nullptr)), steps_(std::move(steps)), c_(std::move(callbacks)) {}

    void start() override {
        ++starts;
        c_.logStarted(steps_.front().id, 0, totalSteps());
        emitStep();
    }
    bool isAwaitingAnswer(const QString &stepId) const override {
        return !disposed && cursor < int(steps_.size()) && steps_[std::size_t(cursor)].id == stepId;
    }
    void onStepAnswered(const QString &stepId, const AnswerValue &value) override {
        answers << stepId;
        c_.logStepAnswered(stepId, cursor, totalSteps());
        const ScriptedStep &step = steps_[std::size_t(cursor)];
        if (step.write) step.write(*record, value);
        ++cursor;
        if (cursor >= int(steps_.size())) {
            c_.onComplete(record);
            return;
        }
        emitStep();
    }
    void rewindToStep(const QString &stepId) override {
        rewinds << stepId;
        c_.onTextInput(std::nullopt, std::nullopt, std::nullopt);
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            if (steps_[i].id != stepId) continue;
            cursor = int(i);
            emitStep();
            return;
        }
    }
    int totalSteps() const override { return int(steps_.size()); }
    int currentVisibleStepIndex() const override { return cursor; }
    void dispose() override { disposed = true; }

    int starts = 0;
    int cursor = 0;
    bool disposed = false;
    QStringList answers;
    QStringList rewinds;
    OnboardingInformationPtr record;

private:
    void emitStep() {
        c_.onItems({std::make_shared<AssistantStreamTypingIndicator>()});
        c_.onRemoveItems([](const AssistantStreamAnswer &item) {
            return dynamic_cast<const AssistantStreamTypingIndicator *>(&item) != nullptr;
        });
        const ScriptedStep &step = steps_[std::size_t(cursor)];
        c_.logStepViewed(step.id, cursor, totalSteps());
        auto message = std::make_shared<AssistantStreamTextAnswer>(step.message);
        message->onboardingTextStepId = step.id;
        std::vector<AssistantStreamAnswerPtr> items{message};
        if (!step.view.isEmpty()) {
            auto input = std::make_shared<AssistantStreamOnboardingInput>(step.id, step.view);
            input->answer = AnswerWrite{.shape = step.shape, .write = {}};
            items.push_back(input);
        }
        c_.onItems(items);
        if (step.view.isEmpty()) {
            c_.onTextInput(step.id, QStringLiteral("Your name"), QStringList{QStringLiteral("givenName")});
        } else {
            c_.onTextInput(std::nullopt, std::nullopt, std::nullopt);
        }
    }

    std::vector<ScriptedStep> steps_;
    ConversationalOnboardingCallbacks c_;
};

class ScriptedControllerFactory : public ConversationalOnboardingControllerFactory {
public:
    std::unique_ptr<ConversationalOnboardingControllerProtocol> create(ConversationalOnboardingVariant variant,
                                                                       ConversationalOnboardingCallbacks callbacks) override {
        variants.push_back(variant);
        auto made = std::make_unique<ScriptedOnboardingController>(steps, std::move(callbacks));
        last = made.get();
        return made;
    }
    QStringList missingViewNames() const override { return missing; }

    std::vector<ScriptedStep> steps;
    QStringList missing;
    std::vector<ConversationalOnboardingVariant> variants;
    ScriptedOnboardingController *last = nullptr;  // owned by the holder
};

class RecordingDraft : public ConversationalOnboardingDraftStorage {
public:
    void save(const OnboardingInformation &, const QString &) override {}
    std::optional<QString> restore(OnboardingInformation &) override { return std::nullopt; }
    void clear() override { ++clears; }
    int clears = 0;
};

}  // namespace korvella::test
