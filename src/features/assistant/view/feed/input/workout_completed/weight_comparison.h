#pragma once

// The weight-lifted card's comparison: the workout's volume as a number of
// one everyday object, picked at random from the app language's list of
// weight equivalents, and the check of the object's picture address that the
// backend gives.
//
// The lists are assets, one JSON object per app locale
// ("weight_equivalents_<locale>.json", "_" written as "-"), each naming the
// same objects in the same order as the English file, with the weight of one
// object in kilograms. Only a locale the app offers names a file.

#include "core/clock.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QUrl>

#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

namespace korvella {

class RandomSource;

// Why the comparison could not be made; its text is logged.
class WeightComparisonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WeightEquivalent {
    QString name;         // in the file's language
    QString englishName;  // the same object's English name, which the picture function takes
    double kilograms = 0;
};

namespace WeightEquivalents {

inline const QString kFolder = QStringLiteral(":/assets/json/weight_equivalents/");

// The localised file's name for an app locale text ("en_US" gives
// "weight_equivalents_en-US.json"); none for a locale the app does not offer.
std::optional<QString> fileNameFor(const QString &appLocale);
QString englishFileName();

// Reads the localised and the English file under `folder` and takes the
// entry at random.uniformIndex(the localised file's size). Throws
// WeightComparisonError for an unsupported locale, a missing or malformed
// file, a localised list of another length than the English one, or a
// weight that is not a number above 0.
WeightEquivalent pick(const QString &appLocale, RandomSource &random, const QString &folder = kFolder);

// The volume in kilograms divided by one object's weight, grouped and
// rounded to a whole number, a blank, and the object's name.
QString comparisonLine(double volumeKg, const WeightEquivalent &equivalent);

}  // namespace WeightEquivalents

// The check of a picture address before it is shown: only https, or http to
// a loopback host; one GET of at most 5 MB within 10 s that answers 200 with
// a body; a redirect only to https (never from or to plain http). Throws
// std::runtime_error naming what failed.
namespace PictureAddressCheck {

inline constexpr std::chrono::milliseconds kTimeout{10000};
inline constexpr qint64 kMaxBytes = 5LL * 1024 * 1024;

bool isAllowed(const QUrl &url);
// The address as it may be logged: without its query and fragment, which
// carry download tokens.
QString loggable(const QUrl &url);
QCoro::Task<void> verify(QNetworkAccessManager &network, QUrl url, Scheduler &scheduler);

}  // namespace PictureAddressCheck

}  // namespace korvella
