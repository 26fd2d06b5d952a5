#pragma once

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

// A virtual X server (Xvfb) of the test's own, for programs that need a real display: DOSBox's
// window, driven with xdotool as a user's keys would.
class TXServer {
public:
    static bool Available() {
        return !QStandardPaths::findExecutable("Xvfb").isEmpty() &&
               !QStandardPaths::findExecutable("xdotool").isEmpty();
    }

    TXServer() {
        for (int number = 90 + ::getpid() % 100; number < 400 && m_display.isEmpty(); ++number) {
            if (QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(number)) ||
                QFileInfo::exists(QString("/tmp/.X%1-lock").arg(number)))
                continue;
            m_server.start("Xvfb", {QString(":%1").arg(number), "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
            if (!m_server.waitForStarted())
                return;
            QDeadlineTimer deadline(10000);
            while (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(number)) && !deadline.hasExpired() &&
                   m_server.state() == QProcess::Running)
                QThread::msleep(20);
            if (m_server.state() != QProcess::Running)
                continue;
            // The socket is there before the server answers on it: ready once a client gets an answer.
            m_display = QString(":%1").arg(number);
            while (XDoTool({"getdisplaygeometry"}, 2000).isEmpty() && !deadline.hasExpired())
                QThread::msleep(20);
        }
    }
    ~TXServer() {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished();
    }

    // ":93"; empty when no server could be started.
    const QString& Display() const { return m_display; }

    // Runs xdotool on this display; returns what it printed, trimmed.
    QString XDoTool(const QStringList& arguments, int timeoutMs = 20000) const {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        tool.setProcessEnvironment(env);
        tool.start("xdotool", arguments);
        if (!tool.waitForFinished(timeoutMs)) {
            tool.kill();
            tool.waitForFinished();
        }
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

private:
    QProcess m_server;
    QString m_display;
};
