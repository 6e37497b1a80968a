#include "features/body/cubit/photos/progress_photo_list_model.h"

#include "features/body/cubit/photos/photo_texts.h"

#include <QSet>

namespace korvella {

namespace {

bool sameRecord(const ProgressPhoto &a, const ProgressPhoto &b) {
    return a.id == b.id && a.localPath == b.localPath && a.pose == b.pose && a.dateTaken == b.dateTaken &&
           a.notes == b.notes;
}

}  // namespace

ProgressPhotoListModel::ProgressPhotoListModel(QObject *parent) : QAbstractListModel(parent) {}

int ProgressPhotoListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ProgressPhotoListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const Row &row = rows_[std::size_t(index.row())];
    switch (role) {
    case IdRole: return row.photo.id;
    case PoseRole: return int(row.photo.pose);
    case PoseKeyRole: return PhotoPoseExtension::storedKey(row.photo.pose);
    case DateTakenRole: return row.photo.dateTaken;
    case NotesRole: return row.photo.notes ? QVariant(*row.photo.notes) : QVariant();
    case ImageSourceRole: return row.source;
    case PoseLetterRole: return photo_texts::poseLetter(row.photo.pose);
    case DayLabelRole: return photo_texts::dayLabel(row.photo.dateTaken);
    case HasFileRole: return addressHasFile(row.source);
    case SelectedRole: return isSelected(row.photo.id);
    default: return {};
    }
}

QHash<int, QByteArray> ProgressPhotoListModel::roleNames() const {
    return {{IdRole, "photoId"},         {PoseRole, "pose"},   {PoseKeyRole, "poseKey"},
            {DateTakenRole, "dateTaken"}, {NotesRole, "notes"}, {ImageSourceRole, "imageSource"},
            {PoseLetterRole, "poseLetter"}, {DayLabelRole, "dayLabel"}, {HasFileRole, "hasFile"},
            {SelectedRole, "selected"}};
}

QString ProgressPhotoListModel::idAt(int row) const {
    return row >= 0 && row < count() ? rows_[std::size_t(row)].photo.id : QString();
}

void ProgressPhotoListModel::sync(const std::vector<ProgressPhoto> &photos, const ImageSource &source) {
    const int before = count();
    QSet<QString> wanted;
    for (const ProgressPhoto &p : photos) wanted.insert(p.id);
    QSet<QString> held;
    for (const Row &r : rows_) held.insert(r.photo.id);
    const bool unique = wanted.size() == qsizetype(photos.size()) && held.size() == qsizetype(rows_.size());

    bool reordered = !unique;
    if (!reordered) {
        // The held photos that stay must keep their order among the wanted.
        std::vector<QString> staying;
        for (const Row &r : rows_) {
            if (wanted.contains(r.photo.id)) staying.push_back(r.photo.id);
        }
        std::size_t k = 0;
        for (const ProgressPhoto &p : photos) {
            if (!held.contains(p.id)) continue;
            if (k >= staying.size() || staying[k] != p.id) {
                reordered = true;
                break;
            }
            ++k;
        }
    }
    if (reordered) {
        beginResetModel();
        rows_.clear();
        for (const ProgressPhoto &p : photos) rows_.push_back({p, source(p)});
        endResetModel();
        if (count() != before) Q_EMIT countChanged();
        return;
    }

    for (int i = count() - 1; i >= 0; --i) {
        if (wanted.contains(rows_[std::size_t(i)].photo.id)) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    for (std::size_t j = 0; j < photos.size(); ++j) {
        const ProgressPhoto &p = photos[j];
        if (j < rows_.size() && rows_[j].photo.id == p.id) {
            const QString address = source(p);
            if (!sameRecord(rows_[j].photo, p) || rows_[j].source != address) {
                rows_[j] = {p, address};
                const QModelIndex at = index(int(j));
                Q_EMIT dataChanged(at, at);
            }
            continue;
        }
        beginInsertRows({}, int(j), int(j));
        rows_.insert(rows_.begin() + std::ptrdiff_t(j), Row{p, source(p)});
        endInsertRows();
    }
    if (count() != before) Q_EMIT countChanged();
}

void ProgressPhotoListModel::refreshImage(const QString &id, const ImageSource &source) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].photo.id != id) continue;
        const QString address = source(rows_[i].photo);
        if (address == rows_[i].source) continue;
        rows_[i].source = address;
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at, {ImageSourceRole});
    }
}

bool ProgressPhotoListModel::addressHasFile(const QString &address) {
    return !address.isEmpty() && !address.endsWith(QLatin1String("/none"));
}

void ProgressPhotoListModel::setSelection(const QString &first, const QString &second) {
    if (first == first_ && second == second_) return;
    std::vector<bool> before;
    before.reserve(rows_.size());
    for (const Row &r : rows_) before.push_back(isSelected(r.photo.id));
    first_ = first;
    second_ = second;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (before[i] == isSelected(rows_[i].photo.id)) continue;
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at, {SelectedRole});
    }
}

}  // namespace korvella
