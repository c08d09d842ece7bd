// Every key of the program's windows, in one table: the windows bind their keys from it, the
// menus and the buttons' tool tips show them from it, and the keys window (F1) lists it, so that
// none of them can fall behind the others.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

// What a key does, for the keys that the program binds itself.
enum class KeyCommand {
    // The main window.
    Copy,
    Save,
    Print,
    ZoomIn,
    ZoomOut,
    ResetZoom,
    Steps,
    FullScreen,
    LeaveFullScreen,
    Keys,
    PictureMenu,
    // The step window.
    StepForward,
    StepBack,
    StepFirst,
    StepLast,
    StepPlay,
    StepFullScreen,
    StepEscape,
    StepClose,
    // A key that a control has of itself (a field's arrows, a button's Space, a mnemonic) or the
    // window manager's: listed only.
    None,
};

// The windows, as the keys window groups them.
inline constexpr const char* kMainWindowKeys = "Hauptfenster";
inline constexpr const char* kStepWindowKeys = "Schritt für Schritt";
inline constexpr const char* kCheckWindowKeys = "Quadrat prüfen";

struct KeyEntry {
    const char* window;        // one of the groups above
    KeyCommand command;        // None where nothing in the program binds the key
    QList<QKeySequence> keys;  // what the window binds for command, the first shown in menus
    const char* shown;         // the keys as a German keyboard names them: "Strg+C"
    const char* does;          // what they do, in German
};

// Every entry, grouped by window in the order above.
const std::vector<KeyEntry>& KeyTable();

// The entry of a command other than None.
const KeyEntry& KeyEntryOf(KeyCommand command);

// A menu item's text with its command's keys after a tab: "Kopieren\tStrg+C".
QString MenuText(const char* text, KeyCommand command);
