#pragma once

// The comparison of the measurements of two days: the days with an entry
// (one per calendar day, newest first), date A (the second newest by
// default) and date B (the newest), one row per card with the entries
// nearest to each day (at most 3 calendar days away, the newer on equal
// distance) and the change B minus A, and the list of days to choose from.

#include "domain/body/measurement_card_data.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace korvella {

class AppLocalizations;

namespace measurement_comparison {
// One date per local calendar day with an entry in any card's history, the
// first entry met of each day (cards in order, each history newest first),
// newest first.
std::vector<QDateTime> allDates(const std::vector<MeasurementCardData> &cards);
// The entry of `entries` (newest first) on the calendar day nearest to
// `date`'s, the earlier in the list on equal distance; none when that is more
// than 3 calendar days away. Days are counted on the calendar, so a day with
// a clock change is still one day.
std::optional<MeasurementEntry> closestEntry(const std::vector<MeasurementEntry> &entries, const QDateTime &date);
}  // namespace measurement_comparison

class MeasurementDateComparisonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the date comparison's route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(bool showMessage READ showMessage CONSTANT)
    Q_PROPERTY(QString messageText READ messageText CONSTANT)
    // {"label", "date", "color", "fill", "border", "labelColor"} for date A, then date B.
    Q_PROPERTY(QVariantList selectors READ selectors NOTIFY changed)
    // {"key", "name", "showChange", "changeText", "changeColor", "aText", "bText", "border"} per shown card.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QColor colorA READ colorA CONSTANT)
    Q_PROPERTY(QColor colorB READ colorB CONSTANT)
    // The side whose date is being chosen: 0 (A), 1 (B), or -1 with the sheet closed.
    Q_PROPERTY(int pickingSide READ pickingSide NOTIFY pickingSideChanged)
    // {"label", "selected", "index"} per date of the open sheet.
    Q_PROPERTY(QVariantList sheetRows READ sheetRows NOTIFY pickingSideChanged)
    Q_PROPERTY(korvella::IconGlyph arrowsIcon READ arrowsIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph checkIcon READ checkIcon CONSTANT)
public:
    MeasurementDateComparisonModel(std::vector<MeasurementCardData> cards, UnitSystem unitSystem,
                                   const AppLocalizations &texts, QObject *parent = nullptr);

    QString title() const;
    QColor backgroundColor() const;
    bool showMessage() const { return dates_.size() < 2; }
    QString messageText() const;
    QVariantList selectors() const;
    QVariantList rows() const;
    QColor colorA() const;
    QColor colorB() const;
    int pickingSide() const { return picking_; }
    QVariantList sheetRows() const;
    IconGlyph arrowsIcon() const;
    IconGlyph checkIcon() const;
    int dateAIndex() const { return a_; }
    int dateBIndex() const { return b_; }
    const std::vector<QDateTime> &dates() const { return dates_; }

    // Opens the date list for side 0 (A) or 1 (B).
    Q_INVOKABLE void pickDate(int side);
    // The open list's row `index`: that date for the side; the list closes.
    Q_INVOKABLE void chooseDate(int index);
    Q_INVOKABLE void closeSheet();

Q_SIGNALS:
    void changed();
    void pickingSideChanged();

private:
    std::vector<MeasurementCardData> cards_;
    UnitSystem unitSystem_;
    const AppLocalizations &texts_;
    std::vector<QDateTime> dates_;
    int a_ = 0;
    int b_ = 0;
    int picking_ = -1;
};

}  // namespace korvella
