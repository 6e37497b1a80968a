#pragma once

// A list model of rows kept by a key, for the bank's and the plans' lists:
// each row is a map of its role values (the role names are given once), and
// setRows shows a new list by removing, moving, inserting and changing rows
// in place, so a row keeps its identity while it stays in the list.

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

struct KeyedRow {
    QString key;
    QVariantMap values;  // by role name
    bool operator==(const KeyedRow &) const = default;
};

class KeyedRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a state holder")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // `roles`: the role names, "rowKey" added first.
    explicit KeyedRowsModel(QByteArrayList roles, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows_.size()); }
    const std::vector<KeyedRow> &rows() const { return rows_; }
    QStringList keys() const;
    // The value of role `name` in the row of `key`; invalid when there is none.
    QVariant value(const QString &key, const QString &name) const;

    // Shows `rows` (keys unique): rows whose key left are removed, the
    // others moved into place and changed in place, new ones inserted.
    void setRows(std::vector<KeyedRow> rows);

Q_SIGNALS:
    void countChanged();

private:
    QByteArrayList roles_;
    std::vector<KeyedRow> rows_;
};

}  // namespace korvella
