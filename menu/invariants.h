// Range checks of the menu record, for tests and the fuzzer.
#pragma once

#include <string>

#include "menu/menu.h"

// "" when every field of a reset menu is within its range, otherwise a short reason.
std::string invariantViolation(const MainMenu& menu);
