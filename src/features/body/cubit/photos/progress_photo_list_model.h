#pragma once

// A list of progress photos for QML, one row per photo with its image
// address. Rows are stable: a sync that adds or removes photos inserts or
// removes just those rows, and a row whose record or image changed is
// reported as changed; only a reordering resets the model.

#include "domain/body/body_tracking_records.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

class ProgressPhotoListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the photos state holder")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        PoseRole,
        PoseKeyRole,
        DateTakenRole,
        NotesRole,
        ImageSourceRole,
        // "F", "S", "B", "Fc".
        PoseLetterRole,
        // The date taken as "MMM d" in US English.
        DayLabelRole,
        // Whether the photo had a file at the last sync (the address's revision).
        HasFileRole,
        // The photo is one of the two compare slots.
        SelectedRole
    };
    using ImageSource = std::function<QString(const ProgressPhoto &)>;

    explicit ProgressPhotoListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(rows_.size()); }

    // Makes the rows those of `photos`, in order.
    void sync(const std::vector<ProgressPhoto> &photos, const ImageSource &source);
    // Reads the image address of the rows of `id` again.
    void refreshImage(const QString &id, const ImageSource &source);

    // Marks the rows of these ids selected (empty ids select nothing);
    // signals only the rows whose mark changed.
    void setSelection(const QString &first, const QString &second);
    // Whether the image address names a file (its revision is not "none").
    static bool addressHasFile(const QString &address);

    const ProgressPhoto &photoAt(int row) const { return rows_[std::size_t(row)].photo; }
    Q_INVOKABLE QString idAt(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        ProgressPhoto photo;
        QString source;
    };
    bool isSelected(const QString &id) const { return !id.isEmpty() && (id == first_ || id == second_); }

    std::vector<Row> rows_;
    QString first_;
    QString second_;
};

}  // namespace korvella
