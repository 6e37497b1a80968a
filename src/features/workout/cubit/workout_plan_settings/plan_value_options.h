#pragma once

// The goal and the difficulty sheets of the plan settings: one row per value
// in a fixed order, none marked; a row closes the sheet with its value.

#include "domain/domain_enums.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

class PlanValueOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the goal and difficulty sheets' routes")
    // One {title, icon} per row, in order; the texts follow the language.
    Q_PROPERTY(QVariantList options READ options NOTIFY optionsChanged)
public:
    struct Row {
        QVariant value;
        std::function<QString()> title;
        IconGlyph icon;
    };
    // The goal sheet's five rows and the difficulty sheet's three.
    static std::vector<Row> goalRows();
    static std::vector<Row> difficultyRows();

    PlanValueOptions(std::vector<Row> rows, std::function<void(QVariant)> close, QObject *parent = nullptr);

    QVariantList options() const;
    // The row at `index` chosen: the sheet closes with its value.
    Q_INVOKABLE void choose(int index);
    // Closed without a choice.
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void optionsChanged();

private:
    std::vector<Row> rows_;
    std::function<void(QVariant)> close_;
};

}  // namespace korvella
