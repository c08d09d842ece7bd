/*
 * Builds the worksheet form and turns its fields into two values: Request() says which puzzles to
 * make, Layout() how they are put on paper. The constructor sets ranges and starting values, so
 * both methods can read the fields without checking them again, apart from an even order. Preview,
 * print and save only emit signals; the receiver is expected to call Request() and Layout() for
 * the current state.
 */
#include "ui/paper/WorksheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

WorksheetDialog::WorksheetDialog(QWidget* parent, int order, int start)
    : QDialog(parent),
      Order(new QSpinBox(this)),
      Start(new QSpinBox(this)),
      Level(new QComboBox(this)),
      Variants(new QSpinBox(this)),
      PerPage(new QComboBox(this)),
      Heading(new QLineEdit(QStringLiteral("Magisches Quadrat"), this)),
      Key(new QCheckBox(QStringLiteral("Lösungen auf eigenen Seiten anhängen"), this)),
      SameStart(new QCheckBox(QStringLiteral("Startzahl für &alle Rätsel"), this)),
      Seed(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Arbeitsblatt – Zifferon"));
    Order->setRange(kLowestWorksheetOrder, kHighestWorksheetOrder);
    // From an odd value the arrows move to the next odd one, so only typing brings in an even
    // order.
    Order->setSingleStep(2);
    // An even order passed in goes up here: 6 | 1 is 7. The clamp then brings it into the allowed
    // range.
    Order->setValue(std::clamp(order | 1, kLowestWorksheetOrder, kHighestWorksheetOrder));
    // An even order typed in goes down to the odd one below, as in the window.
    connect(Order, &QSpinBox::editingFinished, this, [this] {
        if (Order->value() % 2 == 0) {
            Order->setValue(Order->value() - 1);
        }
    });
    Start->setRange(1, 50);
    Start->setValue(std::clamp(start, 1, 50));
    // Request() casts the chosen index back to Difficulty, so the entries must stand in the order
    // of the enumerators' values.
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        Level->addItem(QString::fromUtf8(DifficultyName(d).data(),
                                         static_cast<qsizetype>(DifficultyName(d).size())));
    }
    // Index 1 is Medium in the list above.
    Level->setCurrentIndex(1);
    Variants->setRange(1, kMostVariants);
    Variants->setValue(1);
    // Layout() reads the entry's text back as a number, so the entries must stay plain digits.
    for (const char* count : {"1", "2", "4"}) {
        PerPage->addItem(QString::fromLatin1(count));
    }
    Key->setChecked(true);
    Seed->setRange(0, 999999);
    Seed->setValue(1);
    Seed->setToolTip(
        QStringLiteral("Dieselbe Zahl gibt dasselbe Blatt, eine andere andere Aufgaben."));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Reihen:"), Order);
    form->addRow(QStringLiteral("&Startzahl:"), Start);
    SameStart->setToolTip(
        QStringLiteral("Jedes Rätsel mit denselben Zahlen; sie unterscheiden sich durch Drehung, "
                       "Spiegelung und die leeren Felder."));
    form->addRow(QString(), SameStart);
    form->addRow(QStringLiteral("Sch&wierigkeit:"), Level);
    form->addRow(QStringLiteral("&Varianten:"), Variants);
    form->addRow(QStringLiteral("Aufgaben je &Seite:"), PerPage);
    form->addRow(QStringLiteral("Ü&berschrift:"), Heading);
    form->addRow(QStringLiteral("&Zufallszahl:"), Seed);
    form->addRow(QString(), Key);

    // Buttons with ActionRole neither accept nor reject the dialog, so it stays open and the same
    // settings can be previewed, changed and printed in turn. Only the button with RejectRole
    // closes it.
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* preview =
        buttons->addButton(QStringLiteral("Vorschau"), QDialogButtonBox::ActionRole);
    QPushButton* print =
        buttons->addButton(QStringLiteral("Drucken …"), QDialogButtonBox::ActionRole);
    QPushButton* save =
        buttons->addButton(QStringLiteral("Als PDF speichern …"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    connect(preview, &QPushButton::clicked, this, &WorksheetDialog::previewRequested);
    connect(print, &QPushButton::clicked, this, &WorksheetDialog::printRequested);
    connect(save, &QPushButton::clicked, this, &WorksheetDialog::saveRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

WorksheetRequest WorksheetDialog::Request() const {
    WorksheetRequest request;
    // editingFinished comes only on Enter or when the field loses focus, so an even number may
    // still stand here: 8 gives 7.
    request.order = Order->value() % 2 == 0 ? Order->value() - 1 : Order->value();
    request.start = Start->value();
    request.difficulty = static_cast<Difficulty>(Level->currentIndex());
    request.variants = Variants->value();
    // The field's range starts at 0, so the cast to unsigned keeps the value.
    request.seed = static_cast<std::uint64_t>(Seed->value());
    request.sameStart = SameStart->isChecked();
    return request;
}

WorksheetLayout WorksheetDialog::Layout() const {
    WorksheetLayout layout;
    layout.perPage = PerPage->currentText().toInt();
    layout.heading = Heading->text();
    layout.key = Key->isChecked();
    return layout;
}
