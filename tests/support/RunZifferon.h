// Runs the built command-line program (ZIFFERON_EXECUTABLE) to its end, as a script would, for
// the tests of squares without the window and of the check.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ZifferonResult {
    int status = -1;  // -1 when the program ended by a signal or did not end
    QByteArray out;
    QByteArray err;
};

// The environment of the test without any display or session bus.
inline QProcessEnvironment NoDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                             "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS"}) {
        environment.remove(name);
    }
    return environment;
}

struct ZifferonRun {
    QByteArray input = {};  // on standard input, which is then closed
    QProcessEnvironment environment = NoDisplay();
    QString outputFile = {};  // standard output into this file instead of read
    QString folder = {};      // the working folder, if not the test's own
};

// Runs zifferon with the arguments; one that does not end within a minute is killed.
inline ZifferonResult RunZifferon(const QStringList& arguments, const ZifferonRun& run = {}) {
    QProcess process;
    process.setProcessEnvironment(run.environment);
    if (!run.outputFile.isEmpty()) {
        process.setStandardOutputFile(run.outputFile);
    }
    if (!run.folder.isEmpty()) {
        process.setWorkingDirectory(run.folder);
    }
    process.start(ZIFFERON_EXECUTABLE, arguments);
    process.write(run.input);
    process.closeWriteChannel();
    ZifferonResult result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
