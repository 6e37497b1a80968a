#pragma once

// The tour's first screen: the analysis is complete, a health score worked
// out from the onboarding record with its band, and the plan's summary as
// four chips. It reads the whole record it is given (none: the defaults),
// and reveals its host's Next button 2 s after it is made, while it lives.
// The view runs the 1500 ms entrance (a fade over the first 80 %, a slide
// over 20 % to 100 %) from the timings here.

#include "features/assistant/model/onboarding_information.h"
#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class Scheduler;

namespace welcome_score {

enum class Band { good, fair, needsImprovement };

// Weight / (height / 100)²: 0 without a record or a measurement; a weight
// that is no mass counts as 0 kg, a height that is no length as 170 cm.
double bmiOf(const OnboardingInformation *record);
int bmiPoints(double bmi);
int activityPoints(const OnboardingInformation *record);
int nutritionPoints(const OnboardingInformation *record);
// (BMI + activity + nutrition points) / 135 × 82 − 4: 26.37 to 78.
double scoreOf(const OnboardingInformation *record);
// From the unrounded score.
Band bandOf(double score);
// Rounded half away from zero, in plain digits.
QString scoreText(double score);

}  // namespace welcome_score

struct PostOnboardingWelcomeInputs {
    OnboardingInformationPtr record{};
    // The host's Next button; none: the screen asks for nothing.
    std::function<void()> showNextButton{};
};

class PostOnboardingWelcomeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString scoreLabel READ scoreLabel CONSTANT)
    Q_PROPERTY(QString scoreText READ scoreText CONSTANT)
    Q_PROPERTY(QString bandLabel READ bandLabel CONSTANT)
    Q_PROPERTY(QColor bandColor READ bandColor CONSTANT)
    Q_PROPERTY(QColor bandFill READ bandFill CONSTANT)
    Q_PROPERTY(QColor bandBorder READ bandBorder CONSTANT)
    Q_PROPERTY(QString planReadyText READ planReadyText CONSTANT)
    // Each: {icon (iconGlyph), label, color, fill, border}.
    Q_PROPERTY(QVariantList chips READ chips CONSTANT)
    Q_PROPERTY(korvella::IconGlyph heartIcon READ heartIcon CONSTANT)
    // The score card's faint blue gradient and the check square's blue one.
    Q_PROPERTY(QColor scoreCardStart READ scoreCardStart CONSTANT)
    Q_PROPERTY(QColor scoreCardEnd READ scoreCardEnd CONSTANT)
    Q_PROPERTY(QColor checkStart READ checkStart CONSTANT)
    Q_PROPERTY(QColor checkEnd READ checkEnd CONSTANT)
    Q_PROPERTY(korvella::IconGlyph checkIcon READ checkIcon CONSTANT)
    // The entrance's length; the view runs its time from 0 to 1 over it.
    Q_PROPERTY(int entranceMs READ entranceMs CONSTANT)

public:
    static constexpr int kNextDelayMs = 2000;

    PostOnboardingWelcomeModel(PostOnboardingWelcomeInputs inputs, Scheduler &scheduler, QObject *parent = nullptr);

    double bmi() const { return welcome_score::bmiOf(inputs_.record.get()); }
    double score() const { return score_; }
    welcome_score::Band band() const { return welcome_score::bandOf(score_); }

    QString title() const;
    QString scoreLabel() const;
    QString scoreText() const { return welcome_score::scoreText(score_); }
    QString bandLabel() const;
    QColor bandColor() const;
    QColor bandFill() const;
    QColor bandBorder() const;
    QString planReadyText() const;
    QVariantList chips() const;
    // The chips' labels, in order.
    QStringList chipLabels() const;
    IconGlyph heartIcon() const;
    IconGlyph checkIcon() const;
    static QColor scoreCardStart();
    static QColor scoreCardEnd();
    static QColor checkStart();
    static QColor checkEnd();
    int entranceMs() const { return 1500; }
    // The content's opacity at entrance time t (0 to 1): ease-out-quart over
    // the first 80 %.
    Q_INVOKABLE static double fadeAt(double t);
    // How far below its place the content is at t, as a part of its own
    // height: from 0.3 to 0 over 20 % to 100 %, ease-out-quart.
    Q_INVOKABLE static double slideAt(double t);

private:
    PostOnboardingWelcomeInputs inputs_;
    double score_ = 0;
    ScreenBoundDelays delays_;
};

}  // namespace korvella
