/*
 * Starts a wiped player whose cloud slot holds the fuzzed text.
 */
#include "FuzzedPlayer.h"

void Fuzz(std::string_view text) {
    thread_local FuzzedPlayer player;
    player.WipeDevice();
    player.Start(std::string(text));
}
