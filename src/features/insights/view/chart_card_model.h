#pragma once

// One chart card: the chart of its kind (a fresh view and model whenever its
// key changes) in the kit's share frame, with the kind's colours, title, the
// range's subtitle and analytics event. The key joins "share_card_", the
// kind, the cache key, the compact flag and the app locale, so a new range,
// language or layout builds a fresh chart. Compact (inside the home card):
// padding 10 at the sides, no margin, the logo only in the captured image.

#include "features/insights/view/chart_card_source_protocol.h"
#include "features/insights/view/charts/insight_chart_model.h"
#include "ui/share/share_card_controller.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class Clock;

class ChartCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chart card source")
    Q_PROPERTY(QString key READ key NOTIFY keyChanged)
    Q_PROPERTY(QString title READ title NOTIFY keyChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY keyChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(bool compact READ compact CONSTANT)
    // Design units; the view scales them.
    Q_PROPERTY(double horizontalPadding READ horizontalPadding CONSTANT)
    Q_PROPERTY(double horizontalMargin READ horizontalMargin CONSTANT)
    // The card is a square of this share of the screen width.
    Q_PROPERTY(double sideShare READ sideShare CONSTANT)
    // The logo under the chart, small enough to leave the square to the chart.
    Q_PROPERTY(double logoWidth READ logoWidth CONSTANT)
    Q_PROPERTY(korvella::ShareCardController *controller READ controller CONSTANT)
    Q_PROPERTY(QUrl chartSource READ chartSource CONSTANT)
    Q_PROPERTY(QObject *chartModel READ chartModel NOTIFY keyChanged)

public:
    struct Services {
        ShareCardController::Services share;
        InsightChartModel::Services charts;
        std::function<QString()> appLocale;  // returnCurrentLocale when empty
        Clock *clock = nullptr;              // appClock() when null
    };

    ChartCardModel(ChartCardRequest request, Services services, QObject *parent = nullptr);
    ~ChartCardModel() override;

    static QColor getBackgroundColor(ChartType type);
    static QColor textColorOf(ChartType type);
    static KVAnalyticsEvent analyticsEventOf(ChartType type);
    static QString keyOf(ChartType type, const QString &cacheKey, bool compact, const QString &locale);
    static QUrl chartSourceOf(ChartType type);

    QString key() const { return keyOf(request_.chartType, request_.cacheKey, request_.compact, locale_); }
    QString title() const;
    QString subtitle() const;
    QColor backgroundColor() const { return getBackgroundColor(request_.chartType); }
    QColor textColor() const { return textColorOf(request_.chartType); }
    bool compact() const { return request_.compact; }
    double horizontalPadding() const { return request_.compact ? 10 : 20; }
    double horizontalMargin() const { return request_.compact ? 0 : 20; }
    static double sideShare() { return 0.9; }
    static double logoWidth() { return 40; }
    ShareCardController *controller() const { return controller_.get(); }
    QUrl chartSource() const { return chartSourceOf(request_.chartType); }
    QObject *chartModel() const { return chart_; }
    InsightChartModel *insightChart() const { return chart_; }
    const ChartCardRequest &request() const { return request_; }

    // The app's language changed: a new key, a new chart.
    void setAppLocale(const QString &locale);

Q_SIGNALS:
    void keyChanged();

private:
    void makeChart();

    ChartCardRequest request_;
    Services services_;
    QString locale_;
    std::unique_ptr<ShareCardController> controller_;
    InsightChartModel *chart_ = nullptr;  // a child; earlier ones stay until their views are gone
};

}  // namespace korvella
