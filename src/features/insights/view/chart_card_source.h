#pragma once

// The insights feature's chart cards for other features: each request gets
// a ChartCardModel over the app's services and ChartCard.qml.

#include "features/insights/view/chart_card_model.h"
#include "features/insights/view/chart_card_source_protocol.h"

#include <functional>

namespace korvella {

class ChartCardSource : public ChartCardSourceProtocol {
public:
    struct Services {
        ChartCardModel::Services card;
        // Makes the card follow the app's language (its setAppLocale); may be empty.
        std::function<void(ChartCardModel *)> followLanguage;
    };

    explicit ChartCardSource(Services services) : services_(std::move(services)) {}

    static QUrl cardSource() { return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/insights/view/ChartCard.qml")); }
    ChartCardView makeChartCard(const ChartCardRequest &request, QObject *parent) override;
    QColor backgroundColorOf(ChartType type) const override { return ChartCardModel::getBackgroundColor(type); }

private:
    Services services_;
};

}  // namespace korvella
