// The step window's German texts: its title, the line that says what the last step did, and the
// magic constant with its formula.
#pragma once

#include <QString>
#include <cstdint>

#include "square/MagicConstant.h"
#include "square/SiameseWalk.h"

// "Schritt für Schritt – 5 × 5 ab 1".
QString StepWindowTitle(int rows, std::int32_t startNumber);

// The rule in words, one phrase for each rule: "eins nach oben und eins nach rechts".
QString RulePhrase(WalkRule rule);

// The number and the rule that placed it: "7: eins nach oben und eins nach rechts".
QString StepLine(const WalkStep& step);

// "M = n · s + n(n² − 1)/2 = 65".
QString MagicConstantLine(int rows, std::int32_t startNumber);
