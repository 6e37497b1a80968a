#pragma once

// The custom food form's state holder: the name, the default serving (unit
// label and weight), the four nutrients per unit of that serving and the
// further servings. It works on its own copies of the edited food's values;
// Save validates every field, writes the fields in form order (so the
// nutrients divide by the weight just saved) and hands a new food with the
// kept or a new id to the nutrition service.

#include "core/async.h"
#include "core/cubit.h"
#include "domain/nutrition/food.h"
#include "ui/text_field_controller.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class Haptics;
class NutritionServiceProtocol;

struct AddCustomFoodState {
    QString foodName{};
    double caloriesPerGram = 0;
    Nutrients nutrientsPerGram{};
    std::vector<Serving> servings{};
    FoodPtr food{};
    Serving defaultServing{};

    struct Changes {
        std::optional<QString> foodName{};
        std::optional<double> caloriesPerGram{};
        std::optional<Nutrients> nutrientsPerGram{};
        std::optional<std::vector<Serving>> servings{};
        std::optional<Serving> defaultServing{};
    };
    AddCustomFoodState copyWith(Changes c) const;
    // By value; the edited food by identity.
    bool operator==(const AddCustomFoodState &) const = default;
};

// One nutrient row of the form: name, unit in parentheses and its field.
class NutrientInputRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by AddCustomFoodCubit")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString unit READ unit CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(korvella::TextFieldController *controller READ controller CONSTANT)
    // The message under the field after a Save that found its text no number.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    NutrientInputRowModel(Nutrient nutrient, const QString &text, QObject *parent = nullptr);
    Nutrient nutrient() const { return nutrient_; }
    QString title() const;
    QString unit() const;
    QString hint() const;
    TextFieldController *controller() { return &controller_; }
    Q_INVOKABLE void textEdited(const QString &text) { controller_.setText(text); }
    QString error() const { return error_; }
    void setError(const QString &error);
    // The field's first text: the per-unit value times the weight, empty for 0.
    static QString initialText(const Nutrients &perUnit, Nutrient nutrient, double weight);

Q_SIGNALS:
    void errorChanged();

private:
    Nutrient nutrient_;
    TextFieldController controller_;
    QString error_;
};

// The further servings as the form shows them: the typed texts of each row
// and the message under its weight field.
class ServingRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by AddCustomFoodCubit")
public:
    enum Role { RowIdRole = Qt::UserRole + 1, LabelRole, WeightTextRole, WeightErrorRole, HeadingRole };
    struct Row {
        int rowId = 0;
        QString label;
        QString weightText;
        QString weightError;
    };
    explicit ServingRowsModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Row> &rows() const { return rows_; }
    std::vector<Row> &rowsForEdit() { return rows_; }
    void append(Row row);
    void removeRowId(int rowId);
    void setHeading(const QString &heading);
    void setErrors(const std::vector<QString> &errors);

private:
    std::vector<Row> rows_;
    QString heading_;
};

class AddCustomFoodCubit : public Cubit<AddCustomFoodState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the custom food form")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool showsDelete READ showsDelete CONSTANT)
    Q_PROPERTY(QString weightHint READ weightHint CONSTANT)
    Q_PROPERTY(korvella::TextFieldController *nameController READ nameController CONSTANT)
    Q_PROPERTY(korvella::TextFieldController *weightController READ weightController CONSTANT)
    Q_PROPERTY(QList<QObject *> nutrientRows READ nutrientRows CONSTANT)
    Q_PROPERTY(korvella::ServingRowsModel *servingRows READ servingRows CONSTANT)
    Q_PROPERTY(QStringList unitLabels READ unitLabels CONSTANT)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    Q_PROPERTY(QString weightError READ weightError NOTIFY weightErrorChanged)
    KORVELLA_STATE_PROPERTY(QString, unitLabel, s.defaultServing.label)
    KORVELLA_STATE_PROPERTY(QString, servingSizeHeading, headingFor(s))
    KORVELLA_STATE_PROPERTY(int, unitPickerStartRow, servingTypeRowOf(s))

public:
    struct Navigator {
        // Pops the form's own route without a result.
        std::function<void()> close = nullptr;
        // Pops the form and the food detail below it.
        std::function<void()> popFormAndDetail = nullptr;
        // Shows a sheet of the module over the form.
        std::function<void(QUrl, QVariantMap)> showSheet = nullptr;
    };
    struct Services {
        NutritionServiceProtocol &nutrition;
        Haptics &haptics;
        std::function<AdaptiveDialogPresenterProtocol *()> dialogs = nullptr;
        Navigator navigator = {};
    };

    // `food` null: a new food.
    AddCustomFoodCubit(Services services, FoodPtr food, QObject *parent = nullptr);

    QString title() const;
    bool showsDelete() const { return bool(state().food); }
    QString weightHint() const;
    TextFieldController *nameController() { return &name_; }
    TextFieldController *weightController() { return &weight_; }
    QList<QObject *> nutrientRows() const { return nutrientRows_; }
    NutrientInputRowModel *nutrientRow(Nutrient nutrient) const;
    ServingRowsModel *servingRows() { return &servingRows_; }
    QStringList unitLabels() const;
    QString nameError() const { return nameError_; }
    QString weightError() const { return weightError_; }

    void setFoodName(const QString &text) { emit(state().copyWith({.foodName = text})); }
    void setCaloriesPerGram(double value) { emit(state().copyWith({.caloriesPerGram = value})); }
    void setNutrientsPerGram(Nutrients nutrients) { emit(state().copyWith({.nutrientsPerGram = std::move(nutrients)})); }
    Q_INVOKABLE void setDefaultServingLabel(const QString &text);
    void setDefaultServingWeight(double value);
    void setServings(std::vector<Serving> servings) { emit(state().copyWith({.servings = std::move(servings)})); }

    Q_INVOKABLE void nameEdited(const QString &text) { name_.setText(text); }
    // Every change of the weight field (the weight text rule).
    Q_INVOKABLE void weightEdited(const QString &text);
    Q_INVOKABLE void servingLabelEdited(int rowId, const QString &text);
    Q_INVOKABLE void servingWeightEdited(int rowId, const QString &text);
    Q_INVOKABLE void addServing();
    Q_INVOKABLE void removeServing(int rowId);
    // The unit picker's wheel stopped on `row`.
    Q_INVOKABLE void unitPicked(int row);
    Q_INVOKABLE void openUnitPicker();
    Q_INVOKABLE void deleteTapped();
    // Save: submitForm, then the form closes when it gave true.
    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

    // False when a field failed (the messages are shown), true once the
    // food was handed to the nutrition service.
    bool submitForm();

Q_SIGNALS:
    void nameErrorChanged();
    void weightErrorChanged();

private:
    QString headingFor(const AddCustomFoodState &s) const;
    static int servingTypeRowOf(const AddCustomFoodState &s);
    bool validate();
    void applyWeightText(const QString &text);
    void saveNutrient(NutrientInputRowModel &row);
    GuardedTask confirmDelete();

    Services services_;
    TextFieldController name_;
    TextFieldController weight_;
    QList<QObject *> nutrientRows_;
    ServingRowsModel servingRows_;
    int nextRowId_ = 1;
    QString nameError_;
    QString weightError_;
    bool submitted_ = false;
};

}  // namespace korvella
