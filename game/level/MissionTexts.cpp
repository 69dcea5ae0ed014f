/*
 * Builds the mission texts from plain numbers, keeping no state; the times share MinSec, and
 * colour is added around it as tags.
 */
#include "game/level/MissionTexts.h"

#include <algorithm>
#include <cmath>

namespace game {

std::string MissionTexts::TwoDigits(int n) {
    std::string digits = std::to_string(n);
    return n >= 0 && n < 10 ? "0" + digits : digits;
}

std::string MissionTexts::MinSec(int min, int sec) {
    return TwoDigits(min) + " : " + TwoDigits(sec);
}

// 130 seconds read "02 : 10".
std::string MissionTexts::PreviewTime(int levelTime) {
    return std::string("Complete the Targets with in  ") + Red + " " +
           MinSec(levelTime / 60, levelTime % 60) + EndColor + " minutes";
}

int MissionTexts::WholeSecondsLeft(float secondsLeft) {
    return std::max(0, static_cast<int>(std::ceil(secondsLeft)));
}

std::string MissionTexts::Countdown(float secondsLeft) {
    const int n = WholeSecondsLeft(secondsLeft);
    const int min = n / 60, sec = n % 60;
    // Both tests are needed: 65 seconds leave sec = 5 but min = 1 and stay plain. 5.2 rounds up to
    // 6 and is plain too, while 5.0 turns red.
    if (sec > 5 || min > 0) return MinSec(min, sec);
    return Red + MinSec(min, sec) + EndColor;
}

std::string MissionTexts::Target(int done, int total) {
    return "Target   \n" + std::to_string(done) + " / " + std::to_string(total);
}

}  // namespace game
