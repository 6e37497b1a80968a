#include "features/assistant/view/food_camera/nutrition_camera_view_entry.h"

#include "core/korvella_logger.h"
#include "features/assistant/model/answer_value.h"
#include "features/assistant/view/coach_view_registry.h"

#include <QUrl>

namespace korvella {

void registerNutritionCameraView(CoachViewRegistry &registry, NutritionCameraSources sources) {
    registry.registerView(
        QStringLiteral("NutritionCamera"),
        CoachViewEntry{
            QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/food_camera/NutritionCamera.qml")),
            [sources = std::move(sources)](const CoachViewContext &c) -> QObject * {
                const bool demo = c.parameters.value(QStringLiteral("demoMode")).toBool();
                auto answer = c.answer;
                return new NutritionCameraModel(
                    sources.services ? sources.services() : NutritionCameraModel::Services{}, demo,
                    [answer](const QString &photo, const std::optional<QString> &text, bool isAudio) {
                        if (!answer) return;
                        std::vector<std::pair<QString, AnswerValue>> entries{
                            {QStringLiteral("image"), AnswerValue::text(photo)}};
                        if (text) entries.emplace_back(QStringLiteral("additional_info"), AnswerValue::text(*text));
                        entries.emplace_back(QStringLiteral("additional_info_is_audio"), AnswerValue::flag(isAudio));
                        if (!answer(AnswerValue::map(std::move(entries)))) {
                            KorvellaLogger::log(QStringLiteral("[NutritionCamera] the coach refused the capture"),
                                                EKorvellaLoggerLevels::warning);
                        }
                    },
                    c.parent);
            }});
}

}  // namespace korvella
