/*
 * Builds a bot's skill by starting from a default-made AutoplaySkill, which holds the perfect
 * player's numbers, and reading each number again from the global settings under bot.<name>. A
 * field's present value is passed as its own fallback, so a missing key leaves that field alone.
 * Settings have to be merged before the call, since the numbers are copied once.
 */
#include "app/AutoplaySkill.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace dv::app {

namespace {
float Read(const Settings& settings, const std::string& prefix, std::string_view key,
           float fallback) {
    return static_cast<float>(settings.GetFloat(prefix + std::string(key), fallback));
}
}  // namespace

AutoplaySkill AutoplaySkill::FromSettings(std::string_view name) {
    const Settings& settings = Settings::Global();
    const std::string prefix = "bot." + std::string(name) + ".";
    AutoplaySkill skill;
    skill.name = std::string(name);
    // The group is looked up without the prefix's closing dot. A missing group only warns: the
    // reads below go on, and the skill still carries the name asked for.
    if (!settings.Has("bot." + std::string(name)))
        spdlog::warn("Autoplay: no settings for the {} bot; it plays as the perfect one", name);
    skill.reactionMinSeconds =
        Read(settings, prefix, "reactionMinSeconds", skill.reactionMinSeconds);
    skill.reactionMaxSeconds =
        Read(settings, prefix, "reactionMaxSeconds", skill.reactionMaxSeconds);
    skill.newTargetMinSeconds =
        Read(settings, prefix, "newTargetMinSeconds", skill.newTargetMinSeconds);
    skill.newTargetMaxSeconds =
        Read(settings, prefix, "newTargetMaxSeconds", skill.newTargetMaxSeconds);
    skill.headChance = Read(settings, prefix, "headChance", skill.headChance);
    skill.fingertipPixels = Read(settings, prefix, "fingertipPixels", skill.fingertipPixels);
    skill.aimSpreadMetres = Read(settings, prefix, "aimSpreadMetres", skill.aimSpreadMetres);
    skill.missChance = Read(settings, prefix, "missChance", skill.missChance);
    skill.missMetres = Read(settings, prefix, "missMetres", skill.missMetres);
    return skill;
}

}  // namespace dv::app
