/*
 * Reads and writes the player's profile straight through SavedData, so no member mirrors a saved
 * value. Setting XP can also raise the player level, and the cost of that level comes from
 * Requirement. Rewarded videos run in two halves: RewardedVideo stores a callback and asks for the
 * advert, then ActionVideo hands the outcome to that callback, and both report to analytics. The
 * shared object is reached through Instance, which is empty until the first Awake.
 */
#include "game/profile/Controller.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SavedData.h"
#include "game/profile/ClampedInt.h"
#include "game/profile/DialogBox.h"
#include "game/profile/MainMenuHost.h"
#include "game/services/Adverts.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GameServices.h"
#include "game/services/ScreenKeeper.h"
#include "game/services/SoundAndHaptics.h"
#include "game/services/Watchdog.h"
#include "platform/analytics/GameAnalyticsSdk.h"

namespace QX {

using dv::SavedData;

dv::Ref<Controller> Controller::Instance;

namespace {
constexpr float kWatchdogTimeoutSeconds = 8.0f;
constexpr std::string_view kAdCounterSuffix = "_AdCounter";

int Saved(std::string_view key, int defaultValue) {
    return SavedData::GetInt(key, defaultValue);
}
void Save(std::string_view key, int value) {
    SavedData::SetInt(key, value);
}
}  // namespace

void Controller::Describe(dv::FieldTable<Controller>& f) {
    f.Add("levelData", &Controller::levelData);
    f.Add("Packs", &Controller::Packs);
    f.Add("LevelUpFactor", &Controller::LevelUpFactor);
}

void Controller::Awake() {
    const GameServices& services = GameServices::Current();
    // The first instance claims the slot and survives scene loads; a later one, such as the copy
    // in a reloaded scene, fails this test and leaves Instance and the analytics set-up alone.
    if (!Instance) {
        Instance = this;
        dv::Engine::Current().Scenes().DontDestroyOnLoad(GetGameObject());
        if (services.gameAnalytics != nullptr) services.gameAnalytics->Initialize();
    } else {
        spdlog::debug("A second Controller on '{}' removes its object; the first one stays",
                      GetGameObject().Name());
        dv::Object::Destroy(&GetGameObject());
    }
    if (services.screen != nullptr) services.screen->KeepAwake();
}

void Controller::Start() {
    if (Watchdog* watchdog = GameServices::Current().watchdog) {
        watchdog->SetTimeout(kWatchdogTimeoutSeconds);
    }
}

// Only the level, multiplier, progression, damage and zoom properties go through here; the others
// pass their key bare. Adding or dropping the prefix on one would lose sight of its saved value.
std::string Controller::Key(std::string_view name) {
    return std::string(game) + std::string(name);
}

int Controller::CurrentLevel() const {
    return Saved(Key("CurrentLevel"), 0);
}
void Controller::SetCurrentLevel(int value) {
    Save(Key("CurrentLevel"), value);
}
int Controller::LevelMultiplier() const {
    return Saved(Key("LevelMultiplier"), 0);
}
void Controller::SetLevelMultiplier(int value) {
    Save(Key("LevelMultiplier"), value);
}

void Controller::AdvanceLevel() {
    constexpr int kLevelsPerPass = 10;
    // Index 8 becomes 9 with the multiplier untouched; index 9 becomes 0 and a multiplier of 0
    // becomes 10, so the shown number goes on from 10 to 11.
    const int next = CurrentLevel() + 1;
    if (next < kLevelsPerPass) {
        SetCurrentLevel(next);
        return;
    }
    SetCurrentLevel(0);
    SetLevelMultiplier(LevelMultiplier() + kLevelsPerPass);
}

int Controller::Progression() const {
    return Saved(Key("Progression"), 1);
}
void Controller::SetProgression(int value) {
    Save(Key("Progression"), value);
}
int Controller::Damagelvl() const {
    return Saved(Key("Damagelvl"), 1);
}
void Controller::SetDamagelvl(int value) {
    Save(Key("Damagelvl"), value);
}
int Controller::Zoomlvl() const {
    return Saved(Key("Zoomlvl"), 1);
}
void Controller::SetZoomlvl(int value) {
    Save(Key("Zoomlvl"), value);
}

int Controller::Gold() const {
    return Saved("Gold", 5);
}
void Controller::SetGold(int value) {
    Save("Gold", value);
}
int Controller::Cash() const {
    return Saved("Cash", 100);
}
void Controller::SetCash(int value) {
    Save("Cash", value);
}
std::string Controller::GetGold() const {
    return GetArrangeAmount(std::to_string(Gold()));
}
std::string Controller::GetCash() const {
    return GetArrangeAmount(std::to_string(Cash()));
}
int Controller::GoldAdCounter() const {
    return Saved("GoldAdCounter", 0);
}
void Controller::SetGoldAdCounter(int value) {
    Save("GoldAdCounter", value);
}

int Controller::Xps() const {
    return Saved("Xps", 1);
}

// With LevelUpFactor 124 at level 1 the requirement is 224, so a value of 500 gives two levels and
// leaves 500 - 448 = 52: Xps ends at 52 and the level at 3.
void Controller::SetXps(int value) {
    // Saved first, so the value stands when it is below the requirement or when the requirement is
    // not positive.
    Save("Xps", value);
    const long long requirement = Requirement();
    if (value < requirement) return;
    // Also keeps the division below from dividing by zero, and a negative requirement from
    // yielding negative levels.
    if (requirement <= 0) {
        spdlog::warn("Player level {} with LevelUpFactor {} needs no XP; XP {} kept as it is",
                     PlayerLevel(), LevelUpFactor, value);
        return;
    }
    // Every level-up takes the same requirement off (the level is raised only at the end), so
    // the remainder and the levels gained come out of one division instead of one pass each.
    const long long levels = value / requirement;
    Save("Xps", static_cast<int>(value - levels * requirement));
    SetPlayerLevel(ClampedInt(PlayerLevel() + levels));
}

// The key is the bare "Level", separate from the prefixed "CurrentLevel" that holds the level to
// play.
int Controller::PlayerLevel() const {
    return Saved("Level", 1);
}
void Controller::SetPlayerLevel(int value) {
    Save("Level", value);
}

// The cast comes before the multiplication, so the product is formed in 64 bits, which two ints
// cannot overflow.
long long Controller::Requirement() const {
    return static_cast<long long>(PlayerLevel()) * LevelUpFactor + 100;
}

int Controller::RequiredXps() const {
    return ClampedInt(Requirement());
}

float Controller::LevelProgress() const {
    const long long requirement = Requirement();
    if (requirement <= 0) return 0.0f;
    return static_cast<float>(Xps()) / static_cast<float>(requirement);
}

int Controller::getCamulativeXP() const {
    // Xps + the sum of (i * LevelUpFactor + 100) for i = 0 .. PlayerLevel - 1, in closed form.
    const long long level = std::max(PlayerLevel(), 0);
    // At level 3 steps is 3 (0 + 1 + 2), so with 52 XP and factor 124 the total is 52 + 300 + 372
    // = 724.
    const long long steps = level * (level - 1) / 2;
    // The total is first estimated in double, since the factor times steps can exceed even 64 bits
    // for extreme saved levels; an estimate out of range returns an int end before the integer sum
    // is formed.
    const double estimate = static_cast<double>(Xps()) + 100.0 * static_cast<double>(level) +
                            static_cast<double>(LevelUpFactor) * static_cast<double>(steps);
    constexpr double kIntLimit = 2147483648.0;
    if (estimate >= kIntLimit) return std::numeric_limits<int>::max();
    if (estimate < -kIntLimit) return std::numeric_limits<int>::min();
    return ClampedInt(Xps() + 100 * level + LevelUpFactor * steps);
}

int Controller::getLevel(int totalXps) const {
    if (totalXps <= 0) return 0;
    long long sum = 0;
    long long step = LevelUpFactor;
    int count = 0;
    // For 225 the first pass adds 224 and the second 348, and the sum of 572 covers the total,
    // giving 2; a total of exactly 224 stops after one pass.
    while (sum < totalXps) {
        const long long increment = step + 100;
        // A factor that makes the requirements shrink to nothing never reaches the total.
        if (increment <= 0) break;
        sum += increment;
        step += LevelUpFactor;
        ++count;
    }
    return count;
}

float Controller::GetMusic() const {
    return SavedData::GetFloat("Music", 0.3f);
}
void Controller::SetMusic(float value) {
    SavedData::SetFloat("Music", value);
}
// The key is "SoundEffect", not the method's name; getter and setter must agree on it.
float Controller::GetClickSound() const {
    return SavedData::GetFloat("SoundEffect", 1.0f);
}
void Controller::SetClickSound(float value) {
    SavedData::SetFloat("SoundEffect", value);
}
int Controller::GetHaptics() const {
    return Saved("Haptics", 1);
}
void Controller::SetHaptics(int value) {
    Save("Haptics", value);
}

int Controller::Energy() const {
    return Saved("Energy", 8);
}
void Controller::SetEnergy(int value) {
    Save("Energy", value);
}
int Controller::EnergyAdCounter() const {
    return Saved("EnergyAdCounter", 0);
}
void Controller::SetEnergyAdCounter(int value) {
    Save("EnergyAdCounter", value);
}
int Controller::RewardDayBonus() const {
    return Saved("RewardDayBonus", 0);
}
void Controller::SetRewardDayBonus(int value) {
    Save("RewardDayBonus", value);
}
bool Controller::IsFireMode() const {
    return Saved("IsFireMode", 1) == 1;
}
void Controller::SetIsFireMode(bool value) {
    Save("IsFireMode", value ? 1 : 0);
}
int Controller::HealthKits() const {
    return Saved("HealthKits", 0);
}
void Controller::SetHealthKits(int value) {
    Save("HealthKits", value);
}
int Controller::Grenade() const {
    return Saved("Grenade", 0);
}
void Controller::SetGrenade(int value) {
    Save("Grenade", value);
}

void Controller::RewardedVideo(std::function<void(bool)> result, std::string_view placement) {
    // Stored before the advert is asked for, so an outcome arriving during that call already finds
    // its callback.
    customActionVideo = std::move(result);
    SavedData::SetString("RewardedAdPlacement", placement);
    ReportVideo(placement);
    Adverts::ShowRewardedAd();
}

void Controller::ActionVideo(bool value) {
    if (customActionVideo) {
        // A copy runs: the callback may itself ask for the next video, replacing the pending one.
        const std::function<void(bool)> callback = customActionVideo;
        // An exception from the callback is logged here, so the outcome is still reported below
        // and nothing is thrown into the caller.
        try {
            callback(value);
        } catch (const std::exception& error) {
            spdlog::error("The rewarded-video callback failed: {}", error.what());
        } catch (...) {
            spdlog::error("The rewarded-video callback failed");
        }
    }
    // The outcome travels through the same analytics event as the placement, as the word Completed
    // or Failed.
    ReportVideo(value ? "Completed" : "Failed");
}

void Controller::ReportVideo(std::string_view placement) const {
    // A failed report is logged and never stops the hand-off between screen and advert.
    try {
        if (!AnalyticsManager::instance) {
            spdlog::error("Rewarded video {} not reported: there is no AnalyticsManager",
                          placement);
            return;
        }
        AnalyticsManager::instance->VideoEvent(placement);
    } catch (const std::exception& error) {
        spdlog::error("Rewarded video {} not reported: {}", placement, error.what());
    } catch (...) {
        spdlog::error("Rewarded video {} not reported", placement);
    }
}

void Controller::ShowDialog(std::string_view title, std::string_view msg,
                            std::string_view buttonTitle, std::function<void(bool)> buttonCall,
                            bool showCoinsIcon) {
    // Outside the main menu (during a level) there is no dialog to show.
    if (!MainMenuHost::Instance) return;
    DialogBox* dialog = MainMenuHost::Instance->GetDialogBox();
    if (dialog == nullptr) {
        spdlog::warn("The main menu has no dialog; \"{}\" is not shown", title);
        return;
    }
    dialog->Show(title, msg, buttonTitle, std::move(buttonCall), showCoinsIcon);
}

std::string Controller::GetArrangeAmount(std::string_view amount) {
    const std::string_view sign = amount.starts_with('-') ? amount.substr(0, 1) : "";
    const std::string_view digits = amount.substr(sign.size());
    std::string arranged(sign);
    const std::size_t count = digits.size();
    for (std::size_t p = 0; p < count; ++p) {
        // A comma goes before a digit when a multiple of three digits is still to come: for
        // 1234567 that is at p = 1 with 6 left and at p = 4 with 3 left. The test p > 0 keeps
        // 123456 from starting with a comma.
        if (p > 0 && (count - p) % 3 == 0) arranged += ',';
        arranged += digits[p];
    }
    return arranged;
}

int Controller::GetAdCounter(PackType type) const {
    const std::string_view name = PackTypeName(type);
    // Without the test for an empty name, such types would all share one key made of the suffix
    // alone.
    return name.empty() ? 0 : Saved(std::string(name) + std::string(kAdCounterSuffix), 0);
}

void Controller::SetAdCounter(PackType type, int val) {
    const std::string_view name = PackTypeName(type);
    if (!name.empty()) Save(std::string(name) + std::string(kAdCounterSuffix), val);
}

int Controller::Stats(StatsName stats) const {
    const std::string_view key = StatsKey(stats);
    return key.empty() ? 0 : Saved(key, 0);
}

void Controller::Stats(StatsName stats, int value) {
    const std::string_view key = StatsKey(stats);
    if (key.empty()) return;
    // The sum is formed in 64 bits and then clamped: a counter at 2147483647 stays there when 1 is
    // added, and a negative value lowers it.
    Save(key, ClampedInt(std::int64_t{Saved(key, 0)} + value));
}

void Controller::SetSettings() {
    SoundAndHaptics* sound = GameServices::Current().sound;
    // The settings remain saved, so calling this again once the sound system exists applies them.
    if (sound == nullptr) {
        spdlog::debug("No sound system yet: the saved settings wait for it");
        return;
    }
    sound->SetMusicVolume(GetMusic());
    sound->SetVibration(GetHaptics() == 1);
    sound->SetEffectsVolume(GetClickSound());
}

}  // namespace QX
