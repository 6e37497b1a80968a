#include "features/insights/view/charts/equipment_used_pie_chart_model.h"

#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "core/random_source.h"
#include "domain/enums.h"
#include "features/insights/view/charts/insight_chart_palette.h"
#include "l10n/translations.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

QString equipmentEntriesText(const EquipmentUsedPieChartModel::Entries &entries) {
    QStringList parts;
    for (const auto &[label, share] : entries) parts << label + QStringLiteral(": ") + QString::number(share);
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

double saneShare(double share) { return std::isfinite(share) && share > 0 ? share : 0.0; }

}  // namespace

EquipmentUsedPieChartModel::EquipmentUsedPieChartModel(Inputs inputs, Services services, QObject *parent)
    : InsightChartModel(std::move(inputs), std::move(services), parent) {
    const auto &palette = InsightChartPalette::colors();
    colors_.assign(palette.begin(), palette.end());
}

EquipmentUsedPieChartModel::Entries EquipmentUsedPieChartModel::topEntries(
    const DataAnalysisServiceProtocol::EquipmentShares &shares) {
    Entries sorted;
    for (const auto &[name, share] : shares) sorted.emplace_back(name, saneShare(share));
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    Entries out(sorted.begin(), sorted.begin() + std::min<std::ptrdiff_t>(4, std::ssize(sorted)));
    double rest = 0;
    for (std::size_t i = 4; i < sorted.size(); ++i) rest += sorted[i].second;
    if (rest > 0) out.emplace_back(Translations().others(), rest);
    return out;
}

EquipmentUsedPieChartModel::Entries EquipmentUsedPieChartModel::labelled(const Entries &entries) {
    const AppLocalizations &l10n = Translations();
    const QString others = l10n.others();
    Entries out;
    for (const auto &[text, share] : entries) {
        QString label;
        if (text == others) {
            label = others;
        } else if (const auto kind = tryFromString<Equipment>(text.toStdString())) {
            label = EquipmentExtension::returnLabel(*kind);
        } else {
            label = l10n.custom();
        }
        auto same = std::find_if(out.begin(), out.end(), [&](const auto &e) { return e.first == label; });
        if (same != out.end()) {
            same->second += share;
        } else {
            out.emplace_back(label, share);
        }
    }
    return out;
}

void EquipmentUsedPieChartModel::load() {
    const Inputs in = inputs();
    beginLoad(QStringLiteral("EquipmentUsedPieChart.loadEquipmentDistribution"), [this, in]() -> QCoro::Task<Apply> {
        if (!services().dataAnalysis) throw std::runtime_error("no data analysis service");
        DataAnalysisServiceProtocol::SessionList sessions = in.sessions ? *in.sessions : DataAnalysisServiceProtocol::SessionList{};
        const DataAnalysisServiceProtocol::EquipmentShares shares =
            co_await services().dataAnalysis->calculateEquipmentDistribution(in.cacheKey, services().generator, std::move(sessions));
        Entries entries = topEntries(shares);
        KorvellaLogger::log(QStringLiteral("Equipment distribution: ") + equipmentEntriesText(entries));
        std::vector<QColor> colors = shuffledPalette();
        co_return [this, entries = std::move(entries), colors = std::move(colors)] {
            colors_ = colors;
            distribution_ = labelled(entries);
            shown_ = distribution_->empty() ? randomEquipmentDistribution() : *distribution_;
            drawRadii();
            markLoaded();
            Q_EMIT shownChanged();
        };
    });
}

EquipmentUsedPieChartModel::Entries EquipmentUsedPieChartModel::randomEquipmentDistribution() {
    std::vector<Equipment> kinds{Equipment::barbell, Equipment::dumbbell, Equipment::kettlebell, Equipment::smith_machine};
    for (std::size_t i = kinds.size(); i > 1; --i) std::swap(kinds[i - 1], kinds[random().uniformIndex(i)]);
    Entries out;
    for (Equipment kind : kinds) out.emplace_back(EquipmentExtension::returnLabel(kind), randomReal(100));
    colors_ = shuffledPalette();
    return out;
}

void EquipmentUsedPieChartModel::drawRadii() {
    radii_.clear();
    for (std::size_t i = 0; i < shown_.size(); ++i) radii_.push_back(40.0 + random().nextInt(21));
}

QVariantList EquipmentUsedPieChartModel::sections() const {
    QVariantList out;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        out.push_back(QVariantMap{{QStringLiteral("value"), shown_[i].second},
                                  {QStringLiteral("radius"), i < radii_.size() ? radii_[i] : 40.0},
                                  {QStringLiteral("color"), colors_[i % colors_.size()]},
                                  {QStringLiteral("badge"), shown_[i].first}});
    }
    return out;
}

QString EquipmentUsedPieChartModel::message() const {
    return showsPlaceholder() ? Translations().minimum_equipment_for_equipment_pie() : QString();
}

QColor EquipmentUsedPieChartModel::badgeColor() { return ColorBrightness::lighten(QColor(0x2D, 0x2D, 0x68), 0.4); }

QColor EquipmentUsedPieChartModel::badgeTextColor() { return QColor(0x1E, 0x21, 0x3E); }

}  // namespace korvella
