// What the program's start does before and around the start of Qt.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Opens each of the standard file descriptors 0, 1 and 2 that is closed on /dev/null, so that
// no file or connection opened later takes its number (the first warning printed would go into
// it).
void OpenClosedStandardStreams();

// While it lives, Qt's messages are held back. A fatal one (Qt found no platform to show the
// window on) ends the program with one line on standard error, built from the warnings before
// it, and status 1; otherwise the messages held back are passed on when it goes.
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
