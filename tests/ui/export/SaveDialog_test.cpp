// "Speichern unter …"'s dialog: the suggested name and folder, the types it offers, and a name
// typed without an extension.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/ExportFixture.h"

namespace {

using FileType = PictureCommands::FileType;

using SaveDialog = ExportFixture;

TEST_F(SaveDialog, SuggestsTheSquaresNameInTheLastFolderUsed) {
    form().SpinEdit1->SetValue(7);
    form().SpinEdit2->SetValue(12);
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    QTemporaryDir folder;
    QStringList suggested;
    Commands().AskSaveFile = [&](const QString& suggestedPath, const auto&) {
        suggested << suggestedPath;
        return PictureCommands::SaveChoice{folder.filePath("q.csv"), FileType::Csv};
    };
    Commands().SaveAs();
    Commands().SaveAs();
    EXPECT_EQ(suggested, QStringList({QDir::current().filePath("zifferon-7x7-12.png"),
                                      QDir(folder.path()).filePath("zifferon-7x7-12.png")}));
}

TEST_F(SaveDialog, TheFileDialogOffersTheFourTypes) {
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    QTemporaryDir folder;
    QStringList filters;
    QString selected;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        filters = dialog->nameFilters();
        selected = dialog->selectedFiles().value(0);
        // The user picks the SVG filter in the list of types and types a name without an
        // extension: the dialog adds ".svg".
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        if (types == nullptr) {
            return;
        }
        QTest::keyClick(types, Qt::Key_Down);  // from PNG to the next type
        dialog->selectFile(folder.filePath("bild"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<PictureCommands::SaveChoice> choice =
        Commands().AskSaveFile(folder.filePath("zifferon-3x3-1.png"),
                               {FileType::Png, FileType::Svg, FileType::Pdf, FileType::Csv});
    EXPECT_EQ(filters, QStringList({"PNG-Bild (*.png)", "SVG-Grafik (*.svg)",
                                    "PDF-Dokument (*.pdf)", "CSV-Tabelle (*.csv)"}));
    EXPECT_EQ(selected, folder.filePath("zifferon-3x3-1.png"));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fileName, folder.filePath("bild.svg"));
    EXPECT_EQ(choice->filterType, FileType::Svg);
}

// Offered PDF alone, as a worksheet is, the dialog lists that type only and gives a name typed
// without an extension ".pdf".
TEST_F(SaveDialog, OfferedOneTypeTheFileDialogShowsOnlyIt) {
    QTemporaryDir folder;
    QStringList filters;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        filters = dialog->nameFilters();
        dialog->selectFile(folder.filePath("blatt"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<PictureCommands::SaveChoice> choice =
        Commands().AskSaveFile(folder.filePath("arbeitsblatt-5x5.pdf"), {FileType::Pdf});
    EXPECT_EQ(filters, QStringList({"PDF-Dokument (*.pdf)"}));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fileName, folder.filePath("blatt.pdf"));
    EXPECT_EQ(choice->filterType, FileType::Pdf);
}

}  // namespace
