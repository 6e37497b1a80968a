#pragma once

// The AI text box's holder with fakes around it: virtual time, manual frames,
// a scripted recorder, a coach whose busy flag the test pushes, and an overlay
// that counts its shows and dismissals. The owner's receipts are kept in
// `texts` and `audios`; sent recordings are the owner's files and are removed.

#include "ui/ai_text_box/ai_text_box_cubit.h"

#include "ui/progress_overlay_protocol.h"
#include "features/alert/cubit/alert_cubit.h"
#include "platform/apple/haptics.h"
#include "platform/device/scripted_audio_recorder.h"
#include "ui/ai_text_box/coach_busy_protocol.h"

#include "support/virtual_time.h"

#include <QFile>
#include <QStringList>

#include <chrono>
#include <memory>

namespace korvella::test {

class FakeCoach : public korvella::CoachBusyProtocol {
public:
    bool isWorking() const override { return working; }
    void push(bool busy) {
        working = busy;
        Q_EMIT coachStateChanged();
    }
    bool working = false;
};

class FakeOverlay : public korvella::ProgressOverlayProtocol {
public:
    void show(korvella::ProgressOverlayStyle, const QString &text) override {
        ++shows;
        shown = true;
        lastText = text;
    }
    void dismiss() override {
        ++dismisses;
        shown = false;
    }
    int shows = 0;
    int dismisses = 0;
    bool shown = false;
    QString lastText;
};

class Box {
public:
    explicit Box(korvella::AiTextBoxInputs inputs = {}) {
        cubit = std::make_unique<korvella::AiTextBoxCubit>(
            korvella::AiTextBoxServices{[this](const QString &title, const std::optional<QString> &message) {
                                            alert.showAlert(title, message);
                                        },
                                        coach, recorder,
                                        [this](const QString &text) {
                                            overlay.show(korvella::ProgressOverlayStyle::loading, text);
                                        },
                                        [this] { overlay.dismiss(); }, haptics, time, frames, ids, {}},
            inputs,
            [this](QString t) { texts << t; }, [this](QString p) { audios << p; });
    }
    ~Box() {
        for (const QString &p : audios) QFile::remove(p);   // the owner's files
    }
    // A recording of `ms` on virtual time, stopped.
    void record(std::chrono::milliseconds ms) {
        cubit->pressMicrophone();
        time.advance(ms);
        cubit->pressStop();
    }
    QString path() const { return cubit->state().audioRecordingFilePath.value_or(QString()); }

    VirtualTime time;
    ManualFrames frames;
    SequentialIds ids;
    korvella::AlertCubit alert;
    FakeCoach coach;
    FakeOverlay overlay;
    korvella::RecordingHaptics haptics;
    korvella::ScriptedAudioRecorder recorder{time};
    std::unique_ptr<korvella::AiTextBoxCubit> cubit;
    QStringList texts;
    QStringList audios;
};

}  // namespace korvella::test
