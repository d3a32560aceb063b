// Rules of the image export without widgets: band start, grabbed rectangle,
// proposed file name and the ".png" ending.
#include "plot/bildexport.h"

#include <QTest>

// Runs the free functions behind the image export against tables of inputs and expected results,
// without a window or file. A _data slot fills the rows and Qt Test then calls the slot of the
// same name once per row, so the names and types in QFETCH must match the columns added there. The
// slots share no state, and their order does not matter.
class TestBildexport : public QObject
{
    Q_OBJECT
private slots:
    void bandBeginnt_data();
    void bandBeginnt();
    void bandRechteck_data();
    void bandRechteck();
    void vorschlag_data();
    void vorschlag();
    void pngName_data();
    void pngName();
};

void TestBildexport::bandBeginnt_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QPoint>("zeiger");
    QTest::addColumn<bool>("soll");
    // press point is (100, 100)
    QTest::newRow("kurz und nah") << qint64(120) << QPoint(105, 95) << false;
    QTest::newRow("19 Pixel in X") << qint64(0) << QPoint(119, 100) << false;
    // Both axes move by 19, about 27 pixels diagonally, and still no band starts: the axes are
    // judged one by one, not by distance.
    QTest::newRow("19 Pixel nach links und oben") << qint64(299) << QPoint(81, 81) << false;
    QTest::newRow("20 Pixel in X") << qint64(0) << QPoint(120, 100) << true;
    QTest::newRow("20 Pixel nach oben") << qint64(0) << QPoint(100, 80) << true;
    // The time limit is inclusive: 300 ms is enough without movement, while 299 ms above is not.
    QTest::newRow("300 ms ohne Bewegung") << qint64(300) << QPoint(100, 100) << true;
}

void TestBildexport::bandBeginnt()
{
    QFETCH(qint64, ms);
    QFETCH(QPoint, zeiger);
    QFETCH(bool, soll);
    QCOMPARE(plot::bandBeginnt(ms, QPoint(100, 100), zeiger), soll);
}

void TestBildexport::bandRechteck_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("ende");
    QTest::addColumn<QRect>("soll");
    // Width and height are plain differences, 891 - 310 = 581 and 448 - 86 = 362. QRect(QPoint,
    // QPoint) would count both corner pixels and give 582 x 363.
    QTest::newRow("nach rechts unten") << QPoint(310, 86) << QPoint(891, 448) << QRect(310, 86, 581, 362);
    QTest::newRow("nach links oben") << QPoint(891, 448) << QPoint(310, 86) << QRect(310, 86, 581, 362);
    QTest::newRow("nach rechts oben") << QPoint(10, 50) << QPoint(40, 20) << QRect(10, 20, 30, 30);
    // Equal x values give width 0, not 1, while the height stays 90 - 50 = 40.
    QTest::newRow("ohne Fläche") << QPoint(10, 50) << QPoint(10, 90) << QRect(10, 50, 0, 40);
}

void TestBildexport::bandRechteck()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, ende);
    QFETCH(QRect, soll);
    QCOMPARE(plot::bandRechteck(start, ende), soll);
}

void TestBildexport::vorschlag_data()
{
    QTest::addColumn<QDateTime>("zeit");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("sw");
    QTest::addColumn<QString>("soll");
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // The 59 seconds show that the time is cut to the minute: the name says 14.30, not 14.31.
    const QDateTime dez(QDate(2023, 12, 5), QTime(14, 30, 59));
    const QDateTime mai(QDate(2024, 5, 17), QTime(8, 5));
    QTest::newRow("Farbe deutsch") << dez << de << false << "bitmap_5Dez2023_14.30";
    QTest::newRow("SW deutsch") << dez << de << true << "SW-bitmap_5Dez2023_14.30";
    QTest::newRow("zweistelliger Tag, führende Null der Stunde") << mai << de << false << "bitmap_17Mai2024_08.05";
    QTest::newRow("englisch") << dez << en << false << "bitmap_5Dec2023_14.30";
}

void TestBildexport::vorschlag()
{
    QFETCH(QDateTime, zeit);
    QFETCH(QLocale, locale);
    QFETCH(bool, sw);
    QFETCH(QString, soll);
    QCOMPARE(plot::bildVorschlag(zeit, locale, sw), soll);
}

void TestBildexport::pngName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("soll");
    QTest::newRow("ohne Endung") << "kurve" << "kurve.png";
    // The dot in the directory a.b must not count as an ending of the file name.
    QTest::newRow("mit Pfad") << "/tmp/a.b/kurve" << "/tmp/a.b/kurve.png";
    QTest::newRow("Endung groß") << "kurve.PNG" << "kurve.PNG";
    QTest::newRow("png im Namen") << "meinpngbild" << "meinpngbild";
    // A foreign ending is kept and ".png" is appended, not put in its place.
    QTest::newRow("andere Endung") << "kurve.jpg" << "kurve.jpg.png";
}

void TestBildexport::pngName()
{
    QFETCH(QString, name);
    QFETCH(QString, soll);
    QCOMPARE(plot::pngName(name), soll);
}

QTEST_APPLESS_MAIN(TestBildexport)
#include "tst_bildexport.moc"
