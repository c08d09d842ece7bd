/*
 * Turns the results of reading and checking a square into German sentences. The functions keep no
 * state and compute no sums of their own: they choose a wording by kind and fill in numbers from
 * the check or the fault. Number and LineText supply the pieces that the longer texts are put
 * together from.
 */
#include "ui/check/CheckTexts.h"

namespace {

// A number as the window writes it, with a real minus sign.
QString Number(std::int64_t value) {
    // The sign is written by hand because QString::number would put a hyphen there; −5 is built
    // from the sign and 5.
    return value < 0 ? QStringLiteral("−%1").arg(-static_cast<long long>(value))
                     : QString::number(static_cast<long long>(value));
}

// Ascending numbers, a run of three or more as "first bis last".
QString NumberList(const std::vector<std::int64_t>& numbers) {
    QStringList items;
    // The loop has no step of its own, as each turn moves i past what it has written. The numbers
    // 3, 4, 5, 8, 9 become "3 bis 5, 8, 9".
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) {
            ++j;
        }
        if (j >= i + 2) {
            items << QStringLiteral("%1 bis %2").arg(Number(numbers[i]), Number(numbers[j]));
        } else {
            // A run of two is not shortened: j goes back to i, so the second number gets its own
            // turn.
            j = i;
            items << Number(numbers[i]);
        }
        i = j + 1;
    }
    return items.join(QStringLiteral(", "));
}

}  // namespace

QString VerdictText(Verdict verdict) {
    // There is no default, so that a compiler can warn when a new verdict is not handled. NotMagic
    // leaves the switch for the last return.
    switch (verdict) {
        case Verdict::Magic:
            return QStringLiteral("magisch");
        case Verdict::MagicNotConsecutive:
            return QStringLiteral("magisch, aber nicht fortlaufend");
        case Verdict::SemiMagic:
            return QStringLiteral("halbmagisch");
        case Verdict::NotMagic:
            break;
    }
    return QStringLiteral("nicht magisch");
}

QString PropertiesText(const SquareCheck& check) {
    QStringList properties;
    if (check.pandiagonal) {
        properties << QStringLiteral("pandiagonal");
    }
    if (check.associative) {
        properties << QStringLiteral("assoziativ");
    }
    return properties.join(QStringLiteral(", "));
}

QString ConstantText(const SquareCheck& check) {
    // A negative smallest number needs brackets after the multiplication dot. Order 3 with
    // smallest −2 gives "3 · (−2) + 3 · (9 − 1)/2".
    const QString s =
        check.smallest < 0 ? u'(' + Number(check.smallest) + u')' : Number(check.smallest);
    // All four values go into one arg call, which fills both places of %1 and the others in a
    // single pass. The result after the equals sign is the check's constant, not worked out again
    // here.
    return QStringLiteral("M = n · s + n(n² − 1)/2 = %1 · %2 + %1 · (%3 − 1)/2 = %4")
        .arg(QString::number(check.order), s, QString::number(check.order * check.order),
             Number(check.constant));
}

QString LineText(const SquareLine& line) {
    // The index matters for rows and columns only; the diagonals' names do without it.
    switch (line.kind) {
        case SquareLine::Kind::Row:
            return QStringLiteral("Zeile %1").arg(line.index);
        case SquareLine::Kind::Column:
            return QStringLiteral("Spalte %1").arg(line.index);
        case SquareLine::Kind::MainDiagonal:
            return QStringLiteral("Hauptdiagonale");
        case SquareLine::Kind::AntiDiagonal:
            break;
    }
    return QStringLiteral("Nebendiagonale");
}

QStringList FailureTexts(const SquareText& read, const SquareCheck& check) {
    QStringList texts;
    for (const LineSum& failing : FailingLines(check)) {
        texts << QStringLiteral("%1: Summe %2, erwartet %3")
                     .arg(LineText(failing.line), Number(failing.sum), Number(check.expected));
    }
    // These sums were written in the text itself and disagree with its numbers, which is a
    // separate matter from a line missing the expected sum. One line can therefore appear in both
    // lists.
    for (const WrongTableSum& wrong : read.wrongSums) {
        texts << QStringLiteral("%1: in der Tabelle steht %2, die Zahlen ergeben %3")
                     .arg(LineText(wrong.line), Number(wrong.written), Number(wrong.actual));
    }
    if (!check.missing.empty()) {
        texts << QStringLiteral("Es fehlen: %1").arg(NumberList(check.missing));
    }
    if (!check.repeated.empty()) {
        QStringList repeated;
        for (const RepeatedNumber& number : check.repeated) {
            repeated << QStringLiteral("%1 (%2-mal)").arg(Number(number.number)).arg(number.count);
        }
        texts << QStringLiteral("Mehrfach: %1").arg(repeated.join(QStringLiteral(", ")));
    }
    return texts;
}

// Builds the reason first and then puts the place in front of it. The clipboard flag changes only
// the wording for a text that is too large.
QString FaultText(const TextFault& fault, bool fromClipboard) {
    using Kind = TextFault::Kind;
    const QString cell = QString::fromStdString(fault.cell);
    QString why;
    switch (fault.kind) {
        case Kind::TooLarge:
            why = fromClipboard
                      ? QStringLiteral("Der Text in der Zwischenablage ist größer als 1 MB.")
                      : QStringLiteral("Der Text ist größer als 1 MB.");
            break;
        case Kind::NotUtf8:
            why = QStringLiteral("Der Text ist kein UTF-8.");
            break;
        case Kind::NotInteger:
            why = QStringLiteral("„%1“ ist keine ganze Zahl.").arg(cell);
            break;
        case Kind::EmptyCell:
            why = QStringLiteral("Hier fehlt eine Zahl.");
            break;
        case Kind::OutOfRange:
            why = QStringLiteral("%1 liegt außerhalb von 32 Bit (−2147483648 bis 2147483647).")
                      .arg(cell);
            break;
        case Kind::EmptyLine:
            why = QStringLiteral("Leere Zeile zwischen zwei Zeilen des Quadrats.");
            break;
        case Kind::UnequalRows:
            // A negative count means that the row is longer than the first, and the text then
            // names only the first row's length. Count 3 with expected 5 gives "Diese Zeile hat 3
            // Zahlen, die erste 5."
            why = fault.count < 0
                      ? QStringLiteral("Diese Zeile hat mehr Zahlen als die erste (%1).")
                            .arg(fault.expected)
                      : QStringLiteral("Diese Zeile hat %1 Zahlen, die erste %2.")
                            .arg(fault.count)
                            .arg(fault.expected);
            break;
        case Kind::TooManyColumns:
            why = QStringLiteral("Mehr als 49 Zahlen in einer Zeile.");
            break;
        case Kind::TooManyRows:
            why = QStringLiteral("Mehr als 49 Zeilen.");
            break;
        case Kind::NotSquare:
            // Here expected carries the number of rows and count the numbers in a row: 3 and 4
            // give "3 Zeilen mit je 4 Zahlen".
            why = QStringLiteral(
                      "%1 Zeilen mit je %2 Zahlen: Ein Quadrat hat so viele Zeilen wie "
                      "Zahlen in einer Zeile.")
                      .arg(fault.expected)
                      .arg(fault.count);
            break;
        case Kind::NoNumbers:
            why = QStringLiteral("Der Text enthält keine Zahlen.");
            break;
    }
    // The line and, for a fault in a number, its place in the line: a person counts numbers,
    // not characters.
    if (fault.line > 0 && fault.place > 0) {
        // The reason is inserted last because it may quote a cell of the text. If that cell held
        // something like "%2", a later arg call would replace it.
        return QStringLiteral("Zeile %1, %2. Zahl: %3").arg(fault.line).arg(fault.place).arg(why);
    }
    if (fault.line > 0) {
        return QStringLiteral("Zeile %1: %2").arg(fault.line).arg(why);
    }
    // Without a line number the fault concerns the text as a whole, so the reason stands alone.
    return why;
}
