#include "features/assistant/view/feed/input/custom/demo_nutrition_camera_model.h"

#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/view/feed/answer/nutrition_answer_model.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"

#include <stdexcept>

namespace korvella {

namespace {

const QString kSamplePhoto = QStringLiteral("assets/images/sample_food_images/food.webp");

// The answer view asks for haptics; the demo's answer offers nothing that
// plays one, so without the app's it is given none that sound.
class SilentHaptics : public Haptics {
public:
    void impact(HapticImpact) override {}
    void selectionClick() override {}
};

}  // namespace

namespace demo_nutrition {

std::shared_ptr<AssistantStreamNutritionAnswer> cannedAnswer() {
    const AppLocalizations &l = Translations();
    std::vector<std::shared_ptr<ScannedFood>> foods{
        ScannedFood::from(l.sampleWholeWheatBread(), l.sampleWholeWheatBreadQuantity(), 160, 28, 2.5, 6),
        ScannedFood::from(l.samplePennePasta(), l.samplePennePastaQuantity(), 220, 44, 1.5, 8),
        ScannedFood::from(l.sampleGreenBeans(), l.sampleGreenBeansQuantity(), 20, 5, 0, 1),
    };
    auto dayLog = std::make_shared<NutritionDayLogItem>();
    auto lunch = dayLog->lunch;
    return std::make_shared<AssistantStreamNutritionAnswer>(std::move(foods), std::move(dayLog), std::nullopt,
                                                            std::move(lunch));
}

}  // namespace demo_nutrition

DemoNutritionCameraModel::DemoNutritionCameraModel(DemoNutritionCameraServices services, QObject *parent)
    : QObject(parent), services_(std::move(services)), delays_(*services_.scheduler) {
    if (!services_.scheduler) throw std::invalid_argument("the food-photo demo needs a scheduler");
    delays_.after(std::chrono::milliseconds(kResultsMs), [this] { showResults(); });
    delays_.after(std::chrono::milliseconds(kNextMs), [this] {
        if (services_.showNextButton) services_.showNextButton();
    });
}

DemoNutritionCameraModel::~DemoNutritionCameraModel() = default;

void DemoNutritionCameraModel::showResults() {
    static SilentHaptics silent;
    NutritionAnswerModel::Services s;
    s.haptics = services_.haptics ? services_.haptics : &silent;
    // Read-only: no nutrition service, no user, nothing to log into.
    answer_ = new NutritionAnswerModel(s, demo_nutrition::cannedAnswer(), /*demo=*/true, this);
    results_ = true;
    Q_EMIT phaseChanged();
}

QUrl DemoNutritionCameraModel::photoSource() const {
    return NutritionAnswerModel::photoSourceFor(kSamplePhoto, std::nullopt);
}

QString DemoNutritionCameraModel::analyzingText() const { return Translations().aiAnalyzingNutritionalContent(); }

}  // namespace korvella
