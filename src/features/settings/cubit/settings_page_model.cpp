#include "features/settings/cubit/settings_page_model.h"

#include "core/clock.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "domain/enums.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/settings/cubit/settings_cubit.h"
#include "features/settings/cubit/settings_navigation_protocol.h"
#include "features/settings/cubit/settings_sheets.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "l10n/translations_changes.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/feedback/feedback_service_protocol.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/notifications/url_launcher.h"
#include "services/user/user_service.h"
#include "ui/value_pickers.h"

#include <qcoro/qcorosignal.h>
#include <QTimeZone>
#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kVideoCacheRoute = "VideoCacheSettingsRoute";
constexpr const char *kPersonalityRoute = "CoachPersonalityPickerRoute";

// Font Awesome code points of the rows, solid unless marked.
IconGlyph solid(char32_t cp) { return IconFonts::icon(IconStyle::solid, cp, 16); }
IconGlyph regular(char32_t cp) { return IconFonts::icon(IconStyle::regular, cp, 16); }

QString personalityEmoji(TrainerPersonality p) {
    switch (p) {
    case TrainerPersonality::toughLove: return QStringLiteral("💪");
    case TrainerPersonality::hypeMan: return QStringLiteral("🔥");
    case TrainerPersonality::chillCoach: return QStringLiteral("😌");
    case TrainerPersonality::dataDriven: return QStringLiteral("📊");
    case TrainerPersonality::unfiltered: return QStringLiteral("🤬");
    }
    return {};
}

UserGender otherGender(UserGender g) { return g == UserGender::male ? UserGender::female : UserGender::male; }
UnitSystem otherUnits(UnitSystem u) { return u == UnitSystem::metric ? UnitSystem::imperial : UnitSystem::metric; }

// The picked value counts only when it differs from the current one.
bool differs(const TrackedValuePtr &picked, const TrackedValuePtr &current) {
    if (!picked || !picked->measurement) return false;
    return !current || !(picked->measurement == current->measurement);
}

}  // namespace

SettingsPageModel::SettingsPageModel(SettingsCubit &cubit, Services services, QObject *parent)
    : QObject(parent), cubit_(cubit), services_(std::move(services)) {
    rows_.setRows(buildRows(cubit_.state()));
    stateConnection_ = cubit_.listen(this, [this](const SettingsState &) { rebuild(); });
    connect(&translationsChanges(), &TranslationsChanges::changed, this, &SettingsPageModel::rebuild);
}

SettingsPageModel::~SettingsPageModel() { QObject::disconnect(stateConnection_); }

Clock &SettingsPageModel::clock() const { return services_.clock ? *services_.clock : appClock(); }

void SettingsPageModel::rebuild() {
    rows_.setRows(buildRows(cubit_.state()));
    Q_EMIT pageChanged();
}

bool SettingsPageModel::showCreateAccount() const { return !cubit_.state().isUserLoggedIn; }
QString SettingsPageModel::createAccountText() const { return Translations().create_account_settings_cta(); }
QString SettingsPageModel::createAccountButton() const { return Translations().create_account(); }
QString SettingsPageModel::footerTitle() const { return Translations().made_with_love_by_korvella_team(); }
QString SettingsPageModel::footerVersion() const {
    return QStringLiteral("Korvella v") + cubit_.services().users.appVersion().value_or(QString());
}

QString SettingsPageModel::currentLanguageCode() const {
    const auto &user = cubit_.state().currentUser;
    if (user && user->accountDetails && user->accountDetails->language) return *user->accountDetails->language;
    const QString shown = services_.shownLanguage ? services_.shownLanguage() : currentAppLocale().languageCode;
    return canonicalLanguageCode(AppLocale::fromName(shown).languageCode);
}

bool SettingsPageModel::switchValue(const QString &rowId, bool starting) {
    auto [it, made] = switches_.try_emplace(rowId, SwitchState{starting, starting});
    if (!made && it->second.starting != starting) it->second = SwitchState{starting, starting};
    return it->second.value;
}

std::vector<SettingsRow> SettingsPageModel::buildRows(const SettingsState &s) {
    const AppLocalizations &t = Translations();
    const auto &user = s.currentUser;
    const auto &details = user ? user->accountDetails : nullptr;
    const auto &body = user ? user->bodyMetrics : nullptr;
    const UnitSystem units = user ? user->unitSystem() : UnitSystem::metric;
    SettingsNavigationProtocol &navigation = cubit_.services().navigation;
    const bool hasAccountActions = bool(services_.accountTools);

    std::vector<SettingsRow> rows;
    QString section, sectionTitle;
    const auto add = [&](SettingsRow row) {
        row.section = section;
        row.sectionTitle = sectionTitle;
        rows.push_back(std::move(row));
    };
    const auto switchRow = [&](const QString &id, QString title, QString description, IconGlyph icon, bool starting) {
        add(SettingsRow{.rowId = id, .title = std::move(title), .subtitle = std::move(description), .icon = icon,
                        .isSwitch = true, .checked = switchValue(id, starting)});
    };

    section = QStringLiteral("profile");
    sectionTitle = t.profile();
    add({.rowId = QStringLiteral("first_name"), .title = t.first_name(),
         .trailing = details ? details->firstName.value_or(QString()) : QString(), .icon = solid(0xF007)});
    add({.rowId = QStringLiteral("gender"), .title = t.gender(),
         .trailing = body ? UserGenderExtenstion::translatedString(body->gender) : QString(), .icon = solid(0xF228)});
    QString age;
    if (body && body->birthDate.isValid()) age = formattedInt(DateTimeExtension::age(body->birthDate, clock().now()));
    add({.rowId = QStringLiteral("age"), .title = t.age(), .trailing = age, .icon = solid(0xF1FD)});
    const auto valueText = [&](const TrackedValuePtr &v) {
        return v ? v->returnString(units).value_or(QString()) : QString();
    };
    add({.rowId = QStringLiteral("height"), .title = t.height(), .trailing = valueText(body ? body->height : nullptr),
         .icon = solid(0xF548)});
    add({.rowId = QStringLiteral("weight"), .title = t.weight(), .trailing = valueText(body ? body->weight : nullptr),
         .icon = solid(0xF496)});

    section = QStringLiteral("app_settings");
    sectionTitle = t.app_settings();
    add({.rowId = QStringLiteral("unit_system"), .title = t.unit_system(),
         .trailing = UnitSystemExtension::translatedString(units), .icon = solid(0xF515)});
    const SupportedLanguage *language = findSupportedLanguage(currentLanguageCode());
    add({.rowId = QStringLiteral("language"), .title = t.language(),
         .trailing = language ? language->name : t.language_en(), .icon = solid(0xF1AB)});
    add({.rowId = QStringLiteral("start_day_of_week"), .title = t.start_day_of_week(),
         .trailing = details ? WeekDayExtension::translatedString(details->firstDayOfWeek) : QString(),
         .icon = solid(0xF784)});
    const QString cacheSize = services_.cacheSize ? services_.cacheSize() : QStringLiteral("...");
    add({.rowId = QStringLiteral("video_cache"), .title = t.video_cache(), .trailing = cacheSize,
         .icon = solid(0xF03D), .enabled = navigation.hasPage(QLatin1String(kVideoCacheRoute))});

    section = QStringLiteral("notifications");
    sectionTitle = t.notifications();
    SharedPrefs &prefs = services_.prefs;
    switchRow(QStringLiteral("daily_briefing"), t.daily_briefing_notification_setting_title(),
              t.daily_briefing_notification_setting_description(), solid(0xF0F3),
              prefs.getBool(dailyBriefingKey).value_or(true));
    switchRow(QStringLiteral("photo_reminder"), t.photoReminderSettingTitle(), t.photoReminderSettingDescription(),
              regular(0xF030), prefs.getBool(photoReminderKey).value_or(false));
    switchRow(QStringLiteral("weekly_report_reminder"), t.weekly_report_reminder_setting_title(),
              t.weekly_report_reminder_setting_description(), solid(0xF201),
              prefs.getBool(weeklyReportKey).value_or(false));

    section = QStringLiteral("streak");
    sectionTitle = t.streak();
    switchRow(QStringLiteral("external_workouts"), t.count_external_workouts_setting_title(),
              t.count_external_workouts_setting_description(), solid(0xF21E),
              user && user->korvella && user->korvella->countExternalWorkoutsForStreak);

    section = QStringLiteral("ai_coach");
    sectionTitle = t.ai_coach();
    const TrainerPersonality personality = details ? details->trainerPersonality : TrainerPersonality::dataDriven;
    add({.rowId = QStringLiteral("coach_personality"), .title = t.coach_personality(),
         .trailing = personalityEmoji(personality) + QLatin1Char(' ') +
                     TrainerPersonalityExtension::displayName(personality),
         .icon = solid(0xF544), .chevron = true, .enabled = navigation.hasPage(QLatin1String(kPersonalityRoute))});

    if (s.isUserLoggedIn) {
        section = QStringLiteral("account_details");
        sectionTitle = t.account_details();
        QString badge;
        if (details && details->provider != QLatin1String("email") && !details->provider.isEmpty())
            badge = details->provider.left(1).toUpper() + details->provider.mid(1);
        // Only an e-mail account changes its address here.
        const bool emailAccount = !details || details->provider == QLatin1String("email");
        add({.rowId = QStringLiteral("email_address"), .title = t.email_address(),
             .subtitle = details ? details->email.value_or(QString()) : QString(), .badge = badge,
             .icon = solid(0xF0E0), .enabled = hasAccountActions && emailAccount});
        add({.rowId = QStringLiteral("log_out"), .title = t.log_out(), .icon = solid(0xF2F5),
             .enabled = hasAccountActions});
    }

    section = QStringLiteral("support");
    sectionTitle = t.support();
    add({.rowId = QStringLiteral("report_bugs"), .title = t.report_bugs(), .icon = solid(0xF188)});
    add({.rowId = QStringLiteral("suggest_features"), .title = t.suggest_features(), .icon = solid(0xF7F5)});
    add({.rowId = QStringLiteral("ask_questions"), .title = t.ask_questions(), .icon = regular(0xF075)});

    section = QStringLiteral("legal");
    sectionTitle = t.legal();
    add({.rowId = QStringLiteral("privacy_policy"), .title = t.privacy_policy(), .icon = solid(0xF505)});
    add({.rowId = QStringLiteral("terms_conditions"), .title = t.terms_conditions(), .icon = regular(0xF15C)});

    section = QStringLiteral("danger_zone");
    sectionTitle = t.danger_zone();
    add({.rowId = QStringLiteral("delete_account"), .title = t.delete_account(), .icon = solid(0xF12D),
         .destructive = true, .enabled = hasAccountActions});
    return rows;
}

void SettingsPageModel::tap(const QString &rowId) {
    const SettingsRow *row = rows_.find(rowId);
    if (!row || !row->enabled || row->isSwitch) return;
    const SettingsCubit::Services &s = cubit_.services();
    if (rowId == QLatin1String("first_name")) runGuarded(this, QStringLiteral("settings first name"), &SettingsPageModel::editFirstName);
    else if (rowId == QLatin1String("gender")) runGuarded(this, QStringLiteral("settings gender"), &SettingsPageModel::chooseGender);
    else if (rowId == QLatin1String("age")) runGuarded(this, QStringLiteral("settings birth date"), &SettingsPageModel::chooseBirthDate);
    else if (rowId == QLatin1String("height")) runGuarded(this, QStringLiteral("settings height"), &SettingsPageModel::chooseHeight);
    else if (rowId == QLatin1String("weight")) runGuarded(this, QStringLiteral("settings weight"), &SettingsPageModel::chooseWeight);
    else if (rowId == QLatin1String("unit_system")) runGuarded(this, QStringLiteral("settings units"), &SettingsPageModel::chooseUnitSystem);
    else if (rowId == QLatin1String("language")) runGuarded(this, QStringLiteral("settings language"), &SettingsPageModel::chooseLanguage);
    else if (rowId == QLatin1String("start_day_of_week")) runGuarded(this, QStringLiteral("settings first day"), &SettingsPageModel::chooseFirstDayOfWeek);
    else if (rowId == QLatin1String("video_cache")) s.navigation.push(QLatin1String(kVideoCacheRoute));
    else if (rowId == QLatin1String("coach_personality")) s.navigation.push(QLatin1String(kPersonalityRoute));
    else if (rowId == QLatin1String("report_bugs")) s.feedback.sendBugReport();
    else if (rowId == QLatin1String("suggest_features")) s.feedback.showFeatureRequests();
    else if (rowId == QLatin1String("ask_questions")) s.feedback.askQuestion();
    else if (rowId == QLatin1String("email_address")) runDetached(changeEmail(services_.accountTools()));
    else if (rowId == QLatin1String("log_out")) runDetached(logOut(services_.accountTools()));
    else if (rowId == QLatin1String("delete_account")) runDetached(deleteAccount(services_.accountTools()));
    else if (rowId == QLatin1String("privacy_policy")) openLegalPage(QStringLiteral("/privacy"));
    else if (rowId == QLatin1String("terms_conditions")) openLegalPage(QStringLiteral("/terms-and-conditions"));
}

void SettingsPageModel::createAccount() { cubit_.services().navigation.pushSignUp(); }

void SettingsPageModel::openLegalPage(const QString &path) {
    QString base = services_.webSiteUrl.trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    if (base.isEmpty() || !services_.urlLauncher) {
        KorvellaLogger::log(QStringLiteral("[SettingsPageModel.openLegalPage] cannot open ") + path +
                                QStringLiteral(": no web site address is set"),
                            EKorvellaLoggerLevels::warning);
        return;
    }
    UrlLauncherProtocol *launcher = services_.urlLauncher;
    runDetached(
        [launcher, url = QUrl(base + path)]() -> QCoro::Task<void> {
            if (!co_await launcher->launchUrl(url))
                KorvellaLogger::log(QStringLiteral("[SettingsPageModel.openLegalPage] could not open ") + url.toString(),
                                    EKorvellaLoggerLevels::warning);
        },
        QStringLiteral("SettingsPage.openLegalPage"));
}

GuardedTask SettingsPageModel::editFirstName() {
    UserService &users = cubit_.services().users;
    const auto user = users.currentUser();
    const std::optional<QString> current = user && user->accountDetails ? user->accountDetails->firstName : std::nullopt;
    std::vector<AlertButton> buttons{{Translations().cancel(), AlertButtonType::cancel},
                                     {Translations().save(), AlertButtonType::confirm}};
    const QString title = Translations().first_name();
    const std::optional<QString> text = co_await services_.alert.showAlertWithTextField(buttons, current, title);
    if (!text || text->isEmpty()) co_return;
    users.setUserFirstName(*text);
    users.saveUserInDatabase();
    services_.haptics.mediumImpact();
}

GuardedTask SettingsPageModel::chooseGender() {
    UserService &users = cubit_.services().users;
    const auto user = users.currentUser();
    const UserGender other = otherGender(user && user->bodyMetrics ? user->bodyMetrics->gender : UserGender::male);
    auto *sheet = new SettingsChoiceSheetModel(Translations().gender(), {{UserGenderExtenstion::translatedString(other), {}}});
    std::unique_ptr<SettingsChoiceSheetModel> hold(sheet);
    sheet->chosen = [this, &users, other](int) {
        users.setUserGender(other);
        users.saveUserInDatabase();
        services_.haptics.mediumImpact();
    };
    const auto sheets = cubit_.services().navigation.sheets();
    if (!sheets) co_return;
    const QVariantMap properties{{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet)}};
    co_await sheets->showModalSheet(QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/SettingsChoiceSheet.qml")), properties);
}

GuardedTask SettingsPageModel::chooseUnitSystem() {
    UserService &users = cubit_.services().users;
    const auto user = users.currentUser();
    const UnitSystem other = otherUnits(user ? user->unitSystem() : UnitSystem::metric);
    const QString examples =
        other == UnitSystem::metric ? Translations().metric_examples() : Translations().imperial_examples();
    auto *sheet = new SettingsChoiceSheetModel(Translations().unit_system(),
                                          {{UnitSystemExtension::translatedString(other), examples}});
    std::unique_ptr<SettingsChoiceSheetModel> hold(sheet);
    sheet->chosen = [this, &users, other](int) {
        users.setUnitSystem(other);
        users.saveUserInDatabase();
        services_.haptics.mediumImpact();
    };
    const auto sheets = cubit_.services().navigation.sheets();
    if (!sheets) co_return;
    const QVariantMap properties{{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet)}};
    co_await sheets->showModalSheet(QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/SettingsChoiceSheet.qml")), properties);
}

GuardedTask SettingsPageModel::chooseFirstDayOfWeek() {
    UserService &users = cubit_.services().users;
    const auto user = users.currentUser();
    const WeekDay current = user && user->accountDetails ? user->accountDetails->firstDayOfWeek : WeekDay::monday;
    std::vector<SettingsChoice> choices;
    std::vector<WeekDay> days;
    for (WeekDay day : EnumTraits<WeekDay>::values) {
        if (day == current) continue;
        days.push_back(day);
        choices.push_back({WeekDayExtension::translatedString(day), {}});
    }
    auto *sheet = new SettingsChoiceSheetModel(QString(), std::move(choices));
    std::unique_ptr<SettingsChoiceSheetModel> hold(sheet);
    sheet->chosen = [this, days](int index) { firstDayChosen(int(days[size_t(index)])); };
    const auto sheets = cubit_.services().navigation.sheets();
    if (!sheets) co_return;
    const QVariantMap properties{{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet)}};
    co_await sheets->showModalSheet(QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/SettingsChoiceSheet.qml")), properties);
}

void SettingsPageModel::firstDayChosen(int weekDay) {
    const SettingsCubit::Services &s = cubit_.services();
    const WeekDay day = WeekDay(weekDay);
    s.users.setFirstDayOfWeek(day);
    s.users.saveUserInDatabase();
    if (s.calculateKorvellaCount) {
        std::optional<QDateTime> from = DateTimeExtension::shiftWeeksBy(clock().now(), -156);
        runDetached(s.calculateKorvellaCount(std::move(from)));
    }
    Json parameters{{"day", WeekDayExtension::translatedString(day).toStdString()}};
    s.analytics.logCustomEventWithParameters(KVAnalyticsEvent::change_first_day_of_week, parameters);
    services_.haptics.mediumImpact();
}

GuardedTask SettingsPageModel::chooseBirthDate() {
    UserService &users = cubit_.services().users;
    const auto user = users.currentUser();
    const QDateTime now = clock().now();
    const QDate stored = user && user->bodyMetrics ? user->bodyMetrics->birthDate.date() : QDate();
    auto *sheet = new BirthDateSheetModel(BirthDateSheetModel::startDate(stored, now.date()), now);
    std::unique_ptr<BirthDateSheetModel> hold(sheet);
    const QTimeZone zone = now.timeZone();
    sheet->moved = [&users, zone](QDate date) { users.setUserBirthday(QDateTime(date, QTime(0, 0), zone)); };
    const auto sheets = cubit_.services().navigation.sheets();
    if (!sheets) co_return;
    const QVariantMap properties{{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet)}};
    co_await sheets->showModalSheet(QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/BirthDateSheet.qml")), properties);
    // However the sheet closed.
    users.saveUserInDatabase();
    services_.haptics.mediumImpact();
}

GuardedTask SettingsPageModel::chooseHeight() {
    UserService &users = cubit_.services().users;
    const auto user = users.currentUser();
    if (!user || !user->bodyMetrics) co_return;
    const TrackedValuePtr current = user->bodyMetrics->height;
    const auto sheets = cubit_.services().navigation.sheets();
    if (!sheets) co_return;
    const UnitSystem units = user->unitSystem();
    const TrackedValuePtr picked = co_await showHeightPicker(sheets, current, units);
    if (!differs(picked, current)) co_return;
    users.setUserHeight(*picked->measurement);
    users.saveUserInDatabase();
}

GuardedTask SettingsPageModel::chooseWeight() {
    UserService &users = cubit_.services().users;
    const auto user = users.currentUser();
    if (!user || !user->bodyMetrics) co_return;
    const TrackedValuePtr current = user->bodyMetrics->weight;
    const auto sheets = cubit_.services().navigation.sheets();
    if (!sheets) co_return;
    const UnitSystem units = user->unitSystem();
    const TrackedValuePtr picked = co_await showWeightPicker(sheets, current, units);
    if (!differs(picked, current)) co_return;
    users.setUserWeight(*picked->measurement);
    users.saveUserInDatabase();
}

GuardedTask SettingsPageModel::chooseLanguage() {
    UserService &users = cubit_.services().users;
    const auto &table = SettingsState::localeMap();
    const QString current = currentLanguageCode();
    std::vector<SettingsChoice> choices;
    int marked = -1;
    for (const SupportedLanguage &language : table) {
        if (language.code == current) marked = int(choices.size());
        choices.push_back({language.name, {}});
    }
    auto *sheet = new SettingsChoiceSheetModel(Translations().language(), std::move(choices), marked);
    std::unique_ptr<SettingsChoiceSheetModel> hold(sheet);
    const auto sheets = cubit_.services().navigation.sheets();
    if (!sheets) co_return;
    const QVariantMap properties{{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet)}};
    co_await sheets->showModalSheet(QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/LanguageSheet.qml")), properties);
    const std::optional<int> chosen = sheet->chosenIndex();
    if (!chosen) co_return;
    const QString code = table[size_t(*chosen)].code;
    try {
        users.setLangauge(code);
        // Every open page follows at once; the save (a disk sync that can
        // take longer than a frame) waits until the change is on the screen.
        if (reportsFrames_) co_await nextFrame();
        co_await users.saveUserInDatabaseAsync();
        services_.haptics.mediumImpact();
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[SettingsPageModel.chooseLanguage] changing the language to ") + code +
                                QStringLiteral(" failed: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::error);
    }
}

void SettingsPageModel::setReportsFrames(bool reports) {
    reportsFrames_ = reports;
    // A view that goes lets a waiting save go on.
    if (!reports) endFrameWait();
}

void SettingsPageModel::setAwaitingFrame(bool awaiting) {
    if (awaitingFrame_ == awaiting) return;
    awaitingFrame_ = awaiting;
    frameSynchronised_ = false;
    Q_EMIT awaitingFrameChanged();
}

// Once per wait, however many frames, timeouts or view changes end it: the
// waiting coroutine is resumed once.
void SettingsPageModel::endFrameWait() {
    if (!awaitingFrame_) return;
    setAwaitingFrame(false);
    Q_EMIT frameShown();
}

void SettingsPageModel::frameSynchronised() {
    if (awaitingFrame_) frameSynchronised_ = true;
}

void SettingsPageModel::framePresented() {
    // A frame synchronised before the wait began shows the former page.
    if (frameSynchronised_) endFrameWait();
}

QCoro::Task<void> SettingsPageModel::nextFrame() {
    setAwaitingFrame(true);
    Scheduler &scheduler = services_.scheduler ? *services_.scheduler : appScheduler();
    const auto late = scheduler.schedule(frameWaitLimit, [self = QPointer<SettingsPageModel>(this)] {
        if (self) self->endFrameWait();
    });
    co_await qCoro(this, &SettingsPageModel::frameShown);
}

void SettingsPageModel::flip(const QString &rowId, bool value) {
    auto it = switches_.find(rowId);
    if (it == switches_.end()) return;
    // The switch moves before anything else happens, and stays.
    it->second.value = value;
    rows_.setRows(buildRows(cubit_.state()));
    services_.haptics.mediumImpact();
    runGuarded(this, QStringLiteral("settings switch ") + rowId, &SettingsPageModel::runSwitch, rowId, value);
}

GuardedTask SettingsPageModel::runSwitch(QString rowId, bool value) {
    const SettingsCubit::Services &s = cubit_.services();
    NotificationServiceProtocol &notifications = s.notifications;
    try {
        if (rowId == QLatin1String("daily_briefing")) {
            services_.prefs.setBool(dailyBriefingKey, value);
            if (value) co_await notifications.scheduleDailyBriefingNotification();
            else co_await notifications.cancelDailyBriefingNotification();
        } else if (rowId == QLatin1String("photo_reminder")) {
            services_.prefs.setBool(photoReminderKey, value);
            if (value) co_await notifications.schedulePhotoReminderNotification();
            else co_await notifications.cancelPhotoReminderNotification();
        } else if (rowId == QLatin1String("weekly_report_reminder")) {
            services_.prefs.setBool(weeklyReportKey, value);
            if (value) co_await notifications.scheduleWeeklyReportReminderNotification();
            else co_await notifications.cancelWeeklyReportReminderNotification();
        } else if (rowId == QLatin1String("external_workouts")) {
            const auto user = s.users.currentUser();
            if (user && user->korvella) user->korvella->countExternalWorkoutsForStreak = value;
            co_await s.users.saveUserInDatabaseAsync();
            if (s.calculateKorvellaCount) co_await s.calculateKorvellaCount(std::nullopt);
        }
    } catch (...) {
        // The switch stays where the user put it.
        KorvellaLogger::log(QStringLiteral("[SettingsPageModel.runSwitch] the switch ") + rowId + QStringLiteral(" failed: ") +
                                describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
}

}  // namespace korvella
