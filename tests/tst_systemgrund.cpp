// The German texts of the system's reasons for port errors.
#include "measurement/systemgrund.h"

#include <QTest>

// Each row pairs a system error text with the German text expected from systemGrundDeutsch(). An
// empty result means that no translation is known, so a caller can tell this case apart.
class TestSystemgrund : public QObject
{
    Q_OBJECT
private slots:
    void deutsch_data();
    void deutsch();
};

void TestSystemgrund::deutsch_data()
{
    QTest::addColumn<QString>("grund");
    QTest::addColumn<QString>("soll");
    QTest::newRow("Gerät fehlt") << "No such file or directory" << "Datei oder Verzeichnis nicht gefunden";
    QTest::newRow("keine Rechte") << "Permission denied" << "Zugriff verweigert";
    QTest::newRow("belegt") << "Device or resource busy" << "Gerät oder Ressource belegt";
    QTest::newRow("Kabel gezogen") << "Input/output error" << "Ein-/Ausgabefehler";
    QTest::newRow("keine serielle Schnittstelle") << "Inappropriate ioctl for device"
                                                  << "Unpassende Steuerfunktion für das Gerät (keine serielle Schnittstelle?)";
    // Case and surrounding blanks must not matter for the lookup.
    QTest::newRow("Groß-/Kleinschreibung und Leerzeichen") << "  no such device " << "Gerät nicht gefunden";
    // The generic text is treated as unknown, with or without a number behind it.
    QTest::newRow("unbekannt") << "Unknown error" << "";
    QTest::newRow("unbekannt mit Nummer") << "Unknown error 524" << "";
    // A genuine system text that has no entry also gives an empty string and is not passed through
    // in English.
    QTest::newRow("nicht in der Tabelle") << "Exec format error" << "";
    QTest::newRow("leer") << "" << "";
}

void TestSystemgrund::deutsch()
{
    QFETCH(QString, grund);
    QFETCH(QString, soll);
    QCOMPARE(measurement::systemGrundDeutsch(grund), soll);
}

QTEST_GUILESS_MAIN(TestSystemgrund)
#include "tst_systemgrund.moc"
