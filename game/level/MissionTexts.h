#pragma once
// The texts of the mission preview, the countdown and the target display. Red spans use the colour tag
// "<color=#FF0000FF>".
#include <string>

namespace game {

struct MissionTexts {
    static constexpr const char* Red = "<color=#FF0000FF>";
    static constexpr const char* EndColor = "</color>";

    // At least two digits: 5 -> "05", 130 -> "130".
    static std::string TwoDigits(int n);
    // The preview's time line: the minutes and seconds of levelTime, in red.
    static std::string PreviewTime(int levelTime);
    // The remaining time rounded up to a whole second; the clock stops one frame below zero at most, which
    // reads 0.
    static int WholeSecondsLeft(float secondsLeft);
    // The countdown: the remaining time rounded up to a whole second, "01 : 10"; red from "00 : 05" down.
    static std::string Countdown(float secondsLeft);
    // "mm : ss" without colour.
    static std::string MinSec(int min, int sec);
    // "Target   \n" done " / " total.
    static std::string Target(int done, int total);
};

}  // namespace game
