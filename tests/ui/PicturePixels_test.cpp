// The window's picture of a square, replayed from its record (lines merged, glyphs kept), must
// be pixel for pixel what painting the recorded operations one by one gives: each line its pixel
// box in black, each text its box in the brush colour with the glyphs drawn as text over it.
#include <QFontMetrics>
#include <QPainter>
#include <utility>

#include "support/Form1Fixture.h"
#include "vcl/graphics/Colors.h"

namespace {

const QRgb kGround = qRgb(40, 160, 90);

class PicturePixels : public Form1Fixture, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The operations one by one, as recorded, onto an image of the picture's size.
    QImage OneByOne(const QSize& size) {
        const QFont font = form().Canvas->Font.ToQFont();
        const int ascent = QFontMetrics(font).ascent();
        QImage image(size, QImage::Format_RGB32);
        image.fill(kGround);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(vcl::ToQColor(form().Canvas->Font.Color));
        for (const vcl::DrawingRecord::Entry& entry : form().Picture().Entries()) {
            if (!entry.isText) {
                painter.fillRect(entry.box, Qt::black);
                continue;
            }
            painter.save();
            painter.setClipRect(entry.box);
            painter.fillRect(entry.box, vcl::ToQColor(form().Canvas->Brush.Color));
            painter.drawText(entry.box.left(), entry.box.top() + ascent, entry.text);
            painter.restore();
        }
        return image;
    }
};

TEST_P(PicturePixels, ReplayEqualsTheOperationsOneByOne) {
    const auto [n, s] = GetParam();
    TForm1Access::Build(form(), n, s);
    TForm1Access::Draw(form());
    const vcl::DrawingRecord& picture = form().Picture();
    EXPECT_EQ(picture.LineRectangleCount(), static_cast<std::size_t>(2 * n + 4));
    const QRect bounds = picture.Bounds();
    const QSize size(bounds.right() + 1, bounds.bottom() + 1);
    const QImage expected = OneByOne(size);
    for (int paint = 0; paint < 3; ++paint) {  // the glyphs are kept from the second paint on
        QImage replayed(size, QImage::Format_RGB32);
        replayed.fill(kGround);
        QPainter painter(&replayed);
        picture.Replay(painter, replayed.rect());
        painter.end();
        ASSERT_EQ(replayed, expected) << "paint " << paint;
    }
    // Scrolled: through a translated painter, clipped to what a window shows.
    const QRect view =
        QRect(QPoint(size.width() / 3, size.height() / 4), QSize(190, 170)) & expected.rect();
    QImage scrolled(view.size(), QImage::Format_RGB32);
    scrolled.fill(kGround);
    QPainter painter(&scrolled);
    painter.translate(-view.topLeft());
    picture.Replay(painter, view);
    painter.end();
    EXPECT_EQ(scrolled, expected.copy(view));
}

// Orders up to 15 have numbers that run over a line drawn after them (3 from 50, 7 from 1).
INSTANTIATE_TEST_SUITE_P(Orders, PicturePixels,
                         testing::Values(std::pair(3, 50), std::pair(3, 1), std::pair(5, 7),
                                         std::pair(7, 1), std::pair(15, 50), std::pair(49, 50)));

}  // namespace
