// What the window's start does around the start of Qt: Qt's messages, held back until Qt has
// found its platform.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// While it lives, Qt's messages are held back. A fatal one (Qt found no platform to show the
// window on) ends the program with one line on standard error, built from the warnings before
// it, and status 1; otherwise the messages held back are passed on when it goes, but for Qt's
// note that XDG_RUNTIME_DIR is not set, which it works around by itself.
class QtStartMessages {
public:
    QtStartMessages();
    ~QtStartMessages();
    QtStartMessages(const QtStartMessages&) = delete;
    QtStartMessages& operator=(const QtStartMessages&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    static std::vector<Message> held_;
    QtMessageHandler previous_;
};
