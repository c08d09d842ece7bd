/*
 * Fills the widget's own action list, from which Qt builds the context menu, and adds a shortcut
 * that opens this menu by sending the widget a keyboard context menu event.
 */
#include "ui/PictureMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

#include "ui/keys/KeyTable.h"

void ArrangePictureMenu(QWidget& area, const QList<QList<QAction*>>& groups) {
    area.setContextMenuPolicy(Qt::ActionsContextMenu);
    bool first = true;
    // A separator goes before each group but the first, so three groups get two.
    for (const QList<QAction*>& group : groups) {
        if (!first) {
            auto* separator = new QAction(&area);
            separator->setSeparator(true);
            area.addAction(separator);
        }
        first = false;
        area.addActions(group);
    }
    // Shift+F10 opens the menu as the menu key does, below the focused area's top left corner.
    auto* key = new QShortcut(KeyEntryOf(KeyCommand::PictureMenu).keys.first(), &area);
    // The key acts only while the area itself has the focus; Qt's default context would cover the
    // whole window.
    key->setContext(Qt::WidgetShortcut);
    QObject::connect(key, &QShortcut::activated, &area, [&area] {
        // A quarter of the way in: an area of 186 x 191 gives (46, 47).
        const QPoint at(area.width() / 4, area.height() / 4);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, area.mapToGlobal(at));
        // Sent, not posted: the event lives on the stack and must be handled before this returns.
        QCoreApplication::sendEvent(&area, &event);
    });
}
