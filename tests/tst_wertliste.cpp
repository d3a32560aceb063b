// The list of values: rows kept compactly still read back exactly (also
// umlauts), keep their own colour, report clicks and double clicks by row
// number, and every row is as wide as the longest one, also after longer
// rows are appended and after clearing.
#include "ui/wertliste.h"

#include <QSignalSpy>
#include <QTest>

class TestWertListe : public QObject
{
    Q_OBJECT
private slots:
    void zeilenUndFarben();
    void klickMeldetZeile();
    void breiteFolgtLaengsterZeile();
};

void TestWertListe::zeilenUndFarben()
{
    WertListe l;
    l.addItems({QStringLiteral("1.  0/7"), QStringLiteral("2.  0.5/7.25")});
    l.addItem(QStringLiteral("ÄP (Steigung):"));
    l.addItem(QStringLiteral("12.5 %  "), QColor(Qt::darkGreen));
    QCOMPARE(l.count(), 4);
    QCOMPARE(l.texte(), (QStringList{"1.  0/7", "2.  0.5/7.25", "ÄP (Steigung):", "12.5 %  "}));
    QCOMPARE(l.model()->data(l.model()->index(2, 0)).toString(), QStringLiteral("ÄP (Steigung):"));
    QCOMPARE(l.farbe(3), QColor(Qt::darkGreen));
    QVERIFY(!l.farbe(1).isValid());
    QVERIFY(!l.model()->data(l.model()->index(1, 0), Qt::ForegroundRole).isValid());
    QCOMPARE(l.text(4), QString());
    l.setCurrentRow(1);
    QCOMPARE(l.currentRow(), 1);
    l.clear();
    QCOMPARE(l.count(), 0);
    QCOMPARE(l.currentRow(), -1);
    QVERIFY(!l.farbe(3).isValid());
}

void TestWertListe::klickMeldetZeile()
{
    WertListe l;
    l.resize(166, 200);
    QStringList zeilen;
    for (int i = 1; i <= 100; ++i)
        zeilen << QStringLiteral("%1.  %2/7").arg(i).arg(i * 0.5);
    l.addItems(zeilen);
    l.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l));
    QSignalSpy klick(&l, &WertListe::zeileGeklickt), doppelt(&l, &WertListe::zeileDoppeltGeklickt);
    l.scrollToBottom();
    const QPoint mitte = l.zeilenRechteck(98).center();
    QVERIFY(l.viewport()->rect().contains(mitte));
    QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QCOMPARE(klick.size(), 1);
    QCOMPARE(klick.at(0).at(0).toInt(), 98);
    QCOMPARE(l.currentRow(), 98);
    QTest::mouseDClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QCOMPARE(doppelt.size(), 1);
    QCOMPARE(doppelt.at(0).at(0).toInt(), 98);
}

void TestWertListe::breiteFolgtLaengsterZeile()
{
    WertListe l;
    l.resize(166, 200);
    l.addItems({QStringLiteral("1.  0/7"), QStringLiteral("2.  1/7")});
    l.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l));
    const int kurz = l.zeilenRechteck(0).width();
    const QString lang = QStringLiteral("---------------------------------");
    l.addItem(lang);
    QCoreApplication::processEvents();
    const int breit = l.zeilenRechteck(0).width();
    QVERIFY2(breit >= l.fontMetrics().horizontalAdvance(lang), qPrintable(QString::number(breit)));
    QCOMPARE(l.zeilenRechteck(2).width(), breit);
    QVERIFY(breit > kurz);
    l.clear();
    l.addItems({QStringLiteral("1.  0/7")});
    QCoreApplication::processEvents();
    QCOMPARE(l.zeilenRechteck(0).width(), kurz);
}

QTEST_MAIN(TestWertListe)
#include "tst_wertliste.moc"
