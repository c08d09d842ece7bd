// The peers of the click-to-pixels benchmark (click-to-pixels.sh): a plain Qt 6 window laid out
// like the main window (a panel of 102 pixels on the right with a button where "Erzeugen!" is,
// the picture on the rest) that shows the square's table from pixmaps drawn once at start.
//   PixmapPeer N            clicking the button swaps between two prepared pixmaps of the table
//                           of order N (start numbers 1 and 2)
//   PixmapPeer --scroll N   the picture is a QScrollArea holding a label with the pixmap
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "square/MagicSquare.h"
#include "ui/TableGeometry.h"

namespace {

constexpr int kPanelWidth = 102;

// The table of order n from start number s as the main window draws it: the numbers in a grid of
// pitch n + 15, the sums in an extra column and row, two heavy lines before the sums.
QPixmap DrawTable(int n, int s, const QFont& font) {
    MagicSquare square;
    square.Rows = n;
    square.StartNumber = s;
    square.BuildSquare();
    const TableGeometry at(n);
    const int a = at.Pitch();
    const int b = at.Inset();
    const int edge = at.Edge();
    QPixmap pixmap(edge + 1, edge + 1);
    pixmap.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const auto text = [&](int x, int y, long long value) {
        painter.drawText(QRect(x, y, 4 * a, a), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(value));
    };
    long long diagonal = 0;
    for (int r = 1; r <= n; ++r) {
        long long row = 0;
        long long column = 0;
        for (int c = 1; c <= n; ++c) {
            text(a * c, a * r, square.Cells(r, c));
            row += square.Cells(r, c);
            column += square.Cells(c, r);
        }
        text(a * (n + 1), a * r, row);
        text(a * r, a * (n + 1), column);
        diagonal += square.Cells(r, r);
        painter.fillRect(a - b, a * r - b, edge - (a - b), 1, Qt::black);
        painter.fillRect(a * r - b, a - b, 1, edge - (a - b), Qt::black);
    }
    text(a * (n + 1), a * (n + 1), diagonal);
    painter.fillRect(a * (n + 1) - b - 1, a - b, 2, edge - (a - b), Qt::black);
    painter.fillRect(a - b, a * (n + 1) - b - 1, edge - (a - b), 2, Qt::black);
    painter.fillRect(edge, a - b, 1, edge - (a - b) + 1, Qt::black);
    painter.fillRect(a - b, edge, edge - (a - b) + 1, 1, Qt::black);
    return pixmap;
}

// Shows one of two pixmaps; Swap paints the other one.
class SwappingView : public QWidget {
public:
    SwappingView(QPixmap first, QPixmap second, QWidget* parent)
        : QWidget(parent), pixmaps_{std::move(first), std::move(second)} {
        setAutoFillBackground(true);
    }

    void Swap() {
        shown_ = 1 - shown_;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawPixmap(event->rect().topLeft(), pixmaps_[shown_], event->rect());
    }

private:
    QPixmap pixmaps_[2];
    int shown_ = 0;
};

// The main window's layout: the picture on the left, the panel with the button on the right.
class PeerWindow : public QWidget {
public:
    explicit PeerWindow(QWidget* picture) : picture_(picture), panel_(new QFrame(this)) {
        picture_->setParent(this);
        auto* button = new QPushButton("Erzeugen!", panel_);
        button->setGeometry(17, 135, 75, 25);
        Button = button;
        setAutoFillBackground(true);
    }

    QPushButton* Button = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const int left = std::max(0, width() - kPanelWidth);
        picture_->setGeometry(0, 0, left, height());
        panel_->setGeometry(left, 0, kPanelWidth, height());
    }

private:
    QWidget* picture_;
    QFrame* panel_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool scroll = argc > 2 && std::strcmp(argv[1], "--scroll") == 0;
    const int n = argc > 1 ? std::atoi(argv[argc - 1]) : 0;
    if (!MagicSquare::CanBuild(n, 2)) {
        std::fprintf(stderr, "usage: %s [--scroll] N   (N odd, 1 to %d)\n", argv[0],
                     MagicSquare::MaxRows);
        return 2;
    }
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    application.setFont(font);

    QWidget* picture = nullptr;
    SwappingView* swapping = nullptr;
    if (scroll) {
        auto* label = new QLabel;
        label->setPixmap(DrawTable(n, 1, font));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(label);
        picture = area;
    } else {
        swapping = new SwappingView(DrawTable(n, 1, font), DrawTable(n, 2, font), nullptr);
        picture = swapping;
    }
    PeerWindow window(picture);
    if (swapping != nullptr) {
        QObject::connect(window.Button, &QPushButton::clicked, swapping, &SwappingView::Swap);
    }
    window.setWindowTitle("Peer");
    window.resize(288, 191);
    window.move(192, 143);
    window.show();
    return QApplication::exec();
}
