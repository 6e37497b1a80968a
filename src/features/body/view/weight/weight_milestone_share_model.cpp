#include "features/body/view/weight/weight_milestone_share_model.h"

#include "features/body/view/weight/weight_section_style.h"
#include "l10n/app_localizations.h"

#include <cmath>

namespace korvella {

namespace {
constexpr char32_t kMilestoneShareGlyph = 0xE80D;   // Material "share"
const QColor kMilestonePageBackground(0x0D, 0x0F, 0x1E);
const QColor kMilestoneCardTop(0x1A, 0x1D, 0x3A);

QString milestoneWeightText(double value, UnitSystem unitSystem) {
    if (!std::isfinite(value)) return QStringLiteral("--");
    return weight_style::oneDecimal(value) + QLatin1Char(' ') + weight_style::unitLabel(unitSystem);
}
}  // namespace

MilestoneShareCard computeMilestoneShareCard(const std::vector<WeightMilestone> &milestones, int currentIndex,
                                             UnitSystem unitSystem, const AppLocalizations &texts) {
    MilestoneShareCard c;
    const int total = int(milestones.size());
    if (total == 0 || currentIndex < 0 || currentIndex >= total) {
        c.progressText = texts.milestoneProgress(QStringLiteral("0"), QStringLiteral("0"));
        return c;
    }
    int reached = 0;
    for (const WeightMilestone &m : milestones) reached += m.isReached ? 1 : 0;
    const WeightMilestone &current = milestones[std::size_t(currentIndex)];
    c.progressText = texts.milestoneProgress(QString::number(reached), QString::number(total));
    c.showStatus = true;
    if (reached == total) {
        c.statusText = texts.goalReached();
    } else {
        const double progress = current.progress();
        const double shown = std::isfinite(progress) ? progress : 0.0;
        c.statusText = QString::number(qint64(std::round(shown * 100))) + QStringLiteral("% complete");
    }
    for (int i = 0; i < total; ++i) {
        const WeightMilestone &m = milestones[std::size_t(i)];
        c.segments.push_back(m.isReached ? weight_style::green
                             : i == currentIndex ? weight_style::withAlpha(weight_style::blue, 0.5)
                                                 : weight_style::withAlpha(Qt::white, 0.1));
    }
    c.startText = milestoneWeightText(milestones.front().fromWeight, unitSystem);
    c.currentText = milestoneWeightText(current.currentWeight, unitSystem);
    c.goalText = milestoneWeightText(milestones.back().toWeight, unitSystem);
    return c;
}

WeightMilestoneShareModel::WeightMilestoneShareModel(std::vector<WeightMilestone> milestones, int currentIndex,
                                                     UnitSystem unitSystem, const AppLocalizations &texts,
                                                     BodyShareController::Services share, QObject *parent)
    : QObject(parent), texts_(texts), card_(computeMilestoneShareCard(milestones, currentIndex, unitSystem, texts)),
      controller_(BodyShareController::Options{.fileName = QStringLiteral("milestone_share"),
                                               .subject = texts.weightMilestoneProgress(),
                                               .wait = std::chrono::milliseconds(0),
                                               .logName = QStringLiteral("body/milestone share")},
                  std::move(share)) {}

QString WeightMilestoneShareModel::title() const { return texts_.shareMilestone(); }
QColor WeightMilestoneShareModel::backgroundColor() const { return kMilestonePageBackground; }
QColor WeightMilestoneShareModel::gradientStart() const { return kMilestoneCardTop; }
QColor WeightMilestoneShareModel::accentColor() const { return weight_style::green; }
QColor WeightMilestoneShareModel::accentFill() const { return weight_style::withAlpha(weight_style::green, 0.15); }
IconGlyph WeightMilestoneShareModel::trophyIcon() const {
    return IconFonts::icon(IconStyle::solid, icons::trophy, 34);
}
IconGlyph WeightMilestoneShareModel::shareIcon() const {
    return IconFonts::icon(IconStyle::material, kMilestoneShareGlyph, 22);
}
QString WeightMilestoneShareModel::appName() const { return texts_.korvella(); }

QVariantList WeightMilestoneShareModel::segments() const {
    QVariantList out;
    for (const QColor &c : card_.segments) out.append(c);
    return out;
}

QVariantList WeightMilestoneShareModel::stats() const {
    const auto stat = [](const QString &label, const QString &value) {
        return QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
    };
    return {stat(texts_.start(), card_.startText), stat(texts_.current(), card_.currentText),
            stat(texts_.goal(), card_.goalText)};
}

}  // namespace korvella
