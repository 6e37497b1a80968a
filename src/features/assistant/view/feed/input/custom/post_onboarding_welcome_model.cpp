#include "features/assistant/view/feed/input/custom/post_onboarding_welcome_model.h"

#include "core/clock.h"
#include "domain/enums.h"
#include "domain/user/user_body_metrics.h"
#include "l10n/translations.h"

#include <QEasingCurve>
#include <QVariantMap>

#include <algorithm>

#include <cmath>

namespace korvella {

namespace {

constexpr double kFallbackHeightCm = 170;
constexpr int kDefaultMinutes = 45;

// Material icon code points of the screen.
constexpr char32_t kHeart = 0xE87D;
constexpr char32_t kCheckCircle = 0xE86C;
constexpr char32_t kTimer = 0xE425;
constexpr char32_t kFlag = 0xE153;
constexpr char32_t kBarChart = 0xE26B;

// The band and chip colours.
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kOrange(0xFF, 0x98, 0x00);
const QColor kRedAccent(0xFF, 0x52, 0x52);
const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kPurple(0x9C, 0x27, 0xB0);
const QColor kLightBlue(0x03, 0xA9, 0xF4);

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

const Measurement *measurementOf(const TrackedValuePtr &value) {
    return value && value->measurement ? &*value->measurement : nullptr;
}

QVariantMap chip(char32_t icon, const QString &label, const QColor &color) {
    return {{QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::material, icon, 16))},
            {QStringLiteral("label"), label},
            {QStringLiteral("color"), color},
            {QStringLiteral("fill"), withAlpha(color, 0.16)},
            {QStringLiteral("border"), withAlpha(color, 0.45)}};
}

}  // namespace

namespace welcome_score {

double bmiOf(const OnboardingInformation *record) {
    if (!record || !record->bodyMetrics) return 0;
    const Measurement *weight = measurementOf(record->bodyMetrics->weight);
    const Measurement *height = measurementOf(record->bodyMetrics->height);
    if (!weight || !height) return 0;
    const double kg = weight->toKgValue().value_or(0);
    const double cm = height->toCmValue().value_or(kFallbackHeightCm);
    const double m = cm / 100;
    return kg / (m * m);
}

int bmiPoints(double bmi) {
    if (bmi == 0) return 20;
    if (!std::isfinite(bmi)) return 20;
    if (bmi < 18.5) return 30;
    if (bmi < 25) return 50;
    if (bmi < 30) return 35;
    return 20;
}

int activityPoints(const OnboardingInformation *record) {
    if (!record) return 10;
    switch (record->activityLevel) {
    case ActivityLevel::lightlyActive: return 20;
    case ActivityLevel::moderatelyActive: return 30;
    case ActivityLevel::veryActive: return 40;
    case ActivityLevel::superActive: return 50;
    case ActivityLevel::sedentary: break;
    }
    return 10;
}

int nutritionPoints(const OnboardingInformation *record) {
    if (!record || !record->nutritionGoal) return 20;
    const double deficit = record->calorieDeficit;
    switch (*record->nutritionGoal) {
    case NutritionGoalType::lose_weight: return deficit > 0 ? 35 : 20;
    case NutritionGoalType::gain_weight: return deficit < 0 ? 35 : 20;
    case NutritionGoalType::maintain_weight: return std::abs(deficit) < 100 ? 35 : 20;
    }
    return 20;
}

double scoreOf(const OnboardingInformation *record) {
    const int points = bmiPoints(bmiOf(record)) + activityPoints(record) + nutritionPoints(record);
    return points / 135.0 * 100 * 0.82 - 4;
}

Band bandOf(double score) {
    if (score >= 60) return Band::good;
    if (score >= 40) return Band::fair;
    return Band::needsImprovement;
}

QString scoreText(double score) {
    return QString::number(static_cast<long long>(std::round(score)));
}

}  // namespace welcome_score

PostOnboardingWelcomeModel::PostOnboardingWelcomeModel(PostOnboardingWelcomeInputs inputs, Scheduler &scheduler,
                                                       QObject *parent)
    : QObject(parent), inputs_(std::move(inputs)), delays_(scheduler) {
    score_ = welcome_score::scoreOf(inputs_.record.get());
    if (inputs_.showNextButton) {
        delays_.after(std::chrono::milliseconds(kNextDelayMs), [show = inputs_.showNextButton] { show(); });
    }
}

double PostOnboardingWelcomeModel::fadeAt(double t) {
    static const QEasingCurve curve(QEasingCurve::OutQuart);
    return curve.valueForProgress(std::clamp(t / 0.8, 0.0, 1.0));
}

double PostOnboardingWelcomeModel::slideAt(double t) {
    static const QEasingCurve curve(QEasingCurve::OutQuart);
    return 0.3 * (1 - curve.valueForProgress(std::clamp((t - 0.2) / 0.8, 0.0, 1.0)));
}

QString PostOnboardingWelcomeModel::title() const { return Translations().analysis_complete_title(); }
QString PostOnboardingWelcomeModel::scoreLabel() const { return Translations().your_health_score(); }
QString PostOnboardingWelcomeModel::planReadyText() const { return Translations().your_plan_is_ready(); }

QString PostOnboardingWelcomeModel::bandLabel() const {
    switch (band()) {
    case welcome_score::Band::good: return Translations().good();
    case welcome_score::Band::fair: return Translations().fair();
    case welcome_score::Band::needsImprovement: break;
    }
    return Translations().needs_improvement();
}

QColor PostOnboardingWelcomeModel::bandColor() const {
    switch (band()) {
    case welcome_score::Band::good: return kGreen;
    case welcome_score::Band::fair: return kOrange;
    case welcome_score::Band::needsImprovement: break;
    }
    return kRedAccent;
}

QColor PostOnboardingWelcomeModel::bandFill() const { return withAlpha(bandColor(), 0.2); }
QColor PostOnboardingWelcomeModel::bandBorder() const { return withAlpha(bandColor(), 0.4); }

QStringList PostOnboardingWelcomeModel::chipLabels() const {
    const OnboardingInformation *r = inputs_.record.get();
    const int minutes =
        r && std::isfinite(r->workoutDuration) ? int(std::round(r->workoutDuration)) : kDefaultMinutes;
    return {Translations().minuteCount(minutes, QString::number(minutes)),
            r ? GoalTypeExtension::translatedString(r->goal) : Translations().better_fitness(),
            r ? ExeperienceLevelExtension::translatedString(r->experienceLevel) : Translations().beginner(),
            Translations().nutrition_plan_included()};
}

QVariantList PostOnboardingWelcomeModel::chips() const {
    const QStringList labels = chipLabels();
    return {chip(kTimer, labels[0], kBlue), chip(kFlag, labels[1], kPurple), chip(kBarChart, labels[2], kGreen),
            chip(icons::restaurant, labels[3], kLightBlue)};
}

QColor PostOnboardingWelcomeModel::scoreCardStart() { return withAlpha(kBlue, 0.18); }
QColor PostOnboardingWelcomeModel::scoreCardEnd() { return withAlpha(kBlue, 0.06); }
QColor PostOnboardingWelcomeModel::checkStart() { return kBlue; }
QColor PostOnboardingWelcomeModel::checkEnd() { return QColor(0x15, 0x65, 0xC0); }

IconGlyph PostOnboardingWelcomeModel::heartIcon() const { return IconFonts::icon(IconStyle::material, kHeart, 24); }
IconGlyph PostOnboardingWelcomeModel::checkIcon() const {
    return IconFonts::icon(IconStyle::material, kCheckCircle, 22);
}

}  // namespace korvella
