// The meter simulator as a child process of a test: its first output line is
// the path of its pseudo-terminal. The test target defines METERSIM_PFAD.
#pragma once

#include <QElapsedTimer>
#include <QPointF>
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
        for (const QPointF &p : gesendetMitVolumen())
            werte << p.x();
        return werte;
    }

    /// The values sent with the volume the simulator's burette had added
    /// then (x: value, y: ml; "gesendet: x bei v ml" with --buerette and
    /// --zeigen; 0 ml without a burette).
    QVector<QPointF> gesendetMitVolumen()
    {
        // The line of a value the program has already recorded may still
        // wait in the pipe (the event loop reads it only now and then):
        // drain the pipe first.
        prozess.setReadChannel(QProcess::StandardError);
        while (prozess.waitForReadyRead(30)) {
        }
        prozess.setReadChannel(QProcess::StandardOutput);
        fehlerausgabe += QString::fromLocal8Bit(prozess.readAllStandardError());
        QVector<QPointF> werte;
        const QRegularExpression zeile(QStringLiteral("^gesendet: (\\S+)(?: bei (\\S+) ml)?$"),
                                       QRegularExpression::MultilineOption);
        for (auto it = zeile.globalMatch(fehlerausgabe); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            werte << QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
        }
        return werte;
    }

    /// The equivalence volume in ml the simulator names in its second line
    /// ("Äquivalenzvolumen: 2 ml", with --buerette); NaN when it names none.
    double aequivalenzVolumen()
    {
        QElapsedTimer uhr;
        uhr.start();
        while (!prozess.canReadLine() && uhr.elapsed() < 5000)
            prozess.waitForReadyRead(100);
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Äquivalenzvolumen: (\\S+) ml$"))
                                              .match(QString::fromUtf8(prozess.readLine()).trimmed());
        return m.hasMatch() ? m.captured(1).toDouble() : qQNaN();
    }

    /// Everything the simulator wrote on stderr so far.
    QString fehlerausgabe;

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
