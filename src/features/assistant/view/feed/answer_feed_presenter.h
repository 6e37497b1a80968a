#pragma once

// Everything the coach's answer feed shows, from each coach state and the
// keyboard: the backdrop and the transcript while the coach is open, the
// bands above and below the answers, the suggestion chips and the text field
// (the follow-up field, or the typed answer of a conversational-onboarding
// step), and where a sent text or a tapped chip goes.

#include "core/cubit.h"
#include "features/assistant/enums/assistant_enums.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

class AnswerFeedActions;
class AssistantCubit;
struct AssistantState;

struct AnswerFeedViewState {
    bool active = false;
    bool empty = true;
    bool working = false;
    AssistantMode mode = AssistantMode::none;
    std::optional<QString> stepId;  // "onboarding_text_step_id"
    QString stepPlaceholder;        // "onboarding_text_placeholder"
    QStringList stepAutofill;       // "onboarding_text_autofill"
    std::optional<QString> followUpPlaceholder;  // the last answer's
    QString image;                  // "image": the food camera's photo
    QStringList chips;
    QString snapMealText;           // the catalogue's two camera chips
    QString snapAnotherText;
    QString followUpDefault;        // "answer_follow_up_placeholder"
    double keyboardInset = 0;
    double heightFactor = 1;
    double topInset = 0;

    bool operator==(const AnswerFeedViewState &) const = default;

    bool conversational() const { return mode == AssistantMode::conversationalOnboarding; }
    // The field exists at all (either kind).
    bool fieldShown() const;
    bool onboardingField() const { return fieldShown() && conversational(); }
};

class AnswerFeedPresenter : public Cubit<AnswerFeedViewState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the coach by the coach page")
    KORVELLA_STATE_PROPERTY(bool, active, s.active)
    KORVELLA_STATE_PROPERTY(double, backdropOpacity, s.active ? 1.0 : 0.0)
    KORVELLA_STATE_PROPERTY(bool, backdropBlocksTouches, s.active)
    KORVELLA_STATE_PROPERTY(bool, transcriptVisible, s.active)
    KORVELLA_STATE_PROPERTY(double, topBand, s.topInset + 80 * s.heightFactor)
    KORVELLA_STATE_PROPERTY(double, bottomBand, bottomBandFor(s))
    KORVELLA_STATE_PROPERTY(double, keyboardHeight, s.keyboardInset)
    KORVELLA_STATE_PROPERTY(bool, showChips, s.active && !s.empty && !s.working && !s.conversational())
    // [{text, enabled}] in the coach's order; a camera chip is disabled while
    // the food camera is not available.
    KORVELLA_STATE_PROPERTY(QVariantList, chips, chipsFor(s))
    KORVELLA_STATE_PROPERTY(bool, fieldShown, s.fieldShown())
    // A new identity means a fresh, empty text box.
    KORVELLA_STATE_PROPERTY(QString, fieldIdentity, fieldIdentityFor(s))
    KORVELLA_STATE_PROPERTY(QString, fieldPlaceholder, fieldPlaceholderFor(s))
    KORVELLA_STATE_PROPERTY(QStringList, fieldAutofill, s.onboardingField() ? s.stepAutofill : QStringList())
    KORVELLA_STATE_PROPERTY(bool, fieldVoice, s.fieldShown() && !s.conversational())
    KORVELLA_STATE_PROPERTY(bool, fieldAutofocus, s.onboardingField())
    KORVELLA_STATE_PROPERTY(bool, fieldEnabled, fieldEnabledFor(s))

public:
    static constexpr double kConversationalWorkingBand = 220;
    static constexpr double kConversationalBand = 110;
    static constexpr double kBand = 170;

    explicit AnswerFeedPresenter(AnswerFeedActions &actions, QObject *parent = nullptr);

    // Follows `coach`: every state it emits (and its chips) from now on.
    void follow(AssistantCubit &coach);
    // One coach state with the chips asked for it.
    void onCoachState(const AssistantState &coach, const QStringList &chips);

    Q_INVOKABLE void setKeyboardInset(double px);
    Q_INVOKABLE void setHeightFactor(double factor);
    Q_INVOKABLE void setTopInset(double px);

    // What the transcript measured, for the coach's scrolling (none before follow).
    Q_INVOKABLE void reportGeometry(bool onScreen, double viewportHeight, double maxScrollExtent);
    Q_INVOKABLE void reportItemHeight(const QString &key, double height);

    // The field sent a text (or, with `isAudio`, a recording's path). False
    // when no field is shown or its call is not available.
    Q_INVOKABLE bool send(const QString &text, bool isAudio);
    // A chip was tapped: the camera for the two camera chips, else a chat turn.
    Q_INVOKABLE bool tapChip(const QString &text);

Q_SIGNALS:
    // The coach asks the transcript to scroll: `offset` from the newest end.
    void scrollRequested(double offset, int durationMs, const QString &curve);

private:
    static double bottomBandFor(const AnswerFeedViewState &s);
    QVariantList chipsFor(const AnswerFeedViewState &s) const;
    static QString fieldIdentityFor(const AnswerFeedViewState &s);
    static QString fieldPlaceholderFor(const AnswerFeedViewState &s);
    bool fieldEnabledFor(const AnswerFeedViewState &s) const;
    bool isCameraChip(const QString &text) const;

    AnswerFeedActions &actions_;
    QPointer<AssistantCubit> coach_;
};

}  // namespace korvella
