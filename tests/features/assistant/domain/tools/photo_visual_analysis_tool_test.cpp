#include "features/assistant/domain/tools/coach_tools_fixture.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/korvella_logger.h"
#include "features/body/domain/photo_analysis_service.h"
#include "platform/ai/not_configured_model_client.h"
#include "platform/ai/rest_model_client.h"
#include "platform/device/documents_folder.h"
#include "support/scripted_model_server.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <functional>

namespace photo_visual_analysis_tool_test {

using namespace korvella;
using namespace korvella::test;

Json errorOf(const std::string &message) { return Json{{"status", "error"}, {"message", message}}; }

Json answer(const char *text) {
    Json step = Json::parse(R"({"match": {"method": "POST", "path": "models/gemini-3.5-flash:generateContent"},
                                "reply": {"status": 200, "body": {"candidates": [
                                    {"content": {"role": "model", "parts": [{"text": ""}]}}]}}})");
    step["reply"]["body"]["candidates"][0]["content"]["parts"][0]["text"] = text;
    return step;
}

// Photos are small JPEG files named by UUID in the progress photo folder of a
// temporary documents folder; the analysis is the real service over the
// scripted model server.
class PhotoVisual : public CoachToolsTest {
public:
    void SetUp() override {
        CoachToolsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        documents = DocumentsFolder::prepare(dir.path());
        ASSERT_TRUE(QDir().mkpath(documents->progressPhotosPath()));
    }
    void TearDown() override {
        analysis.reset();
        client.reset();
        if (server) {
            EXPECT_TRUE(server->problems().isEmpty()) << server->problems().join(QLatin1Char('\n')).toStdString();
        }
        CoachToolsTest::TearDown();
    }
    void script(Json steps) {
        server = std::make_unique<ScriptedModelServer>(std::move(steps));
        ASSERT_TRUE(server->listen());
        ModelClientOptions options;
        options.endpoint = server->url().toString();
        options.apiKey = QStringLiteral("test-key");
        client = std::make_unique<RestModelClient>(options);
        analysis = std::make_unique<PhotoAnalysisService>(
            *client, []() -> QCoro::Task<QString> { co_return QStringLiteral("gemini-3.5-flash"); }, time);
    }
    static QByteArray jpeg(int shade) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(qRgb(shade, shade, shade));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return bytes;
    }
    // A photo `days` ago whose file is written (shade: its pixels).
    ProgressPhoto &photo(PhotoPose pose, double days, int shade = 100) {
        const QString path = documents->progressPhotosPath() + QLatin1Char('/') +
                             QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpeg(shade));
        body.photoList.push_back(ProgressPhoto::create(hoursAgo(days * 24), path, pose));
        std::sort(body.photoList.begin(), body.photoList.end(),
                  [](const ProgressPhoto &a, const ProgressPhoto &b) { return a.dateTaken > b.dateTaken; });
        for (ProgressPhoto &held : body.photoList) {
            if (held.localPath == path) return held;
        }
        throw std::logic_error("photo not held");
    }
    Json analyze(Json args) {
        GeminiToolHandler::Services s = services();
        s.photoAnalysis = analysis.get();
        s.documents = documents.get();
        return callWith(s, "analyze_photo_visually", std::move(args));
    }
    std::string sentPrompt() const { return server->requests().at(0)["body"]["contents"][0]["parts"][0]["text"]; }

    QTemporaryDir dir;
    std::shared_ptr<DocumentsFolder> documents;
    std::unique_ptr<ScriptedModelServer> server;
    std::unique_ptr<GenerativeModelClient> client;
    std::unique_ptr<PhotoAnalysisService> analysis;
};

TEST_F(PhotoVisual, WithoutPhotos) {
    script(Json::array());
    EXPECT_EQ(analyze(Json::object()),
              (Json{{"status", "success"},
                    {"has_photos", false},
                    {"message", "No progress photos found. The user hasn't taken any progress photos yet."},
                    {"suggestion",
                     "Encourage them to start taking progress photos in the Body tab to visually track "
                     "their transformation."}}));
}

TEST_F(PhotoVisual, PoseAndCountRefusals) {
    script(Json::array());
    photo(PhotoPose::front, 1);
    photo(PhotoPose::side, 3);
    photo(PhotoPose::front, 5);
    EXPECT_EQ(analyze(Json{{"pose", "Front"}}), errorOf("Unknown pose \"Front\". Available poses: front, side."));
    EXPECT_EQ(analyze(Json{{"pose", "back"}}),
              errorOf("No photos found for the \"back\" pose. Available poses: front, side."));
    EXPECT_EQ(analyze(Json{{"mode", "compare"}, {"pose", "side"}}),
              errorOf("Need at least 2 photos of the same pose for comparison. Only found 1 \"side\" photo(s). Try "
                      "single mode instead."));
    EXPECT_EQ(analyze(Json{{"mode", Json::array({"compare"})}}),
              errorOf("Failed to analyze photo: mode must be text."));
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(PhotoVisual, CompareLatestNamesTheNewestPhotosPose) {
    script(Json::array());
    photo(PhotoPose::front, 3);
    photo(PhotoPose::front, 9);
    photo(PhotoPose::side, 1);
    EXPECT_EQ(analyze(Json{{"mode", "compare"}}),
              errorOf("Need at least 2 photos of the same pose for comparison. Only found 1 \"side\" photo(s). Try "
                      "single mode instead."));
}

TEST_F(PhotoVisual, CompareTakesTheOldestAndTheNewestOfThePose) {
    script(Json::array({answer("Visible progress.")}));
    const QString newest = photo(PhotoPose::front, 1, 200).localPath;
    for (int d : {5, 9, 14}) photo(PhotoPose::front, d, 120);
    const QString oldest = photo(PhotoPose::front, 31.5, 20).localPath;
    photo(PhotoPose::side, 0.5);
    const Json result = analyze(Json{{"mode", "compare"}, {"pose", "front"}});
    EXPECT_EQ(result, (Json{{"status", "success"},
                            {"mode", "compare"},
                            {"pose", "front"},
                            {"analysis_text", "Visible progress."},
                            {"before_date", "2024-03-01"},
                            {"after_date", "2024-04-01"},
                            {"comparison_span_days", 30},
                            {"before_photo_path", oldest.toStdString()},
                            {"after_photo_path", newest.toStdString()}}));
    ASSERT_EQ(server->requests().size(), 1u);
    const Json &parts = server->requests()[0]["body"]["contents"][0]["parts"];
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1]["inlineData"]["data"], jpeg(20).toBase64().toStdString());   // before
    EXPECT_EQ(parts[2]["inlineData"]["data"], jpeg(200).toBase64().toStdString());  // after
}

TEST_F(PhotoVisual, SingleChoosesTheOldestOrTheNewest) {
    script(Json::array({answer("One."), answer("Two."), answer("Three.")}));
    photo(PhotoPose::side, 1);
    photo(PhotoPose::front, 2);
    const QString oldestFront = photo(PhotoPose::front, 20).localPath;
    const QString oldestOfAll = photo(PhotoPose::back, 40).localPath;
    EXPECT_EQ(analyze(Json{{"pose", "front"}, {"photo_selection", "oldest"}}),
              (Json{{"status", "success"},
                    {"mode", "single"},
                    {"pose", "front"},
                    {"analysis_text", "One."},
                    {"date_analyzed", "2024-03-13"},
                    {"photo_count_same_pose", 2},
                    {"photo_path", oldestFront.toStdString()}}));
    // "latest" with "oldest": the oldest photo of all, named by its own pose.
    const Json oldest = analyze(Json{{"photo_selection", "oldest"}});
    EXPECT_EQ(oldest["pose"], "back");
    EXPECT_EQ(oldest["photo_path"], oldestOfAll.toStdString());
    EXPECT_EQ(oldest["photo_count_same_pose"], 4);
    const Json newest = analyze(Json::object());
    EXPECT_EQ(newest["pose"], "side");
    EXPECT_EQ(newest["date_analyzed"], "2024-04-01");
    ASSERT_EQ(server->requests().size(), 3u);
    EXPECT_NE(
        server->requests()[1]["body"]["contents"][0]["parts"][0]["text"].get<std::string>().find("- Pose: back\n"),
        std::string::npos);
}

TEST_F(PhotoVisual, MeasurementsWithinAWeekOfThePhotoAreItsContext) {
    script(Json::array({answer("A."), answer("B.")}));
    const ProgressPhoto &taken = photo(PhotoPose::front, 10);
    const QDateTime at = taken.dateTaken;
    body.measure(BodyMeasurementType::waist, 80, at.addSecs(6 * 86400));
    body.measure(BodyMeasurementType::waist, 90, at.addSecs(7 * 86400));  // exactly 7 x 24 hours: out
    body.measure(BodyMeasurementType::chest, 101.25, at.addSecs(-86400));
    body.measure(BodyMeasurementType::bodyFatPercentage, 18, at.addSecs(3600));
    body.measure(BodyMeasurementType::hips, 95, at.addSecs(-8 * 86400));  // out
    std::sort(body.measurementList.begin(), body.measurementList.end(),
              [](const MeasurementEntry &a, const MeasurementEntry &b) { return a.dateAdded > b.dateAdded; });
    auto weight = TrackedValue::fromValueAndUnit(80.04, UnitKilograms::instance());
    weight->dateAdded = StoredDateTime(at.addSecs(-2 * 86400));
    users.user->bodyMetrics->weightHistory.push_back(weight);
    EXPECT_EQ(analyze(Json::object())["status"], "success");
    EXPECT_NE(sentPrompt().find("- Date taken: 2024-03-23\n"
                                "Additional context: Measurements around this date:\n"
                                "waist: 80.0cm\n"
                                "chest: 101.3cm\n"
                                "bodyFatPercentage: 18.0%\n"
                                "Weight: 80.0 kg\n"
                                "\n"
                                "Analyze this photo"),
              std::string::npos)
        << sentPrompt();

    body.measurementList.clear();
    users.user->bodyMetrics->weightHistory.clear();
    EXPECT_EQ(analyze(Json::object())["status"], "success");
    const std::string plain = server->requests()[1]["body"]["contents"][0]["parts"][0]["text"];
    EXPECT_NE(plain.find("- Date taken: 2024-03-23\n\nAnalyze this photo"), std::string::npos) << plain;
}

struct RefusedCase {
    const char *name;
    // Makes the recorded path of the newest front photo refused.
    std::function<void(PhotoVisual &, ProgressPhoto &)> spoil;
};
void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

const RefusedCase kRefused[] = {
    {"Missing", [](PhotoVisual &, ProgressPhoto &p) { QFile::remove(p.localPath); }},
    {"Relative",
     [](PhotoVisual &, ProgressPhoto &p) {
         p.localPath = QStringLiteral("progress_photos/") + QFileInfo(p.localPath).fileName();
     }},
    {"DotDot",
     [](PhotoVisual &t, ProgressPhoto &p) {
         QDir().mkpath(t.documents->path() + QStringLiteral("/other"));
         const QString name = QFileInfo(p.localPath).fileName();
         QFile::rename(p.localPath, t.documents->path() + QStringLiteral("/other/") + name);
         p.localPath = t.documents->progressPhotosPath() + QStringLiteral("/../other/") + name;
     }},
    {"LinkToOutside",
     [](PhotoVisual &t, ProgressPhoto &p) {
         const QString outside = t.dir.filePath(QStringLiteral("secret.jpg"));
         QFile::rename(p.localPath, outside);
         QFile::link(outside, p.localPath);
     }},
    {"NameIsNoUuid",
     [](PhotoVisual &t, ProgressPhoto &p) {
         const QString renamed = t.documents->progressPhotosPath() + QStringLiteral("/photo.jpg");
         QFile::rename(p.localPath, renamed);
         p.localPath = renamed;
     }},
    {"LargerThan20MB",
     [](PhotoVisual &, ProgressPhoto &p) {
         QFile file(p.localPath);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
         ASSERT_TRUE(file.resize(20LL * 1024 * 1024 + 1));
     }},
};

class RefusedPhotoFile : public PhotoVisual, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPhotoFile, IsAMissingFileAndReachesNoModel) {
    script(Json::array());
    photo(PhotoPose::front, 9);
    ProgressPhoto &newest = photo(PhotoPose::front, 1);  // no photo is added after it
    GetParam().spoil(*this, newest);
    QStringList lines;
    KorvellaLogger::setSink([&](const LogEntry &e) { lines << e.message; });
    EXPECT_EQ(analyze(Json::object()),
              errorOf("Photo file not found on device. The photo may have been deleted from the file system."));
    KorvellaLogger::setSink(nullptr);
    // The warning names the photo, never the path its record holds.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.contains(newest.id); }))
        << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QFileInfo(newest.localPath).fileName())) << line.toStdString();
    EXPECT_EQ(analyze(Json{{"mode", "compare"}}), errorOf("One or both photo files not found on device."));
    EXPECT_TRUE(server->requests().empty());
}
INSTANTIATE_TEST_SUITE_P(Table, RefusedPhotoFile, ::testing::ValuesIn(kRefused),
                         [](const auto &info) { return std::string(info.param.name); });

QCoro::Task<void> analyzeInto(GeminiToolHandler &handler, std::shared_ptr<std::optional<Json>> out) {
    // A named call: GCC 12 miscompiles a braced temporary inside co_await.
    ModelFunctionCall call{QStringLiteral("analyze_photo_visually"), Json::object(), QString()};
    call.args["mode"] = "compare";
    *out = co_await handler.handle(std::move(call));
}

TEST_F(PhotoVisual, ASecondModelCallThatTimesOut) {
    script(Json::parse(R"([{"match": {"method": "POST", "path": "models/gemini-3.5-flash:generateContent"},
                             "reply": {"events": [], "end": "stall"}}])"));
    photo(PhotoPose::front, 9);
    photo(PhotoPose::front, 1);
    GeminiToolHandler::Services s = services();
    s.photoAnalysis = analysis.get();
    s.documents = documents.get();
    GeminiToolHandler handler(s, QStringLiteral("u1"), nullptr, std::nullopt);
    auto out = std::make_shared<std::optional<Json>>();
    QCoro::Task<void> running = analyzeInto(handler, out);
    QElapsedTimer timer;
    timer.start();
    while (server->requests().empty() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(server->requests().size(), 1u);
    time.advance(std::chrono::seconds(60));
    while (!*out && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(*out);
    EXPECT_EQ(**out, errorOf("Failed to analyze photo: Photo comparison timed out after 60s"));
}

TEST_F(PhotoVisual, ModelFailuresAndMissingServices) {
    photo(PhotoPose::front, 1);
    client = std::make_unique<NotConfiguredModelClient>();
    analysis = std::make_unique<PhotoAnalysisService>(
        *client, []() -> QCoro::Task<QString> { co_return QStringLiteral("gemini-3.5-flash"); }, time);
    const Json failed = analyze(Json::object());
    EXPECT_EQ(failed["status"], "error");
    EXPECT_EQ(failed["message"].get<std::string>().rfind("Failed to analyze photo: ", 0), 0u) << failed.dump();
    EXPECT_GT(failed["message"].get<std::string>().size(), std::string("Failed to analyze photo: ").size());

    GeminiToolHandler::Services s = services();
    s.photoAnalysis = analysis.get();
    s.documents = documents.get();
    withBody = false;
    EXPECT_EQ(callWith(s, "analyze_photo_visually"),
              errorOf("Failed to analyze photo: the body tracking service is not available in this build"));
    withBody = true;
    s.photoAnalysis = nullptr;
    EXPECT_EQ(callWith(s, "analyze_photo_visually"),
              errorOf("Failed to analyze photo: the photo analysis service is not available in this build"));
}

}  // namespace photo_visual_analysis_tool_test
