// Transforming values in the main window: the choice of the kind, the input
// dialog of every kind, applying fixed functions and formulas, the formula
// labels and status text, composing, undefined values and rejected formulas.
#include "bearbeitungstest.h"

#include <QButtonGroup>
#include <QStatusBar>
#include <QTest>

#include <cmath>

using namespace bearbeitungstest;
using namespace dateitest;
using dialoge::Art;

// Each test builds a fresh GuiTest, loads curves and drives the main window through its real
// dialogs: Messwerte_umrechnen opens the choice, an axis button swaps it for the input dialog, and
// Ok applies the change. The two static helpers wrap that path, so the tests mostly compare what
// is left afterwards in the value vectors, formula labels, status bar and list. Message boxes land
// in t.skript, where their number, kind and text can be checked. The tests that load through lade
// and then count messages must empty that record first.
class TestUmrechnungsfenster : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot after each test function, and after each data row of the functions
    // that have rows, even when the test failed. Windows a test leaves open therefore get handled
    // before the next one looks them up by title.
    void cleanup() { aufraeumen(); }
    void wahlDialog();
    void nurEineKurve();
    // Qt Test runs a slot ending in _data before its namesake and then calls the namesake once per
    // row. The column names there must match the QFETCH names exactly.
    void eingabeDialog_data();
    void eingabeDialog();
    void umrechnen_data();
    void umrechnen();
    void zusammensetzen();
    void keineZahl_data();
    void keineZahl();
    void undefiniert_data();
    void undefiniert();
    void formelAbgelehnt();
    void zweiteKurveSchliesstFenster();
};

// The tests recognise the choice dialog by this title alone, so a changed window title makes
// rahmen find nothing and the helpers fail.
static const QString wahlTitel = QStringLiteral("Umrechnung der X- oder Y-Werte");

/// The choice dialog with kind @p art checked, then the button of the axis.
static MyFrame *eingabeOeffnen(MyWidget *w, int art, bool yAchse)
{
    // Returns nullptr if the choice did not open or stayed open after the axis button, so callers
    // check the result before using it. The input dialog is read from the main window's own
    // pointer and not looked up by title, since its title differs by kind and axis.
    w->Messwerte_umrechnen();
    MyFrame *wahl = rahmen(wahlTitel);
    if (!wahl)
        return nullptr;
    // The kind is the position in the list of radio buttons: 0 is the factor, 1 the summand, 2 to
    // 6 the fixed functions and 7 the formula.
    radios(wahl)[art]->setChecked(true);
    knopf(wahl, yAchse ? "Y-Werte umrechnen" : "X-Werte umrechnen")->click();
    if (rahmen(wahlTitel))
        return nullptr;     // the choice must have closed
    return w->umrechnungsEingabe;
}

/// Transforms through both dialogs with @p eingabe in the line edit.
static void umrechnenUeberDialoge(MyWidget *w, int art, bool yAchse, const QString &eingabe)
{
    MyFrame *f = eingabeOeffnen(w, art, yAchse);
    // A failed check leaves only this helper, not the test that called it. The failure is
    // recorded, and the test goes on to its own comparisons with the values unchanged.
    QVERIFY(f);
    // Kinds 2 to 6 hide the line edit because they need no input. The text is skipped for them,
    // which is why their rows pass an empty string.
    if (f->eingabe1->isVisible())
        f->eingabe1->setText(eingabe);
    knopf(f, "Ok")->click();
}

void TestUmrechnungsfenster::wahlDialog()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {4});
    w->Messwerte_umrechnen();
    MyFrame *f = rahmen(wahlTitel);
    QVERIFY(f);
    QCOMPARE(f->size(), QSize(390, 420));
    QCOMPARE(f->pos(), w->zentriertFuer(390, 420));
    QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
    // Without a parent the dialog is a window of its own and is not deleted with the main window
    // through QObject ownership.
    QVERIFY(!f->parentWidget());
    QCOMPARE(labelTexte(f), (QStringList{"<b><i>Umrechnungsart</b></i>", "<b>f * Wert</b>", "<b>a + Wert</b>",
                                         "<b>1/Wert</b>", "<b>1/(Wert)²</b>", "<b>ln(Wert)</b>", "<b>lg(Wert)</b>",
                                         "<b>10^Wert</b>", "<b>Formel X^a+b*X+c</b>"}));
    const QList<QRadioButton *> r = radios(f);
    QCOMPARE(r.size(), 8);
    QVERIFY(r[0]->isChecked());
    // Direct children in creation order: index 0 is the heading, so the label of radio button i is
    // at i + 1.
    const QList<QLabel *> l = f->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(r[i]->y() - r[0]->y(), 36 * i);            // rows 36 pixels apart
        QCOMPARE(l[i + 1]->y(), r[i]->y());
        QVERIFY(r[i]->x() > l[i + 1]->x());                 // the button right of its label
    }
    QCOMPARE(knopfTexte(f), (QStringList{"Y-Werte umrechnen", "X-Werte umrechnen", "abbrechen"}));
    QVERIFY(knopf(f, "X-Werte umrechnen")->y() > knopf(f, "Y-Werte umrechnen")->y());
    QVERIFY(knopf(f, "abbrechen")->x() < knopf(f, "Y-Werte umrechnen")->x());
    knopf(f, "abbrechen")->click();
    QVERIFY(!rahmen(wahlTitel));
    // Cancelling at the choice leaves no formula label behind; a label is first made when the
    // input dialog opens, as eingabeDialog checks.
    QVERIFY(!w->xFormelLabel && !w->yFormelLabel);
}

void TestUmrechnungsfenster::nurEineKurve()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, QFINDTESTDATA("data/zweiKanal_04.09.2023_10.15/zweiKanal-1.vxl"));
    // Loading goes through a scripted file dialog, which is recorded too. Emptying the record
    // makes the count of 1 below mean the warning alone.
    t.skript.leeren();
    w->Messwerte_umrechnen();
    QVERIFY(!rahmen(wahlTitel));
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, QString("mehr als eine Messkurve"));
    QCOMPARE(t.skript.letzter().text, QString("<b>Bei Umrechnungen darf nur\neine Messkurve vorliegen!</b>"));
}

void TestUmrechnungsfenster::eingabeDialog_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("yAchse");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("eingabe");
    QTest::addColumn<QString>("vorgabe");
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QSize>("groesse");
    // The formula dialog is 80 pixels wider than the others at the same height.
    const QSize klein(280, 160), formel(360, 160);
    // The presets are neutral: a factor of 1 and, in the next rows, a summand of 0 leave the
    // values as they are if Ok is pressed straight away.
    QTest::newRow("0 X") << 0 << false << "f * X-Wert" << QStringList{"Faktor f: "} << true << "1" << "f_mal_x" << klein;
    QTest::newRow("0 Y") << 0 << true << "f * Y-Wert" << QStringList{"Faktor f: "} << true << "1" << "f_mal_y" << klein;
    QTest::newRow("1 X") << 1 << false << "a + X-Wert" << QStringList{"Summand a: "} << true << "0" << "a_plus_x" << klein;
    QTest::newRow("1 Y") << 1 << true << "a + Y-Wert" << QStringList{"Summand a: "} << true << "0" << "a_plus_y" << klein;
    QTest::newRow("2 X") << 2 << false << "1/X-Wert" << QStringList{"<b>Berechne 1/(X-Wert) !</b>"} << false << ""
                         << "Kehrwert_X" << klein;
    QTest::newRow("2 Y") << 2 << true << "1/Y-Wert" << QStringList{"<b>Berechne 1/(Y-Wert) !</b>"} << false << ""
                         << "Kehrwert_Y" << klein;
    QTest::newRow("3 X") << 3 << false << "1/(X-Wert)²" << QStringList{"<b>Berechne 1/(X-Wert)² !</b>"} << false
                         << "" << "Kehrwert_X*X" << klein;
    QTest::newRow("3 Y") << 3 << true << "1/(Y-Wert)²" << QStringList{"<b>Berechne 1/(Y-Wert)² !</b>"} << false
                         << "" << "Kehrwert_Y*Y" << klein;
    QTest::newRow("4 X") << 4 << false << "ln(X-Wert)" << QStringList{"<b>Berechne ln(X-Wert)!</b>"} << false << ""
                         << "ln_Xwert" << klein;
    QTest::newRow("4 Y") << 4 << true << "ln(Y-Wert)" << QStringList{"<b>Berechne ln(Y-Wert)!</b>"} << false << ""
                         << "ln_Ywert" << klein;
    QTest::newRow("5 X") << 5 << false << "lg10(X-Wert)" << QStringList{"<b>Berechne lg(X-Wert)!</b>"} << false << ""
                         << "lg10_Xwert" << klein;
    // Labels are compared character by character, so the blank before the exclamation mark counts.
    // This row has one and the matching X row has none.
    QTest::newRow("5 Y") << 5 << true << "lg10(Y-Wert)" << QStringList{"<b>Berechne lg(Y-Wert) !</b>"} << false << ""
                         << "lg10_Ywert" << klein;
    QTest::newRow("6 X") << 6 << false << "10^(X-Wert)" << QStringList{"<b>Berechne 10^(X-Wert)!</b>"} << false << ""
                         << "10^Xwert" << klein;
    QTest::newRow("6 Y") << 6 << true << "10^(Y-Wert)" << QStringList{"<b>Berechne 10^(Y-Wert)!</b>"} << false << ""
                         << "10^Ywert" << klein;
    const QStringList formelLabels{"<b>Eingabeschema (b und c in Klammern!)</b>", "<b> ^a*(b)+(c) :</b>"};
    // The blank at the end of the title is part of the expected text. Unlike the factor and
    // summand, the formula starts with an empty line edit.
    QTest::newRow("7 X") << 7 << false << "X-Werte: X^a + b*X + c " << formelLabels << true << "" << "XFormel" << formel;
    QTest::newRow("7 Y") << 7 << true << "Y-Werte: Y^a + b*Y + c " << formelLabels << true << "" << "YFormel" << formel;
}

void TestUmrechnungsfenster::eingabeDialog()
{
    QFETCH(int, art);
    QFETCH(bool, yAchse);
    QFETCH(QString, titel);
    QFETCH(QStringList, labels);
    QFETCH(bool, eingabe);
    QFETCH(QString, vorgabe);
    QFETCH(QString, schluessel);
    QFETCH(QSize, groesse);
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {4});
    MyFrame *f = eingabeOeffnen(w, art, yAchse);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), titel);
    QCOMPARE(f->size(), groesse);
    QCOMPARE(f->pos(), w->zentriertFuer(groesse.width(), groesse.height()));
    QCOMPARE(labelTexte(f), labels);
    // isVisible() is true only while the dialog itself is shown too, so this also shows that the
    // dialog is on screen in the rows with input.
    QCOMPARE(f->eingabe1->isVisible(), eingabe);
    QCOMPARE(f->eingabe1->text(), vorgabe);
    // The key combines kind and axis, so it differs in each of the sixteen rows.
    QCOMPARE(f->umrechnungsArt, schluessel);
    QCOMPARE(knopfTexte(f), (QStringList{"abbrechen", "Ok"}));
    if (eingabe) {
        // focusWidget() reports only a widget of the active window, so the dialog is activated
        // first.
        QApplication::setActiveWindow(f);
        QCOMPARE(QApplication::focusWidget(), f->eingabe1);
    }
    // a new, empty formula label waits on the axis
    QLabel *l = yAchse ? w->yFormelLabel : w->xFormelLabel;
    QVERIFY(l);
    QVERIFY(l->text().isEmpty());
    // Both labels have the same size; the Y label sits near the upper left, the X label further
    // down and to the right.
    QCOMPARE(l->geometry(), yAchse ? QRect(80, 110, 260, 25) : QRect(660, 484, 260, 25));
    QVERIFY(l->alignment() & Qt::AlignRight);
    // Copied before cancelling, so the comparison below would notice any change to the values.
    const QVector<double> x = w->xWerte, y = w->yWerte;
    knopf(f, "abbrechen")->click();
    // Widgets released with deleteLater() are destroyed only when their event is delivered, and no
    // event loop runs inside the test. Sending these events by hand lets the pointer checked next
    // become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w->umrechnungsEingabe);
    QCOMPARE(w->xWerte, x);
    QCOMPARE(w->yWerte, y);
}

void TestUmrechnungsfenster::umrechnen_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("yAchse");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QVector<double>>("soll");      // values of the axis afterwards
    QTest::addColumn<QString>("label");
    // An empty status in a row means that the status bar must keep the text it had before, not
    // that it must be empty.
    QTest::addColumn<QString>("status");
    // X = 1, 2, 4, 8 and Y = 10, 100, 0.1, 1
    QTest::newRow("f * X with a decimal comma") << 0 << false << "2,5" << QVector<double>{2.5, 5, 10, 20}
                                                << "<font color=red>2.5 * X</font>" << "";
    // The summand is added to each value: 10 - 1 = 9, 100 - 1 = 99, 0.1 - 1 = -0.9 and 1 - 1 = 0.
    QTest::newRow("a + Y") << 1 << true << "-1" << QVector<double>{9, 99, -0.9, 0}
                           << "<font color=red>-1 + Y</font>" << "";
    QTest::newRow("1/X") << 2 << false << "" << QVector<double>{1, 0.5, 0.25, 0.125} << "<font color=red>1/X</font>"
                         << "";
    QTest::newRow("1/Y²") << 3 << true << "" << QVector<double>{0.01, 0.0001, 100, 1}
                          << "<font color=red>1/Y²</font>" << "";
    QTest::newRow("ln(X)") << 4 << false << "" << QVector<double>{0, std::log(2.0), std::log(4.0), std::log(8.0)}
                           << "<font color=red>ln(X)</font>" << "";
    QTest::newRow("lg(Y)") << 5 << true << "" << QVector<double>{1, 2, -1, 0} << "<font color=red>lg10(Y)</font>"
                           << "";
    QTest::newRow("10^X") << 6 << false << "" << QVector<double>{10, 100, 1e4, 1e8} << "<font color=red>10^X</font>"
                          << "";
    // Blanks in the input are dropped and the sign of b moves in front of its bracket, so ( -3 )
    // is shown as -(3). For Y = 10 the result is 100 - 30 + 4 = 74, for 0.1 it is 0.01 - 0.3 + 4 =
    // 3.71.
    QTest::newRow("formula on Y") << 7 << true << " ^ 2 * ( -3 ) + ( 4 ) " << QVector<double>{74, 9704, 3.71, 2}
                                  << "<font color=red>Y = Y^2-(3)*Y+(4)</font>"
                                  << "Umrechnungsformel: Y = Y^2-(3)*Y+(4)";
    // The colon is a division within the exponent, so 1:2 is 0.5 and 4 becomes 2. The parts b and
    // c may be left out.
    QTest::newRow("formula: square roots of X") << 7 << false << "^1:2" << QVector<double>{1, std::sqrt(2.0), 2,
                                                                                            std::sqrt(8.0)}
                                                << "<font color=red>X = X^1:2</font>"
                                                << "Umrechnungsformel: X = X^1:2";
}

void TestUmrechnungsfenster::umrechnen()
{
    QFETCH(int, art);
    QFETCH(bool, yAchse);
    QFETCH(QString, eingabe);
    QFETCH(QVector<double>, soll);
    QFETCH(QString, label);
    QFETCH(QString, status);
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {1, 2, 4, 8}, {10, 100, 0.1, 1});
    const QVector<double> x = w->xWerte, y = w->yWerte;
    const QString statusVorher = t.status();
    umrechnenUeberDialoge(w, art, yAchse, eingabe);
    QCOMPARE(t.skript.anzahl(), 0);
    // Either state is accepted: the dialog may be gone already, or hidden and still waiting for
    // its deletion.
    QVERIFY(!w->umrechnungsEingabe || !w->umrechnungsEingabe->isVisible());
    const QVector<double> &neu = yAchse ? w->yWerte : w->xWerte;
    QCOMPARE(neu.size(), soll.size());
    // The tolerance is absolute up to 1 and relative above. An expected 0 allows 1e-9, while 1e8
    // in the 10^X row allows 0.1.
    for (int i = 0; i < soll.size(); ++i)
        QVERIFY2(qAbs(neu[i] - soll[i]) <= 1e-9 * qMax(1.0, qAbs(soll[i])), qPrintable(QString::number(neu[i])));
    // the other axis and the values as first loaded stay
    QCOMPARE(yAchse ? w->xWerte : w->yWerte, yAchse ? x : y);
    // These vectors keep the values as loaded; a transformation must not touch them, since the
    // tests further down expect to get those values back.
    QCOMPARE(w->urXWerte, x);
    QCOMPARE(w->urYWerte, y);
    QLabel *l = yAchse ? w->yFormelLabel : w->xFormelLabel;
    QVERIFY(l);
    QCOMPARE(l->text(), label);
    QCOMPARE(t.status(), status.isEmpty() ? statusVorher : status);
    // the list, limits and markers show the new values
    QCOMPARE(listenSpalte(t.listenZeilen(), yAchse ? 1 : 0).size(), soll.size());
    QCOMPARE(t.listenZeilen().first(), QString("1.  %1/%2").arg(w->xWerte[0], 0, 'g').arg(w->yWerte[0], 0, 'g'));
    // The limit is the largest new value itself, without a margin.
    QCOMPARE(yAchse ? w->yMax : w->xMax, *std::max_element(soll.begin(), soll.end()));
    QCOMPARE(w->punkte->anzahl(), 4);
}

void TestUmrechnungsfenster::zusammensetzen()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {1, 2, 3}, {5, 6, 7});
    // Order matters here: 1, 2, 3 doubled gives 2, 4, 6, and adding 1 gives 3, 5, 7. Starting from
    // the loaded values the second step would give 2, 3, 4 instead.
    umrechnenUeberDialoge(w, 0, false, "2");
    umrechnenUeberDialoge(w, 1, false, "1");
    umrechnenUeberDialoge(w, 1, true, "0,5");
    // the second works on the result of the first; the label shows the last
    QCOMPARE(w->xWerte, (QVector<double>{3, 5, 7}));
    QCOMPARE(w->yWerte, (QVector<double>{5.5, 6.5, 7.5}));
    QCOMPARE(w->xFormelLabel->text(), QString("<font color=red>1 + X</font>"));
    QCOMPARE(w->yFormelLabel->text(), QString("<font color=red>0.5 + Y</font>"));
    // Without a power the formula is just b*Y, and the status text writes the leading sign out as
    // +(2)*Y.
    umrechnenUeberDialoge(w, 7, true, "*(2)");
    QCOMPARE(t.status(), QString("Umrechnungsformel: Y = +(2)*Y"));
    // Restores both axes at once, however many steps were applied, and clears the labels and the
    // status text with them.
    w->UrMesswerteHolen();
    QCOMPARE(w->xWerte, (QVector<double>{1, 2, 3}));
    QCOMPARE(w->yWerte, (QVector<double>{5, 6, 7}));
    QVERIFY(!w->xFormelLabel && !w->yFormelLabel);
    QCOMPARE(t.status(), QString());
}

void TestUmrechnungsfenster::keineZahl_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("yAchse");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("text");
    QTest::newRow("factor 'abc' on Y") << 0 << true << "abc"
                                       << "<b>Der Faktor f 'abc' ist keine Zahl.</b>\n\nBitte eine Zahl eingeben, "
                                          "zum Beispiel 2 oder 0,5.";
    // The message quotes the input without its surrounding blanks, so two blanks appear as an
    // empty pair of quotes.
    QTest::newRow("empty factor on X") << 0 << false << "  "
                                       << "<b>Der Faktor f '' ist keine Zahl.</b>\n\nBitte eine Zahl eingeben, "
                                          "zum Beispiel 2 oder 0,5.";
    // A single comma is read as the decimal sign, as 2,5 in umrechnen_data shows; a second one
    // makes the input invalid.
    QTest::newRow("summand with two commas") << 1 << true << "1,5,2"
                                             << "<b>Der Summand a '1,5,2' ist keine Zahl.</b>\n\nBitte eine Zahl "
                                                "eingeben, zum Beispiel 2 oder 0,5.";
}

void TestUmrechnungsfenster::keineZahl()
{
    QFETCH(int, art);
    QFETCH(bool, yAchse);
    QFETCH(QString, eingabe);
    QFETCH(QString, text);
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {1, 2, 4}, {10, 100, 0.5});
    // The helper that clicks straight through is not used here, because the test needs the dialog
    // itself to correct the input in it.
    MyFrame *f = eingabeOeffnen(w, art, yAchse);
    QVERIFY(f);
    f->eingabe1->setText(eingabe);
    knopf(f, "Ok")->click();
    // refused: a warning, the values untouched, no label, the dialog still open
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, QString("Eingabe nicht korrekt"));
    QCOMPARE(t.skript.letzter().text, text);
    QCOMPARE(w->xWerte, (QVector<double>{1, 2, 4}));
    QCOMPARE(w->yWerte, (QVector<double>{10, 100, 0.5}));
    QLabel *l = yAchse ? w->yFormelLabel : w->xFormelLabel;
    QVERIFY(!l || l->text().isEmpty());
    // It must be the same dialog object, not a new one opened in its place.
    QCOMPARE(w->umrechnungsEingabe.data(), f);
    QVERIFY(f->isVisible());
    // corrected in the same dialog, it is applied
    f->eingabe1->setText(QStringLiteral("2"));
    knopf(f, "Ok")->click();
    // Still 1: the corrected input raised no further message.
    QCOMPARE(t.skript.anzahl(), 1);
    // Adding 2 appears only in a row on Y, so one result is enough for kind 1: 10, 100, 0.5 become
    // 12, 102, 2.5. Doubling the same values gives 20, 200, 1.
    const QVector<double> soll = art == 0 ? (yAchse ? QVector<double>{20, 200, 1} : QVector<double>{2, 4, 8})
                                          : QVector<double>{12, 102, 2.5};
    QCOMPARE(yAchse ? w->yWerte : w->xWerte, soll);
}

void TestUmrechnungsfenster::undefiniert_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("yAchse");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    // Shared end of the messages: the loaded values come back, not those from just before the
    // failed step.
    const QString h = "Es werden die ursprünglichen Messwerte geladen!";
    // X = 0, 1, 2 and Y = 4, -4, 9
    QTest::newRow("1/X with a zero") << 2 << false << "" << "Messwert = 0"
                                     << "Abbruch, da X-Wert = 0 ! [1/0 nicht definiert]\n" + h;
    QTest::newRow("ln(Y) of a negative value") << 4 << true << "" << "Messwert <= 0"
                                               << "Abbruch, da Y-Wert <= 0 ! [ln(0) nicht definiert]\n" + h;
    // The first value, 4, has a root, so the transformation fails only at the second. The message
    // must name -4, and nothing of the partial result may remain.
    QTest::newRow("root of a negative Y") << 7 << true << "^0,5" << "Wert nicht definiert"
                                          << "Abbruch, da die Umrechnung für den Y-Wert -4 nicht definiert ist!\n" + h;
    // 0 to the power of -2 has no finite value. This case is reported as too large, with a title
    // of its own, and not as undefined.
    QTest::newRow("negative power of 0") << 7 << false << "^-2" << "Wert zu groß"
                                         << "Abbruch, da die Umrechnung für den X-Wert 0 einen zu großen Wert "
                                            "ergibt!\n" + h;
}

void TestUmrechnungsfenster::undefiniert()
{
    QFETCH(int, art);
    QFETCH(bool, yAchse);
    QFETCH(QString, eingabe);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {0, 1, 2}, {4, -4, 9});
    // This step goes to the other axis, so the axis under test still holds the loaded values that
    // the messages quote. It also makes the restored values below differ from those before the
    // failure.
    umrechnenUeberDialoge(w, 1, !yAchse, "3");      // an earlier transformation, undone as well
    QVERIFY(yAchse ? w->xFormelLabel : w->yFormelLabel);
    umrechnenUeberDialoge(w, art, yAchse, eingabe);
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, Art::Ueber);
    QCOMPARE(t.skript.letzter().titel, titel);
    QCOMPARE(t.skript.letzter().text, text);
    QCOMPARE(w->xWerte, (QVector<double>{0, 1, 2}));
    QCOMPARE(w->yWerte, (QVector<double>{4, -4, 9}));
    QVERIFY(!w->xFormelLabel && !w->yFormelLabel);
    // An infinite or NaN result that had reached the limits would still show here, even with the
    // values restored.
    for (double g : {w->xMin, w->xMax, w->yMin, w->yMax})
        QVERIFY(std::isfinite(g));
    QCOMPARE(t.listenZeilen(), (QStringList{"1.  0/4", "2.  1/-4", "3.  2/9"}));
    QCOMPARE(t.status(), QString());
}

void TestUmrechnungsfenster::formelAbgelehnt()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {1, 2, 3}, {1, 2, 3});
    // Y becomes 10, 20, 30 first, so the check for 1, 2, 3 below shows that a rejected formula on
    // X also discards the earlier change of Y.
    umrechnenUeberDialoge(w, 0, true, "10");
    // The constant has no brackets, which the input scheme asks for. The message quotes the
    // formula without its blanks and points at the 3.
    umrechnenUeberDialoge(w, 7, false, "^ 2 + 3");
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, Art::Information);
    QCOMPARE(t.skript.letzter().titel, QString("Fehler in Umrechnungsformel"));
    QCOMPARE(t.skript.letzter().text, QString("Eingabefehler in  ^2+3\n\nFehler:  3  (bzw. ein Zeichen weiter/vorher)"
                                              "\n\nFormel neu eingeben!"));
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(t.skript.letzter().eltern, static_cast<QWidget *>(w));
    QCOMPARE(w->yWerte, (QVector<double>{1, 2, 3}));
    QVERIFY(!w->yFormelLabel);
    // the choice opens again for a new try
    QVERIFY(rahmen(wahlTitel));
}

void TestUmrechnungsfenster::zweiteKurveSchliesstFenster()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {1, 2, 3}, {1, 2, 3});
    umrechnenUeberDialoge(w, 0, false, "2");
    QVERIFY(w->xFormelLabel);
    // Left open on purpose. With the choice opened again below and the X label from the first
    // step, loading the second curve has both dialogs and a label to clear away.
    MyFrame *f = eingabeOeffnen(w, 0, true);
    QVERIFY(f);
    w->Messwerte_umrechnen();
    QVERIFY(rahmen(wahlTitel));
    // The answer "nein" keeps the curve already there, so the window then holds two. Transforming
    // needs a single curve, as nurEineKurve shows.
    lade(t, QFINDTESTDATA("data/titration.vxl"), "nein");
    QCOMPARE(w->kurvenAnzahl, 2);
    // Delivers pending deletions, so that the pointer checks below see destroyed windows and not
    // merely closed ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rahmen(wahlTitel));
    QVERIFY(!w->umrechnungsEingabe);
    QVERIFY(!w->xFormelLabel && !w->yFormelLabel);
}

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestUmrechnungsfenster)
#include "tst_umrechnungsfenster.moc"
