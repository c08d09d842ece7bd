/*
 * Carries out copying, saving, printing, preview and worksheets for the square shown in a form.
 * Each command reads the form's drawing record, the table from the table_ callback, or both, at
 * the moment it runs. Saving goes from the file question through TypeOf to SaveTo, which makes the
 * bytes in memory and then writes them; printing and preview wrap the table in a SquarePaper and
 * pass it to PaperPrinting with the PrintSetup built here. File question, module loading, printer
 * set-up and failure messages run through replaceable function members. Square and worksheet saves
 * share the last folder used.
 */
#include "ui/export/PictureCommands.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QtMath>
#include <array>

#include "files/AtomicFile.h"
#include "table/TableText.h"
#include "ui/check/CheckWindow.h"
#include "ui/export/ExportModule.h"
#include "ui/export/PaperPrinting.h"
#include "ui/export/PictureExport.h"
#include "ui/keys/KeyTable.h"
#include "ui/paper/PaperOutput.h"
#include "ui/paper/SquarePaper.h"
#include "ui/paper/WorksheetDialog.h"
#include "vcl/forms/Form.h"
#include "vcl/picture/PictureView.h"

namespace {

// Ties a file type to its extension and its dialog filter. The suffix has no dot and must be lower
// case, because TypeOf compares it with a lower-cased name.
struct TypeInfo {
    PictureCommands::FileType type;
    const char* suffix;
    const char* filter;
};
constexpr std::array<TypeInfo, 4> kTypes = {{
    {PictureCommands::FileType::Png, "png", "PNG-Bild (*.png)"},
    {PictureCommands::FileType::Svg, "svg", "SVG-Grafik (*.svg)"},
    {PictureCommands::FileType::Pdf, "pdf", "PDF-Dokument (*.pdf)"},
    {PictureCommands::FileType::Csv, "csv", "CSV-Tabelle (*.csv)"},
}};

// An action with a German text, its keys (ui/keys/KeyTable.h) shown as a German keyboard names
// them, and the keys themselves, for the whole window.
QAction* MakeAction(QObject* parent, const char* text, KeyCommand command) {
    auto* action = new QAction(MenuText(text, command), parent);
    action->setShortcuts(KeyEntryOf(command).keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // Stays off until SetEnabled(true) is called.
    action->setEnabled(false);
    return action;
}

// A menu item without a shortcut.
QAction* MakeMenuItem(QObject* parent, const char* text) {
    auto* action = new QAction(QString::fromUtf8(text), parent);
    action->setEnabled(false);
    return action;
}

// True when the widget is a text field, or holds one, with a text selection.
bool HasSelectedText(QObject* widget) {
    // The watched widget may be the field itself; a composite such as a spin box keeps its text in
    // an inner QLineEdit, which the search below finds.
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (edit == nullptr) {
        edit = widget->findChild<QLineEdit*>();
    }
    return edit != nullptr && edit->hasSelectedText();
}

}  // namespace

// Builds the actions as children of this object, gives the function members their defaults and
// connects the commands. The form's fields must exist by now, because the event filter is
// installed only on the widgets found here.
PictureCommands::PictureCommands(TForm& form, std::function<SquareTable()> table)
    : CopyAction(MakeAction(this, "Kopieren", KeyCommand::Copy)),
      SaveAction(MakeAction(this, "Speichern unter …", KeyCommand::Save)),
      PrintAction(MakeAction(this, "Drucken …", KeyCommand::Print)),
      PreviewAction(MakeMenuItem(this, "Druckvorschau …")),
      WorksheetAction(MakeMenuItem(this, "Arbeitsblatt …")),
      form_(form),
      table_(std::move(table)) {
    // The commands call these members each time they run, so an answer assigned after construction
    // takes effect at once.
    AskSaveFile = [this](const QString& suggestedPath, const FileTypes& offered) {
        return AskWithDialog(suggestedPath, offered);
    };
    LoadModule = LoadExportModule;
    ShowFailure = [this](const QString& title, const QString& text) {
        QMessageBox::warning(&form_, title, text);
    };
    connect(CopyAction, &QAction::triggered, this, &PictureCommands::Copy);
    connect(SaveAction, &QAction::triggered, this, &PictureCommands::SaveAs);
    connect(PrintAction, &QAction::triggered, this, &PictureCommands::Print);
    connect(PreviewAction, &QAction::triggered, this, &PictureCommands::Preview);
    connect(WorksheetAction, &QAction::triggered, this, &PictureCommands::Worksheet);
    // On the form the actions' keys are the window's shortcuts; the form puts the actions in
    // the picture's menu (ui/PictureMenu.h).
    for (QAction* action : {CopyAction, SaveAction, PrintAction}) {
        form_.addAction(action);
    }
    // Checking any square needs no square drawn: always enabled, and no shortcut.
    CheckAction = new QAction(QStringLiteral("Quadrat prüfen …"), this);
    CheckAction->setObjectName(QStringLiteral("CheckAction"));
    connect(CheckAction, &QAction::triggered, this, [this] { CheckWindow::Open(form_); });
    // A field with a selection keeps Ctrl+C: see eventFilter.
    for (QWidget* widget : form_.findChildren<QWidget*>()) {
        // Key events go to the widget with the focus, so one that cannot take it needs no filter.
        if (widget->focusPolicy() != Qt::NoFocus) {
            widget->installEventFilter(this);
        }
    }
}

PictureCommands::~PictureCommands() = default;

bool PictureCommands::eventFilter(QObject* watched, QEvent* event) {
    // A text field claims Ctrl+C for itself whenever it has the focus, selection or not. Without
    // a selection it has nothing to copy, so the window's copy takes the key.
    if (event->type() == QEvent::ShortcutOverride && CopyAction->isEnabled()) {
        // An event of type ShortcutOverride is a QKeyEvent, which makes the cast valid.
        const auto* key = static_cast<QKeyEvent*>(event);
        // shortcut() is the first of the action's keys, and only that one is compared.
        if (QKeySequence(key->keyCombination()) == CopyAction->shortcut() &&
            !HasSelectedText(watched)) {
            // Both steps are needed: returning true keeps the field from seeing the event and
            // claiming the key, and the ignored event tells Qt to go on to the window's shortcut.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PictureCommands::SetEnabled(bool enabled) {
    // CheckAction is not in this list and keeps its state.
    for (QAction* action : {CopyAction, SaveAction, PrintAction, PreviewAction, WorksheetAction}) {
        action->setEnabled(enabled);
    }
}

bool PictureCommands::PictureIsEmpty() const {
    return form_.Picture().IsEmpty();
}

QColor PictureCommands::Background() const {
    // The colour the picture area shows behind the picture.
    const QWidget* picture = form_.PictureArea()->widget();
    // The widget is asked for its role, which comes from its parent if it has set none, so the
    // colour follows the palette in use.
    return picture->palette().color(picture->backgroundRole());
}

void PictureCommands::Copy() {
    if (PictureIsEmpty()) {
        return;
    }
    // Fetched once, so that the text and the HTML hold the same numbers.
    const SquareTable table = table_();
    auto* data = new PictureMimeData(form_.Picture(), Background());
    data->setText(QString::fromStdString(TableAsTabText(table)));
    data->setHtml(QString::fromStdString(TableAsHtml(table)));
    // The clipboard takes ownership of data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

QString PictureCommands::SuggestedFileName() const {
    const SquareTable table = table_();
    // Both %1 are filled by the first arg: 5 rows starting at 10 give "zifferon-5x5-10.png".
    // DocumentName uses this name without its extension.
    return QStringLiteral("zifferon-%1x%1-%2.png").arg(table.Rows()).arg(table.StartNumber());
}

PictureCommands::FileType PictureCommands::TypeOf(const QString& fileName, FileType filterType) {
    // Only the part after the last dot counts: "Quadrat.SVG" is an SVG whatever the filter, while
    // "quadrat.v2" has the unknown suffix "v2" and takes the filter's type.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const TypeInfo& info : kTypes) {
        if (suffix == QLatin1String(info.suffix)) {
            return info.type;
        }
    }
    return filterType;
}

void PictureCommands::SaveAs() {
    if (PictureIsEmpty()) {
        return;
    }
    const QString folder = lastFolder_.isEmpty() ? QDir::currentPath() : lastFolder_;
    const std::optional<SaveChoice> choice =
        AskSaveFile(QDir(folder).filePath(SuggestedFileName()),
                    {FileType::Png, FileType::Svg, FileType::Pdf, FileType::Csv});
    if (!choice || choice->fileName.isEmpty()) {
        return;
    }
    // Remembered before writing, so the folder is offered again even if this save fails.
    lastFolder_ = QFileInfo(choice->fileName).absolutePath();
    SaveTo(choice->fileName, TypeOf(choice->fileName, choice->filterType));
}

// Builds two parallel lists, types and filters, in the order offered, so that a filter's index
// also finds its type. Both the default suffix and the returned type rely on this.
std::optional<PictureCommands::SaveChoice> PictureCommands::AskWithDialog(
    const QString& suggestedPath, const FileTypes& offered) {
    QFileDialog dialog(&form_, QStringLiteral("Speichern unter"), suggestedPath);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    std::vector<const TypeInfo*> types;
    QStringList filters;
    for (const FileType type : offered) {
        for (const TypeInfo& info : kTypes) {
            if (info.type == type) {
                types.push_back(&info);
                filters << QString::fromUtf8(info.filter);
            }
        }
    }
    // With nothing offered there is no first type for the default suffix below.
    if (types.empty()) {
        return std::nullopt;
    }
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QLatin1String(types.front()->suffix));
    // A name typed without an extension gets the chosen type's.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, &types, filters](const QString& f) {
                const auto index = filters.indexOf(f);
                if (index >= 0) {
                    dialog.setDefaultSuffix(
                        QLatin1String(types[static_cast<std::size_t>(index)]->suffix));
                }
            });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // For the four square types, choosing the PDF filter gives index 2 and so Pdf. A filter that
    // is not in the list gives -1, which is raised to 0, the first type offered.
    const auto index = filters.indexOf(dialog.selectedNameFilter());
    return SaveChoice{dialog.selectedFiles().first(),
                      types[static_cast<std::size_t>(std::max<qsizetype>(index, 0))]->type};
}

// PNG and SVG are written through the buffer into contents; PDF and CSV arrive as finished bytes
// and are assigned to it. reason is set only on failure.
bool PictureCommands::MakeFile(FileType type, QByteArray& contents, QString& reason) {
    const vcl::DrawingRecord& picture = form_.Picture();
    QBuffer buffer(&contents);
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    switch (type) {
        case FileType::Png:
            // Picture and background are converted alike, so that they still match; Copy hands
            // over both unconverted.
            made = WritePng(InLightColours(picture), InLightColours(Background()), buffer);
            break;
        case FileType::Svg:
            // On failure LoadModule has put its own message in reason; returning at once keeps the
            // general text below from replacing it.
            if (const ExportModule* module = LoadModule(reason)) {
                // The whole table on one sheet, in units of a 96 dpi screen as the module
                // writes them.
                const SquarePaper paper(table_());
                const QSizeF sheet = paper.SheetSize();
                constexpr double kSvgDotsPerInch = 96;
                // The sheet is measured in points, 72 to the inch: a width of 595 gives 595 * 96 /
                // 72 = 793.3, rounded up to 794 so that the edge is not cut off.
                const QRect viewBox(0, 0, qCeil(sheet.width() * kSvgDotsPerInch / 72),
                                    qCeil(sheet.height() * kSvgDotsPerInch / 72));
                made = module->writeSvg(buffer, viewBox, [&](QPainter& painter) {
                    PaintSheet(paper, painter, sheet, kSvgDotsPerInch);
                });
            } else {
                return false;
            }
            break;
        case FileType::Pdf: {
            const SquarePaper paper(table_());
            contents = PaperPdf(paper, paper.Title());
            // PaperPdf reports failure only by returning an empty array.
            made = !contents.isEmpty();
            break;
        }
        case FileType::Csv:
            contents = QByteArray::fromStdString(TableAsCsv(table_()));
            made = true;
            break;
    }
    if (!made) {
        reason = QStringLiteral("Die Daten ließen sich nicht erzeugen.");
    }
    return made;
}

bool PictureCommands::WriteFile(const QString& fileName, const QByteArray& contents,
                                QString& reason) {
    // The view carries its length, so zero bytes inside a PNG or PDF do not cut it short. An error
    // code of 0 means success.
    const int error = WriteFileAtomically(
        QFile::encodeName(fileName).toStdString(),
        std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
    if (error != 0) {
        reason = QString::fromStdString(FileErrorText(error));
    }
    return error == 0;
}

// An empty picture returns false without a message; other failures are shown.
bool PictureCommands::SaveTo(const QString& fileName, FileType type) {
    if (PictureIsEmpty()) {
        return false;
    }
    // The whole file is made in memory first, and only then written, so that a file that
    // cannot be made leaves the old one untouched.
    QByteArray contents;
    QString reason;
    // WriteFile runs only if MakeFile succeeded, and whichever step failed has left its text in
    // reason.
    const bool saved = MakeFile(type, contents, reason) && WriteFile(fileName, contents, reason);
    if (!saved) {
        ShowFailure(QStringLiteral("Speichern unter"),
                    QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.\n\n%2")
                        .arg(QDir::toNativeSeparators(fileName), reason));
    }
    return saved;
}

PrintSetup PictureCommands::Setup() {
    // Filled by position in the order of PrintSetup's members. The functions are copied as they
    // are now, so the set-up is made anew for each command.
    return {&form_, LoadModule, AskPrinter, ShowFailure};
}

QString PictureCommands::DocumentName() const {
    return QFileInfo(SuggestedFileName()).completeBaseName();
}

void PictureCommands::Print() {
    if (!PictureIsEmpty()) {
        // The temporary paper lives until PrintPaper returns, which is after the dialog and the
        // painting, so passing it by reference is enough.
        PrintPaper(Setup(), SquarePaper(table_()), DocumentName());
    }
}

void PictureCommands::Preview() {
    if (!PictureIsEmpty()) {
        PreviewPaper(Setup(), SquarePaper(table_()), DocumentName());
    }
}

void PictureCommands::Worksheet() {
    const SquareTable table = table_();
    WorksheetDialog dialog(&form_, table.Rows(), table.StartNumber());
    // Makes new pages from the dialog's request and layout at each click. A print started from the
    // preview uses the paper already built for that preview, so the puzzles are the ones shown.
    const auto paper = [&dialog] {
        return WorksheetPaper(MakePuzzles(dialog.Request()), dialog.Layout());
    };
    // The lambdas refer to local variables; this holds because the dialog is their context and
    // exec() does not return before it is closed.
    connect(&dialog, &WorksheetDialog::previewRequested, &dialog,
            [&] { PreviewPaper(Setup(), paper(), dialog.Layout().heading); });
    connect(&dialog, &WorksheetDialog::printRequested, &dialog,
            [&] { PrintPaper(Setup(), paper(), dialog.Layout().heading); });
    connect(&dialog, &WorksheetDialog::saveRequested, &dialog,
            [this, &dialog] { SaveWorksheet(dialog); });
    dialog.exec();
}

void PictureCommands::SaveWorksheet(const WorksheetDialog& dialog) {
    const QString folder = lastFolder_.isEmpty() ? QDir::currentPath() : lastFolder_;
    // An order of 5 suggests "arbeitsblatt-5x5.pdf". Only PDF is offered, so the returned filter
    // type is not looked at.
    const std::optional<SaveChoice> choice = AskSaveFile(
        QDir(folder).filePath(QStringLiteral("arbeitsblatt-%1x%1.pdf").arg(dialog.Request().order)),
        {FileType::Pdf});
    if (!choice || choice->fileName.isEmpty()) {
        return;
    }
    // A worksheet is a PDF, and its file says so whatever name was typed.
    QString fileName = choice->fileName;
    // "blatt" becomes "blatt.pdf" and "blatt.png" becomes "blatt.png.pdf", while "Blatt.PDF" stays
    // as it is.
    if (!fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        fileName += QLatin1String(".pdf");
    }
    lastFolder_ = QFileInfo(fileName).absolutePath();
    // Covers the case that no PDF could be made; WriteFile overwrites it if the writing fails.
    QString reason = QStringLiteral("Die Daten ließen sich nicht erzeugen.");
    const QByteArray contents = PaperPdf(
        WorksheetPaper(MakePuzzles(dialog.Request()), dialog.Layout()), dialog.Layout().heading);
    // Empty contents end the test before WriteFile is called, so an existing file keeps its old
    // contents.
    if (contents.isEmpty() || !WriteFile(fileName, contents, reason)) {
        ShowFailure(QStringLiteral("Als PDF speichern"),
                    QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.\n\n%2")
                        .arg(QDir::toNativeSeparators(fileName), reason));
    }
}
