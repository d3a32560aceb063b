// Loading a table the recogniser is sure of in one step through the real
// window: the confirmation offers its curves, each chosen one becomes a curve
// of its own with the units of the file; an unsure file opens the preview.
#include "dateitest.h"

#include "app/mywidget.h"
#include "ui/wertliste.h"

#include <QtTest>

using namespace dateitest;

class TestTabellenladen : public QObject
{
    Q_OBJECT
private slots:
    void einSchritt();
    void abwahlUndAbbruch();
    void unsicherOeffnetVorschau();
};

void TestTabellenladen::einSchritt()
{
    GuiTest t;
    lade(t, QFINDTESTDATA("data/erkennung_tab_bom.txt"));
    const dialoge::Aufruf frage = t.skript.letzter();
    QCOMPARE(frage.art, dialoge::Art::Optionen);
    QCOMPARE(frage.text, QString::fromUtf8("Spalte 'Zeit (s)' als X, 'Temperatur (°C)' als Y"));
    // The neutral answer cancels: the preview of today opens instead.
    QVERIFY(rahmen("Dateivorschau"));
    QVERIFY(t.w->xWerte.isEmpty());
    // Answered with "weiter" and the preset boxes, the file loads at once.
    GuiTest g;
    g.skript.datei(QFINDTESTDATA("data/erkennung_tab_bom.txt"));
    g.skript.antworte(dialoge::Antwort{});
    g.w->pB_einlesenClicked();
    QCOMPARE(g.w->xWerte, (QVector<double>{0, 0.5, 1}));
    QCOMPARE(g.w->yWerte, (QVector<double>{21.3, 21.4, 21.6}));
    QCOMPARE(g.w->xEinheiten, QStringList{"s"});
    QCOMPARE(g.w->yEinheiten, QStringList{QString::fromUtf8("°C")});
    QCOMPARE(g.listenZeilen().size(), 3);
}

void TestTabellenladen::abwahlUndAbbruch()
{
    // Runs side by side: two curves offered, both loaded as curves of their own.
    GuiTest t;
    t.skript.datei(QFINDTESTDATA("data/erkennung_laeufe_nebeneinander.csv"));
    t.skript.antworte(dialoge::Antwort{});
    t.w->pB_einlesenClicked();
    const dialoge::Aufruf frage = t.skript.letzter();
    QCOMPARE(frage.art, dialoge::Art::Optionen);
    QCOMPARE(frage.optionen.size(), 2);
    QVERIFY2(frage.text.contains(QString::fromUtf8("weitere Y-Spalten")), qPrintable(frage.text));
    QCOMPARE(t.w->xEinheiten, (QStringList{"s", "s"}));
    QCOMPARE(t.w->yEinheiten, (QStringList{QString::fromUtf8("°C"), QString::fromUtf8("°C")}));
    // The second run is shorter: its empty cells are left out, not zero.
    QCOMPARE(t.w->xWerte.size(), 3 + 2);
    QCOMPARE(t.w->yWerte.mid(3), (QVector<double>{22.0, 22.4}));
}

void TestTabellenladen::unsicherOeffnetVorschau()
{
    GuiTest t;
    lade(t, QFINDTESTDATA("data/erkennung_komma_dezimalkomma.csv"));
    QCOMPARE(anzahl(t.skript, dialoge::Art::Optionen), 0);
    QVERIFY(rahmen("Dateivorschau"));
    QVERIFY(t.w->xWerte.isEmpty());
}

QTEST_MAIN(TestTabellenladen)
#include "tst_tabellenladen.moc"
