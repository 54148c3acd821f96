/*
 * Holds the accessors that do more than pass one fixed key to the store.
 */
#include "game/profile/PrefsManager.h"

namespace QX {

void PrefsManager::SetCoinsValue(int coinsValue) {
    Put("COINSEARNED", coinsValue);
    currentcash = GetCoinsValue();
}

bool PrefsManager::UnlockedPlayer() {
    return Int("UnlockedPlayer" + Player_Name, 0) != 0;
}

void PrefsManager::SetUnlockedPlayer(bool value) {
    Put("UnlockedPlayer" + Player_Name, value ? 1 : 0);
}

}  // namespace QX
