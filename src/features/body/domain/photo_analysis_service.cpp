#include "features/body/domain/photo_analysis_service.h"

#include "core/async.h"
#include "core/clock.h"
#include "platform/ai/generative_model.h"
#include "platform/ai/model_errors.h"

#include <QStringList>

#include <chrono>
#include <stdexcept>

namespace korvella {

namespace photo_analysis_service_impl {
namespace {

constexpr std::chrono::seconds kPhotoAnalysisLimit{60};

// The date part of the local ISO 8601 text: "2024-05-01".
QString photoDateText(const QDateTime &date) { return date.toLocalTime().date().toString(Qt::ISODate); }

}  // namespace
}  // namespace photo_analysis_service_impl

std::optional<QString> PhotoAnalysisService::imageMimeType(const QByteArray &bytes) {
    const auto startsWith = [&](qsizetype at, const char *text, qsizetype size) {
        return bytes.size() >= at + size && bytes.mid(at, size) == QByteArray(text, size);
    };
    if (startsWith(0, "\xFF\xD8\xFF", 3)) return QStringLiteral("image/jpeg");
    if (startsWith(0, "\x89PNG\r\n\x1A\n", 8)) return QStringLiteral("image/png");
    if (startsWith(0, "RIFF", 4) && startsWith(8, "WEBP", 4)) return QStringLiteral("image/webp");
    if (startsWith(4, "ftyp", 4) && bytes.size() >= 12) {
        static const QByteArrayList heifBrands{"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1"};
        if (heifBrands.contains(bytes.mid(8, 4))) return QStringLiteral("image/heic");
    }
    return std::nullopt;
}

namespace photo_analysis_service_impl {
namespace {

// The image's part, typed by its real format; other bytes are refused
// before anything is sent.
Json imagePart(const QByteArray &image) {
    const std::optional<QString> mime = PhotoAnalysisService::imageMimeType(image);
    if (!mime) throw std::invalid_argument("the photo is not a JPEG, PNG, WebP or HEIC image");
    return ModelPart::inlineData(*mime, image);
}

}  // namespace
}  // namespace photo_analysis_service_impl

using namespace photo_analysis_service_impl;

PhotoAnalysisService::PhotoAnalysisService(GenerativeModelClient &client, ModelNameSource modelName,
                                           Scheduler &scheduler)
    : client_(client), modelName_(std::move(modelName)), scheduler_(scheduler) {}

std::vector<ModelSafetySetting> PhotoAnalysisService::safetySettings() {
    return {
        {QStringLiteral("HARM_CATEGORY_DANGEROUS_CONTENT"), QStringLiteral("OFF")},
        {QStringLiteral("HARM_CATEGORY_HARASSMENT"), QStringLiteral("BLOCK_ONLY_HIGH")},
        {QStringLiteral("HARM_CATEGORY_HATE_SPEECH"), QStringLiteral("BLOCK_ONLY_HIGH")},
        {QStringLiteral("HARM_CATEGORY_SEXUALLY_EXPLICIT"), QStringLiteral("OFF")},
    };
}

QString PhotoAnalysisService::singlePrompt(const QString &pose, const QDateTime &dateTaken,
                                           const std::optional<QString> &context) {
    QStringList lines = {
        QStringLiteral("You are a supportive fitness coach analyzing a user's progress photo."),
        QString(),
        QStringLiteral("Photo details:"),
        QStringLiteral("- Pose: ") + pose,
        QStringLiteral("- Date taken: ") + photoDateText(dateTaken),
    };
    if (context) lines << QStringLiteral("Additional context: ") + *context;
    lines << QString() << QStringLiteral("Analyze this photo and provide encouraging, specific observations. Focus on:")
          << QStringLiteral("1. **Visible muscle definition** \u2014 note any areas showing development")
          << QStringLiteral("2. **Posture observations** \u2014 alignment, shoulder position, symmetry")
          << QStringLiteral("3. **Body composition notes** \u2014 general shape and proportions") << QString()
          << QStringLiteral("IMPORTANT RULES:")
          << QStringLiteral("- NEVER estimate body fat percentage \u2014 that requires medical equipment")
          << QStringLiteral("- NEVER comment on attractiveness or make personal judgments")
          << QStringLiteral("- Be encouraging and focus on visible progress markers")
          << QStringLiteral("- Keep your response concise (3-5 bullet points)")
          << QStringLiteral("- Use a supportive, coach-like tone")
          << QStringLiteral("- If you can't see clear details, say so rather than guessing");
    return lines.join(QLatin1Char('\n'));
}

QString PhotoAnalysisService::comparePrompt(const QString &pose, const QDateTime &beforeDate,
                                            const QDateTime &afterDate) {
    const qint64 days = beforeDate.msecsTo(afterDate) / (24LL * 60 * 60 * 1000);
    const QStringList lines = {
        QStringLiteral("You are a supportive fitness coach comparing two progress photos."),
        QString(),
        QStringLiteral("Comparison details:"),
        QStringLiteral("- Pose: ") + pose,
        QStringLiteral("- Before photo date: ") + photoDateText(beforeDate),
        QStringLiteral("- After photo date: ") + photoDateText(afterDate),
        QStringLiteral("- Time between photos: ") + QString::number(days) + QStringLiteral(" days"),
        QString(),
        QStringLiteral("The FIRST image is the BEFORE (older) photo, the SECOND image is the AFTER (newer) photo."),
        QString(),
        QStringLiteral("Compare the two photos and highlight visible changes:"),
        QStringLiteral("1. **Muscle development** \u2014 areas that show growth or improved definition"),
        QStringLiteral("2. **Body composition** \u2014 visible changes in shape or proportions"),
        QStringLiteral("3. **Posture** \u2014 improvements in alignment or stance"),
        QStringLiteral("4. **Overall progress** \u2014 encouraging summary of the transformation"),
        QString(),
        QStringLiteral("IMPORTANT RULES:"),
        QStringLiteral("- NEVER estimate body fat percentage"),
        QStringLiteral("- NEVER comment on attractiveness"),
        QStringLiteral("- Be encouraging and specific about visible differences"),
        QStringLiteral("- If changes are subtle, acknowledge that and note that's normal"),
        QStringLiteral("- Keep response to 4-6 bullet points"),
        QStringLiteral("- End with a motivating note about consistency"),
    };
    return lines.join(QLatin1Char('\n'));
}

QCoro::Task<QString> PhotoAnalysisService::ask(GenerativeModelClient &client, ModelNameSource modelName,
                                               Scheduler &scheduler, std::vector<Json> parts, QString timeoutMessage,
                                               QString noTextAnswer) {
    ModelConfig config;
    config.model = co_await modelName();
    config.safetySettings = safetySettings();
    const std::shared_ptr<GenerativeModel> model = client.generativeModel(std::move(config));
    std::vector<ModelContent> contents;
    contents.push_back(ModelContent::user(std::move(parts)));
    std::optional<ModelResponse> response;
    try {
        QCoro::Task<ModelResponse> request = model->generateContent(std::move(contents));
        response = co_await withTimeout(std::move(request), std::chrono::milliseconds(kPhotoAnalysisLimit), scheduler);
    } catch (const TimeoutError &) {
        throw std::runtime_error(timeoutMessage.toStdString());
    }
    if (!response->text || response->text->isEmpty()) {
        // An answer the safety settings stopped is a failure, not an answer without text.
        static const QStringList kBlocked = {QStringLiteral("SAFETY"), QStringLiteral("PROHIBITED_CONTENT"),
                                             QStringLiteral("BLOCKLIST"), QStringLiteral("SPII")};
        if (kBlocked.contains(response->finishReason)) {
            throw ModelError(QStringLiteral("the answer was blocked (") + response->finishReason + QLatin1Char(')'));
        }
        co_return noTextAnswer;
    }
    co_return *response->text;
}

QCoro::Task<QString> PhotoAnalysisService::analyzeSingle(QByteArray image, QDateTime dateTaken, QString pose,
                                                         std::optional<QString> context) {
    std::vector<Json> parts = {ModelPart::text(singlePrompt(pose, dateTaken, context)), imagePart(image)};
    co_return co_await ask(client_, modelName_, scheduler_, std::move(parts),
                           QStringLiteral("Photo analysis timed out after 60s"),
                           QStringLiteral("Unable to analyze photo at this time."));
}

QCoro::Task<QString> PhotoAnalysisService::compare(QByteArray beforeImage, QDateTime beforeDate, QByteArray afterImage,
                                                   QDateTime afterDate, QString pose) {
    std::vector<Json> parts = {ModelPart::text(comparePrompt(pose, beforeDate, afterDate)), imagePart(beforeImage),
                               imagePart(afterImage)};
    co_return co_await ask(client_, modelName_, scheduler_, std::move(parts),
                           QStringLiteral("Photo comparison timed out after 60s"),
                           QStringLiteral("Unable to compare photos at this time."));
}

}  // namespace korvella
