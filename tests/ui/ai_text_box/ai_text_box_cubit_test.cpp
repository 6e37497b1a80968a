// The AI text box's holder on virtual time with a scripted recorder: the
// permission, the recording machine and its limits, sending text and
// recordings, what drops a finished recording and what does not, the files
// left behind (none), the overlay on every path, and what the view shows.

#include "ui/ai_text_box/ai_text_box_cubit.h"

#include "core/display_helpers.h"
#include "core/temporary_files.h"
#include "l10n/translations.h"

#include "core/blocking_wait.h"
#include "support/view_harness.h"
#include "ui/ai_text_box/ai_text_box_fixture.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

namespace ai_text_box_cubit_test {

using korvella::AiTextBoxCubit;
using korvella::AiTextBoxInputs;
using korvella::AudioWaveFormModel;
using korvella::HapticImpact;
using korvella::Translations;
using namespace std::chrono_literals;

using korvella::test::Box;
using korvella::test::FakeCoach;

TEST(AiTextBox, RefusedPermissionShowsThePermissionAlertAndStaysIdle) {
    Box b;
    b.recorder.setPermission(false);
    b.cubit->pressMicrophone();
    EXPECT_TRUE(b.alert.state().active);
    EXPECT_EQ(b.alert.state().title, Translations().record_audio_permission_denied());
    EXPECT_EQ(b.alert.state().message, Translations().record_audio_permission_denied_description());
    EXPECT_FALSE(b.cubit->recordingAudio());
    EXPECT_TRUE(b.recorder.startedPaths().isEmpty());
    EXPECT_EQ(b.overlay.shows, 0);
    EXPECT_EQ(b.haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
}

struct LengthCase {
    const char *name;
    int ms;
    bool sent;
};
void PrintTo(const LengthCase &c, std::ostream *os) { *os << c.name; }
const LengthCase kLengths[] = {
    {"TwoSecondsIsTooShort", 2000, false},
    {"UnderTwoSecondsIsTooShort", 1999, false},
    {"TwoAndAHalfSecondsIsSent", 2500, true},
};
class AiTextBoxLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(AiTextBoxLength, ShortRecordingsStayInTheBox) {
    const auto &c = GetParam();
    Box b;
    b.record(std::chrono::milliseconds(c.ms));
    ASSERT_TRUE(b.cubit->hasFinishedRecording());
    const QString path = b.path();
    EXPECT_TRUE(QFile::exists(path));
    b.cubit->submitRecording();
    if (c.sent) {
        EXPECT_EQ(b.audios, QStringList{path});
        EXPECT_FALSE(b.cubit->hasFinishedRecording());
        EXPECT_EQ(b.cubit->durationText(), QString());
        EXPECT_FALSE(b.alert.state().active);
        EXPECT_TRUE(QFile::exists(path)) << "the owner's file now";
    } else {
        EXPECT_TRUE(b.audios.isEmpty());
        EXPECT_EQ(b.alert.state().title, Translations().audio_too_short());
        EXPECT_TRUE(b.cubit->hasFinishedRecording());
        EXPECT_EQ(b.cubit->rightSlot(), QStringLiteral("send"));
        b.cubit->cancelRecording();
        EXPECT_FALSE(QFile::exists(path));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, AiTextBoxLength, ::testing::ValuesIn(kLengths),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AiTextBox, FiveMinutesStopTheRecordingAndLeaveItSendable) {
    Box b;
    b.cubit->pressMicrophone();
    EXPECT_EQ(b.cubit->durationText(), korvella::secondsToHoursMinutesSecondsString(0));
    b.time.advance(299500ms);
    EXPECT_TRUE(b.cubit->recordingAudio());
    EXPECT_FALSE(b.alert.state().active);
    EXPECT_EQ(b.cubit->durationText(), korvella::secondsToHoursMinutesSecondsString(299));
    b.time.advance(500ms);
    EXPECT_FALSE(b.cubit->recordingAudio());
    EXPECT_FALSE(b.recorder.isRecording());
    EXPECT_EQ(b.alert.state().title, Translations().maximum_recording_time_reached());
    EXPECT_EQ(b.alert.state().message, Translations().maximum_recording_time_reached_description());
    EXPECT_EQ(b.cubit->state().audioRecordingDurationInMilliseconds, 300000);
    EXPECT_EQ(b.cubit->durationText(), korvella::secondsToHoursMinutesSecondsString(300));
    b.time.advance(5000ms);
    EXPECT_EQ(b.cubit->state().audioRecordingDurationInMilliseconds, 300000) << "the timer has stopped";
    b.cubit->submitRecording();
    EXPECT_EQ(b.audios.size(), 1);
}

TEST(AiTextBox, SendingTextPassesItAsTypedAndEmptyTextBuzzes) {
    Box b;
    b.cubit->setFocused(true);
    b.cubit->setText(QString());
    b.cubit->sendKey();
    EXPECT_TRUE(b.texts.isEmpty());
    EXPECT_EQ(b.haptics.impacts(), QList<HapticImpact>{HapticImpact::Heavy});
    EXPECT_TRUE(b.cubit->hasFocus());
    b.cubit->setText(QStringLiteral("  hi"));
    b.cubit->sendKey();
    EXPECT_EQ(b.texts, QStringList{QStringLiteral("  hi")});
    EXPECT_FALSE(b.cubit->hasFocus());
    EXPECT_EQ(b.cubit->text(), QStringLiteral("  hi")) << "the box does not clear the field";
}

TEST(AiTextBox, UserActionsDropAFinishedRecordingAndACoachStateDoesNot) {
    Box b;
    b.record(3000ms);
    const QString first = b.path();
    b.coach.push(true);
    b.coach.push(true);
    EXPECT_TRUE(b.cubit->isWorking());
    EXPECT_EQ(b.cubit->borderPeriodMs(), 1000);
    EXPECT_TRUE(b.cubit->hasFinishedRecording()) << "a coach state keeps the recording";
    EXPECT_TRUE(QFile::exists(first));
    b.cubit->setFocused(true);
    EXPECT_FALSE(b.cubit->hasFinishedRecording());
    EXPECT_FALSE(QFile::exists(first)) << "a dropped recording is deleted";

    struct Drop { const char *name; std::function<void(AiTextBoxCubit &)> act; };
    const Drop drops[] = {
        {"typing", [](AiTextBoxCubit &c) { c.setText(QStringLiteral("x")); }},
        {"tap", [](AiTextBoxCubit &c) { c.touchField(); }},
        {"cancel", [](AiTextBoxCubit &c) { c.cancelRecording(); }},
    };
    for (const Drop &d : drops) {
        SCOPED_TRACE(d.name);
        b.record(3000ms);
        const QString path = b.path();
        ASSERT_TRUE(QFile::exists(path));
        d.act(*b.cubit);
        EXPECT_FALSE(b.cubit->hasFinishedRecording());
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(AiTextBox, EachRecordingGetsItsOwnPathInThePrivateFolder) {
    Box b;
    b.record(3000ms);
    const QString first = b.path();
    b.cubit->submitRecording();
    b.record(3000ms);
    const QString second = b.path();
    b.cubit->submitRecording();
    ASSERT_EQ(b.audios, (QStringList{first, second}));
    EXPECT_NE(first, second);
    const QString folder = QDir(korvella::appTemporaryFolder()).canonicalPath();
    for (const QString &p : b.audios) {
        EXPECT_EQ(QFileInfo(p).canonicalPath(), folder) << p.toStdString();
        EXPECT_TRUE(p.endsWith(QStringLiteral(".m4a")));
    }
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);
    EXPECT_EQ(b.recorder.lastSettings().sampleRate, 44100);
    EXPECT_EQ(b.recorder.lastSettings().channelCount, 2);
    EXPECT_EQ(b.recorder.lastSettings().bitRate, 128000);
}

TEST(AiTextBox, ClosingWhileRecordingStopsAndDeletes) {
    Box b;
    b.cubit->pressMicrophone();
    b.time.advance(1500ms);
    const QString path = b.path();
    ASSERT_TRUE(QFile::exists(path));
    QSignalSpy updates(b.cubit.get(), &korvella::CubitBase::stateUpdated);
    korvella::blockingWait(b.cubit->closeBox());
    EXPECT_TRUE(b.cubit->isClosed());
    EXPECT_FALSE(b.recorder.isRecording());
    EXPECT_FALSE(QFile::exists(path));
    b.time.advance(2000ms);
    b.coach.push(true);
    EXPECT_EQ(updates.count(), 0) << "nothing after closing";
}

TEST(AiTextBox, ClosingWithAFinishedRecordingDeletesIt) {
    Box b;
    b.record(3000ms);
    const QString path = b.path();
    korvella::blockingWait(b.cubit->closeBox());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(b.audios.isEmpty());
}

TEST(AiTextBox, AStartFailureLeavesNoOverlayAndShowsTheErrorAlert) {
    Box b;
    b.recorder.setStartError(QStringLiteral("no audio input device"));
    b.cubit->pressMicrophone();
    EXPECT_EQ(b.overlay.shows, 1);
    EXPECT_EQ(b.overlay.lastText, Translations().loading());
    EXPECT_EQ(b.overlay.dismisses, 1);
    EXPECT_FALSE(b.overlay.shown);
    EXPECT_EQ(b.alert.state().title, Translations().error());
    EXPECT_FALSE(b.cubit->recordingAudio());
    EXPECT_FALSE(b.cubit->state().audioRecordingFilePath);
    // A successful start also takes the overlay away.
    b.recorder.setStartError(std::nullopt);
    b.cubit->pressMicrophone();
    EXPECT_TRUE(b.cubit->recordingAudio());
    EXPECT_EQ(b.overlay.dismisses, 2);
    EXPECT_FALSE(b.overlay.shown);
}

struct SlotCase {
    const char *name;
    AiTextBoxInputs inputs;
    std::function<void(Box &)> setUp;
    const char *left;
    const char *right;
    const char *hint;
};
void PrintTo(const SlotCase &c, std::ostream *os) { *os << c.name; }
const AiTextBoxInputs kPrompts{.hintText = QStringLiteral("Ask"), .exampleHints = {QStringLiteral("Plan a week")}};
const SlotCase kSlots[] = {
    {"IdleTypedPrompts", kPrompts, [](Box &) {}, "keyboardShow", "microphone", "prompts"},
    {"WorkingCoachFallsBackToStaticHint", kPrompts, [](Box &b) { b.coach.push(true); }, "keyboardShow", "microphone", "static"},
    {"FocusedWithText", kPrompts, [](Box &b) { b.cubit->setFocused(true); b.cubit->setText(QStringLiteral("a")); },
     "keyboardHide", "microphone", "none"},
    {"NoVoiceInput", {.allowVoiceInput = false}, [](Box &) {}, "keyboardShow", "", "none"},
    {"HintsOff", {.hintText = QStringLiteral("Ask"), .showHints = false}, [](Box &) {}, "keyboardShow", "microphone", "none"},
    {"Leading", {.hasLeading = true}, [](Box &) {}, "leading", "microphone", "none"},
    {"Recording", kPrompts, [](Box &b) { b.cubit->pressMicrophone(); }, "duration", "stop", "none"},
    {"Finished", kPrompts, [](Box &b) { b.record(3000ms); }, "cancel", "send", "none"},
};
class AiTextBoxSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(AiTextBoxSlots, ShowWhatTheStateSays) {
    const auto &c = GetParam();
    Box b(c.inputs);
    c.setUp(b);
    EXPECT_EQ(b.cubit->leftSlot(), QString::fromLatin1(c.left));
    EXPECT_EQ(b.cubit->rightSlot(), QString::fromLatin1(c.right));
    EXPECT_EQ(b.cubit->hintMode(), QString::fromLatin1(c.hint));
    const bool recording = b.cubit->recordingAudio();
    EXPECT_EQ(b.cubit->backgroundColor(), recording ? QStringLiteral("#007AFF") : QStringLiteral("#1E213E"));
    EXPECT_EQ(b.cubit->showsWaveForm(), recording || b.cubit->hasFinishedRecording());
    korvella::blockingWait(b.cubit->closeBox());
}
INSTANTIATE_TEST_SUITE_P(Table, AiTextBoxSlots, ::testing::ValuesIn(kSlots),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AiTextBox, AutofocusAsksForTheFocus300MsAfterTheFirstFrame) {
    Box b({.autofocus = true});
    QSignalSpy requested(b.cubit.get(), &AiTextBoxCubit::focusRequested);
    b.time.advance(1000ms);
    EXPECT_EQ(requested.count(), 0) << "not before the first frame";
    b.frames.drawFrame();
    b.time.advance(299ms);
    EXPECT_EQ(requested.count(), 0);
    b.time.advance(1ms);
    EXPECT_EQ(requested.count(), 1);
    EXPECT_TRUE(b.cubit->hasFocus());
    Box plain;
    plain.frames.drawFrame();
    plain.time.advance(1000ms);
    EXPECT_FALSE(plain.cubit->hasFocus());
}

TEST(AiTextBox, LevelSamplesBecomeBarsNewestFirst) {
    EXPECT_DOUBLE_EQ(AudioWaveFormModel::barHeightFor(-160), 4);
    EXPECT_DOUBLE_EQ(AudioWaveFormModel::barHeightFor(-32), 20);
    EXPECT_DOUBLE_EQ(AudioWaveFormModel::barHeightFor(-10), 20);
    EXPECT_DOUBLE_EQ(AudioWaveFormModel::barHeightFor(-64), 10);
    EXPECT_DOUBLE_EQ(AudioWaveFormModel::barHeightFor(-400), 4);
    EXPECT_DOUBLE_EQ(AudioWaveFormModel::barHeightFor(0), 20);

    Box b;
    QAbstractItemModelTester tester(b.cubit->levels(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    b.recorder.setLevels({-160, -64, -32});
    b.cubit->pressMicrophone();
    b.time.advance(210ms);   // three samples, 70 ms apart
    auto *levels = b.cubit->levels();
    ASSERT_EQ(levels->rowCount(), 3);
    EXPECT_EQ(levels->index(0).data(AudioWaveFormModel::LevelRole).toDouble(), -32);
    EXPECT_EQ(levels->index(2).data(AudioWaveFormModel::BarHeightRole).toDouble(), 4);
    b.time.advance(300000ms);
    EXPECT_GT(levels->rowCount(), 4200);
    // The next recording starts a new strip.
    b.cubit->cancelRecording();
    b.cubit->pressMicrophone();
    EXPECT_EQ(levels->rowCount(), 0);
}

TEST(AiTextBoxView, WaveFormStripIsVirtualised) {
    Box b;
    b.cubit->pressMicrophone();
    b.time.advance(60000ms);
    const int rows = b.cubit->levels()->rowCount();
    ASSERT_GT(rows, 800);
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("ui/ai_text_box/AnimatedWaveForm.qml"),
                          {{QStringLiteral("levels"), QVariant::fromValue(b.cubit->levels())},
                           {QStringLiteral("width"), 300}}));
    auto *list = qobject_cast<QQuickItem *>(view.root());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("count").toInt(), rows);
    EXPECT_DOUBLE_EQ(list->implicitHeight(), 20 * view.scale().height) << "the tallest bar, in design units";
    auto *content = list->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(content);
    EXPECT_LT(content->childItems().size(), 200) << "only the visible bars are made";
}

namespace {

// The box's view loaded around a holder; `shows` waits for an item to be (or
// stop being) on screen, across the slots' cross-fades.
struct BoxView {
    explicit BoxView(Box &box) {
        loaded = view.load(QStringLiteral("ui/ai_text_box/AITextBox.qml"),
                           {{QStringLiteral("holder"), QVariant::fromValue(box.cubit.get())},
                            {QStringLiteral("width"), 360}});
    }
    bool shows(const char *name, bool shown = true) {
        return view.waitUntil([&] { return view.isVisible(QString::fromLatin1(name)) == shown; });
    }
    QString hint() const { return view.text(QStringLiteral("aiTextBoxHint")); }
    korvella::test::ViewHarness view;
    bool loaded = false;
};

const char *const kLeftItems[] = {"aiTextBoxDuration", "aiTextBoxCancel", "aiTextBoxKeyboardHide",
                                  "aiTextBoxKeyboardShow"};
const char *const kRightItems[] = {"aiTextBoxStop", "aiTextBoxSend", "aiTextBoxMicrophone"};

// Exactly `left` and `right` of the slots' items are on screen (nullptr: none).
void expectSlots(BoxView &v, const char *left, const char *right) {
    for (const char *name : kLeftItems) {
        const bool want = left && std::string(name) == left;
        EXPECT_TRUE(v.shows(name, want)) << name << (want ? " hidden" : " shown");
    }
    for (const char *name : kRightItems) {
        const bool want = right && std::string(name) == right;
        EXPECT_TRUE(v.shows(name, want)) << name << (want ? " hidden" : " shown");
    }
}

}  // namespace

TEST(AiTextBoxView, IdleTypesThePromptsOutAndTurnsSlowly) {
    Box b({.hintText = QStringLiteral("Ask your coach"),
           .exampleHints = {QStringLiteral("Plan my week"), QStringLiteral("Swap squats")}});
    BoxView v(b);
    ASSERT_TRUE(v.loaded);
    expectSlots(v, "aiTextBoxKeyboardShow", "aiTextBoxMicrophone");
    EXPECT_TRUE(v.shows("aiTextBoxField"));
    EXPECT_TRUE(v.shows("aiTextBoxWaveForm", false));
    EXPECT_EQ(v.view.root()->property("rotationSeconds").toInt(), 10);
    // The first prompt grows a character at a time, then the second follows.
    ASSERT_TRUE(v.view.waitUntil([&] { return v.hint() == QStringLiteral("Plan"); }));
    ASSERT_TRUE(v.view.waitUntil([&] { return v.hint() == QStringLiteral("Plan my week"); }));
    ASSERT_TRUE(v.view.waitUntil([&] { return v.hint().startsWith(QStringLiteral("Swap")); }));
    // While the coach works the ring turns fast and the static hint shows.
    b.coach.push(true);
    EXPECT_EQ(v.view.root()->property("rotationSeconds").toInt(), 1);
    EXPECT_EQ(v.hint(), QStringLiteral("Ask your coach"));
    EXPECT_TRUE(v.shows("aiTextBoxHint"));
    b.coach.push(false);
    EXPECT_EQ(v.view.root()->property("rotationSeconds").toInt(), 10);
}

TEST(AiTextBoxView, TypingHidesTheHintAndTheSendKeySubmitsAsTyped) {
    Box b({.hintText = QStringLiteral("Ask your coach")});
    BoxView v(b);
    ASSERT_TRUE(v.loaded);
    EXPECT_TRUE(v.shows("aiTextBoxHint"));
    EXPECT_EQ(v.hint(), QStringLiteral("Ask your coach"));
    v.view.type(QStringLiteral("aiTextBoxField"), QStringLiteral("  hi"));
    EXPECT_EQ(b.cubit->text(), QStringLiteral("  hi"));
    EXPECT_TRUE(b.cubit->hasFocus());
    EXPECT_TRUE(v.shows("aiTextBoxHint", false));
    expectSlots(v, "aiTextBoxKeyboardHide", "aiTextBoxMicrophone");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(v.view.window(), &press);
    EXPECT_EQ(b.texts, QStringList{QStringLiteral("  hi")});
    EXPECT_FALSE(b.cubit->hasFocus()) << "a sent text takes the focus away";
    EXPECT_FALSE(v.view.item(QStringLiteral("aiTextBoxField"))->hasActiveFocus());
    expectSlots(v, "aiTextBoxKeyboardShow", "aiTextBoxMicrophone");
    // The keyboard button gives the field the focus back.
    v.view.click(QStringLiteral("aiTextBoxKeyboardShow"));
    EXPECT_TRUE(b.cubit->hasFocus());
    EXPECT_TRUE(v.view.item(QStringLiteral("aiTextBoxField"))->hasActiveFocus());
}

TEST(AiTextBoxView, RecordingShowsTheDurationTheStopButtonAndTheLevels) {
    Box b({.hintText = QStringLiteral("Ask your coach")});
    BoxView v(b);
    ASSERT_TRUE(v.loaded);
    b.recorder.setLevels({-160, -64, -32});
    v.view.click(QStringLiteral("aiTextBoxMicrophone"));
    ASSERT_TRUE(b.cubit->recordingAudio());
    b.time.advance(1500ms);
    expectSlots(v, "aiTextBoxDuration", "aiTextBoxStop");
    EXPECT_EQ(v.view.text(QStringLiteral("aiTextBoxDuration")), b.cubit->durationText());
    EXPECT_FALSE(b.cubit->durationText().isEmpty());
    EXPECT_TRUE(v.shows("aiTextBoxWaveForm"));
    EXPECT_TRUE(v.shows("aiTextBoxField", false));
    EXPECT_TRUE(v.shows("aiTextBoxHint", false));
    EXPECT_TRUE(v.view.waitForProperty(QStringLiteral("aiTextBoxBackground"), "color", QColor("#007AFF")));
    // The strip shows the samples taken so far.
    auto *strip = v.view.item(QStringLiteral("aiTextBoxWaveForm"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->property("count").toInt(), b.cubit->levels()->rowCount());
    EXPECT_GT(strip->property("count").toInt(), 0);
    // The tallest bar stays inside the box at the window's scale.
    auto *box = v.view.item(QStringLiteral("aiTextBoxBackground"));
    ASSERT_NE(box, nullptr);
    const QRectF stripInBox = strip->mapRectToItem(box, QRectF(0, 0, strip->width(), strip->height()));
    EXPECT_GE(stripInBox.top(), 0);
    EXPECT_LE(stripInBox.bottom(), box->height());
    v.view.screenshot(QStringLiteral("ai_text_box_recording"));
    v.view.click(QStringLiteral("aiTextBoxStop"));
    EXPECT_TRUE(b.cubit->hasFinishedRecording());
}

TEST(AiTextBoxView, FinishedOffersCancelAndSendAndSendingReturnsToIdle) {
    Box b;
    BoxView v(b);
    ASSERT_TRUE(v.loaded);
    b.record(3000ms);
    const QString path = b.path();
    expectSlots(v, "aiTextBoxCancel", "aiTextBoxSend");
    EXPECT_TRUE(v.shows("aiTextBoxWaveForm"));
    EXPECT_TRUE(v.view.waitForProperty(QStringLiteral("aiTextBoxBackground"), "color", QColor("#1E213E")));
    v.view.click(QStringLiteral("aiTextBoxSend"));
    EXPECT_EQ(b.audios, QStringList{path});
    expectSlots(v, "aiTextBoxKeyboardShow", "aiTextBoxMicrophone");
    EXPECT_TRUE(v.shows("aiTextBoxWaveForm", false));
    EXPECT_TRUE(v.shows("aiTextBoxField"));
    // A second recording, cancelled: its file goes.
    b.record(3000ms);
    const QString second = b.path();
    ASSERT_TRUE(QFile::exists(second));
    expectSlots(v, "aiTextBoxCancel", "aiTextBoxSend");
    v.view.click(QStringLiteral("aiTextBoxCancel"));
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_EQ(b.audios, QStringList{path});
    expectSlots(v, "aiTextBoxKeyboardShow", "aiTextBoxMicrophone");
}

}  // namespace ai_text_box_cubit_test
