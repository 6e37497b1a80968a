#pragma once

// The rows of one of the achievements cards (the journey's twelve ranks, a
// section's badges): each row a map of its role values under a key. A new
// list with the same keys changes the rows in place (dataChanged with the
// roles that differ), so a row's item keeps its identity and its animations;
// another set of keys replaces the rows.

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

struct AchievementRow {
    QString key;
    QVariantMap values;  // by role name
    bool operator==(const AchievementRow &) const = default;
};

class AchievementRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by an achievements card")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // `roles`: the role names; "rowKey" comes first.
    explicit AchievementRowsModel(QByteArrayList roles, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows_.size()); }
    const std::vector<AchievementRow> &rows() const { return rows_; }
    QVariant value(int row, const QString &name) const;
    void setRows(std::vector<AchievementRow> rows);

Q_SIGNALS:
    void countChanged();

private:
    QByteArrayList roles_;
    std::vector<AchievementRow> rows_;
};

}  // namespace korvella
