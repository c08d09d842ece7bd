// "Kopieren": the clipboard's text, HTML and image of the drawn square, the shortcut and the
// picture's context menu, and Ctrl+C in a field with a selection.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QXmlStreamReader>
#include <vector>

#include "support/CaseName.h"
#include "support/ExportFixture.h"

namespace {

class Copy : public ExportFixture, public testing::WithParamInterface<SquareCase> {};

TEST_P(Copy, PutsTheTableAsTextAndHtmlAndThePictureAsImage) {
    Show(GetParam());
    Commands().Copy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), GetParam().text);

    // The HTML is well-formed XML as it stands, so that a strict reader takes it too.
    QXmlStreamReader xml(data->html());
    while (!xml.atEnd()) {
        xml.readNext();
    }
    EXPECT_FALSE(xml.hasError()) << "line " << xml.lineNumber() << ", column " << xml.columnNumber()
                                 << ": " << xml.errorString().toStdString();

    // A word processor's view of the HTML: one table of 4 x 4 cells holding the numbers.
    QTextDocument document;
    document.setHtml(data->html());
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        table = table ? table : qobject_cast<QTextTable*>(frame);
    }
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 4);
    ASSERT_EQ(table->columns(), 4);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            EXPECT_EQ(cursor.selectedText().toStdString(), GetParam().numbers[r * 4 + c])
                << r << "," << c;
            // The sums are bold, the cells of the square are not.
            EXPECT_EQ(cursor.charFormat().fontWeight() == QFont::Bold, r == 3 || c == 3)
                << r << "," << c;
        }
    }

    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32),
              Grab());
}

INSTANTIATE_TEST_SUITE_P(Squares, Copy, testing::ValuesIn(SquareCases()), CaseName());

// The clipboard's image, as a paste asks for it.
QImage PastedImage() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr ? qvariant_cast<QImage>(data->imageData()) : QImage();
}

// Pasted at once or not, the image stays the picture that was copied when a new square is drawn
// and when the window is gone; and the clipboard keeps no image it has handed out (40 MB for
// the largest square), so every paste gets one painted for it.
class CopyLater : public ExportFixture, public testing::WithParamInterface<bool> {};

TEST_P(CopyLater, TheImageStaysThePictureThatWasCopied) {
    const bool pasteAtOnce = GetParam();
    Show(SquareCases()[0]);
    const QImage copied = Grab();
    Commands().Copy();
    std::vector<QImage> pasted;
    if (pasteAtOnce) {
        pasted.push_back(PastedImage());
    }
    form().SpinEdit1->SetValue(5);
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    ASSERT_NE(Grab(), copied);
    pasted.push_back(PastedImage());
    form_.reset();
    pasted.push_back(PastedImage());

    for (std::size_t i = 0; i < pasted.size(); ++i) {
        EXPECT_EQ(pasted[i].convertToFormat(QImage::Format_RGB32), copied) << "paste " << i;
    }
    // Images that share their pixels have the same key.
    EXPECT_NE(pasted[pasted.size() - 2].cacheKey(), pasted.back().cacheKey());
}

INSTANTIATE_TEST_SUITE_P(Pastes, CopyLater, testing::Bool(), [](const auto& test) {
    return std::string(test.param ? "PastedAtOnce" : "PastedOnlyLater");
});

// Ctrl+C, with the focus in a field (with or without a selection) or on the button, before and
// after the first square.
struct KeyCase {
    const char* name;
    bool generated;
    bool fieldFocus;
    bool selection;
    const char* clipboard;  // what the clipboard holds afterwards
};

void PrintTo(const KeyCase& key, std::ostream* out) {
    *out << key.name;
}

class CopyKey : public ExportFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(CopyKey, CopiesTheSquareUnlessAFieldHasASelection) {
    const KeyCase& key = GetParam();
    if (key.generated) {
        QTest::mouseClick(form().Button1, Qt::LeftButton);
    }
    QGuiApplication::clipboard()->setText("vorher");
    QWidget* target = form().Button1;
    if (key.fieldFocus) {
        form().SpinEdit2->setFocus();
        QLineEdit* edit = form().SpinEdit2->findChild<QLineEdit*>();
        edit->setText("123");
        key.selection ? edit->setSelection(1, 2) : edit->deselect();
        target = form().SpinEdit2;
    } else {
        form().Button1->setFocus();
    }
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), key.clipboard);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CopyKey,
    testing::Values(KeyCase{"BeforeGenerate", false, false, false, "vorher"},
                    KeyCase{"OnTheButton", true, false, false, SquareCases()[0].text},
                    KeyCase{"InAFieldWithoutSelection", true, true, false, SquareCases()[0].text},
                    KeyCase{"InAFieldWithSelection", true, true, true, "23"},
                    KeyCase{"InAFieldBeforeGenerate", false, true, true, "23"}),
    CaseName());

using ContextMenu = ExportFixture;

// How the picture's context menu is opened.
enum class Opened { ByMouse, ByMenuKey, ByShiftF10 };

// Opens the picture's context menu and returns the texts and states of its entries, "—" for a
// separator.
QStringList MenuEntries(TForm1& form, Opened how = Opened::ByMouse) {
    QWidget* receiver = form.PictureArea()->viewport();
    if (how != Opened::ByMouse) {
        QApplication::processEvents();  // the picture area fits itself to the new picture
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        form.PictureArea()->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(form.PictureArea()->hasFocus());
        receiver = QApplication::focusWidget();
    }
    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        QWidget* popup = QApplication::activePopupWidget();
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
            for (QAction* action : menu->actions()) {
                entries << (action->isSeparator()
                                ? QString("—")
                                : action->text() + (action->isEnabled() ? "" : " (aus)"));
            }
            menu->close();
        }
    });
    if (how == Opened::ByShiftF10) {
        QTest::keyClick(receiver, Qt::Key_F10, Qt::ShiftModifier);
        return entries;
    }
    // For the menu key the X11 platform sends the focus widget such an event of its own.
    const QPoint at = how == Opened::ByMenuKey ? QPoint(0, 0) : QPoint(40, 40);
    QContextMenuEvent event(
        how == Opened::ByMenuKey ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, at,
        receiver->mapToGlobal(at));
    QApplication::sendEvent(receiver, &event);
    return entries;
}

// The menu in its three groups: the view, the ways out of the window, the rest.
QStringList Menu(bool drawn, const char* zoom = "Zoom: 100 %") {
    const QString off = drawn ? "" : " (aus)";
    return {"Vergrößern\tStrg++",
            "Verkleinern\tStrg+-",
            "Originalgröße\tStrg+0",
            "Ganzes Quadrat",
            "Fenster an Quadrat anpassen",
            QString(zoom) + " (aus)",
            "—",
            "Kopieren\tStrg+C" + off,
            "Speichern unter …\tStrg+S" + off,
            "Drucken …\tStrg+P" + off,
            "Druckvorschau …" + off,
            "—",
            "Schritt für Schritt …\tStrg+Umschalt+S" + off,
            "Quadrat prüfen …",
            "Arbeitsblatt …" + off,
            "Vollbild\tF11",
            "Tastenkürzel\tF1",
            "Über Zifferon"};
}

TEST_F(ContextMenu, OffersItsCommandsOnceASquareIsDrawn) {
    EXPECT_EQ(MenuEntries(form()), Menu(false));
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    EXPECT_EQ(MenuEntries(form()), Menu(true));
    // The picture can take the focus once there is one; the menu key and Shift+F10 open the
    // same menu, whose zoom line follows the zoom.
    EXPECT_EQ(MenuEntries(form(), Opened::ByMenuKey), Menu(true));
    form().PictureArea()->ZoomIn();
    EXPECT_EQ(MenuEntries(form(), Opened::ByShiftF10), Menu(true, "Zoom: 150 %"));
}

}  // namespace
