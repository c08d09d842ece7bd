// "Drucken …" on a printer that prints into a PDF file, and a printer that cannot start.
#include <QApplication>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "support/CaseName.h"
#include "support/ExportFixture.h"

namespace {

// Puts the square on screen first, then replaces the AskPrinter callback, which stands in for the
// print dialog, with one that points the QPrinter at a PDF in a temporary folder and returns true
// as if confirmed. The real print command then runs, and the PDF is read back as words or through
// pdfinfo. Where a modal window opens, a zero timer has to be armed before the command, because
// the command does not return while that window is up.
class Print : public ExportFixture, public testing::WithParamInterface<SquareCase> {
protected:
    // Prints through the command, the print dialog answered with a printer into the file.
    void PrintTo(const QString& path) {
        // The path is captured by value because the callback stays stored in Commands() after this
        // method has returned.
        Commands().AskPrinter = [path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        Commands().Print();
    }
};

TEST_P(Print, PrintsEveryNumberAsText) {
    Show(GetParam());
    QTemporaryDir folder;
    const QString path = folder.filePath("druck.pdf");
    PrintTo(path);
    EXPECT_EQ(AfterTitle(PdfWords(path)), PaperWords(GetParam()));
}

// Only the TEST_P case runs once per square. The TEST_F cases have no parameter, so they must not
// call GetParam() and take their square from SquareCases() or the form.
INSTANTIATE_TEST_SUITE_P(Squares, Print, testing::ValuesIn(SquareCases()), CaseName());

// Printed into a file, the page is the paper and orientation chosen in the print dialog.
TEST_F(Print, PrintsOnThePaperChosen) {
    Show(SquareCases()[0]);
    QTemporaryDir folder;
    const QString path = folder.filePath("brief.pdf");
    Commands().AskPrinter = [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    Commands().Print();
    QProcess info;
    info.start("pdfinfo", {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    // Letter is 8.5 x 11 inches, 612 x 792 points at 72 to the inch; landscape puts the 792 first.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("792 x 612 pts"));
    EXPECT_EQ(AfterTitle(PdfWords(path)), PaperWords(SquareCases()[0]));
}

// "Druckvorschau …" shows the pages as they print, and its "Drucken …" prints them: the 49 x 49
// square on four pages.
TEST_F(Print, ThePreviewShowsThePagesAndPrintsThem) {
    form().SpinEdit1->SetValue(49);
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    QTemporaryDir folder;
    const QString path = folder.filePath("vorschau.pdf");
    Commands().AskPrinter = [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    QString title;
    int pages = 0;
    // Fires inside the dialog's own event loop, started by the trigger below; the locals captured
    // by reference are still alive then.
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        auto* preview = window ? window->findChild<QPrintPreviewWidget*>() : nullptr;
        if (preview == nullptr) {
            return;
        }
        title = window->windowTitle();
        // Lays the pages out at once, as pageCount() counts only pages already generated.
        preview->updatePreview();
        pages = preview->pageCount();
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == "Drucken …") {
                button->click();
            }
        }
    });
    Commands().PreviewAction->trigger();
    EXPECT_TRUE(title.contains("vorschau", Qt::CaseInsensitive)) << title.toStdString();
    EXPECT_EQ(pages, 4);
    QProcess info;
    info.start("pdfinfo", {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    // The word boundary keeps a count such as 40 from passing as 4.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Pages:\\s+4\\b")));
}

TEST_F(Print, APrinterThatCannotStartIsReported) {
    Show(SquareCases()[0]);
    QTemporaryDir folder;
    // The folder "fehlt" is never created, so the printer cannot open its output file.
    const QString path = folder.filePath("fehlt/druck.pdf");
    QString message;
    QTimer::singleShot(0, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The text is read before closing the box, which lets the print command return.
            message = box->text();
            box->close();
        }
    });
    PrintTo(path);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
