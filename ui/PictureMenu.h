// The picture area's context menu, in three groups set apart by separators: the view, the
// ways out of the window (copy, save, print), and the rest. It opens by a right click, and by
// the menu key and Shift+F10 while the picture has the focus.
#pragma once

#include <QList>

class QAction;
class QWidget;

// Puts the groups' actions, in order, as the menu of area; the one place that arranges it.
void ArrangePictureMenu(QWidget& area, const QList<QList<QAction*>>& groups);
