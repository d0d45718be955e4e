#pragma once

#include "platform/DateTime.h"

class Attend_Data;

/// Whether the board's last draw fell on the calendar day of `now`.
bool HasDrawnToday(const Attend_Data& board, platform::DateTime now);
