#include "features/assistant/view/feed/answer/nutrition_answer_view_entry.h"

#include "core/korvella_logger.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/view/coach_view_registry.h"

#include <QUrl>

namespace korvella {

void registerNutritionAnswerView(CoachViewRegistry &registry, NutritionAnswerSources sources) {
    registry.registerView(
        QStringLiteral("AssistantStreamNutritionAnswerView"),
        CoachViewEntry{
            QUrl(QStringLiteral(
                "qrc:/qt/qml/Korvella/features/assistant/view/feed/answer/AssistantStreamNutritionAnswerView.qml")),
            [sources = std::move(sources)](const CoachViewContext &c) -> QObject * {
                auto item = sources.answerFor ? sources.answerFor(c.itemKey) : nullptr;
                if (!item) {
                    // The row moved on before its view was made: an answer
                    // without foods, which logs nothing.
                    KorvellaLogger::log(QStringLiteral("[NutritionAnswer] no nutrition answer under the row's key"),
                                        EKorvellaLoggerLevels::warning);
                    item = std::make_shared<AssistantStreamNutritionAnswer>(
                        std::vector<std::shared_ptr<ScannedFood>>{}, nullptr, std::nullopt, nullptr);
                }
                const bool demo = c.parameters.value(QStringLiteral("demoMode")).toBool();
                return new NutritionAnswerModel(sources.services ? sources.services() : NutritionAnswerModel::Services{},
                                                std::move(item), demo, c.parent);
            }});
}

}  // namespace korvella
