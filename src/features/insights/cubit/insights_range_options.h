#pragma once

// The range sheet's five options (week, month, six months, year, custom)
// with their titles, subtitles and icons. A tap closes the sheet, then hands
// the chosen range back. Custom closes the sheet, then opens the date-range
// picker from 1 January ten years back to today, on the shown custom dates
// (the last 7 days when there are none); a pick hands back a custom range of
// the picked days, a dismissal nothing.

#include "services/data_analysis/chart_range.h"
#include "ui/date_range_picker.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace korvella {

class Clock;

class InsightsRangeOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the range sheet's page builder")
    Q_PROPERTY(QStringList titles READ titles NOTIFY textsChanged)
    Q_PROPERTY(QStringList subtitles READ subtitles NOTIFY textsChanged)
    Q_PROPERTY(QVariantList icons READ icons CONSTANT)

public:
    using PickRange = std::function<QCoro::Task<std::optional<DateRange>>(QDate first, QDate last, QDate start,
                                                                          QDate end)>;
    struct Services {
        Clock &clock;
        // Closes the sheet.
        std::function<void()> close;
        // The date-range picker; none: the custom option hands back nothing.
        PickRange pickRange;
    };

    InsightsRangeOptions(ChartRange currentRange, std::function<void(ChartRange)> onRangeSelected,
                         Services services, QObject *parent = nullptr);

    static constexpr int kCustom = 4;
    QStringList titles() const;
    QStringList subtitles() const;
    static QVariantList icons();

    // A tap on the option at `index` (0 to 4).
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void textsChanged();

private:
    ChartRange current_;
    std::function<void(ChartRange)> onRangeSelected_;
    Services services_;
};

}  // namespace korvella
