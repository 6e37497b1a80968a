#pragma once

// What the home insights card shows, made again from every state of its
// holder: nothing while there are no chart kinds; otherwise the first kind's
// chart card (compact) over the week up to that moment, with the sessions
// that have a date inside it and the day logs inside it, on the kind's
// colour, and the "See more insights" box in that colour lightened by 0.1,
// its text dark navy on the light main-equipment colour and white otherwise.
// Each change of the card's frame (a section opening or closing) is traced.

#include "features/home/cubit/cards/insights_card_cubit.h"
#include "features/insights/view/chart_card_source_protocol.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class Clock;
class HomeCubit;

class InsightsCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page")
    Q_PROPERTY(bool hasChart READ hasChart NOTIFY contentChanged)
    Q_PROPERTY(QColor panelColor READ panelColor NOTIFY contentChanged)
    Q_PROPERTY(QColor boxColor READ boxColor NOTIFY contentChanged)
    Q_PROPERTY(QColor seeMoreColor READ seeMoreColor NOTIFY contentChanged)
    Q_PROPERTY(QString seeMoreText READ seeMoreText NOTIFY contentChanged)
    Q_PROPERTY(QUrl cardSource READ cardSource NOTIFY contentChanged)
    Q_PROPERTY(QObject *cardModel READ cardModel NOTIFY contentChanged)
    Q_PROPERTY(int cardKey READ cardKey NOTIFY contentChanged)
    // Design units and shares of the layout.
    Q_PROPERTY(double panelHeightShare READ panelHeightShare CONSTANT)
    Q_PROPERTY(double chartBoxHeight READ chartBoxHeight CONSTANT)
    Q_PROPERTY(double topGap READ topGap CONSTANT)

public:
    struct Services {
        InsightsHomeCardCubit &cubit;
        Clock &clock;
        ChartCardSourceProtocol *chartCards = nullptr;  // none: no chart
        HomeCubit *home = nullptr;                      // the frame whose changes are traced
    };

    explicit InsightsCardModel(Services services, QObject *parent = nullptr);

    bool hasChart() const { return type_.has_value(); }
    QColor panelColor() const;
    QColor boxColor() const;
    QColor seeMoreColor() const;
    static QString seeMoreText();
    QUrl cardSource() const { return card_.source; }
    QObject *cardModel() const { return card_.model; }
    int cardKey() const { return serial_; }
    static double panelHeightShare() { return 0.85; }
    static double chartBoxHeight() { return 250; }
    static double topGap() { return 20; }

    // The request the shown chart card was made with (none while empty).
    const std::optional<ChartCardRequest> &request() const { return request_; }

Q_SIGNALS:
    void contentChanged();

private:
    void rebuild(const InsightsHomeCardState &state);
    void traceFrame();

    Services services_;
    std::optional<ChartType> type_;
    std::optional<ChartCardRequest> request_;
    ChartCardView card_;
    int serial_ = 0;
};

// The card's holder and model, made on first use (the card's first read of
// `model`) over the home page's services; `close` closes the holder.
class InsightsCardHolder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page")
    Q_PROPERTY(korvella::InsightsCardModel *model READ model CONSTANT)
public:
    struct Services {
        // None: the card stays empty.
        DataAnalysisServiceProtocol *dataAnalysis = nullptr;
        ChartCardSourceProtocol *chartCards = nullptr;
        Clock *clock = nullptr;  // appClock() when null
        HomeCubit *home = nullptr;
    };
    explicit InsightsCardHolder(Services services, QObject *parent = nullptr);
    ~InsightsCardHolder() override;

    InsightsCardModel *model();
    InsightsHomeCardCubit *cubit() const { return cubit_.get(); }
    void close();

private:
    Services services_;
    std::unique_ptr<InsightsHomeCardCubit> cubit_;
    InsightsCardModel *model_ = nullptr;
    bool closed_ = false;
};

}  // namespace korvella
