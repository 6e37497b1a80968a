#pragma once

// The second half of the tour's food-photo step: the sample meal photo
// under the scanning drawing for 2.5 s, then a canned result of three foods
// in the nutrition answer view's read-only form, fading and sliding in over
// 800 ms; the host's Next button at 3.5 s. Nothing is uploaded, recognised
// or logged. The delays belong to the screen: leaving it early shows no
// result and no Next.

#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class AssistantStreamNutritionAnswer;
class Haptics;
class NutritionAnswerModel;
class Scheduler;

namespace demo_nutrition {

// Three foods from the catalogue's sample texts (bread, penne, green beans),
// with a new, empty day log and that log's lunch meal; no photo, no text.
std::shared_ptr<AssistantStreamNutritionAnswer> cannedAnswer();

}  // namespace demo_nutrition

struct DemoNutritionCameraServices {
    Scheduler *scheduler = nullptr;  // required
    Haptics *haptics = nullptr;      // the answer view's (none: silent)
    std::function<void()> showNextButton{};
};

class DemoNutritionCameraModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(bool scanning READ scanning NOTIFY phaseChanged)
    Q_PROPERTY(bool results READ results NOTIFY phaseChanged)
    // The canned answer's model, made when the results show; none before.
    Q_PROPERTY(korvella::NutritionAnswerModel *answer READ answer NOTIFY phaseChanged)
    Q_PROPERTY(QUrl photoSource READ photoSource CONSTANT)
    Q_PROPERTY(QString analyzingText READ analyzingText CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor analyzingColor READ analyzingColor CONSTANT)
    Q_PROPERTY(QColor frameBorder READ frameBorder CONSTANT)
    Q_PROPERTY(int transitionMs READ transitionMs CONSTANT)
    // Where the result starts, as a part of its height below its place.
    Q_PROPERTY(double slideFrom READ slideFrom CONSTANT)
    Q_PROPERTY(int bottomSpace READ bottomSpace CONSTANT)

public:
    static constexpr int kResultsMs = 2500;
    static constexpr int kNextMs = 3500;

    explicit DemoNutritionCameraModel(DemoNutritionCameraServices services, QObject *parent = nullptr);
    ~DemoNutritionCameraModel() override;

    bool scanning() const { return !results_; }
    bool results() const { return results_; }
    NutritionAnswerModel *answer() const { return answer_; }
    QUrl photoSource() const;
    QString analyzingText() const;
    static QColor accent() { return QColor(0x00, 0xBC, 0xD4); }  // cyan
    static QColor analyzingColor() { return QColor::fromRgbF(1, 1, 1, 0.7f); }
    static QColor frameBorder() { return QColor::fromRgbF(1, 1, 1, 0.2f); }
    int transitionMs() const { return 800; }
    double slideFrom() const { return 0.3; }
    int bottomSpace() const { return 120; }

Q_SIGNALS:
    void phaseChanged();

private:
    void showResults();

    DemoNutritionCameraServices services_;
    bool results_ = false;
    NutritionAnswerModel *answer_ = nullptr;  // a child of this model
    ScreenBoundDelays delays_;
};

}  // namespace korvella
