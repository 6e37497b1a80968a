#pragma once

// What the coach page shows of each coach state: the blur under it, which of
// its slots are present, where the top bar's parts and the history button
// stand, and the notice of a chat without a model. Offsets are fractions of
// the part's own size, in screen terms (a negative x is toward the left),
// so the right-to-left directions are decided here too.

#include "core/cubit.h"
#include "features/assistant/enums/assistant_enums.h"
#include "ui/icons/icon_fonts.h"

#include <QtQml/qqmlregistration.h>

namespace korvella {

class AssistantCubit;
class FeedbackServiceProtocol;
struct AssistantState;

struct AssistantPageState {
    AssistantStatus status = AssistantStatus::inactive;
    AssistantMode mode = AssistantMode::none;
    bool feedEmpty = true;
    bool isWorking = false;
    bool hasOnboardingInformation = false;
    bool hideTopBar = false;
    bool hideCloseButton = false;
    bool modelConfigured = false;
    bool rightToLeft = false;

    // The page's view of a coach state (`rightToLeft` and `modelConfigured` are the page's own).
    static AssistantPageState of(const AssistantState &s, bool modelConfigured, bool rightToLeft);
    bool away() const { return status != AssistantStatus::active; }
    bool operator==(const AssistantPageState &) const = default;
};

class AssistantPagePresenter : public Cubit<AssistantPageState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app root with the coach")
    KORVELLA_STATE_PROPERTY(double, blurSigma, s.status == AssistantStatus::loading ? 10.0 : 0.0)
    KORVELLA_STATE_PROPERTY(bool, showsPlanBuilding, planBuildingShown(s))
    KORVELLA_STATE_PROPERTY(bool, showsInputFeed, s.mode != AssistantMode::conversationalOnboarding)
    // The backdrop band holds its gradient only while the coach is open.
    KORVELLA_STATE_PROPERTY(bool, backdropFilled, !s.away())
    KORVELLA_STATE_PROPERTY(double, backdropOffsetX, s.away() || s.hideTopBar ? -2.0 : 0.0)
    KORVELLA_STATE_PROPERTY(double, titleOffsetY, s.away() || s.hideTopBar ? -2.0 : 0.0)
    // The title row's centre: 10 of extra space on the start side moves it 5 toward the end.
    KORVELLA_STATE_PROPERTY(double, titleCenterOffset, s.rightToLeft ? -5.0 : 5.0)
    KORVELLA_STATE_PROPERTY(bool, closeShown, !s.away())
    // Toward the start edge: left, or right in a right-to-left layout.
    KORVELLA_STATE_PROPERTY(double, closeOffsetX,
                            s.away() || s.hideCloseButton || s.hideTopBar ? (s.rightToLeft ? 2.0 : -2.0) : 0.0)
    KORVELLA_STATE_PROPERTY(bool, supportShown, !s.away() && s.mode == AssistantMode::chat)
    // Toward the end edge; the hide flags do not move it.
    KORVELLA_STATE_PROPERTY(double, supportOffsetX, s.away() ? (s.rightToLeft ? -2.0 : 2.0) : 0.0)
    KORVELLA_STATE_PROPERTY(bool, historyVisible, historyShown(s))
    // Off the left edge (left in every text direction) when hidden.
    KORVELLA_STATE_PROPERTY(double, historyOffsetX, historyShown(s) ? 0.0 : -2.0)
    KORVELLA_STATE_PROPERTY(bool, showsNotConfiguredNotice,
                            !s.away() && s.mode == AssistantMode::chat && !s.modelConfigured)

public:
    // Follows `coach` from its current state on. `feedback` answers the
    // support button (none: the button is shown disabled).
    explicit AssistantPagePresenter(AssistantCubit &coach, FeedbackServiceProtocol *feedback = nullptr,
                                    QObject *parent = nullptr);

    Q_PROPERTY(bool canAskSupport READ canAskSupport CONSTANT)
    bool canAskSupport() const;
    // Opens a conversation with the support chat.
    Q_INVOKABLE void askSupport();

    Q_INVOKABLE void setRightToLeft(bool rightToLeft);
    // Shows `s` (the coach's states come here as they are emitted).
    void follow(const AssistantState &s);

    // The top bar's and the history button's icons.
    Q_PROPERTY(korvella::IconGlyph closeIcon READ closeIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph supportIcon READ supportIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph historyIcon READ historyIcon CONSTANT)
    static IconGlyph closeIcon();
    static IconGlyph supportIcon();
    static IconGlyph historyIcon();

    static bool planBuildingShown(const AssistantPageState &s);
    static bool historyShown(const AssistantPageState &s);

private:
    AssistantCubit &coach_;
    FeedbackServiceProtocol *feedback_;
};

}  // namespace korvella
