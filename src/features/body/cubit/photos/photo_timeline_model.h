#pragma once

// The photos tab's timeline: the photos grouped by day ("yyyy-MM-dd", newest
// day first) and the days by month (newest first), as rows of two kinds: a
// month header ("MMMM yyyy" in US English and the summary "5 photos ·
// 2 sessions") and a day (its "MMM d" label, the pose badges in the order
// the poses first appear, and its tiles in list order). A refresh over the
// same rows signals only the rows that changed.

#include "domain/body/body_tracking_records.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

struct PhotoTimelineRow {
    QString kind;      // "month" or "day"
    QString key;       // "yyyy-MM" or "yyyy-MM-dd"
    QString title;     // "May 2024" or "May 8"
    QString summary;   // months only
    bool firstSection = false;
    QStringList badges;  // days only
    // Days only: per photo {"photoId", "imageSource", "poseLetter", "dayLabel", "hasFile", "selected"}.
    QVariantList tiles;
    bool operator==(const PhotoTimelineRow &) const = default;
};

namespace photo_timeline {
// "5 photos · 2 sessions", "1 photo · 1 session".
QString summary(int photos, int sessions);
// `source` gives a photo's image address; `first` and `second` are the
// selected ids.
std::vector<PhotoTimelineRow> build(const std::vector<ProgressPhoto> &photos,
                                    const std::function<QString(const ProgressPhoto &)> &source,
                                    const QString &first, const QString &second);
}  // namespace photo_timeline

class PhotoTimelineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the photos tab's model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { KindRole = Qt::UserRole + 1, KeyRole, TitleRole, SummaryRole, FirstSectionRole, BadgesRole, TilesRole };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(rows_.size()); }
    void setRows(std::vector<PhotoTimelineRow> rows);
    const std::vector<PhotoTimelineRow> &rows() const { return rows_; }
Q_SIGNALS:
    void countChanged();

private:
    std::vector<PhotoTimelineRow> rows_;
};

}  // namespace korvella
