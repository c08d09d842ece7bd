/*
 * Keeps one list of key rows for three windows and looks rows up by command. The list is built on
 * the first call and then shared by reference; a lookup scans it from the top and takes the first
 * match, and a menu text is put together from that row's label. This relies on a command other
 * than None having a single row.
 */
#include "ui/keys/KeyTable.h"

#include <algorithm>

const std::vector<KeyEntry>& KeyTable() {
    using K = KeyCommand;
    // The rows store these pointers and copy no text; string literals last as long as the static
    // table needs them.
    const char* const main = kMainWindowKeys;
    const char* const steps = kStepWindowKeys;
    const char* const check = kCheckWindowKeys;
    // F11 stands in two groups under two commands, FullScreen and StepFullScreen, because a lookup
    // knows the command but not the window. The shown label does not follow from the sequences:
    // the PictureMenu row lists Shift+F10 alone while its label names the menu key too, so a
    // changed binding needs its label changed by hand.
    static const std::vector<KeyEntry> table = {
        {main,
         K::Copy,
         {Qt::CTRL | Qt::Key_C},
         "Strg+C",
         "Das Quadrat kopieren (in einem Feld mit Auswahl: den Text)"},
        {main,
         K::Save,
         {Qt::CTRL | Qt::Key_S},
         "Strg+S",
         "Das Quadrat speichern (PNG, SVG, PDF oder CSV)"},
        {main, K::Print, {Qt::CTRL | Qt::Key_P}, "Strg+P", "Das Quadrat drucken"},
        {main,
         K::ZoomIn,
         {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
         "Strg++",
         "Vergrößern"},
        {main, K::ZoomOut, {Qt::CTRL | Qt::Key_Minus}, "Strg+-", "Verkleinern"},
        {main, K::ResetZoom, {Qt::CTRL | Qt::Key_0}, "Strg+0", "Originalgröße (100 %)"},
        {main, K::None, {}, "Strg+Mausrad", "Vergrößern oder verkleinern um den Mauszeiger"},
        {main,
         K::Steps,
         {Qt::CTRL | Qt::SHIFT | Qt::Key_S},
         "Strg+Umschalt+S",
         "Schritt für Schritt: den Aufbau des Quadrats ansehen"},
        {main, K::FullScreen, {Qt::Key_F11}, "F11", "Vollbild ein oder aus"},
        {main, K::LeaveFullScreen, {Qt::Key_Escape}, "Esc", "Vollbild verlassen"},
        {main, K::Keys, {Qt::Key_F1}, "F1", "Diese Liste der Tasten"},
        {main,
         K::PictureMenu,
         {Qt::SHIFT | Qt::Key_F10},
         "Umschalt+F10, Menütaste",
         "Das Menü des Bildes öffnen (wenn das Bild den Fokus hat)"},
        {main, K::None, {}, "Pfeiltasten", "Das Bild verschieben (wenn es den Fokus hat)"},
        {main, K::None, {}, "Bild auf, Bild ab", "Das Bild seitenweise verschieben"},
        {main,
         K::None,
         {},
         "Pos1, Ende",
         "Zur linken oberen Ecke, zur rechten unteren Ecke mit den Summen"},
        {main,
         K::None,
         {},
         "Tab, Umschalt+Tab",
         "Zum nächsten, zum vorigen Feld, zum Knopf und zum Bild"},
        {main,
         K::None,
         {},
         "Pfeil auf, Pfeil ab (in einem Feld)",
         "Den Wert um einen Schritt ändern"},
        {main, K::None, {}, "Eingabe (in einem Feld)", "Erzeugen, wie der Knopf „Erzeugen!“"},
        {main, K::None, {}, "Leertaste, Eingabe (auf dem Knopf)", "Erzeugen"},
        {main, K::None, {}, "Strg+A (in einem Feld)", "Den ganzen Text des Feldes auswählen"},
        {main, K::None, {}, "Alt+F4", "Das Fenster schließen"},

        {steps,
         K::StepForward,
         {Qt::Key_Right, Qt::Key_Space},
         "Rechts, Leertaste",
         "Einen Schritt weiter"},
        {steps,
         K::StepBack,
         {Qt::Key_Left, Qt::Key_Backspace},
         "Links, Rücktaste",
         "Einen Schritt zurück"},
        {steps, K::StepFirst, {Qt::Key_Home}, "Pos1", "Zum Anfang, vor die erste Zahl"},
        {steps, K::StepLast, {Qt::Key_End}, "Ende", "Zum Ende: das ganze Quadrat mit den Summen"},
        {steps, K::StepPlay, {Qt::Key_P}, "P", "Abspielen oder anhalten"},
        {steps, K::None, {}, "Alt+L", "Läufe färben ein oder aus"},
        {steps, K::None, {}, "Alt+G", "Zur Geschwindigkeit (dann Pfeiltasten)"},
        {steps, K::StepFullScreen, {Qt::Key_F11}, "F11", "Vollbild ein oder aus"},
        {steps,
         K::StepEscape,
         {Qt::Key_Escape},
         "Esc",
         "Vollbild verlassen, sonst das Fenster schließen"},
        {steps, K::StepClose, {Qt::CTRL | Qt::Key_W}, "Strg+W", "Das Fenster schließen"},

        {check, K::None, {}, "Alt+Q", "Zum Feld für das Quadrat"},
        {check, K::None, {}, "Alt+P", "Das Quadrat im Feld prüfen"},
        {check, K::None, {}, "Alt+Z", "Das Quadrat aus der Zwischenablage prüfen"},
        {check, K::None, {}, "Alt+F4", "Das Fenster schließen"},
    };
    return table;
}

// The command must have a row, since the iterator found is dereferenced without a test against
// end(); a new KeyCommand needs its row in the table first. None does not identify a row: it would
// give the first one listed with it, "Strg+Mausrad".
const KeyEntry& KeyEntryOf(KeyCommand command) {
    const std::vector<KeyEntry>& table = KeyTable();
    return *std::find_if(table.begin(), table.end(),
                         [command](const KeyEntry& entry) { return entry.command == command; });
}

// Qt menus set the part after the tab in the shortcut column, as text only: it binds no key.
// ZoomOut with "Verkleinern" gives "Verkleinern\tStrg+-". Both parts are read as UTF-8 because of
// the umlauts.
QString MenuText(const char* text, KeyCommand command) {
    return QString::fromUtf8(text) + u'\t' + QString::fromUtf8(KeyEntryOf(command).shown);
}
