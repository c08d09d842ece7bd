/*
 * Lays out the check window and carries a text through reading, checking and display. Both buttons
 * end in Check, which takes its text from the input field, so the clipboard's text is put there
 * first and stays visible for correction. A text that cannot be read replaces the whole previous
 * result with its fault; otherwise the labels and the sums view are all set from the same check.
 */
#include "ui/check/CheckWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "square/check/SquareCheck.h"
#include "square/check/SquareText.h"
#include "ui/check/CheckTexts.h"
#include "ui/check/SquareSumsView.h"

namespace {

QLabel* SelectableLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The labels may quote cells of the input, and Qt would otherwise guess whether a text is rich
    // text and interpret tags in it.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Qt::Window makes this a top-level window although it has a parent, which still owns it. The
// public widgets are const pointers, so they have to be created in the initializer list.
CheckWindow::CheckWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      Input(new QPlainTextEdit(this)),
      CheckButton(new QPushButton(QStringLiteral("&Prüfen"), this)),
      ClipboardButton(new QPushButton(QStringLiteral("Aus &Zwischenablage"), this)),
      VerdictLabel(SelectableLabel(this)),
      PropertiesLabel(SelectableLabel(this)),
      ConstantLabel(SelectableLabel(this)),
      Square(new SquareSumsView),
      FailuresLabel(SelectableLabel(this)) {
    setWindowTitle(QStringLiteral("Quadrat prüfen"));
    auto* prompt = new QLabel(
        QStringLiteral("&Quadrat: eine Zeile je Reihe, die Zahlen durch Tabulatoren, Kommas, "
                       "Semikolons oder Leerzeichen getrennt"),
        this);
    prompt->setWordWrap(true);
    // The buddy lets the prompt's shortcut, the letter after the ampersand, move the focus to the
    // input field.
    prompt->setBuddy(Input);
    Input->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The Tab key moves on to the buttons instead of typing a tab. Tabs in pasted text are kept,
    // and typed numbers can be separated in the other ways the prompt names.
    Input->setTabChangesFocus(true);
    Input->setLineWrapMode(QPlainTextEdit::NoWrap);
    Input->setAccessibleName(QStringLiteral("Quadrat"));
    CheckButton->setDefault(true);

    QFont bold = VerdictLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    VerdictLabel->setFont(bold);
    // A screen reader reads the verdict and what fails, as they stand: their names are their
    // texts, and what they are is their description.
    VerdictLabel->setAccessibleDescription(QStringLiteral("Ergebnis"));
    FailuresLabel->setAccessibleDescription(QStringLiteral("Was nicht stimmt"));
    FailuresLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* scroll = new QScrollArea(this);
    // The scroll area becomes the view's parent, which is why the view was created without one.
    // The view sets its own fixed size, so the area must scroll it and not resize it.
    scroll->setWidget(Square);
    scroll->setWidgetResizable(false);
    scroll->setMinimumHeight(120);
    // However many sums fail (a large square may have a hundred), the window keeps a height
    // that fits the screen, and the list scrolls.
    auto* failures = new QScrollArea(this);
    failures->setWidget(FailuresLabel);
    // Unlike the square, this label follows the width of its area, so that long lines wrap.
    failures->setWidgetResizable(true);
    failures->setFrameShape(QFrame::NoFrame);
    failures->setMinimumHeight(FailuresLabel->fontMetrics().lineSpacing() * 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckButton);
    buttons->addWidget(ClipboardButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    // Spare height is shared 1 : 2 : 1 between the input, the square and the list of failures.
    layout->addWidget(Input, 1);
    layout->addLayout(buttons);
    layout->addWidget(VerdictLabel);
    layout->addWidget(PropertiesLabel);
    layout->addWidget(ConstantLabel);
    layout->addWidget(scroll, 2);
    layout->addWidget(failures, 1);
    // Hidden while it has no text, so that the layout leaves no gap for it.
    PropertiesLabel->hide();

    connect(CheckButton, &QPushButton::clicked, this, &CheckWindow::CheckInput);
    connect(ClipboardButton, &QPushButton::clicked, this, &CheckWindow::CheckClipboard);
    QSize size(560, 620);
    // Without a parent there is no screen to ask, and the size stays 560 × 620.
    if (const QScreen* screen = parent != nullptr ? parent->screen() : nullptr) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    resize(size);
}

CheckWindow* CheckWindow::Open(QWidget& owner) {
    // The empty name matches any name, so the type alone decides. Closing the window only hides
    // it, so a later call finds the same window with its text and result.
    auto* window = owner.findChild<CheckWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new CheckWindow(&owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void CheckWindow::CheckInput() {
    Check(false);
}

void CheckWindow::CheckClipboard() {
    Input->setPlainText(QGuiApplication::clipboard()->text());
    Check(true);
}

void CheckWindow::Check(bool fromClipboard) {
    // ReadSquareText gets a view of these bytes, not a copy, so they are held in a local variable
    // that outlives the call.
    const QByteArray text = Input->toPlainText().toUtf8();
    const SquareText read =
        ReadSquareText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (read.fault) {
        VerdictLabel->setText(QStringLiteral("Kein Quadrat"));
        PropertiesLabel->clear();
        PropertiesLabel->hide();
        ConstantLabel->clear();
        Square->Clear();
        // The properties and the constant of an earlier square are emptied above, so that they
        // cannot be taken for part of this answer.
        FailuresLabel->setText(FaultText(*read.fault, fromClipboard));
        return;
    }
    const SquareCheck check = CheckSquare(read.grid);
    VerdictLabel->setText(VerdictText(check.verdict));
    PropertiesLabel->setText(PropertiesText(check));
    // Shown again only when a property holds, since an earlier check or the constructor may have
    // hidden it.
    PropertiesLabel->setVisible(!PropertiesLabel->text().isEmpty());
    ConstantLabel->setText(QStringLiteral("Konstante ") + ConstantText(check));
    Square->Show(read.grid, check);
    const QStringList failures = FailureTexts(read, check);
    FailuresLabel->setText(failures.isEmpty() ? QStringLiteral("Alle Summen stimmen.")
                                              : failures.join(u'\n'));
}
