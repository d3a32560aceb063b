// The list of values: rows kept compactly still read back exactly (also
// umlauts), keep their own colour, report clicks and double clicks by row
// number, and every row is as wide as the longest one, also after longer
// rows are appended and after clearing. The list looks and scrolls as a
// list view of the same rows does.
#include "ui/wertliste.h"

#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// Fills a list through addItem and addItems and checks it from three sides: its own accessors, its
// model, and its geometry on the screen. Each test builds its own list, so none depends on the
// order of the others. Tests that measure or click first show the list and wait until it is
// exposed, since row rectangles and scroll ranges depend on the final layout. The last test puts a
// QListView on the same model and delegate and compares the two.
class TestWertListe : public QObject
{
    Q_OBJECT
private slots:
    void zeilenUndFarben();
    void klickMeldetZeile();
    void breiteFolgtLaengsterZeile();
    void wieEineListenansicht_data();
    void wieEineListenansicht();
};

void TestWertListe::zeilenUndFarben()
{
    WertListe l;
    l.addItems({QStringLiteral("1.  0/7"), QStringLiteral("2.  0.5/7.25")});
    l.addItem(QStringLiteral("ÄP (Steigung):"));
    l.addItem(QStringLiteral("12.5 %  "), QColor(Qt::darkGreen));
    QCOMPARE(l.count(), 4);
    QCOMPARE(l.texte(), (QStringList{"1.  0/7", "2.  0.5/7.25", "ÄP (Steigung):", "12.5 %  "}));
    // Views and delegates read through the model, so it must return the same text as texte().
    QCOMPARE(l.model()->data(l.model()->index(2, 0)).toString(), QStringLiteral("ÄP (Steigung):"));
    QCOMPARE(l.farbe(3), QColor(Qt::darkGreen));
    QVERIFY(!l.farbe(1).isValid());
    // Without a colour the role has to be an invalid QVariant. One that merely wraps an invalid
    // QColor would itself be valid, and a delegate could take it for a colour.
    QVERIFY(!l.model()->data(l.model()->index(1, 0), Qt::ForegroundRole).isValid());
    // Row 4 is one past the end of the four rows and must give an empty text.
    QCOMPARE(l.text(4), QString());
    l.setCurrentRow(1);
    QCOMPARE(l.currentRow(), 1);
    l.clear();
    QCOMPARE(l.count(), 0);
    QCOMPARE(l.currentRow(), -1);
    // Row 3 was green before clear(). The colours have to go with the rows, or new rows would
    // inherit them.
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
    // Scrolled to the end, a row's place in the viewport differs from its number. A click handler
    // that left out the scroll offset would report a small number here instead of 98.
    l.scrollToBottom();
    const QPoint mitte = l.zeilenRechteck(98).center();
    // A click outside the viewport would miss the row, so this separates a wrong rectangle from a
    // missing signal.
    QVERIFY(l.viewport()->rect().contains(mitte));
    QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QCOMPARE(klick.size(), 1);
    QCOMPARE(klick.at(0).at(0).toInt(), 98);
    QCOMPARE(l.currentRow(), 98);
    QTest::mouseDClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    // The count of klick is not checked again after the double click, so this test leaves open
    // whether it rises too.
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
    // Lets pending layout work run before the width is measured again.
    QCoreApplication::processEvents();
    const int breit = l.zeilenRechteck(0).width();
    // This is a lower bound only, since the row may be wider than its bare text.
    QVERIFY2(breit >= l.fontMetrics().horizontalAdvance(lang), qPrintable(QString::number(breit)));
    QCOMPARE(l.zeilenRechteck(2).width(), breit);
    QVERIFY(breit > kurz);
    l.clear();
    l.addItems({QStringLiteral("1.  0/7")});
    QCoreApplication::processEvents();
    // A longest width that is kept but not reset by clear() would still give the wide value here.
    QCOMPARE(l.zeilenRechteck(0).width(), kurz);
}

void TestWertListe::wieEineListenansicht_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<bool>("langeZeile");
    QTest::addColumn<int>("aktuell");      // -1: none
    QTest::addColumn<QString>("rollen");    // "unten", "mitte", "rechts" or empty
    QTest::newRow("drei Zeilen") << 3 << false << -1 << "";
    QTest::newRow("100 Zeilen, oben") << 100 << false << -1 << "";
    QTest::newRow("100 Zeilen, ans Ende gerollt") << 100 << false << -1 << "unten";
    // "mitte" scrolls to the row in aktuell, so it needs a row number there and not -1.
    QTest::newRow("Zeile 50 in der Mitte, gewählt") << 100 << false << 50 << "mitte";
    QTest::newRow("gewählte Zeile oben") << 100 << false << 2 << "";
    QTest::newRow("breite Zeile, waagrechter Balken") << 100 << true << -1 << "unten";
    QTest::newRow("breite Zeile, nach rechts gerollt") << 100 << true << 7 << "rechts";
    QTest::newRow("wenige Zeilen, eine breit") << 4 << true << -1 << "";
}

// The same rows in a list view in list mode with rows of one size, which
// the list was before: the same picture.
void TestWertListe::wieEineListenansicht()
{
    QFETCH(int, zeilen);
    QFETCH(bool, langeZeile);
    QFETCH(int, aktuell);
    QFETCH(QString, rollen);
    WertListe l;
    QStringList texte;
    for (int i = 1; i <= zeilen; ++i)
        texte << QStringLiteral("%1.  %2/7.25").arg(i).arg(i * 0.5);
    // The wide row replaces the second one, so a data row with langeZeile needs at least two rows.
    if (langeZeile)
        texte[1] = QStringLiteral("2.  ") + QString(60, QLatin1Char('-'));
    l.addItems(texte);
    // With this row the list has zeilen + 1 rows, so index zeilen - 1 used below is the last but
    // one.
    l.addItem(QStringLiteral("12.5 %  "), QColor(Qt::darkGreen));
    QListView soll;
    // Model and delegate are borrowed from l, so a difference can only come from the view itself.
    // soll is declared after l and is therefore destroyed before it.
    soll.setModel(l.model());
    soll.setItemDelegate(l.itemDelegate());
    soll.setUniformItemSizes(true);
    for (QAbstractItemView *v : std::initializer_list<QAbstractItemView *>{&l, &soll}) {
        v->setGeometry(0, 0, 166, 200);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        // The views share the model but not the selection, so the current row is set on each of
        // them.
        if (aktuell >= 0)
            v->selectionModel()->setCurrentIndex(l.model()->index(aktuell, 0), QItemSelectionModel::ClearAndSelect);
        if (rollen == "unten")
            v->scrollToBottom();
        if (rollen == "mitte")
            v->scrollTo(l.model()->index(aktuell, 0), QAbstractItemView::PositionAtCenter);
        // The maximum is known once the view is laid out, which is why scrolling comes after
        // showing.
        if (rollen == "rechts")
            v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
    }
    // The scroll bars and rectangles are compared before the picture, because a failure there
    // names the wrong number, while differing images say little about the cause.
    QCOMPARE(l.verticalScrollBar()->maximum(), soll.verticalScrollBar()->maximum());
    QCOMPARE(l.verticalScrollBar()->value(), soll.verticalScrollBar()->value());
    QCOMPARE(l.horizontalScrollBar()->maximum(), soll.horizontalScrollBar()->maximum());
    for (int z : {0, 1, zeilen - 1})
        QCOMPARE(l.visualRect(l.model()->index(z, 0)), soll.visualRect(l.model()->index(z, 0)));
    const QPoint p = l.visualRect(l.model()->index(zeilen - 1, 0)).center();
    QCOMPARE(l.indexAt(p), soll.indexAt(p));
    QCOMPARE(l.grab().toImage(), soll.grab().toImage());
}

// Widgets need a QApplication, which the guiless main does not create.
QTEST_MAIN(TestWertListe)
#include "tst_wertliste.moc"
