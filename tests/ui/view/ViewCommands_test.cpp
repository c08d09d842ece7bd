// The window's view commands as a user finds them: "Ganzes Quadrat" and "Fenster an Quadrat
// anpassen" on two orders, full screen and back, and the keys and About windows.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTreeWidget>
#include <set>
#include <string>

#include "support/Form1Fixture.h"
#include "ui/keys/KeyTable.h"
#include "ui/steps/StepCommand.h"
#include "ui/steps/StepWindow.h"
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
    const auto* tree = keys->findChild<QTreeWidget*>("keys");
    ASSERT_NE(tree, nullptr);
    // Grouped by window; every row a key and what it does.
    QStringList groups;
    QMap<QString, QStringList> listed;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree->topLevelItem(g);
        groups << group->text(0);
        for (int row = 0; row < group->childCount(); ++row) {
            listed[group->text(0)] << group->child(row)->text(0);
            EXPECT_FALSE(group->child(row)->text(1).isEmpty());
        }
    }
    EXPECT_EQ(groups, QStringList({"Hauptfenster", "Schritt für Schritt", "Quadrat prüfen"}));
    for (const char* key : {"Strg+C", "Strg+S", "Strg+P", "Strg++", "Strg+-", "Strg+0",
                            "Strg+Mausrad", "F11", "F1", "Esc", "Umschalt+F10, Menütaste"}) {
        EXPECT_TRUE(listed["Hauptfenster"].contains(QString::fromUtf8(key))) << key;
    }
    for (const char* key : {"Rechts, Leertaste", "Links, Rücktaste", "Pos1", "Ende", "P", "Alt+L",
                            "F11", "Esc", "Strg+W"}) {
        EXPECT_TRUE(listed["Schritt für Schritt"].contains(QString::fromUtf8(key))) << key;
    }
    // At its opening size no column is cut and nothing needs scrolling sideways.
    Shot();
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
    EXPECT_GE(tree->viewport()->width(), tree->columnWidth(0) + tree->columnWidth(1));
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree->topLevelItem(g);
        for (int row = 0; row < group->childCount(); ++row) {
            for (int column : {0, 1}) {
                const QString text = group->child(row)->text(column);
                EXPECT_LT(tree->fontMetrics().horizontalAdvance(text), tree->columnWidth(column))
                    << text.toStdString();
            }
        }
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

// The keys that the main window and the step window bind are the table's, and the table's are
// bound: the keys window, made from the table, cannot fall behind them.
TEST_F(ViewCommandsTest, TheWindowsBindTheKeysOfTheTable) {
    const auto tableKeys = [](const char* window, bool boundOnly) {
        std::set<std::string> keys;
        for (const KeyEntry& entry : KeyTable()) {
            if (QString::fromUtf8(entry.window) == QString::fromUtf8(window) &&
                (!boundOnly || entry.command != KeyCommand::None)) {
                for (const QKeySequence& key : entry.keys) {
                    keys.insert(key.toString().toStdString());
                }
            }
        }
        return keys;
    };
    // The keys of the actions on the window and its widgets, and of its shortcuts.
    const auto bound = [](QWidget& window) {
        std::set<std::string> keys;
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        widgets << &window;
        for (const QWidget* widget : widgets) {
            for (const QAction* action : widget->actions()) {
                for (const QKeySequence& key : action->shortcuts()) {
                    keys.insert(key.toString().toStdString());
                }
            }
        }
        for (const QShortcut* shortcut : window.findChildren<QShortcut*>()) {
            keys.insert(shortcut->key().toString().toStdString());
        }
        return keys;
    };
    Generate(5);
    EXPECT_EQ(bound(form()), tableKeys(kMainWindowKeys, true));
    StepWindow* steps = form().Steps()->Open();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(bound(*steps), tableKeys(kStepWindowKeys, true));
    steps->close();
}

}  // namespace
