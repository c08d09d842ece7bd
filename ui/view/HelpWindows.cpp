#include "ui/view/HelpWindows.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <utility>

namespace {

// Every key, as a German keyboard names it, and what it does.
constexpr std::array<std::pair<const char*, const char*>, 21> kKeys{{
    {"Strg+C", "Das Quadrat kopieren (in einem Feld mit Auswahl: den Text)"},
    {"Strg+S", "Das Quadrat speichern (PNG, SVG, PDF oder CSV)"},
    {"Strg+P", "Das Quadrat drucken"},
    {"Strg++", "Vergrößern"},
    {"Strg+-", "Verkleinern"},
    {"Strg+0", "Originalgröße (100 %)"},
    {"Strg+Mausrad", "Vergrößern oder verkleinern um den Mauszeiger"},
    {"Strg+Umschalt+S", "Schritt für Schritt: den Aufbau des Quadrats ansehen"},
    {"F11", "Vollbild ein oder aus"},
    {"Esc", "Vollbild verlassen"},
    {"F1", "Diese Liste der Tasten"},
    {"Umschalt+F10, Menütaste", "Das Menü des Bildes öffnen (wenn das Bild den Fokus hat)"},
    {"Pfeiltasten", "Das Bild verschieben (wenn es den Fokus hat)"},
    {"Bild auf, Bild ab", "Das Bild seitenweise verschieben"},
    {"Pos1, Ende", "Zur linken oberen Ecke, zur rechten unteren Ecke mit den Summen"},
    {"Tab, Umschalt+Tab", "Zum nächsten, zum vorigen Feld, zum Knopf und zum Bild"},
    {"Pfeil auf, Pfeil ab (in einem Feld)", "Den Wert um einen Schritt ändern"},
    {"Eingabe (in einem Feld)", "Erzeugen, wie der Knopf „Erzeugen!“"},
    {"Leertaste, Eingabe (auf dem Knopf)", "Erzeugen"},
    {"Strg+A (in einem Feld)", "Den ganzen Text des Feldes auswählen"},
    {"Alt+F4", "Das Fenster schließen"},
}};

QDialog* NewWindow(QWidget* parent, const QString& title) {
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setModal(false);
    return window;
}

void AddCloseButton(QDialog& window, QVBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::close);
    layout.addWidget(buttons);
}

}  // namespace

QDialog* ShowKeys(QWidget* parent) {
    QDialog* window = NewWindow(parent, QStringLiteral("Tastenkürzel – Zifferon"));
    auto* layout = new QVBoxLayout(window);
    auto* table = new QTableWidget(static_cast<int>(kKeys.size()), 2, window);
    table->setObjectName(QStringLiteral("keys"));
    table->setAccessibleName(QStringLiteral("Tastenkürzel"));
    table->setHorizontalHeaderLabels({QStringLiteral("Taste"), QStringLiteral("Wirkung")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const int row = static_cast<int>(i);
        table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(kKeys[i].first)));
        table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(kKeys[i].second)));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    AddCloseButton(*window, *layout);
    window->resize(620, 560);
    window->show();
    return window;
}

QDialog* ShowAbout(QWidget* parent) {
    QDialog* window = NewWindow(parent, QStringLiteral("Über Zifferon"));
    auto* layout = new QVBoxLayout(window);
    auto* text = new QLabel(
        QStringLiteral("<h3>Zifferon %1</h3>"
                       "<p>Zifferon baut magische Quadrate ungerader Ordnung (3 bis 49) ab einer "
                       "Startzahl (1 bis 50) nach der Siamesischen Methode und zeigt sie mit den "
                       "Summen aller Zeilen, aller Spalten und der Hauptdiagonale.</p>"
                       "<p>Freie Software unter der MIT-Lizenz.</p>"
                       "<p>Das Handbuch: <code>man zifferon</code></p>")
            .arg(QStringLiteral(ZIFFERON_VERSION)),
        window);
    text->setObjectName(QStringLiteral("about"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(text);
    AddCloseButton(*window, *layout);
    window->resize(420, 240);
    window->show();
    return window;
}
