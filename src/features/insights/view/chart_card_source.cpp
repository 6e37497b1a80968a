#include "features/insights/view/chart_card_source.h"

namespace korvella {

ChartCardView ChartCardSource::makeChartCard(const ChartCardRequest &request, QObject *parent) {
    auto *model = new ChartCardModel(request, services_.card, parent);
    if (services_.followLanguage) services_.followLanguage(model);
    return {cardSource(), model};
}

}  // namespace korvella
