#include "ui/ai_text_box/ai_text_box_cubit.h"

#include "core/async.h"
#include "core/display_helpers.h"
#include "core/korvella_logger.h"
#include "core/temporary_files.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/device/audio_recorder.h"
#include "ui/ai_text_box/coach_busy_protocol.h"

#include <QDir>
#include <QFile>

namespace korvella {

namespace {

AiTextBoxState initialState(const AiTextBoxInputs &inputs, bool working) {
    AiTextBoxState s;
    s.hintText = inputs.hintText;
    s.showHints = inputs.showHints;
    s.exampleHints = inputs.exampleHints;
    s.autofillHints = inputs.autofillHints;
    s.allowVoiceInput = inputs.allowVoiceInput;
    s.isWorking = working;
    return s;
}

void logFailure(const char *method, const QString &what) {
    KorvellaLogger::log(QStringLiteral("[AiTextBoxCubit.%1] - %2").arg(QLatin1String(method), what));
}

}  // namespace

AiTextBoxCubit::AiTextBoxCubit(AiTextBoxServices services, AiTextBoxInputs inputs,
                               std::function<void(QString)> onSubmit, std::function<void(QString)> onSubmitAudio,
                               QObject *parent)
    : Cubit(initialState(inputs, services.coach.isWorking()), parent),
      services_(std::move(services)),
      inputs_(std::move(inputs)),
      onSubmit_(std::move(onSubmit)),
      onSubmitAudio_(std::move(onSubmitAudio)) {
    if (!services_.recordingFolder) services_.recordingFolder = [] { return appTemporaryFolder(); };
    coachConnection_ = connect(&services_.coach, &CoachBusyProtocol::coachStateChanged, this, [this] {
        if (isClosed()) return;
        // The busy flag only: a finished recording stays.
        emit(state().copyWith({.isWorking = services_.coach.isWorking()}));
    });
    if (inputs_.autofocus) {
        services_.frames.addPostFrameCallback([this, alive = QPointer<AiTextBoxCubit>(this)] {
            if (!alive || isClosed()) return;
            autofocus_ = services_.scheduler.schedule(std::chrono::milliseconds(kAutofocusDelayMs), [this] {
                if (isClosed()) return;
                setFocused(true);
                Q_EMIT focusRequested();
            });
        });
    }
}

AiTextBoxCubit::~AiTextBoxCubit() {
    timer_.reset();
    autofocus_.reset();
    // A recording still held is not left behind; a running one is the
    // recorder's to end, its file is removed here all the same.
    if (!closing_ && state().audioRecordingFilePath && !state().recordingAudio) deleteFile(state().audioRecordingFilePath);
}

QString AiTextBoxCubit::leftSlotFor(const AiTextBoxState &s) const {
    if (s.recordingAudio) return QStringLiteral("duration");
    if (s.hasFinishedRecording()) return QStringLiteral("cancel");
    if (inputs_.hasLeading) return QStringLiteral("leading");
    return s.showPrefixAndSuffix ? QStringLiteral("keyboardHide") : QStringLiteral("keyboardShow");
}

QString AiTextBoxCubit::rightSlotFor(const AiTextBoxState &s) const {
    if (s.recordingAudio) return QStringLiteral("stop");
    if (s.hasFinishedRecording()) return QStringLiteral("send");
    return s.allowVoiceInput ? QStringLiteral("microphone") : QString();
}

QString AiTextBoxCubit::hintModeFor(const AiTextBoxState &s) {
    if (s.recordingAudio || s.hasFinishedRecording() || !s.showHints || !s.text.isEmpty()) return QStringLiteral("none");
    if (!s.exampleHints.isEmpty() && !s.isWorking) return QStringLiteral("prompts");
    return s.hintText.isEmpty() ? QStringLiteral("none") : QStringLiteral("static");
}

void AiTextBoxCubit::deleteFile(const std::optional<QString> &path) {
    if (path && QFile::exists(*path) && !QFile::remove(*path)) logFailure("deleteFile", QStringLiteral("cannot delete ") + *path);
}

void AiTextBoxCubit::dropFinishedRecording() {
    if (!state().hasFinishedRecording()) return;
    deleteFile(state().audioRecordingFilePath);
    emit(state().copyWith({.audioRecordingDurationInMilliseconds = 0,
                           .audioRecordingDurationString = QString(),
                           .audioRecordingFilePath = AiTextBoxState::kClearPath}));
}

void AiTextBoxCubit::setText(const QString &text) {
    if (isClosed() || text == state().text) return;
    dropFinishedRecording();
    emit(state().copyWith({.text = text}));
}

void AiTextBoxCubit::setFocused(bool focused) {
    if (isClosed() || focused == state().showPrefixAndSuffix) return;
    dropFinishedRecording();
    emit(state().copyWith({.showPrefixAndSuffix = focused}));
}

void AiTextBoxCubit::touchField() {
    if (isClosed()) return;
    dropFinishedRecording();
}

void AiTextBoxCubit::submit(const QString &text) {
    if (isClosed()) return;
    if (text.isEmpty()) {
        services_.haptics.heavyImpact();
        return;
    }
    setFocused(false);
    if (onSubmit_) onSubmit_(text);
}

void AiTextBoxCubit::submitAudio(const QString &path) {
    if (onSubmitAudio_) onSubmitAudio_(path);
}

void AiTextBoxCubit::pressMicrophone() {
    runDetached([self = QPointer<AiTextBoxCubit>(this)]() -> QCoro::Task<void> {
        if (self) co_await self->startRecordingFlow();
    });
}

void AiTextBoxCubit::pressStop() {
    runDetached([self = QPointer<AiTextBoxCubit>(this)]() -> QCoro::Task<void> {
        if (self) co_await self->setRecordingAudio(false);
    });
}

QCoro::Task<void> AiTextBoxCubit::startRecordingFlow() {
    services_.haptics.mediumImpact();
    if (isClosed() || state().recordingAudio || starting_) co_return;
    setFocused(false);
    QPointer<AiTextBoxCubit> self(this);
    bool granted = false;
    try {
        granted = co_await services_.recorder.hasPermission();
    } catch (...) {
        logFailure("startRecording", describeCurrentException());
    }
    if (!self || isClosed()) co_return;
    if (!granted) {
        services_.showAlert(Translations().record_audio_permission_denied(),
                                  Translations().record_audio_permission_denied_description());
        co_return;
    }
    co_await setRecordingAudio(true);
}

QCoro::Task<void> AiTextBoxCubit::setRecordingAudio(bool on) {
    QPointer<AiTextBoxCubit> self(this);
    if (on) {
        if (isClosed() || state().recordingAudio || starting_) co_return;
        starting_ = true;
        dropFinishedRecording();
        QString path;
        try {
            path = QDir(services_.recordingFolder()).filePath(QStringLiteral("voice-%1.m4a").arg(services_.ids.newId()));
        } catch (...) {
            starting_ = false;
            logFailure("setRecordingAudio", describeCurrentException());
            services_.showAlert(Translations().error(), std::nullopt);
            co_return;
        }
        if (services_.showLoading) services_.showLoading(Translations().loading());
        std::optional<QString> failure;
        try {
            co_await services_.recorder.start(path, AudioRecordingSettings{});
        } catch (...) {
            failure = describeCurrentException();
        }
        if (services_.dismissLoading) services_.dismissLoading();
        if (!self) {
            deleteFile(path);
            co_return;
        }
        starting_ = false;
        if (failure) {
            logFailure("setRecordingAudio", *failure);
            deleteFile(path);
            if (!isClosed()) services_.showAlert(Translations().error(), std::nullopt);
            co_return;
        }
        if (isClosed()) {
            // Closed while starting: this recording is not kept.
            try {
                co_await services_.recorder.stop();
            } catch (...) {
            }
            deleteFile(path);
            co_return;
        }
        timer_ = services_.scheduler.schedule(std::chrono::milliseconds(kTickMs), [this] { tick(); }, true);
        levels_.clear();
        if (!levelConnection_) {
            levelConnection_ = connect(&services_.recorder, &AudioRecorder::levelSampled, this,
                                       [this](AudioLevel level) {
                                           if (state().recordingAudio) levels_.addSample(level.current);
                                       });
        }
        emit(state().copyWith({.recordingAudio = true,
                               .hasAudioStream = true,
                               .audioRecordingDurationInMilliseconds = 0,
                               .audioRecordingDurationString = secondsToHoursMinutesSecondsString(0),
                               .audioRecordingFilePath = std::optional<QString>(path)}));
        co_return;
    }

    timer_.reset();
    if (!state().recordingAudio) co_return;
    const std::optional<QString> started = state().audioRecordingFilePath;
    std::optional<QString> path;
    std::optional<QString> failure;
    try {
        path = co_await services_.recorder.stop();
    } catch (...) {
        failure = describeCurrentException();
    }
    if (!self || isClosed()) co_return;
    if (failure) {
        logFailure("setRecordingAudio", *failure);
        deleteFile(started);
        emit(state().copyWith({.recordingAudio = false,
                               .audioRecordingDurationInMilliseconds = 0,
                               .audioRecordingDurationString = QString(),
                               .audioRecordingFilePath = AiTextBoxState::kClearPath}));
        services_.showAlert(Translations().error(), std::nullopt);
        co_return;
    }
    emit(state().copyWith({.recordingAudio = false, .audioRecordingFilePath = std::optional<QString>(path.value_or(started.value_or(QString())))}));
}

void AiTextBoxCubit::tick() {
    if (isClosed() || !state().recordingAudio) return;
    const int duration = state().audioRecordingDurationInMilliseconds + kTickMs;
    emit(state().copyWith({.audioRecordingDurationInMilliseconds = duration,
                           .audioRecordingDurationString = secondsToHoursMinutesSecondsString(duration / 1000)}));
    if (duration >= kMaxDurationMs) {
        timer_.reset();
        runDetached([self = QPointer<AiTextBoxCubit>(this)]() -> QCoro::Task<void> {
            if (!self) co_return;
            co_await self->setRecordingAudio(false);
            if (self && !self->isClosed()) {
                self->services_.showAlert(Translations().maximum_recording_time_reached(),
                                                Translations().maximum_recording_time_reached_description());
            }
        });
    }
}

void AiTextBoxCubit::cancelRecording() {
    if (isClosed()) return;
    deleteFile(state().audioRecordingFilePath);
    emit(state().copyWith({.audioRecordingDurationInMilliseconds = 0,
                           .audioRecordingDurationString = QString(),
                           .audioRecordingFilePath = AiTextBoxState::kClearPath}));
    services_.haptics.mediumImpact();
}

void AiTextBoxCubit::submitRecording() {
    if (isClosed()) return;
    const AiTextBoxState &s = state();
    if (!s.hasFinishedRecording() || s.audioRecordingDurationInMilliseconds <= kMinDurationMs) {
        services_.showAlert(Translations().audio_too_short(), Translations().audio_too_short_description());
        return;
    }
    const QString path = *s.audioRecordingFilePath;
    emit(state().copyWith({.audioRecordingDurationInMilliseconds = 0,
                           .audioRecordingDurationString = QString(),
                           .audioRecordingFilePath = AiTextBoxState::kClearPath}));
    submitAudio(path);   // the owner's file from here on
}

QCoro::Task<void> AiTextBoxCubit::closeBox() {
    if (isClosed() || closing_) co_return;
    closing_ = true;
    timer_.reset();
    autofocus_.reset();
    disconnect(coachConnection_);
    QPointer<AiTextBoxCubit> self(this);
    std::optional<QString> path = state().audioRecordingFilePath;
    if (services_.recorder.isRecording() && state().recordingAudio) {
        try {
            if (auto stopped = co_await services_.recorder.stop()) path = stopped;
        } catch (...) {
            logFailure("close", describeCurrentException());
        }
    }
    deleteFile(path);
    if (self) close();
}

void AiTextBoxCubit::dispose() {
    runDetached([self = QPointer<AiTextBoxCubit>(this)]() -> QCoro::Task<void> {
        if (self) co_await self->closeBox();
    });
}

void AiTextBoxCubit::onClose() {
    timer_.reset();
    autofocus_.reset();
    disconnect(coachConnection_);
    disconnect(levelConnection_);
}

}  // namespace korvella
