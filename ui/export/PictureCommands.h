// The commands that take the square out of the window: "Kopieren" (Ctrl+C), "Speichern unter …"
// (Ctrl+S) and "Drucken …" (Ctrl+P), as the window's shortcuts, "Druckvorschau …" and
// "Arbeitsblatt …"; the form puts them in the picture's menu. SVG, PDF and print
// have the page layout of ui/paper/; the PNG and the clipboard's image are the window's picture.
// They stay disabled until the window has drawn a square, and then always export the last square
// drawn, as a whole: the picture by replaying the window's drawing record, the numbers from the
// square's table.
//
// Ctrl+C in a field that holds a text selection copies that text as before; the window's copy
// takes Ctrl+C everywhere else.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "table/SquareTable.h"
#include "ui/export/PictureMimeData.h"

class QAction;
class QPrinter;
struct ExportModule;
struct PrintSetup;
class TForm;
class WorksheetDialog;

class PictureCommands : public QObject {
    Q_OBJECT

public:
    // The commands on the form's picture; table gives the numbers of the square the picture
    // shows. The commands start disabled.
    PictureCommands(TForm& form, std::function<SquareTable()> table);
    ~PictureCommands() override;

    QAction* const CopyAction;
    QAction* const SaveAction;
    QAction* const PrintAction;
    QAction* const PreviewAction;
    QAction* const WorksheetAction;
    // "Quadrat prüfen …": opens a window that checks any square (ui/check/CheckWindow.h).
    QAction* CheckAction = nullptr;

    // Enables or disables all the commands.
    void SetEnabled(bool enabled);

    // The commands themselves; each does nothing while the picture is empty.
    void Copy();
    void SaveAs();
    void Print();
    void Preview();
    // The worksheet dialog (ui/paper/WorksheetDialog.h), modal over the window.
    void Worksheet();

    enum class FileType { Png, Svg, Pdf, Csv };
    // The type a file is saved as: the one its name's extension names (.png, .svg, .pdf, .csv,
    // in any case), otherwise the type of the filter chosen in the dialog.
    static FileType TypeOf(const QString& fileName, FileType filterType);

    // Writes the square to the file as that type, atomically: the file is replaced only once
    // everything is written. On failure nothing is written or changed and a message box names the
    // file and the reason. True when the file was written.
    bool SaveTo(const QString& fileName, FileType type);
    // The file of that type in memory, as SaveTo writes it; false, with the reason, when it
    // cannot be made. The command line makes its pictures here too.
    bool MakeFile(FileType type, QByteArray& contents, QString& reason);
    // The name the save command suggests, such as "zifferon-7x7-1.png".
    QString SuggestedFileName() const;

    // Asks the user for the file to save to, of one of the offered types (the first chosen at
    // first), starting from the suggested path (in the folder of the last save during this
    // run); nothing when the user cancels. The file dialog by default; tests put in their own
    // answer.
    struct SaveChoice {
        QString fileName;
        FileType filterType;
    };
    using FileTypes = QList<FileType>;
    std::function<std::optional<SaveChoice>(const QString& suggestedPath, const FileTypes& offered)>
        AskSaveFile;
    // Lets the user set up the printer; false when the user cancels. Empty: the print dialog.
    std::function<bool(QPrinter& printer)> AskPrinter;
    // The module that writes SVG and prints (ui/export/ExportModule.h); nothing, with a message in
    // error, when it cannot be loaded. The installed module by default; tests load their own.
    std::function<const ExportModule*(QString& error)> LoadModule;
    // Tells the user that a command failed and why. A warning box over the window by default.
    std::function<void(const QString& title, const QString& text)> ShowFailure;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<SaveChoice> AskWithDialog(const QString& suggestedPath, const FileTypes& offered);
    // Saves the worksheet of the dialog as PDF, asking for the file.
    void SaveWorksheet(const WorksheetDialog& dialog);
    // Writes the file atomically (files/AtomicFile.h); false, with the reason, when it failed.
    static bool WriteFile(const QString& fileName, const QByteArray& contents, QString& reason);
    bool PictureIsEmpty() const;
    // The printing's set-up of these commands (ui/export/PaperPrinting.h).
    PrintSetup Setup();
    QString DocumentName() const;
    QColor Background() const;

    TForm& form_;
    std::function<SquareTable()> table_;
    QString lastFolder_;
};
