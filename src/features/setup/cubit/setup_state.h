#pragma once

// The state of one pass through a setup flow: the one answers record, the
// flow, the step on screen and the ids of the visible steps.

#include "features/setup/domain/setup_models.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace korvella {

struct SetupState {
    SetupAnswersPtr answers;
    SetupFlowPtr flow;
    QString currentStepId;
    QStringList sequence;

    // `answers` and `flow` by identity, the rest by value.
    bool operator==(const SetupState &o) const {
        return answers == o.answers && flow == o.flow && currentStepId == o.currentStepId && sequence == o.sequence;
    }

    struct Changes {
        std::optional<SetupAnswersPtr> answers{};
        std::optional<QString> currentStepId{};
        std::optional<SetupFlowPtr> flow{};
        std::optional<QStringList> sequence{};
    };
    SetupState copyWith(Changes c) const {
        SetupState s = *this;
        if (c.answers) s.answers = std::move(*c.answers);
        if (c.currentStepId) s.currentStepId = std::move(*c.currentStepId);
        if (c.flow) s.flow = std::move(*c.flow);
        if (c.sequence) s.sequence = std::move(*c.sequence);
        return s;
    }

    // The position of the current step in `sequence`; -1 when absent.
    int currentIndex() const { return int(sequence.indexOf(currentStepId)); }
    // The question number the body-data headers show: the questions, text
    // inputs and the height and weight steps of `sequence` up to and with
    // the current step; over the whole sequence when it is absent.
    int questionNumber(const SetupFlow &flow) const;
};

}  // namespace korvella
