// Reading a measurement file from disk: everything that is not a regular
// file is refused before it is opened (a FIFO would block the program), and
// a path that names no file gets its true reason.
#include "data/textdatei.h"

#include "sonderdateien.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace data;

class TestTextdatei : public QObject
{
    Q_OBJECT
private slots:
    void sonderdatei_data();
    void sonderdatei();
};

void TestTextdatei::sonderdatei_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund");     // "" : the file is read
    const QString keineGewoehnliche = "'%1' ist keine gewöhnliche Datei, sondern z. B. eine Pipe (FIFO), "
                                      "ein Gerät oder ein Socket, und wird nicht als Messdatei gelesen";
    QTest::newRow("benannte Pipe (FIFO)") << "fifo" << keineGewoehnliche.arg("mess.vxl");
    QTest::newRow("Geraet /dev/null") << "geraet" << keineGewoehnliche.arg("null");
    QTest::newRow("Schleife symbolischer Links") << "schleife"
        << "Die symbolischen Verknüpfungen im Pfad verweisen im Kreis aufeinander";
    QTest::newRow("Ordner") << "ordner" << "'mess.vxl' ist ein Ordner und keine Datei";
    QTest::newRow("Name mit ungueltigem UTF-8") << "utf8"
        << "Der Dateiname enthält Zeichen, die kein gültiges UTF-8 sind, und lässt sich so nicht öffnen; "
           "bitte die Datei umbenennen";
    QTest::newRow("Verknuepfung ins Leere") << "insleere" << "Die Verknüpfung 'mess.vxl' zeigt auf '%1/gibtsnicht.vxl', das nicht existiert";
    QTest::newRow("fehlende Datei") << "fehlt" << "Die Datei existiert nicht";
    QTest::newRow("gewoehnliche Datei") << "datei" << "";
    QTest::newRow("Verknuepfung auf eine Datei") << "verweis" << "";
}

void TestTextdatei::sonderdatei()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs, devices and byte file names are made with POSIX calls");
#endif
    QFETCH(QString, art);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const sonderdateien::Utf8Aufraeumer aufraeumer{ordner.path()};
    const QString pfad = sonderdateien::anlegen(ordner.path(), art);
    QVERIFY2(!pfad.isEmpty(), qPrintable(art));
    grund.replace("%1", QDir::toNativeSeparators(ordner.path()));

    QCOMPARE(keineLesbareDatei(pfad), grund);
    DateiInhalt d;
    {
        // Without the check, reading would open the FIFO and wait for a
        // writer; the guard gives it one, so that the fault shows as a
        // failed comparison and not as a hanging test.
        sonderdateien::FifoWaechter waechter(art == "fifo" ? pfad : QString());
        d = leseDatei(pfad);
        QVERIFY2(!waechter.gebraucht(), "the FIFO was opened");
    }
    if (grund.isEmpty()) {
        QVERIFY2(d.ok(), qPrintable(d.fehler.text));
        QCOMPARE(d.inhalt, sonderdateien::nativInhalt());
    } else {
        QCOMPARE(d.fehler.titel, QString("Recent Files"));
        QCOMPARE(d.fehler.text, QString("Cannot read file %1:\n%2.").arg(pfad, grund));
        QVERIFY(d.inhalt.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestTextdatei)
#include "tst_textdatei.moc"
