#include "features/assistant/view/feed/input/custom/body_metrics_view_model.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "features/assistant/view/feed/input/custom/health_reads.h"
#include "l10n/translations.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "ui/progress_overlay_protocol.h"
#include "ui/value_pickers.h"

#include <QPointer>
#include <QVariantMap>

#include <stdexcept>

namespace korvella {

namespace {

constexpr char32_t kRuler = 0xE41C;    // material "straighten"
constexpr char32_t kScale = 0xEB43;    // material "fitness_center"
constexpr char32_t kFlag = 0xE153;     // material "flag"
constexpr char32_t kCake = 0xE7E9;     // material "cake"

void logFailure(const char *method, const QString &what) {
    KorvellaLogger::log(QStringLiteral("[BodyMetricsView.") + QLatin1String(method) + QStringLiteral("] ") + what,
                        EKorvellaLoggerLevels::warning);
}

}  // namespace

BodyMetricsViewModel::BodyMetricsViewModel(BodyMetricsInputs inputs, QObject *parent)
    : QObject(parent), in_(std::move(inputs)), unit_(in_.unitSystem), record_(UserBodyMetrics::create()) {
    if (!in_.clock || !in_.scheduler) throw std::invalid_argument("the body metrics need a clock and a scheduler");
    record_->unitSystem = unit_;
    gender_ = in_.gender;
    height_ = UserBodyMetrics::averageHeight(UserGender::male);
    weight_ = UserBodyMetrics::averageWeight(UserGender::male);
}

BodyMetricsViewModel::~BodyMetricsViewModel() { *alive_ = false; }

QDate BodyMetricsViewModel::defaultBirthDate() const { return QDate(in_.clock->now().date().year() - 18, 1, 1); }

QString BodyMetricsViewModel::valueText(Row row) const {
    const QString none = QStringLiteral("+");
    const auto tracked = [&](const TrackedValuePtr &v) { return v ? v->returnString(unit_).value_or(none) : none; };
    switch (row) {
    case Row::height: return tracked(height_);
    case Row::weight: return tracked(weight_);
    case Row::targetWeight: return tracked(target_);
    case Row::age:
        if (!birth_) return none;
        return integerNumberFormatter().format(
            static_cast<long long>(DateTimeExtension::age(*birth_, in_.clock->now())));
    }
    return none;
}

QVariantList BodyMetricsViewModel::rows() const {
    const AppLocalizations &l = Translations();
    const auto row = [&](Row r, const char *key, QString label, char32_t icon) {
        return QVariantMap{{QStringLiteral("row"), int(r)},
                           {QStringLiteral("key"), QString::fromLatin1(key)},
                           {QStringLiteral("label"), std::move(label)},
                           {QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::material, icon, 22))},
                           {QStringLiteral("value"), valueText(r)}};
    };
    return {row(Row::height, "height", l.height(), kRuler), row(Row::weight, "weight", l.weight(), kScale),
            row(Row::targetWeight, "target_weight", l.target_weight(), kFlag), row(Row::age, "age", l.age(), kCake)};
}

void BodyMetricsViewModel::setBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

void BodyMetricsViewModel::apply(const Found &found) {
    if (found.gender) gender_ = found.gender;
    if (found.height) height_ = found.height;
    if (found.weight) weight_ = found.weight;
    if (found.target) target_ = found.target;
    if (found.birth) birth_ = found.birth;
    updateRecord();
    Q_EMIT rowsChanged();
}

void BodyMetricsViewModel::updateRecord() {
    if (gender_) record_->gender = *gender_;
    if (height_) record_->height = height_;
    if (weight_) record_->weight = weight_;
    if (target_) record_->targetWeight = target_;
    if (birth_) record_->birthDate = *birth_;
    if (!gender_ || !height_ || !weight_ || !birth_) {
        if (in_.hideNextButton) in_.hideNextButton();
        return;
    }
    if (in_.showNextButton) in_.showNextButton();
    if (in_.onBodyMetricsChanged) in_.onBodyMetricsChanged(record_);
}

void BodyMetricsViewModel::chooseUnit(int unitSystem) {
    const UnitSystem next = unitSystem == 1 ? UnitSystem::imperial : UnitSystem::metric;
    if (next == unit_) return;
    unit_ = next;
    record_->unitSystem = next;
    Q_EMIT rowsChanged();
}

void BodyMetricsViewModel::edit(int row) {
    if (busy_ || !in_.sheets || row < int(Row::height) || row > int(Row::age)) return;
    setBusy(true);
    QPointer<BodyMetricsViewModel> self(this);
    const Row which = Row(row);
    const UnitSystem unit = unit_;
    const TrackedValuePtr height = height_ ? height_ : UserBodyMetrics::averageHeight(gender_.value_or(UserGender::male));
    const TrackedValuePtr averageWeight = UserBodyMetrics::averageWeight(gender_.value_or(UserGender::male));
    const TrackedValuePtr weight = weight_ ? weight_ : averageWeight;
    const TrackedValuePtr target = target_ ? target_ : averageWeight;
    const QDate birth = birth_ ? birth_->date() : defaultBirthDate();
    const QDate today = in_.clock->now().date();
    runDetached(
        [self, which, unit, height, weight, target, birth, today, sheets = in_.sheets]() -> QCoro::Task<void> {
            Found found;
            try {
                switch (which) {
                case Row::height: found.height = co_await showHeightPicker(sheets, height, unit); break;
                case Row::weight: found.weight = co_await showWeightPicker(sheets, weight, unit); break;
                case Row::targetWeight: found.target = co_await showWeightPicker(sheets, target, unit); break;
                case Row::age: {
                    const QDate date = co_await showTheDatePicker(sheets, birth, Translations().choose_birthday(), today);
                    if (date.isValid()) found.birth = QDateTime(date, QTime(0, 0));
                    break;
                }
                }
            } catch (const std::exception &e) {
                logFailure("edit", QString::fromUtf8(e.what()));
            }
            if (!self) co_return;
            self->setBusy(false);
            self->apply(found);
        },
        QStringLiteral("BodyMetricsView.edit"));
}

void BodyMetricsViewModel::healthSync() {
    if (!healthSyncEnabled()) return;
    setBusy(true);
    QPointer<BodyMetricsViewModel> self(this);
    runDetached(
        [self, health = in_.health, progress = in_.progress, scheduler = in_.scheduler, accessLimit = in_.accessLimit,
         readLimit = in_.readLimit]() -> QCoro::Task<void> {
            Found found;
            co_await healthCallOrNone(health->authorizeHealthKit(), accessLimit, scheduler,
                                      QStringLiteral("BodyMetricsView.authorizeHealthKit"));
            if (progress) progress->show(ProgressOverlayStyle::loading, Translations().loading());
            found.gender = co_await healthCallOrNone(health->getBiologicalSex(), readLimit, scheduler, QStringLiteral("BodyMetricsView.getBiologicalSex"));
            found.height = numericHealthSample(
                co_await healthCallOrNone(health->getRecentHeight(), readLimit, scheduler, QStringLiteral("BodyMetricsView.getRecentHeight")));
            found.weight = numericHealthSample(
                co_await healthCallOrNone(health->getRecentWeight(), readLimit, scheduler, QStringLiteral("BodyMetricsView.getRecentWeight")));
            const std::optional<QDateTime> birth =
                co_await healthCallOrNone(health->getBirthDate(), readLimit, scheduler, QStringLiteral("BodyMetricsView.getBirthDate"));
            if (birth && birth->isValid()) found.birth = birth;
            if (self) {
                self->setBusy(false);
                self->apply(found);
            }
            if (progress) progress->dismiss();
        },
        QStringLiteral("BodyMetricsView.healthSync"));
}

}  // namespace korvella
