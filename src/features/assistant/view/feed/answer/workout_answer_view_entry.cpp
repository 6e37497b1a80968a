#include "features/assistant/view/feed/answer/workout_answer_view_entry.h"

#include "core/korvella_logger.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/view/coach_view_registry.h"

#include <QUrl>

namespace korvella {

void registerWorkoutAnswerView(CoachViewRegistry &registry, WorkoutAnswerSources sources) {
    registry.registerView(
        QStringLiteral("AssistantStreamWorkoutAnswerView"),
        CoachViewEntry{QUrl(QStringLiteral(
                           "qrc:/qt/qml/Korvella/features/assistant/view/feed/answer/AssistantStreamWorkoutAnswerView.qml")),
                       [sources = std::move(sources)](const CoachViewContext &c) -> QObject * {
                           const auto item = sources.answerFor ? sources.answerFor(c.itemKey) : nullptr;
                           if (!item) {
                               // The row moved on before its view was made: an
                               // answer without a workout, which offers nothing.
                               KorvellaLogger::log(QStringLiteral("[WorkoutAnswer] no workout answer under the row's key"),
                                                   EKorvellaLoggerLevels::warning);
                           }
                           WorkoutAnswerModel::Answer answer{item ? item->answer : QString(),
                                                             item ? item->workout : nullptr, item && item->isEdit};
                           return new WorkoutAnswerModel(std::move(answer),
                                                         sources.services ? sources.services()
                                                                          : WorkoutAnswerModel::Services{},
                                                         c.parent);
                       }});
}

}  // namespace korvella
