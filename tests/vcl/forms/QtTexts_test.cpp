// Qt's own texts in the window are German once the application is initialised, whatever the
// locale: the context menu of a spin field, from Qt's standard edit actions to its steps, and
// the sizes and dates that Qt's dialogs show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "vcl/controls/SpinEdit.h"
#include "vcl/forms/Application.h"

namespace {

int argc = 1;
char name[] = "zifferon";
char* argv[] = {name, nullptr};

// The texts of the context menu the field opens, without the accelerator marks.
QStringList ContextMenuTexts(TSpinEdit& field) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                texts << action->text().remove('&').section('\t', 0, 0);
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &event);
    return texts;
}

TEST(QtTexts, TheFieldsContextMenuIsGerman) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TApplication application(argc, argv);
    TSpinEdit field;
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const QStringList english = ContextMenuTexts(field);
    ASSERT_TRUE(english.contains("Select All")) << english.join(", ").toStdString();

    application.Initialize();
    const QStringList texts = ContextMenuTexts(field);
    EXPECT_EQ(texts.size(), english.size());
    for (const char* german : {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                               "Einfügen", "Löschen", "Alles auswählen"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(german)))
            << german << " in " << texts.join(", ").toStdString();
    }
    for (const QString& english_text : english) {
        EXPECT_FALSE(texts.contains(english_text)) << english_text.toStdString();
    }
    // Sizes and dates as the file dialog shows them.
    EXPECT_EQ(QLocale().formattedDataSize(1536), "1,50 KiB");
    EXPECT_EQ(QLocale().toString(QDateTime(QDate(2025, 3, 4), QTime(5, 6)), QLocale::ShortFormat),
              "04.03.25 05:06");
}

}  // namespace
