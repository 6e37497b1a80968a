#include "shell/coach/coach_set_card_demo.h"

#include "features/assistant/view/coach_view_registry.h"
#include "features/set_entry/view/demo/demo_set_card_sheets.h"
#include "features/set_entry/view/demo/demo_set_card_swiper_model.h"

#include <memory>
#include <stdexcept>

namespace korvella {

void registerDemoSetCardSwiperView(CoachViewRegistry &registry, CoachSetCardDemoServices services) {
    if (!services.scheduler) throw std::invalid_argument("the set-card demo needs a scheduler");
    auto shared = std::make_shared<const CoachSetCardDemoServices>(std::move(services));
    registry.registerView(
        QStringLiteral("DemoSetCardSwiper"),
        CoachViewEntry{QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/set_entry/view/demo/DemoSetCardSwiper.qml")),
                       [shared](const CoachViewContext &c) -> QObject * {
                           const CoachSetCardDemoServices &s = *shared;
                           // Only the template set's rest time is used.
                           bool ok = false;
                           const int rest = c.parameters.value(QStringLiteral("restSeconds")).toInt(&ok);
                           DemoSetCardSwiperServices demo;
                           demo.scheduler = s.scheduler;
                           demo.frames = s.frames;
                           demo.haptics = s.haptics;
                           demo.exercises = s.exercises;
                           demo.confetti = s.confetti;
                           if (s.sheets) demo.cardNavigator = std::make_shared<DemoSetCardSheets>(s.sheets);
                           demo.app = s.app;
                           demo.unitSystem = s.unitSystem ? s.unitSystem() : UnitSystem::metric;
                           demo.restSeconds = ok && rest >= 0 ? rest : 90;
                           demo.showNextButton = s.showNextButton;
                           demo.keyboard = s.keyboard;
                           return new DemoSetCardSwiperModel(std::move(demo), c.parent);
                       }});
}

}  // namespace korvella
