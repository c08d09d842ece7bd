// The manual page names every item of the picture's menu, as the program makes the menu: a new
// command cannot go undocumented.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QRegularExpression>

#include "support/Form1Fixture.h"
#include "vcl/picture/PictureView.h"

namespace {

// The manual's source with groff's escapes for characters and the minus sign taken as text.
QString ManualText() {
    QFile file(QStringLiteral(ZIFFERON_SOURCE_DIR "/packaging/zifferon.1"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression character(QStringLiteral(R"(\\\[u([0-9A-Fa-f]{4})\])"));
    QRegularExpressionMatch match;
    while ((match = character.match(text)).hasMatch()) {
        text.replace(match.capturedStart(), match.capturedLength(),
                     QChar(static_cast<char16_t>(match.captured(1).toUShort(nullptr, 16))));
    }
    return text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

using Manual = Form1Fixture;

TEST_F(Manual, NamesEveryItemOfThePicturesMenu) {
    const QString manual = ManualText();
    ASSERT_FALSE(manual.isEmpty());
    int items = 0;
    for (const QAction* action : form().PictureArea()->actions()) {
        // The item's text without the keys after the tab; the zoom line only tells the zoom.
        const QString item = action->text().section(u'\t', 0, 0);
        if (action->isSeparator() || item.startsWith(QStringLiteral("Zoom:"))) {
            continue;
        }
        ++items;
        EXPECT_TRUE(manual.contains(item)) << item.toStdString() << " is not in the manual";
    }
    EXPECT_GE(items, 15);
}

}  // namespace
