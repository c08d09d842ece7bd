// The German texts of the check window: the verdict, the properties, the constant with its
// formula, the lines, what fails and why a text is not a square.
#pragma once

#include <QString>
#include <QStringList>

#include "square/check/SquareCheck.h"
#include "square/check/SquareText.h"

// "magisch", "magisch, aber nicht fortlaufend", "halbmagisch", "nicht magisch".
QString VerdictText(Verdict verdict);
// "pandiagonal, assoziativ", "assoziativ", ...; empty when neither holds.
QString PropertiesText(const SquareCheck& check);
// "M = n · s + n(n² − 1)/2 = 5 · 1 + 5 · (25 − 1)/2 = 65".
QString ConstantText(const SquareCheck& check);
// "Zeile 3", "Spalte 2", "Hauptdiagonale", "Nebendiagonale".
QString LineText(const SquareLine& line);
// One line of text for each thing that fails: the lines whose sum is not the expected one, the
// wrong sums of the program's table, the missing and the repeated numbers. Empty when nothing
// fails.
QStringList FailureTexts(const SquareText& read, const SquareCheck& check);
// "Zeile 2, Spalte 3: „x“ ist keine ganze Zahl."
QString FaultText(const TextFault& fault, bool fromClipboard);
