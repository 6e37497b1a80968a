#pragma once

// Everything the coach's input feed shows, from each coach state: the current
// input's background, the column of inputs with its top space, fade and
// distortion, the Next and back buttons of a guided flow, and the loading
// ring while a flow's result is built. The feed takes touches only while the
// coach is open with an input to show.

#include "core/cubit.h"
#include "ui/icons/icon_fonts.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class AssistantCubit;
struct AssistantState;

struct InputFeedViewState {
    bool active = false;
    bool hasInputs = false;
    bool transitioning = false;
    bool showNext = false;
    bool backAllowed = false;      // a guided flow past its first input
    bool ringAllowed = false;      // loading with progress, outside the onboarding's own
    double loadingProgress = 0;
    bool hideTopBar = false;
    bool foodScanShown = false;    // the last answer is a photographed meal
    QString backgroundView;        // the last input's, when it has one
    double topInset = 0;
    double heightFactor = 1;
    bool rightToLeft = false;
    // The chat without a model: the top bar's notice says so under the bar.
    bool notConfiguredChat = false;
    // The post-onboarding tour: its screens are lifted above Next.
    bool tour = false;

    bool operator==(const InputFeedViewState &) const = default;

    bool showing() const { return active && hasInputs; }
};

class InputFeedPresenter : public Cubit<InputFeedViewState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the coach by the root")
    KORVELLA_STATE_PROPERTY(bool, touchesEnabled, s.showing())
    KORVELLA_STATE_PROPERTY(QString, backgroundView, s.showing() ? s.backgroundView : QString())
    KORVELLA_STATE_PROPERTY(double, backgroundOpacity, s.transitioning ? 0.0 : 1.0)
    // Below the top bar, and below its not-configured notice while it shows.
    KORVELLA_STATE_PROPERTY(double, topSpace,
                            s.topInset + (s.hideTopBar ? 0.0 : (80.0 + (s.notConfiguredChat ? kNoticeRoom : 0.0)) * s.heightFactor))
    KORVELLA_STATE_PROPERTY(double, bottomSpace, 50.0 * s.heightFactor)
    // The column's fade: visible from `maskTop` of the height, fading in
    // above it from the top, and out between `maskFadeStart` and `maskFadeEnd`.
    KORVELLA_STATE_PROPERTY(double, maskTop, s.hideTopBar ? 0.0 : 0.075)
    KORVELLA_STATE_PROPERTY(double, maskFadeStart, 0.75)
    KORVELLA_STATE_PROPERTY(double, maskFadeEnd, 0.85)
    // A photographed meal's answer is acted on through its own buttons: the
    // chat input renders as nothing meanwhile.
    KORVELLA_STATE_PROPERTY(bool, hidesChat, s.foodScanShown)
    // 0: undistorted; 1: folded away (a transition, or nothing to show).
    KORVELLA_STATE_PROPERTY(double, genieAmount, s.showing() && !s.transitioning ? 0.0 : 1.0)
    KORVELLA_STATE_PROPERTY(bool, nextShown, s.showing() && s.showNext)
    // When Next comes, what the tour's screen draws scrolls up clear of it;
    // other inputs (a finished workout's long view, read from its top) stay.
    KORVELLA_STATE_PROPERTY(bool, liftsAboveNext, s.tour)
    KORVELLA_STATE_PROPERTY(bool, backShown, s.active && s.backAllowed)
    // The back arrow points to the leading side.
    KORVELLA_STATE_PROPERTY(korvella::IconGlyph, backIcon,
                            IconFonts::icon(IconStyle::solid, s.rightToLeft ? icons::chevronRight : icons::chevronLeft, 18))
    KORVELLA_STATE_PROPERTY(bool, ringShown, s.ringAllowed)
    KORVELLA_STATE_PROPERTY(double, ringProgress, s.loadingProgress)
    // In the language in force: it follows a change of language.
    Q_PROPERTY(QString nextText READ nextText NOTIFY nextTextChanged)

public:
    static constexpr int kFadeMs = 600;
    static constexpr int kSwitchMs = 400;
    static constexpr int kRingMs = 7000;

    explicit InputFeedPresenter(QObject *parent = nullptr);

    // Follows `coach`: every state it emits from now on.
    // The room the top bar's not-configured notice takes (two lines of its text).
    static constexpr double kNoticeRoom = 44;

    void follow(AssistantCubit &coach);
    // Whether the coach has a model (follow() reads it from the coach).
    void setModelConfigured(bool configured);
    void onCoachState(const AssistantState &coach);

    Q_INVOKABLE void setTopInset(double px);
    Q_INVOKABLE void setHeightFactor(double factor);
    Q_INVOKABLE void setRightToLeft(bool rightToLeft);

    // The last input's Next action (nothing when it has none or no feed shows).
    Q_INVOKABLE void pressNext();
    // One input back in the guided flow.
    Q_INVOKABLE void pressBack();

    QString nextText() const;

Q_SIGNALS:
    // The coach asks the column to scroll to `offset` from its top.
    void scrollRequested(double offset, int durationMs);
    void nextTextChanged();

private:
    QPointer<AssistantCubit> coach_;
    bool modelConfigured_ = true;
};

}  // namespace korvella
