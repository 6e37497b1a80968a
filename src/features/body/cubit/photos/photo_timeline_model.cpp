#include "features/body/cubit/photos/photo_timeline_model.h"

#include "features/body/cubit/photos/photo_texts.h"
#include "features/body/cubit/photos/progress_photo_list_model.h"

#include <QDate>
#include <QVariantMap>

#include <algorithm>
#include <map>

namespace korvella {

namespace photo_timeline {

QString summary(int photos, int sessions) {
    return QString::number(photos) + QStringLiteral(" photo") + (photos == 1 ? QString() : QStringLiteral("s")) +
           QStringLiteral(" \u00B7 ") + QString::number(sessions) + QStringLiteral(" session") +
           (sessions == 1 ? QString() : QStringLiteral("s"));
}

std::vector<PhotoTimelineRow> build(const std::vector<ProgressPhoto> &photos,
                                    const std::function<QString(const ProgressPhoto &)> &source,
                                    const QString &first, const QString &second) {
    // Day key to its photos in list order; std::greater gives the newest first.
    std::map<QString, std::vector<const ProgressPhoto *>, std::greater<>> days;
    for (const ProgressPhoto &p : photos) days[photo_texts::dayKey(p.dateTaken)].push_back(&p);
    std::map<QString, std::vector<QString>, std::greater<>> months;
    for (const auto &[day, _] : days) months[day.left(7)].push_back(day);

    std::vector<PhotoTimelineRow> rows;
    bool firstSection = true;
    for (const auto &[month, dayKeys] : months) {
        int count = 0;
        for (const QString &day : dayKeys) count += int(days[day].size());
        const QDate monthDate = QDate::fromString(month + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
        PhotoTimelineRow header;
        header.kind = QStringLiteral("month");
        header.key = month;
        header.title = photo_texts::monthLabel(QDateTime(monthDate, QTime(12, 0)));
        header.summary = summary(count, int(dayKeys.size()));
        header.firstSection = firstSection;
        firstSection = false;
        rows.push_back(std::move(header));
        for (const QString &day : dayKeys) {
            const std::vector<const ProgressPhoto *> &dayPhotos = days[day];
            PhotoTimelineRow row;
            row.kind = QStringLiteral("day");
            row.key = day;
            row.title = photo_texts::dayLabel(dayPhotos.front()->dateTaken);
            for (const ProgressPhoto *p : dayPhotos) {
                const QString letter = photo_texts::poseLetter(p->pose);
                if (!row.badges.contains(letter)) row.badges << letter;
                const QString address = source(*p);
                row.tiles.append(QVariantMap{
                    {QStringLiteral("photoId"), p->id},
                    {QStringLiteral("imageSource"), address},
                    {QStringLiteral("poseLetter"), letter},
                    {QStringLiteral("dayLabel"), photo_texts::dayLabel(p->dateTaken)},
                    {QStringLiteral("hasFile"), ProgressPhotoListModel::addressHasFile(address)},
                    {QStringLiteral("selected"), !p->id.isEmpty() && (p->id == first || p->id == second)},
                });
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace photo_timeline

int PhotoTimelineModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant PhotoTimelineModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const PhotoTimelineRow &r = rows_[std::size_t(index.row())];
    switch (role) {
    case KindRole: return r.kind;
    case KeyRole: return r.key;
    case TitleRole: return r.title;
    case SummaryRole: return r.summary;
    case FirstSectionRole: return r.firstSection;
    case BadgesRole: return r.badges;
    case TilesRole: return r.tiles;
    default: return {};
    }
}

QHash<int, QByteArray> PhotoTimelineModel::roleNames() const {
    return {{KindRole, "kind"},         {KeyRole, "key"},       {TitleRole, "title"}, {SummaryRole, "summary"},
            {FirstSectionRole, "firstSection"}, {BadgesRole, "badges"}, {TilesRole, "tiles"}};
}

void PhotoTimelineModel::setRows(std::vector<PhotoTimelineRow> rows) {
    const bool sameShape = rows.size() == rows_.size() &&
                           std::equal(rows.begin(), rows.end(), rows_.begin(), [](const auto &a, const auto &b) {
                               return a.kind == b.kind && a.key == b.key;
                           });
    if (!sameShape) {
        const int before = count();
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        if (count() != before) Q_EMIT countChanged();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == rows_[i]) continue;
        rows_[i] = std::move(rows[i]);
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at);
    }
}

}  // namespace korvella
