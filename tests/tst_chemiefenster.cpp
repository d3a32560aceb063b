// The chemistry dialogs in the real main window, as a pupil uses them: pH of
// acetic acid and of an acetate buffer, a content calculation, molar masses,
// a missing table file, and a simulated curve over a loaded one.
#include "bearbeitungstest.h"

#include "chemistry/calcgehalt.h"

#include <QTableWidget>
#include <QTextEdit>

using namespace bearbeitungstest;
using namespace dateitest;
using dialoge::Art;

class TestChemiefenster : public QObject
{
    Q_OBJECT
private slots:
    // The tables are read by relative path, such as ./datfiles/Elemente.dat. Because init() runs
    // before each test, it also undoes the change of directory made in fehlendeTabelle().
    void init() { QDir::setCurrent(QFINDTESTDATA("../resources")); }
    void cleanup() { aufraeumen(); }
    void phEssigsaeure();
    void starkeSaeureUndBase_data();
    void starkeSaeureUndBase();
    void pufferGleicheKonzentrationen();
    void pufferAusserhalbDerGleichung();
    void falscheKonzentrationFragtNeu();
    void nurEinErgebnisFenster();
    void gehalt();
    void molareMasse();
    void fehlendeTabelle();
    void simulationUeberGeladenerKurve();
    void simulationAbbruchGibtKnoepfeFrei();
};

namespace {

// A null frame is passed on as a null table, so that a window that did not open ends in the
// QVERIFY of waehle() and not in a crash.
QTableWidget *tabelle(MyFrame *f) { return f ? f->findChild<QTableWidget *>() : nullptr; }

// Compares the whole text of column 0 and returns the first match, or -1. A cell without an item
// yields null, hence the test before text().
int zeileVon(QTableWidget *t, const QString &name)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->text() == name)
            return r;
    return -1;
}

// Picks a substance by emitting the table's cellClicked signal, so no mouse position or scrolling
// is involved. A failing QVERIFY marks the test as failed but returns from this helper only; the
// caller goes on, which is why callers check the next window themselves.
void waehle(MyFrame *f, const QString &name)
{
    QTableWidget *t = tabelle(f);
    QVERIFY(t);
    const int r = zeileVon(t, name);
    QVERIFY2(r >= 0, qPrintable(name));
    emit t->cellClicked(r, 0);
}

// Opens the selection window and confirms one entry. wahl indexes the four radio buttons and must
// be 0 to 3: 0 is the pH of acids and bases, 1 the buffer, 2 the content calculation, 3 the molar
// mass.
void berechnungen(GuiTest &t, int wahl)
{
    t.w->pH_calc_auswahl();
    MyFrame *f = rahmen("Berechnungen");
    QVERIFY(f);
    QAbstractButton *b[] = {f->auswahl1, f->auswahl2, f->auswahl3, f->auswahl4};
    b[wahl]->click();
    knopf(f, "weiter")->click();
}

} // namespace

void TestChemiefenster::phEssigsaeure()
{
    GuiTest t;
    berechnungen(t, 0);
    waehle(rahmen("Säuren und Basen"), "Essigsäure");
    // Picking a substance closes the table and opens the input window in its place.
    QVERIFY(!rahmen("Säuren und Basen"));
    MyFrame *c = rahmen("Auswahl: Essigsäure");
    QVERIFY(c);
    QCOMPARE(c->findChild<QLineEdit *>()->text(), QString("0.1"));
    knopf(c, "übernehmen")->click();
    MyFrame *r = rahmen("pH(Essigsäure)");
    QVERIFY(r);
    const QString text = r->findChild<QTextEdit *>()->toPlainText();
    QVERIFY2(text.contains("Essigsäure: c = 0.1 mol/l,  pKS = 4.75"), qPrintable(text));
    // The approximation is (pKS - lg c) / 2 = (4.75 + 1) / 2 = 2.875, shown as 2.88. The quadratic
    // equation also counts the acid lost by protolysis and gives 2.878.
    QVERIFY(text.contains("pH = 2.88  (Näherung)\npH = 2.878  (quadratische Gleichung)\npH = 2.878  (Gleichung 3. Grades)"));
    // No input field of the closed window may stay registered in the main window.
    QVERIFY(t.w->eingabeFelder.isEmpty());
}

void TestChemiefenster::starkeSaeureUndBase_data()
{
    QTest::addColumn<QString>("stoff");
    QTest::addColumn<QString>("ergebnis");
    // Full protolysis of 0.01 mol/l gives pH = -lg 0.01 = 2, and for the base 14 - 2 = 12. The
    // approximation would assume hardly any protolysis, so a note replaces its line.
    QTest::newRow("Salzsäure 0.01") << "Salzsäure"
        << "Näherung gilt nicht: die Säure ist weitgehend protolysiert\n"
           "pH = 2.00  (quadratische Gleichung)\npH = 2.00  (Gleichung 3. Grades)";
    QTest::newRow("Natronlauge 0.01") << "Natronlauge (NaOH)"
        << "Näherung gilt nicht: die Base ist weitgehend protoniert\n"
           "pH = 12.00  (quadratische Gleichung)\npH = 12.00  (Gleichung 3. Grades)";
}

void TestChemiefenster::starkeSaeureUndBase()
{
    QFETCH(QString, stoff);
    QFETCH(QString, ergebnis);
    GuiTest t;
    berechnungen(t, 0);
    waehle(rahmen("Säuren und Basen"), stoff);
    MyFrame *c = rahmen("Auswahl: " + stoff);
    QVERIFY(c);
    c->findChild<QLineEdit *>()->setText("0.01");
    knopf(c, "übernehmen")->click();
    MyFrame *r = rahmen("pH(" + stoff + ")");
    QVERIFY(r);
    QTextEdit *feld = r->findChild<QTextEdit *>();
    const QString text = feld->toPlainText();
    // endsWith also proves that no further line follows the results.
    QVERIFY2(text.endsWith(ergebnis), qPrintable(text));
    QVERIFY(feld->document()->size().height() <= feld->viewport()->height());
}

void TestChemiefenster::pufferGleicheKonzentrationen()
{
    GuiTest t;
    berechnungen(t, 1);
    waehle(rahmen("Pufferlösung: pH-Berechnung"), "Acetat-Ion");
    MyFrame *c = rahmen("Puffersystem");
    QVERIFY(c);
    // Only the second concentration is typed, with a decimal comma; the first keeps its preset. At
    // equal concentrations the logarithm of the ratio is 0, so the pH equals the pKS of 4.75.
    c->findChildren<QLineEdit *>().at(1)->setText("0,1");
    knopf(c, "übernehmen")->click();
    MyFrame *r = rahmen("pH(Puffersystem)");
    QVERIFY(r);
    const QString text = r->findChild<QTextEdit *>()->toPlainText();
    QVERIFY2(text.contains("pH(Puffer) = 4.75  (Puffergleichung)\npH = 4.75  (Ladungsbilanz)"), qPrintable(text));
    QVERIFY(!text.contains("Hinweis"));
}

void TestChemiefenster::pufferAusserhalbDerGleichung()
{
    GuiTest t;
    berechnungen(t, 1);
    waehle(rahmen("Pufferlösung: pH-Berechnung"), "Phosphat-Ion");
    MyFrame *c = rahmen("Puffersystem");
    QVERIFY(c);
    // The ratio 0.05 / 0.01 = 5 adds lg 5 = 0.70 to the pKS in the buffer equation, giving 13.08.
    // Near pH 12.3 the hydroxide is about 0.02 mol/l, as large as the concentrations themselves,
    // so the charge balance ends at 12.33 and the note must appear.
    c->findChildren<QLineEdit *>().at(0)->setText("0,05");
    c->findChildren<QLineEdit *>().at(1)->setText("0,01");
    knopf(c, "übernehmen")->click();
    MyFrame *r = rahmen("pH(Puffersystem)");
    QVERIFY(r);
    QTextEdit *feld = r->findChild<QTextEdit *>();
    const QString text = feld->toPlainText();
    QVERIFY2(text.contains("pH(Puffer) = 13.08  (Puffergleichung)\npH = 12.33  (Ladungsbilanz)\n"
                           "Hinweis: Die Puffergleichung gilt hier nicht"), qPrintable(text));
    // The whole note fits into the box without scrolling.
    QVERIFY(feld->document()->size().height() <= feld->viewport()->height());
}

void TestChemiefenster::nurEinErgebnisFenster()
{
    // Results of one calculation after another: only the latest window stays.
    const auto ergebnisFenster = [] {
        QStringList titel;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<MyFrame *>(w))
                if (f->isVisible() && f->windowTitle().startsWith("pH("))
                    titel << f->windowTitle();
        return titel;
    };
    GuiTest t;
    // Acetic acid comes twice with ammonia in between, so both a different and a repeated title
    // are covered.
    for (const QString stoff : {"Essigsäure", "Ammoniak", "Essigsäure"}) {
        berechnungen(t, 0);
        waehle(rahmen("Säuren und Basen"), stoff);
        knopf(rahmen("Auswahl: " + stoff), "übernehmen")->click();
        // Windows closed with deferred deletion still exist here, as no event loop runs between
        // the steps. They are flushed before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ergebnisFenster(), QStringList{"pH(" + stoff + ")"});
    }
    berechnungen(t, 1);
    waehle(rahmen("Pufferlösung: pH-Berechnung"), "Acetat-Ion");
    knopf(rahmen("Puffersystem"), "übernehmen")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ergebnisFenster(), QStringList{"pH(Puffersystem)"});
}

void TestChemiefenster::falscheKonzentrationFragtNeu()
{
    GuiTest t;
    berechnungen(t, 0);
    waehle(rahmen("Säuren und Basen"), "Ammoniak");
    MyFrame *c = rahmen("Auswahl: Ammoniak");
    // A concentration of 0 has no logarithm. It must lead to a message, no result window, and an
    // input window that stays open for a correction.
    c->findChild<QLineEdit *>()->setText("0");
    knopf(c, "übernehmen")->click();
    QCOMPARE(t.skript.letzter().titel, QString("pH-Berechnung"));
    QVERIFY(!rahmen("pH(Ammoniak)"));
    QVERIFY(rahmen("Auswahl: Ammoniak"));
}

void TestChemiefenster::gehalt()
{
    GuiTest t;
    berechnungen(t, 2);
    CalcGehalt *g = t.w->gehaltFenster;
    // Window pointer and open flag belong together: the flag is set while the window is in use and
    // must be false again after "beenden".
    QVERIFY(g && t.w->gehaltOffen);
    // Both buttons open the same table of acids and bases; the pick goes to the solution whose
    // button was pressed last.
    knopf(g, "Maßlösung")->click();
    waehle(rahmen("Säuren und Basen"), "Natronlauge (NaOH)");
    knopf(g, "Probelösung")->click();
    waehle(rahmen("Säuren und Basen"), "Schwefelsäure");
    QCOMPARE(g->molMasse->text(), QString("98.07"));
    // Sulphuric acid gives off two protons, which halves the calculated concentration below.
    QCOMPARE(g->basizitaetProbe, 2);
    g->verbrauch->setText("12,5");
    g->probeVolumen->setText("10");
    // Overwrites the molar mass filled in by the selection, as a user may do.
    g->molMasse->setText("98.08");
    knopf(g, "berechnen")->click();
    // With a 0.1 mol/l titrant this is 12.5 * 0.1 / (10 * 2) = 0.0625 mol/l. Times 98.08 g/mol it
    // gives 6.13 g/l.
    QCOMPARE(g->ergebnis1->text(), QString("c(Probe) = 0.0625 [mol/l]"));
    QCOMPARE(g->ergebnis2->text(), QString("   Gehalt = 6.13 [g/l]"));
    // The same acid twice is refused and the results cleared.
    knopf(g, "Maßlösung")->click();
    waehle(rahmen("Säuren und Basen"), "Schwefelsäure");
    // Two acids cannot neutralise each other. The old results have to go, or they would seem to
    // belong to the new selection.
    knopf(g, "berechnen")->click();
    QCOMPARE(t.skript.letzter().titel, QString("Fehler bei Auswahl"));
    QVERIFY(g->ergebnis1->text().isEmpty());
    knopf(g, "beenden")->click();
    QVERIFY(!t.w->gehaltOffen);
}

void TestChemiefenster::molareMasse()
{
    GuiTest t;
    berechnungen(t, 3);
    MyFrame *f = rahmen("molare Masse: Berechung");
    QVERIFY(f);
    f->findChild<QLineEdit *>()->setText("CuSO4");
    // Queued before the click because the boxes are answered while click() runs. The first call
    // logged is the result, the second the question whether to go on; "ja" brings the input window
    // back and "nein" closes it.
    t.skript.knopf("ja");
    knopf(f, "berechnen")->click();
    QCOMPARE(t.skript.aufrufe().at(0).titel, QString("molare Masse: CuSO4"));
    // Cu 63.546 + S 32.06 + 4 * O 15.999 = 159.602.
    QCOMPARE(t.skript.aufrufe().at(0).text, QString("\n\n<b>M(CuSO4) = 159.602 [g/mol]</b>\n"));
    QCOMPARE(t.skript.aufrufe().at(1).titel, QString("molare Masse"));
    f = rahmen("molare Masse: Berechung");
    QVERIFY(f);
    f->findChild<QLineEdit *>()->setText("5 H2O");
    t.skript.knopf("nein");
    knopf(f, "berechnen")->click();
    // The leading number multiplies the whole formula: 5 * (2 * 1.008 + 15.999) = 90.075.
    QCOMPARE(t.skript.aufrufe().at(2).text, QString("\n\n<b>M(5 H2O) = 90.075 [g/mol]</b>\n"));
    QVERIFY(!rahmen("molare Masse: Berechung"));
}

void TestChemiefenster::fehlendeTabelle()
{
    QTemporaryDir leer;
    // An empty working directory makes the relative table paths lead nowhere. The calculations
    // must then report the missing table and open no window.
    QDir::setCurrent(leer.path());
    GuiTest t;
    berechnungen(t, 3);
    QCOMPARE(t.skript.letzter().titel, QString("Elementeliste"));
    QCOMPARE(t.skript.letzter().text, QString("<b>Die Datei './datfiles/Elemente.dat'\nist nicht vorhanden!</b>"));
    QVERIFY(!rahmen("molare Masse: Berechung"));
    berechnungen(t, 0);
    QCOMPARE(t.skript.letzter().titel, QString("Säuren und Basen"));
    QVERIFY(!rahmen("Säuren und Basen"));
}

void TestChemiefenster::simulationUeberGeladenerKurve()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {0, 1, 2}, {3, 4, 5});
    // The answers are used in the order queued: first the kind of substance, then "nein", after
    // which the loaded curve stays and the simulation is added to it.
    t.skript.knopf("Säure");
    t.skript.knopf("nein");
    w->pH_simulation();
    // The curve buttons are blocked while the simulation dialogs are open and must be released
    // once the curve is drawn.
    QVERIFY(w->rB_PunkteKurve->signalsBlocked());
    waehle(rahmen("pH-Simulation: Neutralisation einer Säure"), "Essigsäure");
    MyFrame *v = rahmen("Auswahl: Essigsäure");
    QVERIFY(v);
    knopf(v, "übernehmen")->click();
    // 0 to 20 ml in steps of 0.10 ml makes 201 points, appended after the 3 loaded ones. Point 100
    // of the simulation is therefore at 10.0 ml, where 10 ml of 0.1 M acid are neutralised by 0.1
    // M base.
    QCOMPARE(w->xWerte.size(), 3 + 201);
    QCOMPARE(w->xWerte[3 + 100], 10.0);
    QCOMPARE(w->kurvenAnzahl, 2);
    QCOMPARE(w->listWidget->count(), 204);
    QCOMPARE(w->kurvenInfos.last(), QString("Neutralis. von 10 ml Essigsäure (0.1 M) mit 0.1 M NaOHaq (simul. Werte)"));
    QCOMPARE(w->x2EinheitLabel->text(), QString("<font color=darkGreen>ml</font>"));
    QVERIFY(!w->rB_PunkteKurve->signalsBlocked());
    // The report names the simulation's parameters.
    QCOMPARE(w->berichtErgebnisse.size(), 1);
    QCOMPARE(w->berichtErgebnisse[0].titel, QString("pH-Simulation: Essigsäure"));
    // The report writes numbers with a decimal comma, while the info text of the curve above uses
    // a point.
    QCOMPARE(w->berichtErgebnisse[0].zeilen, (QStringList{"pKS1 = 4,75", "c(Essigsäure) = 0,1000 mol/l, V = 10,00 ml",
                                                          "Maßlösung: NaOHaq, c = 0,1000 mol/l, Schritt 0,10 ml"}));
}

void TestChemiefenster::simulationAbbruchGibtKnoepfeFrei()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    t.skript.knopf("Base");
    w->pH_simulation();
    MyFrame *f = rahmen("pH-Simulation: Neutralisation einer Base");
    QVERIFY(f);
    QVERIFY(w->rB_PunkteKurve->signalsBlocked());
    knopf(f, "abbrechen")->click();
    // The closed window goes by deferred deletion, the release follows it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY(!w->rB_PunkteKurve->signalsBlocked());
    // A zero in the presets is reported with its row and the dialog stays.
    t.skript.knopf("Base");
    w->pH_simulation();
    waehle(rahmen("pH-Simulation: Neutralisation einer Base"), "Ammoniak");
    MyFrame *v = rahmen("Auswahl: Ammoniak");
    // The third field is the volume, so the message must name the row V(Ammoniak).
    v->findChildren<QLineEdit *>().at(2)->setText("0");
    knopf(v, "übernehmen")->click();
    QCOMPARE(t.skript.letzter().text, QString("V(Ammoniak)  [ml]: '0' Eingabe nicht korrekt.\nVorgang wiederholen!"));
    QVERIFY(rahmen("Auswahl: Ammoniak"));
    // The input is checked before any value is added; a refused preset leaves no partial curve.
    QVERIFY(w->xWerte.isEmpty());
}

QTEST_MAIN(TestChemiefenster)
#include "tst_chemiefenster.moc"
