/*
 * Puts together the German texts of the step window from a walk step or from the square's size and
 * start number.
 */
#include "ui/steps/StepText.h"

QString StepWindowTitle(int rows, std::int32_t startNumber) {
    // One arg fills both places of %1, so the start number goes to %2.
    return QStringLiteral("Schritt für Schritt – %1 × %1 ab %2").arg(rows).arg(startNumber);
}

QString RulePhrase(WalkRule rule) {
    switch (rule) {
        case WalkRule::Start:
            return QStringLiteral("in der Mitte der obersten Zeile");
        case WalkRule::UpRight:
            return QStringLiteral("eins nach oben und eins nach rechts");
        case WalkRule::OverTop:
            return QStringLiteral("über den oberen Rand, in die unterste Zeile");
        case WalkRule::OverRight:
            return QStringLiteral("über den rechten Rand, in die erste Spalte");
        case WalkRule::Taken:
            return QStringLiteral("Feld besetzt – eins nach unten");
        case WalkRule::Corner:
            return QStringLiteral("aus der Ecke oben rechts – eins nach unten");
    }
    // Reached only for a value no case names; without a default, a compiler can report a rule that
    // lacks its phrase.
    return {};
}

QString StepLine(const WalkStep& step) {
    return QStringLiteral("%1: %2").arg(step.number).arg(RulePhrase(step.rule));
}

QString MagicConstantLine(int rows, std::int32_t startNumber) {
    // For n = 5 and s = 1: 5 · 1 + 5 · 24 / 2 = 65.
    return QStringLiteral("M = n · s + n(n² − 1)/2 = %1").arg(MagicConstant(rows, startNumber));
}
