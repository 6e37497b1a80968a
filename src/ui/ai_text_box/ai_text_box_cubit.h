#pragma once

// The state holder of the AI text box: the field's text and focus, the
// coach's busy flag, and the voice recording (idle -> recording -> finished
// -> idle by sending or cancelling). Everything the box shows is computed
// here: the left and right slots, the hint mode, the background, the border's
// period, the duration text and the focus request.
//
// Recordings go to the app-private temporary folder under a new name each;
// the owner receives the path of a sent recording and owns the file from
// then on. A recording the box drops, cancels or still holds when it closes
// is deleted. Only the user's own actions drop a finished recording (typing,
// tapping into the field, cancelling, sending); a new coach state does not.

#include "core/clock.h"
#include "core/cubit.h"
#include "core/id_generator.h"
#include "ui/ai_text_box/ai_text_box_state.h"
#include "ui/ai_text_box/audio_wave_form_model.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class AudioRecorder;
class CoachBusyProtocol;
class Haptics;

struct AiTextBoxInputs {
    QString hintText = QString();
    bool showHints = true;
    QStringList exampleHints = QStringList();
    QStringList autofillHints = QStringList();
    bool allowVoiceInput = true;
    bool autofocus = false;
    bool hasLeading = false;   // the owner puts its own view in the left slot
};

struct AiTextBoxServices {
    // The app-wide alert: shows a title and an optional message (the owner
    // binds it to the alert of the shell).
    std::function<void(const QString &title, const std::optional<QString> &message)> showAlert;
    CoachBusyProtocol &coach;
    AudioRecorder &recorder;
    // The app frame's progress overlay: its loading state with a text, and
    // its dismissal (the owner binds them to the overlay of the shell).
    std::function<void(const QString &)> showLoading;
    std::function<void()> dismissLoading;
    Haptics &haptics;
    Scheduler &scheduler;
    FrameScheduler &frames;
    IdGenerator &ids;
    // Where recordings go; the app-private temporary folder by default.
    std::function<QString()> recordingFolder;
};

class AiTextBoxCubit : public Cubit<AiTextBoxState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the owner of the box")
    KORVELLA_STATE_PROPERTY(QString, text, s.text)
    KORVELLA_STATE_PROPERTY(bool, hasFocus, s.showPrefixAndSuffix)
    KORVELLA_STATE_PROPERTY(bool, isWorking, s.isWorking)
    KORVELLA_STATE_PROPERTY(bool, recordingAudio, s.recordingAudio)
    KORVELLA_STATE_PROPERTY(bool, hasFinishedRecording, s.hasFinishedRecording())
    KORVELLA_STATE_PROPERTY(QString, durationText, s.audioRecordingDurationString)
    // "duration", "cancel", "leading", "keyboardHide" or "keyboardShow".
    KORVELLA_STATE_PROPERTY(QString, leftSlot, leftSlotFor(s))
    // "stop", "send", "microphone" or "" (nothing).
    KORVELLA_STATE_PROPERTY(QString, rightSlot, rightSlotFor(s))
    // "prompts" (typed-out examples), "static" or "none".
    KORVELLA_STATE_PROPERTY(QString, hintMode, hintModeFor(s))
    KORVELLA_STATE_PROPERTY(QString, hintText, s.hintText)
    KORVELLA_STATE_PROPERTY(QStringList, exampleHints, s.exampleHints)
    KORVELLA_STATE_PROPERTY(QStringList, autofillHints, s.autofillHints)
    KORVELLA_STATE_PROPERTY(bool, showsWaveForm, s.recordingAudio || s.hasFinishedRecording())
    KORVELLA_STATE_PROPERTY(QString, backgroundColor, s.recordingAudio ? QStringLiteral("#007AFF") : QStringLiteral("#1E213E"))
    // The glowing border turns once in this time.
    KORVELLA_STATE_PROPERTY(int, borderPeriodMs, s.isWorking ? 1000 : 10000)
    Q_PROPERTY(korvella::AudioWaveFormModel *levels READ levels CONSTANT)

public:
    static constexpr int kTickMs = 500;
    static constexpr int kMaxDurationMs = 300000;
    static constexpr int kMinDurationMs = 2000;
    static constexpr int kAutofocusDelayMs = 300;

    AiTextBoxCubit(AiTextBoxServices services, AiTextBoxInputs inputs, std::function<void(QString)> onSubmit,
                   std::function<void(QString)> onSubmitAudio, QObject *parent = nullptr);
    ~AiTextBoxCubit() override;

    AudioWaveFormModel *levels() { return &levels_; }

    // The field's text changed (typing). Drops a finished recording.
    Q_INVOKABLE void setText(const QString &text);
    // The field gained or lost the focus. Drops a finished recording.
    Q_INVOKABLE void setFocused(bool focused);
    // The user tapped into the field or moved its selection. Drops a finished recording.
    Q_INVOKABLE void touchField();
    Q_INVOKABLE void onPressedKeyboardShow() { setFocused(true); }
    Q_INVOKABLE void onPressedKeyboardHide() { setFocused(false); }
    // The keyboard's send key.
    Q_INVOKABLE void sendKey() { submit(state().text); }
    // A non-empty text loses the focus and goes to the owner as typed; an
    // empty one gives a heavy haptic impact and nothing else.
    Q_INVOKABLE void submit(const QString &text);
    // The microphone button: asks for the permission, then records.
    Q_INVOKABLE void pressMicrophone();
    Q_INVOKABLE void pressStop();
    Q_INVOKABLE void cancelRecording();
    Q_INVOKABLE void submitRecording();
    void submitAudio(const QString &path);

    QCoro::Task<void> startRecordingFlow();
    QCoro::Task<void> setRecordingAudio(bool on);
    // Stops a running recording, deletes any recording still held, and closes.
    QCoro::Task<void> closeBox();
    // The view left the screen: the same, started and not awaited.
    Q_INVOKABLE void dispose();

Q_SIGNALS:
    // The field should take the focus (autofocus, 300 ms after the first frame).
    void focusRequested();

protected:
    void onClose() override;

private:
    QString leftSlotFor(const AiTextBoxState &s) const;
    QString rightSlotFor(const AiTextBoxState &s) const;
    static QString hintModeFor(const AiTextBoxState &s);
    void tick();
    void dropFinishedRecording();
    static void deleteFile(const std::optional<QString> &path);

    AiTextBoxServices services_;
    AiTextBoxInputs inputs_;
    std::function<void(QString)> onSubmit_;
    std::function<void(QString)> onSubmitAudio_;
    AudioWaveFormModel levels_;
    std::unique_ptr<ScheduledTask> timer_;
    std::unique_ptr<ScheduledTask> autofocus_;
    QMetaObject::Connection coachConnection_;
    QMetaObject::Connection levelConnection_;
    bool starting_ = false;
    bool closing_ = false;
};

}  // namespace korvella
