#pragma once

// The two introductions the home page offers once: the home welcome and the
// what's-new tour. Each is a few steps, read from the catalogue of the
// current language when the sequence is built, and is remembered as seen in
// the preferences store under "welcome_sequence_seen_" followed by its id.

#include <QColor>
#include <QString>

#include <vector>

namespace korvella {

class SharedPrefs;

struct WelcomeStep {
    // What a feature page shows above its title: nothing (a welcome page
    // has neither), an emoji in a glowing circle, or the coach character.
    enum class Visual { none, coach };

    QString emoji;  // one character without a variation selector, or empty
    QString title;  // may hold line breaks
    QString subtitle;
    QColor accentColor;
    Visual visual = Visual::none;

    // A step with neither an emoji nor a visual is a welcome page (large
    // title and subtitle only); any other is a feature page.
    bool isWelcomePage() const { return emoji.isEmpty() && visual == Visual::none; }
};

struct WelcomeSequence {
    QString id;
    std::vector<WelcomeStep> steps;

    static constexpr const char *kHomeWelcomeId = "home_welcome_v1";
    static constexpr const char *kWhatsNewId = "whats_new_v1";
    // The coach writes it once its post-onboarding tour has been completed.
    static constexpr const char *kPostOnboardingCompletedKey = "post_onboarding_completed";

    static WelcomeSequence homeWelcome();
    static WelcomeSequence whatsNew();
    // The what's-new tour for a user who completed the post-onboarding tour
    // and has not seen the home welcome; the home welcome otherwise.
    static WelcomeSequence forCurrentUser(const SharedPrefs &prefs);

    QString prefsKey() const { return QStringLiteral("welcome_sequence_seen_") + id; }
    // False when the flag is absent or the store cannot be read.
    bool hasBeenSeen(const SharedPrefs &prefs) const;
    void markSeen(SharedPrefs &prefs) const;
};

}  // namespace korvella
