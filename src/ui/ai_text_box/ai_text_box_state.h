#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korvella {

// What the AI text box holds: the field, the inputs of its owner, the coach's
// busy flag and the recording (idle, recording, or finished: not recording
// with a file path).
struct AiTextBoxState {
    QString text;
    QString hintText;
    bool showHints = true;
    QStringList exampleHints;
    QStringList autofillHints;
    bool allowVoiceInput = true;
    bool isWorking = false;
    bool showPrefixAndSuffix = false;   // the field has the focus
    bool recordingAudio = false;
    bool hasAudioStream = false;        // the level stream exists (after the first recording)
    int audioRecordingDurationInMilliseconds = 0;
    QString audioRecordingDurationString;
    std::optional<QString> audioRecordingFilePath;

    bool operator==(const AiTextBoxState &) const = default;

    bool hasFinishedRecording() const { return !recordingAudio && audioRecordingFilePath.has_value(); }

    // Absent fields keep their value; the path takes an optional of its own,
    // so it can be cleared (kClearPath).
    struct Changes {
        std::optional<QString> text = std::nullopt;
        std::optional<bool> isWorking = std::nullopt;
        std::optional<bool> showPrefixAndSuffix = std::nullopt;
        std::optional<bool> recordingAudio = std::nullopt;
        std::optional<bool> hasAudioStream = std::nullopt;
        std::optional<int> audioRecordingDurationInMilliseconds = std::nullopt;
        std::optional<QString> audioRecordingDurationString = std::nullopt;
        std::optional<std::optional<QString>> audioRecordingFilePath = std::nullopt;
    };
    static inline const std::optional<std::optional<QString>> kClearPath{std::in_place};

    AiTextBoxState copyWith(const Changes &c) const {
        AiTextBoxState s = *this;
        if (c.text) s.text = *c.text;
        if (c.isWorking) s.isWorking = *c.isWorking;
        if (c.showPrefixAndSuffix) s.showPrefixAndSuffix = *c.showPrefixAndSuffix;
        if (c.recordingAudio) s.recordingAudio = *c.recordingAudio;
        if (c.hasAudioStream) s.hasAudioStream = *c.hasAudioStream;
        if (c.audioRecordingDurationInMilliseconds) {
            s.audioRecordingDurationInMilliseconds = *c.audioRecordingDurationInMilliseconds;
        }
        if (c.audioRecordingDurationString) s.audioRecordingDurationString = *c.audioRecordingDurationString;
        if (c.audioRecordingFilePath) s.audioRecordingFilePath = *c.audioRecordingFilePath;
        return s;
    }
};

}  // namespace korvella
