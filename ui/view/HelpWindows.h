// The two windows that tell the user about the program: the list of keys ("Tastenkürzel", F1)
// and "Über Zifferon". Each is a window of its own, not modal, closed by Escape or its button,
// and deleted when closed.
#pragma once

class QDialog;
class QWidget;

// A window listing every key of every window of the program in German, grouped by window, each
// with its effect (ui/keys/KeyTable.h).
QDialog* ShowKeys(QWidget* parent);
// The program's version, licence, what it does and where its manual is.
QDialog* ShowAbout(QWidget* parent);
