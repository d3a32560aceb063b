// Fitting the simulation in the main window: the dialog on the example
// titration, the fitted curve and the result box, wrong entries, a curve the
// fit cannot follow, and the limit of four curves.
#include "dateitest.h"

#include <QCheckBox>
#include <QLineEdit>
#include "numbers/zahllesen.h"
#include "ui/wertliste.h"

using namespace dateitest;

namespace {

const QString titel = QStringLiteral("Simulation anpassen");

QString beispiel()
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/beispiele/essigsaeure_natronlauge.vxl");
}

// "pKS = 4,760 ± 0,013" gives 4.76 and 0.013. The value must have as many
// decimals as its error, and the error one significant digit, or two when
// the first is 1 or 2; any other form gives NaN.
std::pair<double, double> wertMitFehler(const QString &text, const QString &name)
{
    const QRegularExpression re(QRegularExpression::escape(name) + " = (-?\\d+)(,\\d+)? ± (\\d+)(,\\d+)?[ <]");
    const QRegularExpressionMatch m = re.match(text + " ");
    const std::pair<double, double> keins(qQNaN(), qQNaN());
    if (!m.hasMatch() || m.captured(2).size() != m.captured(4).size())
        return keins;
    const QString fehler = QString(m.captured(3) + m.captured(4)).remove(',');
    const QString ziffern = fehler.mid(fehler.indexOf(QRegularExpression("[1-9]")));
    const bool zweiZiffern = ziffern.startsWith('1') || ziffern.startsWith('2');
    if (ziffern.size() != (zweiZiffern ? 2 : 1))
        return keins;
    return {numbers::zahlOderNull(m.captured(1) + m.captured(2)), numbers::zahlOderNull(m.captured(3) + m.captured(4))};
}

} // namespace

class TestAnpassungsfenster : public QObject
{
    Q_OBJECT
private slots:
    void beispielTitration();
    void falscheEingabe_data();
    void falscheEingabe();
    void keineKonvergenz();
    void vierKurven();
    void kurvenWaehrendDesDialogs();
};

void TestAnpassungsfenster::beispielTitration()
{
    GuiTest t;
    lade(t, beispiel());
    const int werte = t.w->xWerte.size();
    t.skript.leeren();
    t.druecke(QKeySequence("Ctrl+5"));
    MyFrame *f = t.w->anpassungsDialog;
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), titel);
    QCOMPARE(f->eingabe1->text(), QString("0,1"));
    QCOMPARE(f->eingabe2->text(), QString("10"));
    f->eingabe2->setText("10,0");       // a decimal comma is read as a point
    knopf(f, "anpassen")->click();
    QCOMPARE(t.skript.anzahl(), 1);
    const dialoge::Aufruf box = t.skript.letzter();
    QCOMPARE(box.art, dialoge::Art::Information);
    QCOMPARE(box.titel, titel);
    const auto pks = wertMitFehler(box.text, "pKS");
    const auto c = wertMitFehler(box.text, "c(Säure)");
    QVERIFY2(std::abs(pks.first - 4.76) < 0.05 && pks.second > 0 && pks.second < 0.05, qPrintable(box.text));
    QVERIFY2(std::abs(c.first - 0.1) < 0.002 && c.second > 0, qPrintable(box.text));
    QVERIFY2(box.text.contains(QRegularExpression("Streuung der Messwerte um die Kurve: 0,0[0-2]\\d pH")),
             qPrintable(box.text));
    // The fitted curve is curve 2 over the same volumes, in ml and pH.
    QCOMPARE(t.w->kurvenAnzahl, 2);
    QCOMPARE(t.w->xEinheiten.value(1), QString("ml"));
    QCOMPARE(t.w->yEinheiten.value(1), QString("pH"));
    QVERIFY(t.w->kurvenInfos.value(1).startsWith("angepasste Simulation: pKS = "));
    QCOMPARE(t.w->xWerte.size(), werte + 201);
    QCOMPARE(t.w->xWerte.last(), 20.0);
    QCOMPARE(t.w->listWidget->count(), t.w->xWerte.size());
    // At the half-equivalence point the pH of the curve is the fitted pKS.
    QVERIFY(std::abs(t.w->yWerte[werte + 50] - pks.first) < 0.02);
    QVERIFY(!t.w->anpassungsDialog->isVisible());
    // The report lists pKS and c with their errors as the box shows them.
    const bericht::Ergebnis &e = t.w->berichtErgebnisse.last();
    QCOMPARE(e.titel, QString("Angepasste Simulation (Kurve 1)"));
    QVERIFY2(box.text.contains(e.zeilen[0]) && e.zeilen[0].startsWith("pKS = "), qPrintable(e.zeilen.join('|')));
    QVERIFY2(box.text.contains(e.zeilen[1]) && e.zeilen[1].startsWith("c(Säure) = "), qPrintable(e.zeilen.join('|')));
}

void TestAnpassungsfenster::falscheEingabe_data()
{
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("v");
    QTest::newRow("c leer") << "" << "10";
    QTest::newRow("V null") << "0.1" << "0";
    QTest::newRow("V keine Zahl") << "0.1" << "zehn";
}

void TestAnpassungsfenster::falscheEingabe()
{
    QFETCH(QString, c);
    QFETCH(QString, v);
    GuiTest t;
    lade(t, beispiel());
    t.skript.leeren();
    t.w->simulation_anpassen();
    MyFrame *f = t.w->anpassungsDialog;
    f->eingabe1->setText(c);
    f->eingabe2->setText(v);
    knopf(f, "anpassen")->click();
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QVERIFY(t.skript.letzter().text.contains("Eingabe wiederholen!"));
    QCOMPARE(t.w->kurvenAnzahl, 1);
    QVERIFY(t.w->anpassungsDialog && t.w->anpassungsDialog->isVisible());
}

void TestAnpassungsfenster::keineKonvergenz()
{
    GuiTest t;
    t.w->kurveAnhaengen({0, 1, 2, 3, 4, 5, 6}, {7, 7, 7, 7, 7, 7, 7}, "ml", "pH", "flach");
    t.w->listeNeuFuellen();
    t.w->kurveAbschliessen();
    t.w->simulation_anpassen();
    knopf(t.w->anpassungsDialog, "anpassen")->click();
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QVERIFY2(t.skript.letzter().text.contains("konvergiert nicht"), qPrintable(t.skript.letzter().text));
    QCOMPARE(t.w->kurvenAnzahl, 1);
    QCOMPARE(t.w->xWerte.size(), 7);
}

void TestAnpassungsfenster::vierKurven()
{
    GuiTest t;
    lade(t, beispiel());
    for (int i = 0; i < 3; ++i)
        lade(t, beispiel(), "nein");
    QCOMPARE(t.w->kurvenAnzahl, 4);
    t.skript.leeren();
    t.w->simulation_anpassen();
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().titel, QString("maximal 4 Messkurven"));
    QVERIFY(!t.w->anpassungsDialog);
}

void TestAnpassungsfenster::kurvenWaehrendDesDialogs()
{
    // Curves loaded while the dialog is open still count: no fifth curve.
    GuiTest t;
    lade(t, beispiel());
    t.w->simulation_anpassen();
    QVERIFY(t.w->anpassungsDialog);
    for (int i = 0; i < 3; ++i)
        lade(t, beispiel(), "nein");
    t.skript.leeren();
    knopf(t.w->anpassungsDialog, "anpassen")->click();
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().titel, QString("maximal 4 Messkurven"));
    QCOMPARE(t.w->kurvenAnzahl, 4);
}

QTEST_MAIN(TestAnpassungsfenster)
#include "tst_anpassungsfenster.moc"
