// "Arbeitsblatt …": the order, the start number, the difficulty, the number of variants, the
// puzzles a page, the heading, the answer key and the seed of a worksheet, with the buttons
// "Vorschau", "Drucken …" and "Als PDF speichern …", which the dialog's owner carries out.
#pragma once

#include <QDialog>

#include "square/puzzles/Worksheet.h"
#include "ui/paper/WorksheetPaper.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

class WorksheetDialog : public QDialog {
    Q_OBJECT

public:
    explicit WorksheetDialog(QWidget* parent, int order, int start);

    WorksheetRequest Request() const;
    WorksheetLayout Layout() const;

    QSpinBox* const Order;
    QSpinBox* const Start;
    QComboBox* const Level;
    QSpinBox* const Variants;
    QComboBox* const PerPage;
    QLineEdit* const Heading;
    QCheckBox* const Key;
    QCheckBox* const SameStart;  // "Startzahl für alle Rätsel"
    QSpinBox* const Seed;

signals:
    void previewRequested();
    void printRequested();
    void saveRequested();
};
