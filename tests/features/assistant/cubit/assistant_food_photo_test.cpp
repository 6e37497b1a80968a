// The coach's food-photo turn: the food camera opened from the chat, the
// photo uploaded to the embedded file storage beside the model request on
// the scripted server, the 250 ms grace for the upload's address, and the
// backend's food scan function as the second route.

#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "core/completer.h"
#include "core/fixed_text.h"
#include "core/locale_helpers.h"
#include "features/assistant/cubit/coach_holder_fixture.h"
#include "platform/cloud/file_storage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace assistant_food_photo_test {

using namespace korvella;
using namespace korvella::test;

Json j(const std::string &text) { return *parseJson(text); }

// The embedded storage, recording what is put, with the download address
// held back until the test lets it go.
class GatedStorage : public FileStorage {
public:
    GatedStorage(FileStorage &inner, Clock &clock) : inner_(inner), clock_(clock) {}
    QCoro::Task<void> putFile(QString path, QString file, std::map<QString, QString> metadata) override {
        puts << path;
        putTime = clock_.now();
        lastMetadata = metadata;
        co_await inner_.putFile(std::move(path), std::move(file), std::move(metadata));
    }
    QCoro::Task<QUrl> downloadUrl(QString path) override {
        if (gated) co_await gate.future();
        co_return co_await inner_.downloadUrl(std::move(path));
    }
    QCoro::Task<void> remove(QString path) override { co_await inner_.remove(std::move(path)); }

    QStringList puts;
    QDateTime putTime;
    std::map<QString, QString> lastMetadata;
    bool gated = false;
    Completer<bool> gate;

private:
    FileStorage &inner_;
    Clock &clock_;
};

const char *kStream = R"("match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"})";
const char *kToastScan = R"({"functionCall": {"name": "scan_food", "id": "c1", "args": {"food_items": [
    {"name": "Toast", "quantity_string": "2 slices", "calories": 160, "protein": 6, "carbs": 28, "fats": 2}]}}})";

// A reply as the service gives it, whole or as a stream's one event: with its finish reason.
std::string modelReply(const std::string &part) {
    return R"({"candidates": [{"content": {"role": "model", "parts": [)" + part + R"(]}, "finishReason": "STOP"}]})";
}
// The model scans the photo with scan_food, then answers in a word.
std::vector<std::string> scanningModel() {
    return {std::string("{") + kStream + R"(, "reply": {"events": [{"json": )" + modelReply(kToastScan) + "}]}}",
            R"({"match": {"method": "POST", "path": ":generateContent"}, "reply": {"status": 200, "body": )" +
                modelReply(R"({"text": "Two slices of toast."})") + "}}"};
}
const char *kModel503 = R"({"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
    "reply": {"status": 503, "body": {"error": {"code": 503, "status": "UNAVAILABLE", "message": "overloaded"}}}})";
const char *kModel400 = R"({"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
    "reply": {"status": 400, "body": {"error": {"code": 400, "status": "FAILED_PRECONDITION", "message": "odd"}}}})";
std::string foodScanStep(const std::string &result, const std::string &expect = "{}") {
    return R"({"match": {"method": "POST", "path": "/foodScanFlow"}, "expect": )" + expect +
           R"(, "reply": {"status": 200, "body": {"result": )" + result + "}}}";
}

class FoodPhotoTest : public CoachHolderTest {
protected:
    void SetUp() override {
        CoachHolderTest::SetUp();
        embeddedStorage = std::make_unique<EmbeddedFileStorage>(prefsDir.filePath(QStringLiteral("storage")), identity,
                                                                time, time);
        storage = std::make_unique<GatedStorage>(*embeddedStorage, time);
        adjust = [this](AssistantCubit::Services &s) {
            s.storage = [this]() -> FileStorage * { return storage.get(); };
            s.cloudIdentity = &identity;
            s.ids = &ids;
        };
        photo = prefsDir.filePath(QStringLiteral("meal.jpg"));
        QFile f(photo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xFF\xD8\xFF\xE0 not much of a photo");
    }
    void TearDown() override {
        if (storage) storage->gate.complete(true);
        CoachHolderTest::TearDown();
        storage.reset();
        embeddedStorage.reset();
    }
    void serve(std::vector<std::string> list) {
        std::string out = "[";
        for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
        script(j(out + "]"));
        functions = std::make_unique<RestCloudFunctions>(server->url().toString(), identity, nullptr, time);
        functionsHost = functions.get();
    }
    // The camera opened from the chat's chip, and its capture.
    void snapAndCapture(std::optional<QString> note = std::nullopt, bool noteIsAudio = false) {
        coach->tapChip(Translations().snap_meal_chip());
        pass(400);
        ASSERT_EQ(st().mode, AssistantMode::nutritionCamera);
        ASSERT_EQ(st().inputStream.size(), 1u);
        std::vector<std::pair<QString, AnswerValue>> capture{{QStringLiteral("image"), AnswerValue::text(photo)}};
        if (note) capture.push_back({QStringLiteral("additional_info"), AnswerValue::text(*note)});
        capture.push_back({QStringLiteral("additional_info_is_audio"), AnswerValue::flag(noteIsAudio)});
        ASSERT_TRUE(coach->answer(st().inputStream.front()->key, AnswerValue::map(std::move(capture))));
    }
    QStringList paths() const {
        QStringList out;
        for (const Json &r : server->requests()) out << QString::fromStdString(r["path"].get<std::string>());
        return out;
    }
    // The texts of the parts of the first model request's last message.
    QStringList sentTexts() const {
        QStringList out;
        for (const Json &part : server->requests().front()["body"]["contents"].back()["parts"]) {
            if (part.contains("text")) out << QString::fromStdString(part["text"].get<std::string>());
        }
        return out;
    }
    AssistantStreamNutritionAnswer *lastNutrition() const {
        return st().answerStream.empty() ? nullptr
                                         : dynamic_cast<AssistantStreamNutritionAnswer *>(st().answerStream.back().get());
    }
    bool reported(const QString &reason) const {
        return std::any_of(crashes.reports.begin(), crashes.reports.end(),
                           [&](const auto &r) { return r.reason == reason; });
    }
    const Json *errorEvent() const {
        for (const auto &[event, p] : analytics.events) {
            if (event == KVAnalyticsEvent::ai_assistant_error) return &p;
        }
        return nullptr;
    }

    std::unique_ptr<EmbeddedFileStorage> embeddedStorage;
    std::unique_ptr<GatedStorage> storage;
    std::unique_ptr<RestCloudFunctions> functions;
    SequentialIds ids{QStringLiteral("id-")};
    QString photo;
};

TEST_F(FoodPhotoTest, ASnappedMealIsScannedByTheModelAndShownWithTheUploadedPhoto) {
    serve(scanningModel());
    make();
    openChat();
    snapAndCapture(QStringLiteral("with butter"));
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));

    const QStringList texts = sentTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Analyze this food photo. Additional context: with butter. Guidelines: 1. Be SPECIFIC")));
    EXPECT_EQ(texts[0], AssistantCubit::foodPhotoPrompt(QStringLiteral("with butter"), false));
    EXPECT_EQ(storage->puts, QStringList{QStringLiteral("food_images/id-1")});
    EXPECT_EQ(storage->lastMetadata.at(QStringLiteral("expiration")), isoLocalDateTime(storage->putTime.addSecs(3600)));

    auto *answer = lastNutrition();
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->foods.size(), 1u);
    EXPECT_EQ(answer->foods[0]->getTitle(), QStringLiteral("Toast"));
    EXPECT_EQ(answer->question, Translations().analyzing_photo());
    EXPECT_EQ(answer->inputImage, photo);
    ASSERT_TRUE(answer->inputImageURL);
    EXPECT_TRUE(answer->inputImageURL->startsWith(QStringLiteral("http://127.0.0.1:")));
    ASSERT_TRUE(answer->targetMeal);
    EXPECT_EQ(answer->targetMeal->type, AssistantCubit::detectMealType(time.now().toLocalTime()));
    EXPECT_EQ(answer->followUpPlaceholder, Translations().nutrition_follow_up_placeholder());
    EXPECT_TRUE(alert.titles.isEmpty());
}

struct GraceCase {
    const char *name;
    int readyAfterAnswerMs;
    bool addressShown;
};
void PrintTo(const GraceCase &c, std::ostream *os) { *os << c.name; }
const GraceCase kGrace[] = {
    {"ReadyWithinTheGrace", 100, true},
    {"ReadyAfterTheGrace", 400, false},
};
class UploadGrace : public FoodPhotoTest, public ::testing::WithParamInterface<GraceCase> {};

TEST_P(UploadGrace, TheAddressJoinsTheAnswerOnlyWithinTheGrace) {
    serve(scanningModel());
    storage->gated = true;
    make();
    openChat();
    snapAndCapture();
    // The model has answered: its text shows while the turn waits for the upload.
    ASSERT_TRUE(until([&] { return server->stepsLeft() == 0 && lastText() != nullptr; }));
    pass(GetParam().readyAfterAnswerMs);
    storage->gate.complete(true);
    ASSERT_TRUE(until([&] { return !st().isWorking; }));
    auto *answer = lastNutrition();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->inputImageURL.has_value(), GetParam().addressShown);
}
INSTANTIATE_TEST_SUITE_P(Table, UploadGrace, ::testing::ValuesIn(kGrace),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FoodPhotoTest, AFailedModelRequestFallsBackToTheFoodScanFunctionWithTheAddress) {
    serve({kModel400, foodScanStep(R"({"food_items": [{"name": " Soup ", "calories": "210"}, {"name": "  "}],
                                       "conversation_summary": " A bowl of soup. "})",
                                   R"({"equals": {"/data/inputData/additional_info": "no bread"},
                                       "present": ["/data/inputData/image_url", "/data/inputData/country_code"]})")});
    make();
    openChat();
    snapAndCapture(QStringLiteral("no bread"));
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
    auto *answer = lastNutrition();
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->foods.size(), 1u);
    EXPECT_EQ(answer->foods[0]->getTitle(), QStringLiteral("Soup"));
    EXPECT_EQ(answer->foods[0]->quantityString, QStringLiteral("1 serving"));
    EXPECT_FALSE(answer->isAlreadyLogged);
    EXPECT_EQ(answer->textResponse, QStringLiteral("A bowl of soup."));
    ASSERT_TRUE(answer->inputImageURL);
    const Json sent = server->requests().back()["body"]["data"]["inputData"];
    EXPECT_EQ(QString::fromStdString(sent["image_url"].get<std::string>()), *answer->inputImageURL);
    EXPECT_TRUE(alert.titles.isEmpty());
    const Json *event = errorEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ((*event)["recovered"], "food_scan_flow");
    EXPECT_EQ((*event)["surface"], "assistant_food_photo");
    EXPECT_TRUE(std::any_of(crashes.reports.begin(), crashes.reports.end(), [](const auto &r) {
        return r.reason.value_or(QString()).startsWith(QStringLiteral("Food photo analysis failed: "));
    }));
}

TEST_F(FoodPhotoTest, AModelThatStallsIsGivenSixtySecondsThenTheScanFunctionAnswers) {
    serve({R"({"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
               "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Hm"}]}}]}}],
                         "end": "stall"}})",
           foodScanStep(R"({"food_items": [{"name": "Rice", "quantity": "1 cup", "calories": 200}]})")});
    make();
    openChat();
    snapAndCapture();
    ASSERT_TRUE(until([&] { return lastText() != nullptr; })) << "the model's first words show";
    pass(58000);
    EXPECT_TRUE(st().isWorking);
    EXPECT_FALSE(paths().contains(QStringLiteral("/foodScanFlow")));
    pass(3000);
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
    ASSERT_NE(lastNutrition(), nullptr);
    EXPECT_EQ(lastNutrition()->foods[0]->quantityString, QStringLiteral("1 cup"));
    EXPECT_TRUE(reported(QStringLiteral("Food photo analysis timed out")));
    const Json *event = errorEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ((*event)["code"], "AI_TIMEOUT_004");
    EXPECT_TRUE(alert.titles.isEmpty());
}

// A spoken note goes to the model as its recording (read once, then
// deleted); the scan function has no text of it.
TEST_F(FoodPhotoTest, ASpokenNoteIsSentAsAudioAndNotToTheScanFunction) {
    serve({kModel400, foodScanStep(R"({"food_items": [{"name": "Soup", "calories": 210}]})",
                                   R"({"absent": ["/data/inputData/additional_info"]})")});
    const QString note = QDir(recordings).filePath(QStringLiteral("note.m4a"));
    {
        QFile f(note);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("spoken words");
    }
    make();
    openChat();
    snapAndCapture(note, true);
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
    EXPECT_EQ(sentTexts(), QStringList{AssistantCubit::foodPhotoPrompt(note, true)});
    int inline_parts = 0;
    for (const Json &part : server->requests().front()["body"]["contents"].back()["parts"]) {
        if (part.contains("inlineData")) ++inline_parts;
    }
    EXPECT_EQ(inline_parts, 2) << "the photo and the recording";
    EXPECT_FALSE(QFile::exists(note));
    ASSERT_NE(lastNutrition(), nullptr);
}

TEST_F(FoodPhotoTest, ASignedOutPhotoIsNeverUploadedAndTheFailureShowsItsAlert) {
    identity.signOut();
    serve({kModel503});
    make();
    openChat();
    snapAndCapture();
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
    EXPECT_TRUE(storage->puts.isEmpty());
    EXPECT_FALSE(paths().contains(QStringLiteral("/foodScanFlow")));
    ASSERT_EQ(alert.titles.size(), 1);
    EXPECT_EQ(alert.titles[0], Translations().error());
    EXPECT_TRUE(alert.messages[0].endsWith(QStringLiteral(" [code: AI_NETWORK_003]"))) << alert.messages[0].toStdString();
    const Json *event = errorEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ((*event)["surface"], "assistant_food_photo");
    EXPECT_FALSE(event->contains("recovered"));
    EXPECT_TRUE(reported(QStringLiteral("Temporary image upload failed: assistant_food_photo ") +
                         QString::fromLatin1(typeid(std::runtime_error).name())));
}

TEST_F(FoodPhotoTest, AStalledUploadGivesUpAfterTwelveSecondsAndTheFallbackWithIt) {
    serve({kModel503});
    storage->gated = true;
    make();
    openChat();
    snapAndCapture();
    ASSERT_TRUE(until([&] { return server->stepsLeft() == 0; }));
    pass(11000);
    EXPECT_TRUE(st().isWorking) << "the fallback waits for the upload";
    pass(1500);
    ASSERT_TRUE(until([&] { return !st().isWorking; }));
    EXPECT_TRUE(reported(QStringLiteral("Temporary image upload timed out: assistant_food_photo")));
    EXPECT_EQ(storage->puts.size(), 1);
    EXPECT_FALSE(paths().contains(QStringLiteral("/foodScanFlow")));
    EXPECT_EQ(alert.titles.size(), 1);
}

// The model scans the photo and answers, but the stream ends without its
// final response: no foods to log, the server error with the stream's code in
// the bubble's row and in the alert, no second route through the scan function.
TEST_F(FoodPhotoTest, AStreamWithoutItsFinalResponseShowsTheStreamCode) {
    serve(scanningModel());
    withoutFinalResponse = true;
    make();
    openChat();
    snapAndCapture();
    ASSERT_TRUE(until([&] { return !st().answerStream.empty(); }));
    const QString bubbleKey = st().answerStream.back()->key;
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0 && !alert.titles.isEmpty(); }));
    const QString shown = Translations().server_error_description() + QStringLiteral(" [code: AI_STREAM_005]");
    EXPECT_EQ(lastNutrition(), nullptr);
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->answer, shown);
    EXPECT_EQ(lastText()->key, bubbleKey);
    EXPECT_EQ(lastText()->question, Translations().analyzing_photo());
    EXPECT_EQ(alert.titles, QStringList{Translations().error()});
    EXPECT_EQ(alert.messages, QStringList{shown});
    EXPECT_EQ(crashes.nonFatal(QStringLiteral("Food photo stream ended without final response")),
              QStringList{QStringLiteral("Gemini stream completed without final response (assistant_food_photo)")});
    EXPECT_EQ(coach->geminiService(), nullptr) << "the chat service is dropped";
    EXPECT_FALSE(paths().contains(QStringLiteral("/foodScanFlow")));
    EXPECT_EQ(errorEvent(), nullptr) << "not a classified failure";
}

TEST_F(FoodPhotoTest, WithoutAModelNothingLeavesTheDevice) {
    serve({});
    notConfigured();
    make();
    openChat();
    snapAndCapture();
    ASSERT_TRUE(until([&] { return !alert.messages.isEmpty(); }));
    EXPECT_FALSE(st().isWorking);
    EXPECT_TRUE(storage->puts.isEmpty());
    EXPECT_TRUE(server->requests().empty());
    const QString shown = Translations().ai_not_configured_description() + QStringLiteral(" [code: AI_CONFIG_006]");
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->answer, shown);
    EXPECT_EQ(alert.messages, QStringList{shown});
}

TEST_F(FoodPhotoTest, WithoutANutritionServiceThatLogsTheCameraStaysClosed) {
    nutritionLogs = false;
    serve({});
    make();
    openChat();
    EXPECT_FALSE(coach->canOpen(AssistantMode::nutritionCamera));
    for (const QString &chip : coach->suggestedChips()) {
        EXPECT_NE(chip, Translations().snap_meal_chip());
        EXPECT_NE(chip, Translations().snap_another_chip());
    }
    coach->snapMealFromChat();
    pass(400);
    EXPECT_EQ(st().mode, AssistantMode::chat);
    nutritionLogs = true;
    EXPECT_TRUE(coach->suggestedChips().contains(Translations().snap_meal_chip()) ||
                coach->suggestedChips().contains(Translations().snap_another_chip()));
}

TEST(FoodPhotoPrompt, TheThreeForms) {
    const QString plain = AssistantCubit::foodPhotoPrompt(std::nullopt, false);
    EXPECT_TRUE(plain.startsWith(QStringLiteral("Analyze this food photo. Identify each distinct food item with estimated "
                                                "portions, calories, protein, carbs, and fats. Guidelines: 1. Be SPECIFIC")));
    const QString country = returnCurrentCountryCode();
    const QString hint = country.isEmpty() ? QString()
                                           : QStringLiteral("Country: ") + country + QStringLiteral(". Language: ") +
                                                 returnCurrentBaseLocale() +
                                                 QStringLiteral(". Consider local food names and regional variations. ");
    EXPECT_TRUE(plain.endsWith(QStringLiteral("another sweetener is visible or mentioned. ") + hint +
                               QStringLiteral("Use the scan_food tool with the results.")));
    EXPECT_EQ(AssistantCubit::foodPhotoPrompt(QString(), false), plain);
    EXPECT_TRUE(AssistantCubit::foodPhotoPrompt(QStringLiteral("x"), true)
                    .startsWith(QStringLiteral("Analyze this food photo. Additional context is in the attached voice "
                                               "note. Guidelines: ")));
}

}  // namespace assistant_food_photo_test
