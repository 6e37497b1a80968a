#include "features/achievements/view/xp_breakdown_list_model.h"

#include "l10n/translations.h"

#include <QEasingCurve>

#include <algorithm>

namespace korvella {

namespace {

std::chrono::milliseconds durationFor(std::size_t rows, std::chrono::milliseconds stagger) {
    return std::chrono::milliseconds(qint64(rows) * stagger.count() + 600);
}

}  // namespace

XpBreakdownListModel::XpBreakdownListModel(GamificationResult result, std::chrono::milliseconds staggerDelay,
                                           Clock *clock, Scheduler *scheduler, QObject *parent)
    : QObject(parent),
      result_(std::move(result)),
      stagger_(staggerDelay),
      items_(buildBreakdownItems(result_)),
      animatedRows_(int(items_.size())),
      clock_(clock ? *clock : appClock()),
      scheduler_(scheduler ? *scheduler : appScheduler()),
      progress_(clock_, scheduler_, durationFor(items_.size(), staggerDelay), [this](double) {
          Q_EMIT progressChanged();
      }) {}

XpBreakdownListModel::~XpBreakdownListModel() = default;

std::vector<XpBreakdownItem> XpBreakdownListModel::buildBreakdownItems(const GamificationResult &r) {
    const AppLocalizations &l = Translations();
    const auto solid = [](char32_t code) { return IconFonts::icon(IconStyle::solid, code, 16); };
    struct Source {
        int xp;
        QString label;
        IconGlyph icon;
        QRgb color;
        bool highlighted;
    };
    const Source sources[] = {
        {r.baseXp, l.xpWorkoutCompleted(), solid(0xF44B) /* dumbbell */, 0xFF2196F3, false},
        {r.personalRecordXp, l.xpPersonalRecords(), solid(0xF091) /* trophy */, 0xFFFFC107, true},
        {r.streakXp, l.xpStreakBonus(), solid(0xF06D) /* fire */, 0xFFFF9800, true},
        {r.durationXp, l.xpDurationBonus(), solid(0xF2F2) /* stopwatch */, 0xFF009688, false},
        {r.volumeXp, l.xpVolumeBonus(), solid(0xF201) /* chart-line */, 0xFF9C27B0, false},
        {r.varietyXp, l.xpVarietyBonus(), IconFonts::icon(IconStyle::material, 0xE65F, 18) /* sparkles */, 0xFFE91E63,
         false},
    };
    std::vector<XpBreakdownItem> out;
    for (const Source &s : sources) {
        if (s.xp > 0) out.push_back({s.label, s.xp, s.icon, QColor::fromRgba(s.color), s.highlighted});
    }
    return out;
}

void XpBreakdownListModel::shown() {
    if (shown_ || closed_) return;
    shown_ = true;
    delay_ = scheduler_.schedule(kStartDelay, [this] {
        if (closed_) return;
        progress_.start();
        Q_EMIT startedChanged();
    });
}

void XpBreakdownListModel::close() {
    closed_ = true;
    delay_.reset();
    progress_.stop();
}

QString XpBreakdownListModel::title() { return Translations().xpBreakdown(); }

QVariantList XpBreakdownListModel::rows() const {
    QVariantList out;
    for (const auto &item : items_) {
        out.append(QVariantMap{{QStringLiteral("label"), item.label},
                               {QStringLiteral("xpText"), QStringLiteral("+") + QString::number(item.xp)},
                               {QStringLiteral("xpUnit"), QStringLiteral("XP")},
                               {QStringLiteral("icon"), QVariant::fromValue(item.icon)},
                               {QStringLiteral("color"), item.color},
                               {QStringLiteral("highlighted"), item.highlighted}});
    }
    return out;
}

std::pair<double, double> XpBreakdownListModel::interval(int row) const {
    const double total = double(progress_.duration().count());
    const double begin = double(row) * double(stagger_.count()) / total;
    const double end = (double(row) * double(stagger_.count()) + kRowMs) / total;
    return {std::clamp(begin, 0.0, 1.0), std::clamp(end, 0.0, 1.0)};
}

double XpBreakdownListModel::rowValueAt(int row, double t) const {
    if (row < 0 || row >= animatedRows_) return 0;
    const auto [begin, end] = interval(row);
    if (t <= begin) return 0;
    if (t >= end || end <= begin) return 1;
    return QEasingCurve(QEasingCurve::OutBack).valueForProgress((t - begin) / (end - begin));
}

}  // namespace korvella
