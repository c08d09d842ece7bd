#include "app/window/QtStartMessages.h"

#include <unistd.h>

#include <cstdio>

#include "app/cli/Messages.h"

std::vector<QtStartMessages::Message> QtStartMessages::held_;

QtStartMessages::QtStartMessages() : previous_(qInstallMessageHandler(&Handle)) {}

QtStartMessages::~QtStartMessages() {
    qInstallMessageHandler(previous_);
    for (const Message& message : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous_(message.type, context, message.text);
    }
    held_.clear();
}

void QtStartMessages::Handle(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
    // Without XDG_RUNTIME_DIR (a session without a login manager, su, a container) Qt takes a
    // private folder of its own in /tmp and says so; that is no news for the user.
    if (type == QtWarningMsg && text.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set")) {
        return;
    }
    if (type != QtFatalMsg) {
        held_.push_back({type, QByteArray(context.category), text});
        return;
    }
    // Qt's own report of a missing platform runs over several lines and ends in an abort; the
    // warnings before it say what went wrong, in Qt's words.
    QString reason;
    for (const Message& message : held_) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            reason += (reason.isEmpty() ? "" : "; ") + message.text.simplified();
        }
    }
    if (reason.isEmpty()) {
        reason = text.section('\n', 0, 0).simplified();
    }
    SayError("no display: " + reason.toStdString());
    _exit(1);
}
