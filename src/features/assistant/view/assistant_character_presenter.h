#pragma once

// Where the coach character stands on each coach state: whether it is shown,
// its margins, its alignment, its size and the slide of the hidden state. It
// also keeps the canvas state while the figure is shown, attached to the
// app's character key, and hands a tap to the coach.
//
// Alignment is in screen terms: alignX -1 left, 0 centre, 1 right; alignY 0
// centre, 1 bottom. The parked figure stands at the end edge: the right one,
// or the left one in a right-to-left layout.

#include "core/cubit.h"
#include "features/assistant/enums/assistant_enums.h"
#include "features/assistant/view/assistant_character_canvas.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class AssistantCubit;
class Clock;
class FrameScheduler;
struct AssistantState;

struct AssistantCharacterPlacement {
    AssistantStatus status = AssistantStatus::inactive;
    bool shown = false;
    bool hidden = false;  // the hidden state: slid down by one height
    bool floatRight = false;
    double size = 0;
    double bottomMargin = 0;
    bool rightToLeft = false;

    static AssistantCharacterPlacement of(const AssistantState &s, bool rightToLeft);
    bool operator==(const AssistantCharacterPlacement &) const = default;
};

class AssistantCharacterPresenter : public Cubit<AssistantCharacterPlacement> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app root with the coach")
    KORVELLA_STATE_PROPERTY(bool, shown, s.shown)
    // Down by this many of its own heights (the hidden state slides it away).
    KORVELLA_STATE_PROPERTY(double, slideY, s.hidden ? 1.0 : 0.0)
    KORVELLA_STATE_PROPERTY(double, marginTop, s.status == AssistantStatus::landed ? 25.0 : 0.0)
    KORVELLA_STATE_PROPERTY(double, marginBottom, s.status == AssistantStatus::loading ? 0.0 : s.bottomMargin)
    KORVELLA_STATE_PROPERTY(int, alignX, horizontalAlignment(s))
    KORVELLA_STATE_PROPERTY(int, alignY, centred(s) ? 0 : 1)
    // The side of the figure's square, in width-scaled design units.
    KORVELLA_STATE_PROPERTY(double, size, s.size)
    Q_PROPERTY(korvella::AssistantCharacterCanvasState *canvas READ canvas NOTIFY canvasChanged)
    Q_PROPERTY(double marginSide READ marginSide CONSTANT)
    Q_PROPERTY(int moveDurationMs READ moveDurationMs CONSTANT)
    Q_PROPERTY(int switchDurationMs READ switchDurationMs CONSTANT)
    Q_PROPERTY(int hideDurationMs READ hideDurationMs CONSTANT)

public:
    AssistantCharacterPresenter(AssistantCubit &coach, AssistantCharacterKey &key, FrameScheduler &frames,
                                Clock &clock, QObject *parent = nullptr);
    ~AssistantCharacterPresenter() override;

    AssistantCharacterCanvasState *canvas() const { return canvas_.get(); }
    double marginSide() const { return 20; }
    int moveDurationMs() const { return 400; }
    int switchDurationMs() const { return 400; }
    int hideDurationMs() const { return 2000; }

    Q_INVOKABLE void setRightToLeft(bool rightToLeft);
    Q_INVOKABLE void tap();
    // Shows `s` (the coach's states come here as they are emitted).
    void follow(const AssistantState &s);

    static bool centred(const AssistantCharacterPlacement &s);
    static int horizontalAlignment(const AssistantCharacterPlacement &s);

Q_SIGNALS:
    void canvasChanged();

private:
    AssistantCubit &coach_;
    AssistantCharacterKey &key_;
    FrameScheduler &frames_;
    Clock &clock_;
    std::unique_ptr<AssistantCharacterCanvasState> canvas_;
};

}  // namespace korvella
