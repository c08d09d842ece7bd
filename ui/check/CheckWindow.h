// "Quadrat prüfen": a window of its own in which any square can be checked, typed or pasted
// into its text field (the main window's copy pastes as it is) or taken from the clipboard.
// It shows the verdict, the properties that hold, the constant with its formula, the square
// with every row, column and diagonal sum, the failing sums marked, and in words what fails;
// a text that is no square is refused with its line and column. Plain Qt widgets in layouts.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class SquareSumsView;

class CheckWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own over parent (it closes with it).
    explicit CheckWindow(QWidget* parent = nullptr);

    // The check window of owner, made on first use, shown and brought to the front.
    static CheckWindow* Open(QWidget& owner);

    // Checks the text in the field and shows the result.
    void CheckInput();
    // Puts the clipboard's text into the field and checks it.
    void CheckClipboard();

    QPlainTextEdit* const Input;
    QPushButton* const CheckButton;
    QPushButton* const ClipboardButton;
    QLabel* const VerdictLabel;     // the verdict, or that the text is no square
    QLabel* const PropertiesLabel;  // "pandiagonal, assoziativ"; empty when neither holds
    QLabel* const ConstantLabel;
    SquareSumsView* const Square;
    QLabel* const FailuresLabel;  // what fails, one item a line

private:
    void Check(bool fromClipboard);
};
