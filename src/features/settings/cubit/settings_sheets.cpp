#include "features/settings/cubit/settings_sheets.h"

#include "core/extensions.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"

#include <QTimeZone>
#include <QVariantMap>

namespace korvella {

SettingsChoiceSheetModel::SettingsChoiceSheetModel(QString title, std::vector<SettingsChoice> choices, int markedIndex,
                                         QObject *parent)
    : QObject(parent), title_(std::move(title)), choices_(std::move(choices)),
      marked_(markedIndex >= 0 && markedIndex < int(choices_.size()) ? markedIndex : -1) {}

QVariantList SettingsChoiceSheetModel::options() const {
    QVariantList list;
    for (int i = 0; i < int(choices_.size()); ++i)
        list.append(QVariantMap{{QStringLiteral("title"), choices_[size_t(i)].title},
                                {QStringLiteral("subtitle"), choices_[size_t(i)].subtitle},
                                {QStringLiteral("marked"), i == marked_}});
    return list;
}

QString SettingsChoiceSheetModel::cancelTitle() const { return Translations().cancel(); }

void SettingsChoiceSheetModel::choose(int index) {
    if (index < 0 || index >= int(choices_.size()) || chosenIndex_) return;
    chosenIndex_ = index;
    if (chosen) chosen(index);
}

BirthDateSheetModel::BirthDateSheetModel(QDate start, QDateTime now, QObject *parent)
    : QObject(parent), now_(std::move(now)), picker_(new DatePickerModel(start, now_.date(), this)),
      last_(picker_->shownDate()) {
    for (auto signal : {&DatePickerModel::dayIndexChanged, &DatePickerModel::monthIndexChanged,
                        &DatePickerModel::yearIndexChanged})
        connect(picker_, signal, this, &BirthDateSheetModel::wheelMoved);
}

QDate BirthDateSheetModel::startDate(const QDate &stored, const QDate &today) {
    const QDate latest(today.year() - DatePickerModel::kYoungestAge, 1, 1);
    if (!stored.isValid() || stored > latest) return latest;
    return stored;
}

QString BirthDateSheetModel::title() const { return Translations().choose_birthday(); }

QString BirthDateSheetModel::ageText() const {
    const int years = DateTimeExtension::age(QDateTime(picker_->shownDate(), QTime(0, 0), now_.timeZone()), now_);
    return Translations().years_old(years, formattedInt(years));
}

void BirthDateSheetModel::wheelMoved() {
    const QDate shown = picker_->shownDate();
    if (shown == last_) return;
    last_ = shown;
    Q_EMIT ageTextChanged();
    if (moved) moved(shown);
}

}  // namespace korvella
