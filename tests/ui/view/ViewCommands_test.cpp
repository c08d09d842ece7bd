// The window's view commands as a user finds them: "Ganzes Quadrat" and "Fenster an Quadrat
// anpassen" on two orders, full screen and back, and the keys and About windows.
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include "support/Form1Fixture.h"
#include "ui/view/ViewCommands.h"
#include "vcl/picture/PictureView.h"

namespace {

class ViewCommandsTest : public Form1Fixture {
protected:
    ViewCommands& Commands() { return *form().View(); }
    vcl::PictureView& Area() { return *form().PictureArea(); }
    void Generate(int rows) {
        form().SpinEdit1->SetValue(rows);
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        Shot();
    }
    // Whether the whole table shows in the picture area: no scroll bar, the picture inside, and
    // none of its lines under the frame that shows the focus.
    bool WholeTableShows() {
        Shot();
        const int frame = vcl::PictureView::kFocusFrameWidth;
        return !Area().horizontalScrollBar()->isVisible() &&
               !Area().verticalScrollBar()->isVisible() &&
               Area()
                   .viewport()
                   ->rect()
                   .adjusted(frame, frame, -frame, -frame)
                   .contains(QRect(QPoint(), Area().widget()->size())
                                 .intersected(form().Picture().Bounds()));
    }
};

TEST_F(ViewCommandsTest, WholeSquareTakesTheLargestZoomThatShowsItAll) {
    form().SetClientWidth(1920);
    form().SetClientHeight(1080);
    for (const auto& [rows, zoom] : {std::pair{49, 33}, std::pair{15, 200}}) {
        Generate(rows);
        Commands().WholeSquareAction->trigger();
        EXPECT_EQ(Area().Zoom(), zoom) << rows;
        EXPECT_TRUE(WholeTableShows()) << rows;
        Area().ZoomIn();  // one step more no longer shows it all
        EXPECT_FALSE(WholeTableShows()) << rows;
        Area().ResetZoom();
    }
}

TEST_F(ViewCommandsTest, FitWindowShowsTheWholeTableWithinTheScreen) {
    Generate(7);
    ASSERT_FALSE(WholeTableShows());  // the designed window shows part of 7 x 7
    Commands().FitWindowAction->trigger();
    EXPECT_TRUE(WholeTableShows());
    EXPECT_EQ(form().width(), Area().widget()->width() + vcl::PictureView::kFocusFrameWidth +
                                  form().Panel1->width());
    // 49 x 49 at 100 % grows the window as far as the screen allows, no further.
    Generate(49);
    Commands().FitWindowAction->trigger();
    Shot();
    const QSize available = form().screen()->availableGeometry().size();
    EXPECT_LE(form().frameGeometry().width(), available.width());
    EXPECT_LE(form().frameGeometry().height(), available.height());
    EXPECT_GT(form().width(), 288);
}

TEST_F(ViewCommandsTest, FullScreenAndBackToTheSameSizeAndPlace) {
    const QRect before = form().geometry();
    QTest::keyClick(&form(), Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form().isFullScreen(); }, 5000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form().isFullScreen(); }, 5000));
    EXPECT_EQ(form().geometry(), before);
    Commands().FullScreenAction->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form().isFullScreen(); }, 5000));
    QTest::keyClick(&form(), Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form().isFullScreen(); }, 5000));
    EXPECT_EQ(form().geometry(), before);
    // Outside full screen Escape is the window's as before: it changes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(form().geometry(), before);
}

TEST_F(ViewCommandsTest, TheKeysAndAboutWindows) {
    QTest::keyClick(&form(), Qt::Key_F1);
    auto* keys = qobject_cast<QDialog*>(QApplication::activeWindow());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            keys = qobject_cast<QDialog*>(QApplication::activeWindow());
            return keys != nullptr;
        },
        5000));
    EXPECT_EQ(keys->windowTitle(), "Tastenkürzel – Zifferon");
    const auto* table = keys->findChild<QTableWidget*>("keys");
    ASSERT_NE(table, nullptr);
    QStringList listed;
    for (int row = 0; row < table->rowCount(); ++row) {
        listed << table->item(row, 0)->text();
        EXPECT_FALSE(table->item(row, 1)->text().isEmpty());
    }
    for (const char* key : {"Strg+C", "Strg+S", "Strg+P", "Strg++", "Strg+-", "Strg+0",
                            "Strg+Mausrad", "F11", "F1", "Esc", "Umschalt+F10, Menütaste"}) {
        EXPECT_TRUE(listed.contains(QString::fromUtf8(key))) << key;
    }
    keys->close();

    Commands().AboutAction->trigger();
    QDialog* about = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            about = qobject_cast<QDialog*>(QApplication::activeWindow());
            return about != nullptr && about->windowTitle() == "Über Zifferon";
        },
        5000));
    const QString text = about->findChild<QLabel*>("about")->text();
    for (const char* part : {"Zifferon 1.1.0", "MIT", "man zifferon", "Siamesischen Methode"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    }
    about->close();
}

}  // namespace
