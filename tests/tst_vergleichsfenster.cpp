// The comparison of the equivalence-point methods in the main window: the
// table on the example titration, the markers and their tool tips, a changed
// Gran range, the curve choice, a curve without a step, and the pH at half
// the equivalence volume with the pKS of weak acids only.
#include "dateitest.h"

#include "chemistry/simulation.h"
#include "plot/mypunkt.h"
#include "plot/punktlayer.h"
#include "numbers/zahllesen.h"
#include "numbers/zahltext.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableWidget>

using namespace dateitest;

namespace {

const QString titel = QStringLiteral("Äquivalenzpunkt: Methodenvergleich");

QString beispiel()
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/beispiele/essigsaeure_natronlauge.vxl");
}

QString label(MyFrame *f, const char *name)
{
    QLabel *l = f->findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QString();
}

// A curve of seven values at 0 to 6 ml, as the file readers append one.
void kurve(MyWidget *w, const QVector<double> &y)
{
    w->kurveAnhaengen({0, 1, 2, 3, 4, 5, 6}, y, "ml", "pH", "ohne Sprung");
    w->listeNeuFuellen();
    w->kurveAbschliessen();
}

QStringList markenTips(MyWidget *w)
{
    QStringList tips;
    for (const MyPunkt &p : w->auswertungsPunkte->alle())
        tips << p.tip;
    return tips;
}

} // namespace

class TestVergleichsfenster : public QObject
{
    Q_OBJECT
private slots:
    void beispielTitration();
    void granBereichAendern();
    void kurvenWahl_data();
    void kurvenWahl();
    void ohneSprung();
    void halbesVolumen_data();
    void halbesVolumen();
};

void TestVergleichsfenster::beispielTitration()
{
    GuiTest t;
    lade(t, beispiel());
    t.druecke(QKeySequence("Ctrl+4"));
    MyFrame *f = t.w->vergleichsFenster;
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowTitle(), titel);
    auto *tab = f->findChild<QTableWidget *>();
    QCOMPARE(tab->rowCount(), 4);
    QCOMPARE(tab->horizontalHeaderItem(1)->text(), QString("ÄP [ml]"));
    for (int i = 0; i < 4; ++i) {
        const QString ml = tab->item(i, 1)->text();
        // Numbers with the decimal comma, like the range fields below.
        QVERIFY2(ml.contains(QRegularExpression("^\\d+,\\d{3}$")), qPrintable(ml));
        // The example has steps of 0.2 ml and noise of 0.015 pH.
        QVERIFY2(std::abs(numbers::zahlOderNull(ml) - 10) <= 0.2 + 1e-9, qPrintable(tab->item(i, 0)->text() + ": " + ml));
        QVERIFY2(tab->item(i, 2)->text().contains(QRegularExpression("^\\d+,\\d{2}$")), qPrintable(tab->item(i, 2)->text()));
        const double ph = numbers::zahlOderNull(tab->item(i, 2)->text());
        QVERIFY2(ph > 6 && ph < 11, qPrintable(tab->item(i, 2)->text()));
    }
    QVERIFY2(label(f, "spanne").contains(QRegularExpression("^Spannweite: \\d+,\\d{3} ml \\(übereinstimmend bis \\d+,\\d{3} ml\\)$")),
             qPrintable(label(f, "spanne")));
    auto *von = f->findChild<QDoubleSpinBox *>("granVon");
    QCOMPARE(von->text(), numbers::kommaZahl(von->value(), 2));
    QVERIFY(!label(f, "urteil").isEmpty());
    // Half the first derivative's volume, and there the pKS of acetic acid
    // (4.76; the example's noise moves it by a few hundredths).
    const QRegularExpressionMatch halb =
        QRegularExpression("^pH bei halbem Äquivalenzvolumen \\((\\d+,\\d\\d) ml\\): (\\d+,\\d\\d)$").match(label(f, "halb"));
    QVERIFY2(halb.hasMatch(), qPrintable(label(f, "halb")));
    QCOMPARE(halb.captured(1), numbers::kommaZahl(numbers::zahlOderNull(tab->item(1, 1)->text()) / 2, 2));
    QVERIFY2(std::abs(numbers::zahlOderNull(halb.captured(2)) - 4.76) <= 0.1, qPrintable(label(f, "halb")));
    QCOMPARE(label(f, "pks"), "<b>pKS ≈ " + halb.captured(2) + "</b>");
    QVERIFY(f->findChild<QLabel *>("pks")->isVisible());
    QCOMPARE(label(f, "pksHinweis"), QString("Gilt für schwache Säuren (pKS etwa 3–10) in nicht zu verdünnter Lösung."));
    QVERIFY(f->findChild<QLabel *>("pksHinweis")->isVisible());
    // One marker per method, each with its name and values in the tool tip.
    const QStringList tips = markenTips(t.w.get());
    QCOMPARE(tips.size(), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(tips[i].startsWith(tab->item(i, 0)->text() + ":\nX = " + tab->item(i, 1)->text()),
                 qPrintable(tips[i]));
    // The report takes the window's table and verdict.
    QCOMPARE(t.w->berichtErgebnisse.size(), 1);
    const bericht::Ergebnis &e = t.w->berichtErgebnisse.first();
    QCOMPARE(e.tabelle.size(), 5);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(e.tabelle[i + 1].mid(0, 3), (QStringList{tab->item(i, 0)->text(), tab->item(i, 1)->text(),
                                                          tab->item(i, 2)->text()}));
    QCOMPARE(e.zeilen, (QStringList{label(f, "spanne"), label(f, "urteil").remove("<b>").remove("</b>")}));
    // Running it again replaces the markers instead of adding to them, and the result in the report.
    t.w->aep_methodenvergleich();
    QCOMPARE(markenTips(t.w.get()).size(), 4);
    QCOMPARE(t.w->berichtErgebnisse.size(), 1);
    QCOMPARE(t.skript.anzahl(), 1);     // only the file dialog
}

void TestVergleichsfenster::granBereichAendern()
{
    GuiTest t;
    lade(t, beispiel());
    t.w->aep_methodenvergleich();
    MyFrame *f = t.w->vergleichsFenster;
    QVERIFY(f);
    auto *von = f->findChild<QDoubleSpinBox *>("granVon");
    auto *bis = f->findChild<QDoubleSpinBox *>("granBis");
    // The automatic range: 30 % to 90 % of the first-derivative point.
    auto *tab = f->findChild<QTableWidget *>();
    const double erste = numbers::zahlOderNull(tab->item(1, 1)->text());
    QVERIFY(std::abs(von->value() - 0.3 * erste) < 0.006);
    QVERIFY(std::abs(bis->value() - 0.9 * erste) < 0.006);
    // The range computed first is the range shown: computing again with the
    // shown range gives the same Gran point.
    const QString gran = tab->item(3, 1)->text();
    knopf(f, "neu berechnen")->click();
    QCOMPARE(tab->item(3, 1)->text(), gran);
    // A range behind the equivalence point gives no Gran point, with the reason.
    von->setValue(12);
    bis->setValue(18);
    knopf(f, "neu berechnen")->click();
    QCOMPARE(tab->item(3, 1)->text(), QString("–"));
    const QString hinweis = tab->item(3, 3)->text();
    QVERIFY(!hinweis.isEmpty());
    // The whole reason is readable: it wraps within its column, and its row
    // is as high as the wrapped lines.
    QVERIFY(tab->wordWrap());
    QCOMPARE(tab->textElideMode(), Qt::ElideNone);
    const int spalte = tab->columnWidth(3) - 8;
    const QRect noetig = tab->fontMetrics().boundingRect(QRect(0, 0, spalte, 1000), Qt::TextWordWrap, hinweis);
    QVERIFY2(noetig.height() <= tab->rowHeight(3), qPrintable(QString("%1 > %2").arg(noetig.height()).arg(tab->rowHeight(3))));
    QCOMPARE(markenTips(t.w.get()).size(), 3);
    QCOMPARE(von->value(), 12.0);
    // Back to a range in the buffer region.
    von->setValue(4);
    bis->setValue(8);
    knopf(f, "neu berechnen")->click();
    QVERIFY(std::abs(numbers::zahlOderNull(tab->item(3, 1)->text()) - 10) < 0.2);
    QCOMPARE(markenTips(t.w.get()).size(), 4);
}

void TestVergleichsfenster::kurvenWahl_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("fenster");
    QTest::addColumn<QString>("kopf");
    QTest::newRow("abbrechen") << "abbrechen" << false << "";
    QTest::newRow("Kurve 1: eine Gerade") << "Kurve 1" << false << "";
    QTest::newRow("Kurve 2: die Titration") << "Kurve 2" << true << "<b>Kurve 2:</b> ";
}

void TestVergleichsfenster::kurvenWahl()
{
    QFETCH(QString, antwort);
    QFETCH(bool, fenster);
    QFETCH(QString, kopf);
    GuiTest t;
    kurve(t.w.get(), {2, 3, 4, 5, 6, 7, 8});
    lade(t, beispiel(), "nein");
    QCOMPARE(t.w->kurvenAnzahl, 2);
    t.skript.leeren();
    t.skript.knopf(antwort);
    t.w->aep_methodenvergleich();
    QCOMPARE(t.skript.aufrufe().first().art, dialoge::Art::Frage);
    QCOMPARE(t.skript.aufrufe().first().knoepfe.size(), 3);
    QCOMPARE(bool(t.w->vergleichsFenster), fenster);
    if (fenster)
        QVERIFY2(label(t.w->vergleichsFenster, "kopf").startsWith(kopf), qPrintable(label(t.w->vergleichsFenster, "kopf")));
}

void TestVergleichsfenster::ohneSprung()
{
    GuiTest t;
    kurve(t.w.get(), {7, 7, 7, 7, 7, 7, 7});
    t.w->aep_methodenvergleich();
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, titel);
    QVERIFY2(t.skript.letzter().text.contains("keinen pH-Sprung"), qPrintable(t.skript.letzter().text));
    QVERIFY(!t.w->vergleichsFenster);
    QVERIFY(markenTips(t.w.get()).isEmpty());
}

void TestVergleichsfenster::halbesVolumen_data()
{
    QTest::addColumn<double>("pK");
    QTest::addColumn<bool>("base");
    QTest::addColumn<QString>("yEinheit");
    QTest::addColumn<bool>("halbZeigen");
    QTest::addColumn<double>("sollPh");
    QTest::addColumn<bool>("pksZeigen");
    QTest::newRow("Essigsäure") << 4.76 << false << "pH" << true << 4.76 << true;
    QTest::newRow("Essigsäure, Einheit ---") << 4.76 << false << "---" << true << 4.76 << true;
    QTest::newRow("Salzsäure") << -6.0 << false << "pH" << true << 1.48 << false;
    QTest::newRow("Ammoniak mit Salzsäure") << 4.75 << true << "pH" << true << 9.25 << false;
    QTest::newRow("Einheit mV") << 4.76 << false << "mV" << false << 0.0 << false;
}

void TestVergleichsfenster::halbesVolumen()
{
    QFETCH(double, pK);
    QFETCH(bool, base);
    QFETCH(QString, yEinheit);
    QFETCH(bool, halbZeigen);
    QFETCH(double, sollPh);
    QFETCH(bool, pksZeigen);
    chemistry::SimEingabe e;
    e.pK1 = pK;
    e.base = base;
    const chemistry::SimKurve k = chemistry::simulieren(e);
    GuiTest t;
    t.w->kurveAnhaengen(k.xMl, k.ph, "ml", yEinheit, "Simulation");
    t.w->listeNeuFuellen();
    t.w->kurveAbschliessen();
    t.w->aep_methodenvergleich();
    MyFrame *f = t.w->vergleichsFenster;
    QVERIFY(f);
    QCOMPARE(f->findChild<QLabel *>("halb")->isVisible(), halbZeigen);
    QCOMPARE(f->findChild<QLabel *>("pks")->isVisible(), pksZeigen);
    QCOMPARE(f->findChild<QLabel *>("pksHinweis")->isVisible(), pksZeigen);
    if (!halbZeigen)
        return;
    const QString text = label(f, "halb");
    const QRegularExpressionMatch m =
        QRegularExpression("^pH bei halbem Äquivalenzvolumen \\((\\d+,\\d\\d) ml\\): (\\d+,\\d\\d)$").match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    QVERIFY2(std::abs(numbers::zahlOderNull(m.captured(1)) - 5) <= 0.05, qPrintable(text));
    QVERIFY2(std::abs(numbers::zahlOderNull(m.captured(2)) - sollPh) <= 0.02, qPrintable(text));
}

QTEST_MAIN(TestVergleichsfenster)
#include "tst_vergleichsfenster.moc"
