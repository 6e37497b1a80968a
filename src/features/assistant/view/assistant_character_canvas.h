#pragma once

// The coach character's canvas state: it writes the drawing's four inputs
// from each coach state and runs the two animations of its own, the progress
// glide and the bounce, frame by frame on the frame scheduler. The drawing
// reads the inputs object; the object also records every write, for tests.
//
// AssistantCharacterKey is the app's one handle to the canvas on screen:
// other views make the figure bounce through it; with no canvas on screen a
// call does nothing.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class Clock;
class FrameScheduler;
struct AssistantState;

class AssistantCharacterInputs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the character's canvas")
    Q_PROPERTY(bool activated READ activated NOTIFY activatedChanged)
    Q_PROPERTY(bool thinking READ thinking NOTIFY thinkingChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
public:
    struct Write {
        QString input;
        QVariant value;  // none for the trigger
    };

    using QObject::QObject;
    bool activated() const { return activated_; }
    bool thinking() const { return thinking_; }
    double progress() const { return progress_; }
    const std::vector<Write> &writes() const { return writes_; }
    int count(const QString &input) const;

    void setActivated(bool on);
    void setThinking(bool on);
    void setProgress(double value);
    void fireDigest();

Q_SIGNALS:
    void activatedChanged();
    void thinkingChanged();
    void progressChanged();
    // The "digest" trigger: the drawing plays its short motion.
    void digest();

private:
    bool activated_ = false;
    bool thinking_ = false;
    double progress_ = 0;
    std::vector<Write> writes_;
};

class AssistantCharacterCanvasState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made while the character is on screen")
    Q_PROPERTY(korvella::AssistantCharacterInputs *inputs READ inputs CONSTANT)
    // The figure's scale: 1.0, or the bounce's value while it runs.
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)
public:
    static constexpr double kProgressRunMs = 800;
    static constexpr double kBounceRunMs = 600;
    static constexpr double kBounceScale = 0.15;

    AssistantCharacterCanvasState(FrameScheduler &frames, Clock &clock, QObject *parent = nullptr);

    AssistantCharacterInputs *inputs() { return &inputs_; }
    double scale() const;

    // A coach state: the inputs, the digest when transitioning, and the glide
    // toward the state's progress from where it is.
    void follow(const AssistantState &s);
    // Plays the bounce once; during one it goes on forward from the current scale.
    Q_INVOKABLE void triggerBounce();

    bool animating() const { return glideRunning() || bounceDirection_ != 0; }
    // The progress value shown (0 to 100) and the bounce controller (0 to 1).
    double progressValue() const { return progress_; }
    double bounceController() const { return bounce_; }

Q_SIGNALS:
    void scaleChanged();

private:
    bool glideRunning() const { return progress_ != glideTo_; }
    void requestFrame();
    void onFrame();

    FrameScheduler &frames_;
    Clock &clock_;
    AssistantCharacterInputs inputs_;
    // The glide of the progress value: from where it was when the newest
    // target came, eased in and out, over 800 ms for the whole range.
    double progress_ = 0;
    double glideFrom_ = 0;
    double glideTo_ = 0;
    double glideElapsedMs_ = 0;
    double glideDurationMs_ = 0;
    double bounce_ = 0;          // the bounce controller's value
    int bounceDirection_ = 0;    // 1 forward, -1 back, 0 at rest
    bool frameRequested_ = false;
    qint64 lastFrameMs_ = 0;
};

class AssistantCharacterKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made once by the app root")
public:
    using QObject::QObject;
    void attach(AssistantCharacterCanvasState *canvas) { canvas_ = canvas; }
    void detach(AssistantCharacterCanvasState *canvas) {
        if (canvas_ == canvas) canvas_.clear();
    }
    AssistantCharacterCanvasState *canvas() const { return canvas_; }
    // Bounces the figure on screen; nothing without one.
    Q_INVOKABLE void triggerBounce() {
        if (canvas_) canvas_->triggerBounce();
    }

private:
    QPointer<AssistantCharacterCanvasState> canvas_;
};

}  // namespace korvella
