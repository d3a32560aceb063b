// The meter simulator as a child process of a test: its first output line is
// the path of its pseudo-terminal. The test target defines METERSIM_PFAD.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <csignal>

struct SimulatorProzess
{
    QProcess prozess;
    QString pfad;

    bool starten(const QStringList &args)
    {
        prozess.start(QStringLiteral(METERSIM_PFAD), args);
        if (!prozess.waitForStarted(5000))
            return false;
        QElapsedTimer uhr;
        uhr.start();
        while (!prozess.canReadLine() && uhr.elapsed() < 5000)
            prozess.waitForReadyRead(100);
        pfad = QString::fromLocal8Bit(prozess.readLine()).trimmed();
        return pfad.startsWith(QLatin1Char('/'));
    }

    /// Ends the simulator with SIGTERM; true when it exited cleanly.
    bool beenden()
    {
        ::kill(pid_t(prozess.processId()), SIGTERM);
        return prozess.waitForFinished(5000) && prozess.exitStatus() == QProcess::NormalExit
               && prozess.exitCode() == 0;
    }

    /// The values the simulator reports as sent ("gesendet: x", with --zeigen).
    QVector<double> gesendet()
    {
        QVector<double> werte;
        // The line of a value the program has already recorded may still
        // wait in the pipe (the event loop reads it only now and then):
        // drain the pipe first.
        prozess.setReadChannel(QProcess::StandardError);
        while (prozess.waitForReadyRead(30)) {
        }
        prozess.setReadChannel(QProcess::StandardOutput);
        const QString text = QString::fromLocal8Bit(prozess.readAllStandardError());
        const QRegularExpression zeile(QStringLiteral("^gesendet: (\\S+)$"), QRegularExpression::MultilineOption);
        for (auto it = zeile.globalMatch(text); it.hasNext();)
            werte << it.next().captured(1).toDouble();
        return werte;
    }

    ~SimulatorProzess()
    {
        if (prozess.state() != QProcess::NotRunning) {
            prozess.terminate();
            if (!prozess.waitForFinished(3000))
                prozess.kill();
            prozess.waitForFinished(3000);
        }
    }
};
