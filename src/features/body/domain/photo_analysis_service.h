#pragma once

// The photo analysis through the generative model: one user message of the
// prompt and the image(s) inline, each typed by its real format (bytes of any
// other kind fail before a request), no system instruction, no
// tool, four safety settings; 60 seconds per call. Each call builds its own
// model and asks anew which model to use.

#include "features/body/domain/photo_analysis_service_protocol.h"
#include "platform/ai/model_content.h"

#include <functional>
#include <vector>

namespace korvella {

class GenerativeModelClient;
class Scheduler;

class PhotoAnalysisService : public PhotoAnalysisServiceProtocol {
public:
    // The model's name, asked at every call (the remote settings' choice,
    // after they are ready and fetched once more).
    using ModelNameSource = std::function<QCoro::Task<QString>()>;

    // `client` and `scheduler` must outlive the service.
    PhotoAnalysisService(GenerativeModelClient &client, ModelNameSource modelName, Scheduler &scheduler);

    QCoro::Task<QString> analyzeSingle(QByteArray image, QDateTime dateTaken, QString pose,
                                       std::optional<QString> context) override;
    QCoro::Task<QString> compare(QByteArray beforeImage, QDateTime beforeDate, QByteArray afterImage,
                                 QDateTime afterDate, QString pose) override;

    static QString singlePrompt(const QString &pose, const QDateTime &dateTaken, const std::optional<QString> &context);
    static QString comparePrompt(const QString &pose, const QDateTime &beforeDate, const QDateTime &afterDate);
    // In the order they are sent.
    static std::vector<ModelSafetySetting> safetySettings();
    // The MIME type of an image by its first bytes: "image/jpeg",
    // "image/png", "image/webp" or "image/heic"; none for anything else.
    static std::optional<QString> imageMimeType(const QByteArray &bytes);

private:
    static QCoro::Task<QString> ask(GenerativeModelClient &client, ModelNameSource modelName, Scheduler &scheduler,
                                    std::vector<Json> parts, QString timeoutMessage, QString noTextAnswer);

    GenerativeModelClient &client_;
    ModelNameSource modelName_;
    Scheduler &scheduler_;
};

}  // namespace korvella
