/*
 * Builds and shows two non-modal dialogs, one listing the keyboard shortcuts and one describing
 * the program. Both start from NewWindow, fill a vertical layout from top to bottom and finish
 * with AddCloseButton, so the button row ends up below the content. The returned window is already
 * visible and deletes itself when closed, so a caller must not keep the plain pointer beyond that.
 */
#include "ui/view/HelpWindows.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/keys/KeyTable.h"

namespace {

// The parent deletes the dialog if it goes first; with a null parent, closing is the only thing
// that frees it.
QDialog* NewWindow(QWidget* parent, const QString& title) {
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setModal(false);
    return window;
}

void AddCloseButton(QDialog& window, QVBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    // A Close button has the reject role, so its click arrives as rejected, not accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::close);
    layout.addWidget(buttons);
}

}  // namespace

QDialog* ShowKeys(QWidget* parent) {
    QDialog* window = NewWindow(parent, QStringLiteral("Tastenkürzel – Zifferon"));
    auto* layout = new QVBoxLayout(window);
    // Every key of every window, from the table that the windows bind and the menus show,
    // grouped by window.
    auto* tree = new QTreeWidget(window);
    tree->setObjectName(QStringLiteral("keys"));
    tree->setAccessibleName(QStringLiteral("Tastenkürzel"));
    tree->setColumnCount(2);
    tree->setHeaderLabels({QStringLiteral("Taste"), QStringLiteral("Wirkung")});
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    QTreeWidgetItem* group = nullptr;
    for (const KeyEntry& entry : KeyTable()) {
        const QString name = QString::fromUtf8(entry.window);
        // A heading starts whenever the window name differs from the previous entry's, so the
        // table must keep one window's entries together: A, A, B gives two headings, but A, B, A
        // gives three.
        if (group == nullptr || group->text(0) != name) {
            group = new QTreeWidgetItem(tree, {name});
            group->setFirstColumnSpanned(true);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            // Leaving out the selectable flag keeps headings from being selected. They stay
            // enabled because disabling a parent item would disable its rows too.
            group->setFlags(Qt::ItemIsEnabled);
        }
        new QTreeWidgetItem(group, {QString::fromUtf8(entry.shown), QString::fromUtf8(entry.does)});
    }
    // The user cannot expand items here, so the rows would stay hidden without this. It comes
    // before the columns are measured, so that the rows count towards their widths.
    tree->expandAll();
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);
    tree->header()->setStretchLastSection(true);
    layout->addWidget(tree);
    AddCloseButton(*window, *layout);
    // Wide enough for both columns whole, as high as the list or the screen allows.
    const QMargins margins = layout->contentsMargins();
    const int frame = 2 * tree->frameWidth();
    int width = tree->columnWidth(0) + tree->columnWidth(1) + frame +
                tree->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    int height = 560;
    if (const QScreen* screen =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
        width = std::min(width, screen->availableGeometry().width());
        // Nine tenths of the available height at most: 600 pixels give 540, while 1000 would allow
        // 900 and leave the height at 560.
        height = std::min(height, screen->availableGeometry().height() * 9 / 10);
    }
    window->resize(width, height);
    window->show();
    return window;
}

QDialog* ShowAbout(QWidget* parent) {
    QDialog* window = NewWindow(parent, QStringLiteral("Über Zifferon"));
    auto* layout = new QVBoxLayout(window);
    auto* text = new QLabel(
        QStringLiteral("<h3>Zifferon %1</h3>"
                       "<p>Zifferon baut magische Quadrate ungerader Ordnung (3 bis 49) ab einer "
                       "Startzahl (1 bis 50) nach der Siamesischen Methode und zeigt sie mit den "
                       "Summen aller Zeilen, aller Spalten und der Hauptdiagonale.</p>"
                       "<p>Freie Software unter der MIT-Lizenz.</p>"
                       "<p>Das Handbuch: <code>man zifferon</code></p>")
            .arg(QStringLiteral(ZIFFERON_VERSION)),
        window);
    text->setObjectName(QStringLiteral("about"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(text);
    AddCloseButton(*window, *layout);
    window->resize(420, 240);
    window->show();
    return window;
}
