// The chat input bar over the real coach: the photo attached through the
// picker's stand-in (one pick at a time, dropped after close, replaced,
// removed), the message sent through the coach's chat entry with or without
// the photo, the chips and the supported-actions sheet, the first-name step;
// and the view itself driven headless.

#include "features/assistant/view/feed/input/chat_input_model.h"

#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/view/feed/answer/answer_sheets.h"
#include "features/assistant/view/feed/input/supported_actions.h"
#include "features/assistant/view/feed/recording_feed_actions.h"
#include "l10n/translations.h"
#include "platform/device/scripted_photo_picker.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"
#include "ui/ai_text_box/ai_text_box_fixture.h"
#include "ui/ai_text_box/ai_text_box_maker.h"
#include "ui/engine_devices.h"
#include "ui/overlay_sheet_host.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QScopeGuard>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace chat_input_test {

using namespace korvella;
using namespace korvella::test;

const char *kHello = R"([{"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
  "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Hi!"}]},
                                                 "finishReason": "STOP"}]}}], "end": "close"}}])";

class ChatInputTest : public CoachHolderTest {
protected:
    void SetUp() override {
        CoachHolderTest::SetUp();
        plate = picture(QStringLiteral("plate.png"), QSize(300, 200), Qt::darkGreen);
        bowl = picture(QStringLiteral("bowl.png"), QSize(80, 120), Qt::darkRed);
    }
    QString picture(const QString &name, QSize size, Qt::GlobalColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = prefsDir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QString inputKey() const { return st().inputStream.empty() ? QString() : st().inputStream.back()->key; }
    // The chat opened and the model on its chat input.
    void openBar(const char *script = nullptr) {
        if (script) this->script(script);
        make();
        openChat();
        model.setPicker(&picker);
        model.setCoach(coach.get());
        model.setItemKey(inputKey());
        ASSERT_TRUE(model.found());
    }
    bool picked() {
        return until([&] { return !model.busy(); });
    }
    QString chatMessage() const {
        const QString *m = supplementaryValue<QString>(st().supplementaryData, QStringLiteral("chat_message"));
        return m ? *m : QString();
    }
    // The model's request once the turn has run.
    QString sentBody() {
        pass(750);
        EXPECT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
        const std::vector<Json> sent = bodies();
        return sent.empty() ? QString() : QString::fromStdString(sent.back().dump());
    }
    static QString base64Of(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toBase64()) : QString();
    }

    QString plate;
    QString bowl;
    ScriptedPhotoPicker picker;
    ChatInputModel model;
};

TEST_F(ChatInputTest, AShowsTheChatItemAndItsChips) {
    openBar();
    NotifyChecker checker(&model);
    const AppLocalizations &l = Translations();
    EXPECT_EQ(model.message(), l.assistant_general_question(QStringLiteral("Mia")));
    EXPECT_EQ(model.placeholder(), QString());
    EXPECT_EQ(model.hintTexts().size(), 8);
    EXPECT_EQ(model.hintTexts().front(), l.workout_creation_example());
    EXPECT_TRUE(model.allowVoiceInput());
    EXPECT_TRUE(model.autofillHints().isEmpty());
    EXPECT_TRUE(model.showAttach());
    EXPECT_TRUE(model.showChips());
    EXPECT_FALSE(model.hasPhoto());
    EXPECT_EQ(model.attachColor(), QColor(Qt::white));
    // The coach's chips in its order, only the snap chip with the camera,
    // then the supported-actions button.
    const QStringList coachChips = coach->suggestedChips();
    ASSERT_EQ(model.chips().size(), coachChips.size() + 1);
    ASSERT_TRUE(coachChips.contains(l.snap_meal_chip()));
    for (int i = 0; i < coachChips.size(); ++i) {
        const QVariantMap chip = model.chips()[i].toMap();
        EXPECT_EQ(chip.value(QStringLiteral("text")).toString(), coachChips[i]);
        EXPECT_EQ(chip.contains(QStringLiteral("icon")), coachChips[i] == l.snap_meal_chip()) << coachChips[i].toStdString();
    }
    // No sheet host: the supported-actions button cannot open anything.
    const QVariantMap actions = model.chips().back().toMap();
    EXPECT_EQ(actions.value(QStringLiteral("kind")).toString(), QStringLiteral("supportedActions"));
    EXPECT_FALSE(actions.value(QStringLiteral("enabled")).toBool());
    EXPECT_FALSE(model.canShowSupportedActions());
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST_F(ChatInputTest, APickedPhotoIsPendingAndASecondOneReplacesIt) {
    openBar(kHello);
    NotifyChecker checker(&model);
    picker.answerWithImage(plate);
    model.pickFromLibrary();
    EXPECT_TRUE(model.busy());
    EXPECT_EQ(checker.mismatches(), QStringList{});
    ASSERT_TRUE(picked());
    EXPECT_EQ(checker.mismatches(), QStringList{});
    ASSERT_EQ(picker.requests().size(), 1u);
    EXPECT_EQ(picker.requests()[0].source, PhotoSource::gallery);
    EXPECT_EQ(picker.requests()[0].maxWidth, 1024);
    EXPECT_EQ(picker.requests()[0].maxHeight, 1024);
    EXPECT_EQ(picker.requests()[0].quality, 85);
    ASSERT_TRUE(model.hasPhoto());
    EXPECT_TRUE(coach->hasPendingPhoto());
    EXPECT_EQ(model.attachColor(), QColor(0x00, 0x7A, 0xFF));
    const QString first = model.photoUrl().toLocalFile();
    const QString firstBytes = base64Of(first);
    EXPECT_FALSE(firstBytes.isEmpty());

    picker.answerWithImage(bowl);
    model.takePhoto();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    ASSERT_TRUE(picked());
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(picker.requests().back().source, PhotoSource::camera);
    const QString second = model.photoUrl().toLocalFile();
    ASSERT_NE(second, first);
    EXPECT_FALSE(QFile::exists(first)) << "the replaced thumbnail's copy stays behind";
    const QString secondBytes = base64Of(second);
    EXPECT_EQ(QImage(second).size(), QSize(80, 120));

    // Sent: the thumbnail goes at once, while the coach keeps the photo for its turn.
    EXPECT_TRUE(model.submit(QStringLiteral("What is on this plate?"), false));
    EXPECT_FALSE(model.hasPhoto());
    EXPECT_TRUE(coach->hasPendingPhoto());
    EXPECT_EQ(chatMessage(), QStringLiteral("What is on this plate?"));
    EXPECT_EQ(checker.mismatches(), QStringList{});
    const QString body = sentBody();
    EXPECT_TRUE(body.contains(secondBytes));
    EXPECT_FALSE(body.contains(firstBytes));
    EXPECT_FALSE(coach->hasPendingPhoto());
}

TEST_F(ChatInputTest, ARemovedPhotoIsNotSent) {
    openBar(kHello);
    picker.answerWithImage(plate);
    model.pickFromLibrary();
    ASSERT_TRUE(picked());
    ASSERT_TRUE(model.hasPhoto());
    const QString copy = model.photoUrl().toLocalFile();
    model.removePhoto();
    EXPECT_FALSE(model.hasPhoto());
    EXPECT_FALSE(coach->hasPendingPhoto());
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(model.submit(QStringLiteral("Plan my week"), false));
    const QString body = sentBody();
    EXPECT_TRUE(body.contains(QStringLiteral("Plan my week")));
    EXPECT_FALSE(body.contains(QStringLiteral("inlineData")));
}

struct PickCase {
    const char *name;
    ScriptedPhotoPicker::Outcome outcome;
    bool attached;
};
void PrintTo(const PickCase &c, std::ostream *os) { *os << c.name; }
const PickCase kPicks[] = {
    {"Image", ScriptedPhotoPicker::Outcome::image, true},
    {"Cancel", ScriptedPhotoPicker::Outcome::cancel, false},
    {"Error", ScriptedPhotoPicker::Outcome::error, false},
};
class ChatInputPick : public ChatInputTest, public ::testing::WithParamInterface<PickCase> {};

// A second request while the picker is open is ignored; the busy flag clears
// whatever the pick answered, and only an image attaches anything.
TEST_P(ChatInputPick, OnePickAtATimeAndBusyClearsInEveryOutcome) {
    const PickCase &c = GetParam();
    openBar();
    picker.enqueue({c.outcome, plate, QStringLiteral("the library failed"), true});
    model.pickFromLibrary();
    EXPECT_TRUE(model.busy());
    model.pickFromLibrary();
    model.takePhoto();
    ASSERT_TRUE(until([&] { return picker.heldCount() == 1; }));
    EXPECT_EQ(picker.requests().size(), 1u);
    picker.release();
    ASSERT_TRUE(picked());
    EXPECT_EQ(model.hasPhoto(), c.attached);
    EXPECT_EQ(coach->hasPendingPhoto(), c.attached);
    // Free again: the next request reaches the picker.
    picker.answerWithCancel();
    model.pickFromLibrary();
    ASSERT_TRUE(picked());
    EXPECT_EQ(picker.requests().size(), 2u);
    EXPECT_EQ(model.hasPhoto(), c.attached);
}
INSTANTIATE_TEST_SUITE_P(Table, ChatInputPick, ::testing::ValuesIn(kPicks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChatInputTest, WithoutACameraTakePhotoIsOfferedDisabledAndIgnored) {
    picker.camera = false;
    openBar();
    EXPECT_FALSE(model.cameraOffered());
    model.takePhoto();
    EXPECT_FALSE(model.busy());
    EXPECT_TRUE(picker.requests().empty());
    picker.camera = true;
    model.setPicker(&picker);
    EXPECT_TRUE(model.cameraOffered());
    // One its view makes asks the picker of the engine that made it (the
    // harness's own would offer a camera).
    ViewHarness view;
    picker.camera = false;
    EngineDevices::install(view.engine(), view.haptics(), picker);
    QQmlComponent component(&view.engine());
    component.setData("import Korvella\nChatInputModel {}", QUrl(QStringLiteral("file:///test/ChatInput.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto *onTheEngines = qobject_cast<ChatInputModel *>(made.get());
    ASSERT_NE(onTheEngines, nullptr) << component.errorString().toStdString();
    onTheEngines->setCoach(coach.get());
    EXPECT_FALSE(onTheEngines->cameraOffered());
    picker.camera = true;
    onTheEngines->refresh();
    EXPECT_TRUE(onTheEngines->cameraOffered());
}

TEST_F(ChatInputTest, APhotoPickedAfterTheViewClosedIsDropped) {
    openBar();
    picker.answerWithImage(plate, true);
    model.pickFromLibrary();
    ASSERT_TRUE(until([&] { return picker.heldCount() == 1; }));
    model.viewClosed();
    picker.release();
    ASSERT_TRUE(picked());
    EXPECT_FALSE(model.hasPhoto());
    EXPECT_FALSE(coach->hasPendingPhoto());
    // Nor does a model destroyed during its pick receive anything.
    {
        ChatInputModel gone;
        gone.setPicker(&picker);
        gone.setCoach(coach.get());
        gone.setItemKey(inputKey());
        gone.pickFromLibrary();
        ASSERT_TRUE(until([&] { return picker.heldCount() == 1; }));
    }
    picker.release();
    pass(200);
    EXPECT_FALSE(coach->hasPendingPhoto());
}

TEST_F(ChatInputTest, ASnapChipOpensTheCameraAndOtherChipsAreSentAsTyped) {
    openBar();
    const AppLocalizations &l = Translations();
    const QString key = inputKey();
    EXPECT_TRUE(model.tapChip(l.snap_meal_chip()));
    EXPECT_EQ(st().mode, AssistantMode::nutritionCamera);
    EXPECT_EQ(chatMessage(), QString()) << "the snap text is never sent";

    coach->close();
    coach.reset();
    openBar();
    QString other;
    for (const QString &chip : coach->suggestedChips()) {
        if (chip != l.snap_meal_chip() && chip != l.snap_another_chip()) other = chip;
    }
    ASSERT_FALSE(other.isEmpty());
    EXPECT_TRUE(model.tapChip(other));
    EXPECT_EQ(st().mode, AssistantMode::chat);
    EXPECT_EQ(chatMessage(), other);
    EXPECT_FALSE(*supplementaryValue<bool>(st().supplementaryData, QStringLiteral("chat_message_is_audio")));
    EXPECT_EQ(st().currentInputIndex, 1);
}

TEST_F(ChatInputTest, ARecordingIsSentAsItsPathWithTheAudioFlag) {
    openBar();
    EXPECT_FALSE(model.submit(QString(), false));
    EXPECT_EQ(st().currentInputIndex, 0);
    EXPECT_TRUE(model.submit(QStringLiteral("/tmp/recording.m4a"), true));
    EXPECT_EQ(chatMessage(), QStringLiteral("/tmp/recording.m4a"));
    EXPECT_TRUE(*supplementaryValue<bool>(st().supplementaryData, QStringLiteral("chat_message_is_audio")));
}

TEST_F(ChatInputTest, AChosenExampleIsSentOnlyWhileTheViewIsShown) {
    openBar();
    RecordingFeedActions actions;
    OverlaySheetHost host;
    AnswerSheets sheets(*coach, actions, haptics, &host);
    model.setSheets(&sheets);
    EXPECT_TRUE(model.canShowSupportedActions());
    EXPECT_TRUE(model.chips().back().toMap().value(QStringLiteral("enabled")).toBool());
    const QString example = Translations().workout_creation_example_3();
    const auto choose = [&](const std::optional<QString> &text) {
        model.showSupportedActions();
        ASSERT_TRUE(host.showing());
        auto *sheet = host.properties().value(QStringLiteral("sheet")).value<SupportedActionsSheetModel *>();
        ASSERT_NE(sheet, nullptr);
        if (text) sheet->chooseExample(*text);
        else sheet->dismiss();
        settleEventLoop([&] { return !host.showing(); }, 500);
        pass(50);
    };
    choose(std::nullopt);
    EXPECT_EQ(chatMessage(), QString());
    EXPECT_EQ(st().currentInputIndex, 0);

    // Closed while the sheet is up: the example goes nowhere.
    model.showSupportedActions();
    ASSERT_TRUE(host.showing());
    model.viewClosed();
    host.properties().value(QStringLiteral("sheet")).value<SupportedActionsSheetModel *>()->chooseExample(example);
    settleEventLoop([&] { return !host.showing(); }, 500);
    pass(50);
    EXPECT_EQ(chatMessage(), QString());

    ChatInputModel shown;
    shown.setPicker(&picker);
    shown.setCoach(coach.get());
    shown.setItemKey(inputKey());
    shown.setSheets(&sheets);
    shown.showSupportedActions();
    ASSERT_TRUE(host.showing());
    host.properties().value(QStringLiteral("sheet")).value<SupportedActionsSheetModel *>()->chooseExample(example);
    ASSERT_TRUE(until([&] { return !chatMessage().isEmpty(); }, 1000));
    EXPECT_EQ(chatMessage(), example);
}

TEST_F(ChatInputTest, TheFirstNameStepHasOnlyTheBubbleAndAPlainBox) {
    make();
    coach->toggle(AssistantMode::onboarding);
    pass(400);
    ASSERT_FALSE(st().inputStream.empty());
    ASSERT_EQ(st().inputStream.back()->type, AssistantInput::firstName);
    model.setPicker(&picker);
    model.setCoach(coach.get());
    model.setItemKey(inputKey());
    const AppLocalizations &l = Translations();
    ASSERT_TRUE(model.found());
    EXPECT_EQ(model.message(), l.assistant_first_name_welcome());
    EXPECT_EQ(model.placeholder(), l.enter_your_first_name());
    EXPECT_TRUE(model.hintTexts().isEmpty());
    EXPECT_EQ(model.autofillHints(), QStringList{QStringLiteral("givenName")});
    EXPECT_FALSE(model.allowVoiceInput());
    EXPECT_FALSE(model.showAttach());
    EXPECT_FALSE(model.showChips());
    EXPECT_TRUE(model.chips().isEmpty());
    // Neither a pick nor a chip does anything here.
    model.pickFromLibrary();
    EXPECT_FALSE(model.busy());
    EXPECT_TRUE(picker.requests().empty());
    EXPECT_FALSE(model.tapChip(l.calorie_check_chip()));
    EXPECT_TRUE(model.submit(QStringLiteral("Ada"), false));
    EXPECT_EQ(st().onboardingInformation->firstName, QStringLiteral("Ada"));
}

// ---- the view ----------------------------------------------------------------------

// Makes boxes on the fixture's fakes.
struct Maker {
    Box env;
    AiTextBoxMaker maker{[this](AiTextBoxInputs inputs, std::function<void(QString)> submit,
                                std::function<void(QString)> audio) {
        made.push_back(inputs);
        return new AiTextBoxCubit(AiTextBoxServices{[](const QString &, const std::optional<QString> &) {}, env.coach,
                                                    env.recorder, [](const QString &) {}, [] {}, env.haptics, env.time,
                                                    env.frames, env.ids, {}},
                                  inputs, std::move(submit), std::move(audio));
    }};
    std::vector<AiTextBoxInputs> made;
};

class ChatInputViewTest : public ChatInputTest {
protected:
    void drive(bool rightToLeft) {
        make();
        openChat();
        picker.answerWithImage(plate);
        Maker m;
        ViewHarness view;
        EngineDevices::install(view.engine(), view.haptics(), picker);
        if (rightToLeft) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    width: 390; height: 844
    color: "#1E213E"
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    required property AssistantCubit coach
    required property string itemKey
    required property AiTextBoxMaker maker
    AssistantStreamChatInputView {
        y: 300
        width: parent.width
        coach: parent.coach
        itemKey: parent.itemKey
        textBoxMaker: parent.maker
    }
})",
                                    {{QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                                     {QStringLiteral("itemKey"), inputKey()},
                                     {QStringLiteral("maker"), QVariant::fromValue(&m.maker)}}));
        ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("chatAttachButton")) != nullptr; }));
        ASSERT_EQ(m.made.size(), 1u);
        EXPECT_TRUE(m.made[0].autofocus);
        EXPECT_TRUE(m.made[0].hasLeading);
        EXPECT_EQ(m.made[0].exampleHints.size(), 8);
        EXPECT_EQ(view.text(QStringLiteral("assistantTextBubbleText")),
                  Translations().assistant_general_question(QStringLiteral("Mia")));
        EXPECT_FALSE(view.isVisible(QStringLiteral("chatPhotoThumbnail")));

        // Attach: the sheet, then "Photo Library"; the thumbnail shows.
        view.click(QStringLiteral("chatAttachButton"));
        ASSERT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("actionSheetOption_0")); }));
        view.click(QStringLiteral("actionSheetOption_0"));
        ASSERT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("chatPhotoThumbnail")); }, 10000));
        EXPECT_TRUE(coach->hasPendingPhoto());
        EXPECT_EQ(view.property(QStringLiteral("chatAttachIcon"), "color").value<QColor>(), QColor(0x00, 0x7A, 0xFF));
        ASSERT_TRUE(view.waitUntil([&] { return !view.isVisible(QStringLiteral("chatAttachSheet")); }));
        ASSERT_TRUE(view.waitUntil([&] {  // Image.Ready
            return view.property(QStringLiteral("chatPhotoImage"), "status").toInt() == 1;
        }));
        view.screenshot(rightToLeft ? QStringLiteral("chat_input_rtl") : QStringLiteral("chat_input"));
        // The row scrolls; at its end, the supported-actions button, with no sheet host to open.
        QMetaObject::invokeMethod(view.item(QStringLiteral("chatChips")), "positionViewAtEnd");
        ASSERT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("supportedActionsButton")); }));
        EXPECT_FALSE(view.isEnabled(QStringLiteral("supportedActionsButton")));

        // Submit: the box's text goes to the coach, the thumbnail goes.
        view.type(QStringLiteral("aiTextBoxField"), QStringLiteral("How many calories?"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(view.window(), &enter);
        ASSERT_TRUE(view.waitUntil([&] { return !chatMessage().isEmpty(); }));
        EXPECT_EQ(chatMessage(), QStringLiteral("How many calories?"));
        EXPECT_TRUE(coach->hasPendingPhoto());
        ASSERT_TRUE(view.waitUntil([&] { return !view.isVisible(QStringLiteral("chatPhotoThumbnail")); }));
    }
};

TEST_F(ChatInputViewTest, AttachesAPhotoAndSendsAMessage) { drive(false); }

TEST_F(ChatInputViewTest, RightToLeft) { drive(true); }

}  // namespace chat_input_test
