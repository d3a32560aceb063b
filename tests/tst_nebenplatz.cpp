// A dialog placed beside the plot area covers as little of it as the screen
// allows and stays on the screen.
#include "plot/nebenplatz.h"

#include <QtTest>

class TestNebenplatz : public QObject
{
    Q_OBJECT
private slots:
    void platz_data();
    void platz();
};

void TestNebenplatz::platz_data()
{
    QTest::addColumn<QRect>("flaeche");
    QTest::addColumn<QRect>("schirm");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QPoint>("soll");
    QTest::addColumn<int>("verdeckt");    // pixels of the plot's width covered
    const QSize dialog(466, 330);
    // The main window centred on 1280 x 900: the plot starts 460 pixels
    // from the left edge and leaves 239 on the right.
    const QRect plot1280(460, 248, 581, 362);
    QTest::newRow("1280 breit: links daneben, bis auf 6 Pixel")
        << plot1280 << QRect(0, 0, 1280, 900) << dialog << QPoint(0, 263) << 6;
    QTest::newRow("Fenster nach links geschoben: rechts daneben")
        << QRect(100, 248, 581, 362) << QRect(0, 0, 1280, 900) << dialog << QPoint(681, 263) << 0;
    QTest::newRow("zu schmaler Schirm: an den Rand, so wenig verdeckt wie möglich")
        << QRect(220, 200, 581, 362) << QRect(0, 0, 800, 600) << dialog << QPoint(0, 215) << 246;
    QTest::newRow("Schirm mit Leiste links: nicht unter die Leiste")
        << plot1280 << QRect(64, 0, 1216, 900) << dialog << QPoint(64, 263) << 70;
    QTest::newRow("hoher Dialog: oben auf dem Schirm")
        << plot1280 << QRect(0, 0, 1280, 900) << QSize(466, 1000) << QPoint(0, 0) << 6;
    QTest::newRow("Plot unten am Schirm: Dialog bleibt auf dem Schirm")
        << QRect(460, 700, 581, 362) << QRect(0, 0, 1280, 900) << dialog << QPoint(0, 570) << 6;
}

void TestNebenplatz::platz()
{
    QFETCH(QRect, flaeche);
    QFETCH(QRect, schirm);
    QFETCH(QSize, groesse);
    QFETCH(QPoint, soll);
    QFETCH(int, verdeckt);
    const QPoint p = plot::nebenDerFlaeche(flaeche, schirm, groesse);
    QCOMPARE(p, soll);
    const QRect dialog(p, groesse);
    QCOMPARE(dialog.intersected(flaeche).width(), verdeckt);
    QVERIFY(p.x() >= schirm.left() && p.y() >= schirm.top());
}

QTEST_GUILESS_MAIN(TestNebenplatz)
#include "tst_nebenplatz.moc"
