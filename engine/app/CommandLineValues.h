#pragma once
// Values given on the command line, checked as strictly as content: a time is a finite number of
// seconds no longer than a run can sensibly be, a size fits what the renderer can allocate.
#include <string>

#include "engine/core/Math.h"

namespace veska {

// The longest run a time may ask for: a day of game time (about five million frames).
constexpr double kLongestRunSeconds = 24.0 * 60.0 * 60.0;
// The largest window or screen side in pixels (an 8K picture).
constexpr int kLargestPictureSide = 8192;

// "2.5" -> 2.5; false on anything but a plain number in [0, kLongestRunSeconds] (no "nan", "inf").
bool ParseSeconds(const std::string& text, double& seconds);
// "1280x720" -> {1280, 720}; false unless both sides are whole numbers in [1, kLargestPictureSide].
bool ParsePictureSize(const std::string& text, IntPoint& size);

}  // namespace veska
