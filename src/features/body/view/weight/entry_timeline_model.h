#pragma once

// The weight page's entry timeline: the whole history, newest first, in rows
// under month headers, each with its value, date and time, the change from
// the next older entry, its own trend value, the day's note and the new-low
// badge. At most the 20 newest entries are looked at; an entry without a
// value gets no row but still counts. Every text and colour a row shows is
// computed here. The model keeps its rows' identity across rebuilds: an
// entry row is keyed by its tracked value, a header by its month.

#include "domain/body/weight_trend/weight_trend_calculator.h"
#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "ui/icons/icon_fonts.h"

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace korvella {

class AppLocalizations;

struct EntryTimelineRow {
    bool header = false;
    QString key;
    // A header: its text, and whether it is the first (no space above).
    QString title;
    bool first = false;
    // An entry row.
    int index = -1;  // into the oldest-first history
    double value = 0;
    std::optional<double> change;
    std::optional<double> trend;
    QString note;  // empty: none
    bool hasTrend = false;
    bool latest = false;
    bool newLow = false;
    bool today = false;
    QDateTime date;

    // What the row shows.
    QString valueText;   // "80.5"
    QString unitLabel;   // "kg"
    double valueSize = 17;
    QString dateText;    // "Today" or "Mar 20"
    QString timeText;    // "9:00 AM"
    QString trendText;   // "Trend 80.4"; empty: no trend line
    QString changeText;  // "+0.3", "-0.3", "0.0"; empty: no chip
    QColor changeColor;
    QColor fillColor;
    QColor borderColor;
    double borderWidth = 0;
    QColor dotColor;
    QColor dateColor;
    bool dateBold = false;
    QString newLowText;
    // The options sheet's summary line and the two dialogs' texts.
    QString summaryText;       // "80.5 kg — Mar 20, 2025"
    QString editText;          // "80.5"
    QString deleteTitle;       // "Delete entry?"
    QString deleteMessage;     // "Remove 80.5 kg from your history?"

    bool operator==(const EntryTimelineRow &) const = default;
};

struct EntryTimelineInput {
    const std::vector<TrackedValuePtr> *entries = nullptr;  // oldest first
    const std::vector<TrendPoint> *trend = nullptr;         // oldest first
    UnitSystem unitSystem = UnitSystem::metric;
    // The note of a day key ("yyyy-MM-dd"); none or blank: no note.
    std::function<std::optional<QString>(const QString &)> note;
    QDateTime now;
};

struct EntryTimeline {
    std::vector<EntryTimelineRow> rows;  // headers and entries in order
    int shownCount = 0;
    QString countText;  // "20 most recent"; empty when every entry is looked at
};

namespace entry_timeline {
inline constexpr int kMaxEntries = 20;
// "yyyy-MM-dd" of the date's local day, with ASCII digits.
QString dayKey(const QDateTime &date);
EntryTimeline build(const EntryTimelineInput &input, const AppLocalizations &texts);
// The number typed into the edit dialog: "." or the device's decimal
// separator; none unless it reads as a number above 0.
std::optional<double> editedValue(const QString &text);
}  // namespace entry_timeline

class EntryTimelineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the weight page's model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY textsChanged)
    Q_PROPERTY(korvella::IconGlyph noteIcon READ noteIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph newLowIcon READ newLowIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph editIcon READ editIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph deleteIcon READ deleteIcon CONSTANT)
    Q_PROPERTY(QString editLabel READ editLabel NOTIFY textsChanged)
    Q_PROPERTY(QString deleteEntryLabel READ deleteEntryLabel NOTIFY textsChanged)
    Q_PROPERTY(QString deleteLabel READ deleteLabel NOTIFY textsChanged)
    Q_PROPERTY(QString cancelLabel READ cancelLabel NOTIFY textsChanged)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY textsChanged)
    Q_PROPERTY(QColor titleColor READ titleColor CONSTANT)
    Q_PROPERTY(QColor lowColor READ lowColor CONSTANT)
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        HeaderRole,
        TitleRole,
        FirstRole,
        IndexRole,
        ValueTextRole,
        UnitLabelRole,
        ValueSizeRole,
        DateTextRole,
        TimeTextRole,
        TrendTextRole,
        NoteRole,
        ChangeTextRole,
        ChangeColorRole,
        FillColorRole,
        BorderColorRole,
        BorderWidthRole,
        DotColorRole,
        DateColorRole,
        DateBoldRole,
        NewLowRole,
        NewLowTextRole,
        LatestRole,
        SummaryTextRole,
        EditTextRole,
        DeleteTitleRole,
        DeleteMessageRole,
    };
    Q_ENUM(Role)
    explicit EntryTimelineModel(const AppLocalizations &texts, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows_.size()); }
    QString title() const { return title_; }
    QString countText() const { return countText_; }
    IconGlyph noteIcon() const;
    IconGlyph newLowIcon() const;
    IconGlyph editIcon() const;
    IconGlyph deleteIcon() const;
    QString editLabel() const;
    QString deleteEntryLabel() const;
    QString deleteLabel() const;
    QString cancelLabel() const;
    QString saveLabel() const;
    QColor titleColor() const;
    QColor lowColor() const;

    // The rows of `timeline`; rows whose key stays are updated in place.
    void setTimeline(EntryTimeline timeline);
    const std::vector<EntryTimelineRow> &rows() const { return rows_; }
    // The entry row of history index `index`; null when none shows it.
    const EntryTimelineRow *rowForIndex(int index) const;

Q_SIGNALS:
    void countChanged();
    void textsChanged();

private:
    const AppLocalizations &texts_;
    std::vector<EntryTimelineRow> rows_;
    QString title_;
    QString countText_;
};

}  // namespace korvella
