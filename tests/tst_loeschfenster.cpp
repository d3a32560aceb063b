// Deleting, hiding, swapping and restoring in the main window: single values
// by marker click and double click, the range dialog, one chosen curve, the
// curve-choice dialog, hiding and showing curves, swapping X and Y and
// restoring the values as first loaded.
#include "bearbeitungstest.h"

#include "ui/mylabel.h"

#include <QTest>

using namespace bearbeitungstest;
using namespace dateitest;
using dialoge::Art;

// Drives the real main window through Qt Test and compares its value store, list, markers and
// dialogs with expected results. Each test builds a GuiTest, which owns a fresh window and a
// script that answers and records the message boxes. An answer has to be queued before the action
// that opens the box, because the action runs through to its end before the next check. Qt pairs a
// test with the function of the same name ending in _data and runs it once per row, fetching the
// columns by name. Deletions are checked in the current values and also in the urXWerte and
// urYWerte copies that a later restore reads.
class TestLoeschfenster : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot after each test function and after each data row, also when a check
    // failed and returned early.
    void cleanup() { aufraeumen(); }
    void wertPerPunktklick_data();
    void wertPerPunktklick();
    void doppelklick_data();
    void doppelklick();
    void zweiKanalEinzelwert();
    void bereichsDialog();
    void bereichLoeschen_data();
    void bereichLoeschen();
    void bereichNurBeiEinerKurve();
    void kurvenWahl_data();
    void kurvenWahl();
    void kurveLoeschen_data();
    void kurveLoeschen();
    void verbergenUndAnzeigen();
    void verbergenBeiEinerKurve();
    void vertauschen();
    void urWerte_data();
    void urWerte();
    void urWerteZweiKurven_data();
    void urWerteZweiKurven();
    void stillOhneWerte();
};

static QString probe(const QString &name)
{
    // QFINDTESTDATA uses the location of the source file it is expanded in, and yields an empty
    // path with a warning if the file is not found.
    return QFINDTESTDATA(QStringLiteral("data/") + name);
}

void TestLoeschfenster::wertPerPunktklick_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("geloescht");
    QTest::newRow("ja") << "ja" << true;
    QTest::newRow("nein") << "nein" << false;
    QTest::newRow("box closed") << "" << false;
}

// Checks the two-step deletion: loesche_Messwert arms the markers, then a click on one asks the
// question. The checks on the question and on leaving the mode come before the branch on
// geloescht, because they hold whatever the answer was.
void TestLoeschfenster::wertPerPunktklick()
{
    QFETCH(QString, antwort);
    QFETCH(bool, geloescht);
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {6});
    w->rB_LinienKurve->setChecked(true);
    // In line style there are no markers, so the six counted after the call must have been created
    // by loesche_Messwert itself.
    QCOMPARE(w->punkte->anzahl(), 0);
    w->loesche_Messwert();
    // the line style gives way to markers, which now delete on a click
    QVERIFY(w->rB_PunkteKurve->isChecked());
    QVERIFY(w->loeschModus);
    QCOMPARE(w->punkte->anzahl(), 6);
    for (const MyPunkt &p : w->punkte->alle())
        QVERIFY(p.loeschPick);
    QCOMPARE(t.skript.letzter().art, Art::Ueber);
    QCOMPARE(t.skript.letzter().titel, QString("Messwert löschen"));
    QCOMPARE(t.skript.letzter().text, QString("Den zu löschenden Messwert\ndurch LMT-Klick auswählen!"));

    // The copy is taken before the click: a refusal must leave exactly these values, and a
    // deletion is compared with this copy less one element.
    const QVector<double> x = w->xWerte;
    if (!antwort.isEmpty())
        t.skript.knopf(antwort);
    // punktFuerWert counts from 1, so 3 is the marker of the third value, the one the question
    // names. A real mouse event is sent, so the marker's own hit handling is covered too.
    QTest::mouseClick(w->punkte, Qt::LeftButton, Qt::NoModifier, w->punkte->punktFuerWert(3)->rechteck().center());
    const dialoge::Aufruf f = t.skript.letzter();
    QCOMPARE(f.art, Art::Frage);
    QCOMPARE(f.titel, QString("Messwert löschen"));
    QCOMPARE(f.text, QString("<b>Soll der 3. Messwert</b>"));
    QCOMPARE(f.infoText, QString("<b>gelöscht werden?</b>"));
    QCOMPARE(f.knoepfe.size(), 2);
    QCOMPARE(f.knoepfe[0].text, QString("ja"));
    QCOMPARE(f.knoepfe[1].text, QString("nein"));
    // Read as an index into the two buttons above, 1 is "nein": the preselected answer keeps the
    // value.
    QCOMPARE(f.standardKnopf, 1);
    QVERIFY(!f.eltern);
    // One question ends the delete mode, even when it is declined; the next deletion has to arm
    // the markers again.
    QVERIFY(!w->loeschModus);
    for (const MyPunkt &p : w->punkte->alle())
        QVERIFY(!p.loeschPick);
    if (!geloescht) {
        QCOMPARE(w->xWerte, x);
        QCOMPARE(w->listWidget->count(), 6);
        return;
    }
    QVector<double> soll = x;
    // Value number 3 sits at index 2.
    soll.remove(2);
    QCOMPARE(w->xWerte, soll);
    // The copy used for restoring loses the value as well, otherwise a later restore would bring
    // the deleted value back.
    QCOMPARE(w->urXWerte, soll);
    QCOMPARE(w->wertAnzahl, 5);
    QCOMPARE(w->listWidget->count(), 5);
    QCOMPARE(w->label->text(), QString("5 Messwerte"));
    QCOMPARE(w->kurvenEnden, QVector<int>{5});
    // For a single curve the range runs from 0 to the value count, here 5, and not to the last
    // index 4.
    QCOMPARE(w->kurvenBereiche, (QVector<int>{0, 5}));
    QCOMPARE(w->punkte->anzahl(), 5);
}

void TestLoeschfenster::doppelklick_data()
{
    QTest::addColumn<QVector<int>>("groessen");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("meldung");     // title of the box shown first; empty: none
    QTest::addColumn<int>("werteDanach");
    QTest::newRow("one curve") << QVector<int>{5} << 1 << "Messwert löschen" << 4;
    // Two values are the lower limit: the double click is ignored without a box, so a curve cannot
    // be reduced to one value this way.
    QTest::newRow("exactly two values: nothing") << QVector<int>{2} << 0 << "" << 2;
    QTest::newRow("two curves: several-curves message") << QVector<int>{3, 3} << 0 << "Messwert löschen" << 6;
}

// The expected title also steers the checks: an empty one means that no box may appear at all, and
// more than one curve means an information box in place of the question.
void TestLoeschfenster::doppelklick()
{
    QFETCH(QVector<int>, groessen);
    QFETCH(int, zeile);
    QFETCH(QString, meldung);
    QFETCH(int, werteDanach);
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, groessen);
    t.skript.leeren();
    // "ja" is ready in all rows, so where the values stay unchanged it is the window that declined
    // and not the answer.
    t.skript.knopf("ja");
    const QPoint mitte = w->listWidget->zeilenRechteck(zeile).center();
    // The events go to the viewport because that is where a Qt item view receives mouse input. The
    // plain click comes first, as it does when a user double-clicks.
    QTest::mouseClick(w->listWidget->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QTest::mouseDClick(w->listWidget->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    QCOMPARE(t.skript.anzahl(), meldung.isEmpty() ? 0 : 1);
    if (!meldung.isEmpty())
        QCOMPARE(t.skript.letzter().titel, meldung);
    if (groessen.size() > 1) {
        QCOMPARE(t.skript.letzter().art, Art::Information);
        QCOMPARE(t.skript.letzter().text,
                 QString("<b>Es liegen 2 Messkurven vor. Das Löschen von Messwerten ist nur bei\n<u>einer</u> "
                         "Messkurve oder einer <u>2-Kanalmessung</u> (mit 'Strg+D') möglich!</b>"));
    } else if (!meldung.isEmpty()) {
        // List row 1 is value number 2, as rows count from 0 and values from 1.
        QCOMPARE(t.skript.letzter().text, QString("<b>Soll der 2. Messwert</b>"));
    }
    QCOMPARE(w->wertAnzahl, werteDanach);
    QCOMPARE(w->listWidget->count(), werteDanach);
}

void TestLoeschfenster::zweiKanalEinzelwert()
{
    // a two-channel pair: the marker click deletes in either curve and the
    // value count of the curve's info follows
    GuiTest t;
    MyWidget *w = t.w.get();
    // Loading this one file brings in both channels, three values each, as the counts below
    // confirm.
    lade(t, probe("zweiKanal_04.09.2023_10.15/zweiKanal-1.vxl"));
    QCOMPARE(w->kurvenAnzahl, 2);
    QCOMPARE(w->wertAnzahl, 6);
    w->loesche_Messwert();
    QVERIFY(w->loeschModus);
    t.skript.knopf("ja");
    // Values are numbered through across the curves: with three in curve 1, number 5 is the second
    // value of curve 2. The handler is called directly here, without a mouse event.
    w->punktGeklickt(w->punkte->punktFuerWert(5), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(w->wertAnzahl, 5);
    QCOMPARE(w->kurvenInfos[1], QString("2-Kanalmessung vom 04.09.2023 10:15, 2 Messwerte: 2. Messreihe"));
    QCOMPARE(w->kurvenInfos[0], QString("2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 1. Messreihe"));
    // Start and end per curve. The first curve ends at its last index, the last curve at the total
    // count: 3 and 2 values give 0 to 2 and 3 to 5. After the next deletion, 2 and 2 values give 0
    // to 1 and 2 to 4.
    QCOMPARE(w->kurvenBereiche, (QVector<int>{0, 2, 3, 5}));
    QCOMPARE(w->kurvenAnzahl, 2);
    QVERIFY(w->rechteYAchse);       // the pair is shown against two Y axes again
    // a value of curve 1
    w->loesche_Messwert();
    t.skript.knopf("ja");
    w->punktGeklickt(w->punkte->punktFuerWert(1), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(w->wertAnzahl, 4);
    QCOMPARE(w->kurvenInfos[0], QString("2-Kanalmessung vom 04.09.2023 10:15, 2 Messwerte: 1. Messreihe"));
    QCOMPARE(w->kurvenBereiche, (QVector<int>{0, 1, 2, 4}));
    QCOMPARE(w->urXWerte, w->xWerte);
}

// Covers the dialog alone: layout, presets, focus and cancelling. What Ok does with the limits is
// left to bereichLoeschen.
void TestLoeschfenster::bereichsDialog()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {10});
    w->delete_messwerte();
    MyFrame *f = rahmen("Messwertbereich löschen");
    QVERIFY(f);
    QCOMPARE(f->size(), QSize(385, 190));
    QCOMPARE(f->pos(), QPoint(480, 240));
    QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(labelTexte(f), (QStringList{"<b>Messwertbereich - Eingabe der Grenzen</b>",
                                         "<b>Untergrenze (Messwert-Nr.):</b>", "<b>Obergrenze (Messwert-Nr.):</b>"}));
    // The presets are hints built from the value count, 10 here, and not numbers. They have to be
    // replaced by typing, hence the checks on their selection.
    QCOMPARE(f->eingabe2->text(), QString("<10"));
    QCOMPARE(f->eingabe3->text(), QString("<=10"));
    QCOMPARE(knopfTexte(f), (QStringList{"abbrechen", "Ok"}));
    QVERIFY(knopf(f, "abbrechen")->x() < knopf(f, "Ok")->x());
    // QApplication::focusWidget reports the focus of the active window, so the frame has to be
    // activated before the focus can be compared.
    QApplication::setActiveWindow(f);
    QCOMPARE(QApplication::focusWidget(), f->eingabe2);
    // The preset is selected, so that the first digit typed replaces it; the
    // same when a field gets the focus by a click.
    QTRY_COMPARE(f->eingabe2->selectedText(), QString("<10"));
    QTest::keyClicks(f->eingabe2, "3");
    QCOMPARE(f->eingabe2->text(), QString("3"));
    QTest::mouseClick(f->eingabe3, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), f->eingabe3);
    // QTRY_COMPARE keeps the event loop running while it waits, so the selection may follow the
    // focus change a little later.
    QTRY_COMPARE(f->eingabe3->selectedText(), QString("<=10"));
    QTest::keyClicks(f->eingabe3, "5");
    QCOMPARE(f->eingabe3->text(), QString("5"));
    knopf(f, "abbrechen")->click();
    QVERIFY(!rahmen("Messwertbereich löschen"));
    // Cancelling with 3 and 5 already typed opens no box and leaves all ten values.
    QCOMPARE(t.skript.anzahl(), 0);
    QCOMPARE(w->wertAnzahl, 10);
}

// The loaded X values are 0 to 9, so value number n has X = n - 1: deleting 1 to 8 leaves 8 and 9.
// The rows lie around the limits: 8 values may go, 9 may not, and 9 and 2 are put in order to 2 to
// 9, again exactly 8.
void TestLoeschfenster::bereichLoeschen_data()
{
    QTest::addColumn<QString>("unten");     // null: keep the preset
    QTest::addColumn<QString>("oben");
    QTest::addColumn<QString>("antwort");   // answer of the question "lösche Messwerte"
    QTest::addColumn<QString>("box");       // title of the first box
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<double>>("bleiben");   // X values left (X = 0..9)
    // The button captions are looked up through the translator, so that the scripted answer
    // matches in whichever language Qt shows them.
    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");
    const QString abbruch = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QTest::newRow("1 to 8") << "1" << "8" << ok << "lösche Messwerte" << "lösche die Messwerte 1 bis 8"
                            << QVector<double>{8, 9};
    QTest::newRow("1 to 9 refused") << "1" << "9" << ok << "Grenzeneingabe beachten"
                                    << "Es dürfen maximal 8 Messwerte gelöscht werden!\n\nBitte neue Grenzen eingeben."
                                    << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("9 and 2 swapped") << "9" << "2" << ok << "lösche Messwerte" << "lösche die Messwerte 2 bis 9"
                                     << QVector<double>{0, 9};
    // A range that deletes nothing is not asked about; the box says so.
    QTest::newRow("presets read as 0") << QString() << QString() << ok << "lösche Messwerte"
                                       << "Im Bereich 0 bis 0 liegt kein Messwert: Es wurde nichts gelöscht.\n\n"
                                          "Die Messwerte haben die Nummern 1 bis 10."
                                       << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // A lower limit of 0 is not raised to 1: the whole range counts as empty although the numbers
    // 1 to 5 exist.
    QTest::newRow("0 to 5 deletes nothing") << "0" << "5" << ok << "lösche Messwerte"
                                            << "Im Bereich 0 bis 5 liegt kein Messwert: Es wurde nichts gelöscht.\n\n"
                                               "Die Messwerte haben die Nummern 1 bis 10."
                                            << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("Cancel") << "3" << "4" << abbruch << "lösche Messwerte" << "lösche die Messwerte 3 bis 4"
                            << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The upper end is treated differently: 11 is accepted and shown as typed, and the values 9
    // and 10 are deleted.
    QTest::newRow("upper beyond the values") << "9" << "11" << ok << "lösche Messwerte"
                                             << "lösche die Messwerte 9 bis 11"
                                             << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("leaves 7: lines") << "2" << "4" << ok << "lösche Messwerte" << "lösche die Messwerte 2 bis 4"
                                     << QVector<double>{0, 4, 5, 6, 7, 8, 9};
}

// Runs the dialog once per row. The beginning of the expected text tells whether the row leads to
// a question or to a plain message, and the number of values left tells whether anything was
// deleted.
void TestLoeschfenster::bereichLoeschen()
{
    QFETCH(QString, unten);
    QFETCH(QString, oben);
    QFETCH(QString, antwort);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QVector<double>, bleiben);
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {10});
    // a transformation before the deletion stays in the values as first loaded
    w->yWerte[9] = 99;
    w->delete_messwerte();
    MyFrame *f = rahmen("Messwertbereich löschen");
    QVERIFY(f);
    // The test is for null and not for empty, so a row could still enter an empty text; a null
    // string leaves both presets in place.
    if (!unten.isNull()) {
        f->eingabe2->setText(unten);
        f->eingabe3->setText(oben);
    }
    t.skript.knopf(antwort);
    knopf(f, "Ok")->click();
    QVERIFY(!rahmen("Messwertbereich löschen"));
    // The first recorded box is the one of interest. value(0) gives a default entry if there was
    // none, so the comparisons fail instead of reading past the end.
    const dialoge::Aufruf a = t.skript.aufrufe().value(0);
    QCOMPARE(a.titel, box);
    QCOMPARE(a.text, text);
    if (text.startsWith("lösche die Messwerte")) {
        QCOMPARE(a.art, Art::Frage);
        QCOMPARE(a.knoepfe.size(), 2);
        QCOMPARE(a.knoepfe[0].rolle, QMessageBox::AcceptRole);
        QCOMPARE(a.knoepfe[1].rolle, QMessageBox::RejectRole);
    } else {
        QCOMPARE(a.art, Art::Information);
    }
    QCOMPARE(w->xWerte, bleiben);
    QCOMPARE(w->wertAnzahl, bleiben.size());
    QCOMPARE(listenSpalte(t.listenZeilen(), 0), bleiben);
    // Fewer than ten values means that the deletion took place; refused, empty and cancelled
    // ranges skip these checks.
    if (bleiben.size() < 10) {
        QCOMPARE(w->urXWerte, bleiben);
        // A deletion takes over the current Y values as the new base for restoring. In the row "1
        // to 8" the last value survives, so the 99 set above must be found in urYWerte.
        QCOMPARE(w->urYWerte, w->yWerte);
        if (bleiben.last() == 9)
            QCOMPARE(w->urYWerte.last(), 99.0);
        QCOMPARE(w->label->text(), QString("%1 Messwerte").arg(bleiben.size()));
        QCOMPARE(w->kurvenEnden, QVector<int>{bleiben.size()});
        // fewer than 8 values: markers joined by lines
        QCOMPARE(w->rB_PunkteLinienKurve->isChecked(), bleiben.size() < 8);
        // The largest X is worked out anew: it stays 9 while the last value survives and drops to
        // 7 after deleting 9 to 11.
        QCOMPARE(w->xMax, bleiben.last());
    }
}

// The number of curves is checked twice, when the dialog is opened and again on Ok, since curves
// can be added while it stands open.
void TestLoeschfenster::bereichNurBeiEinerKurve()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {4, 4});
    w->delete_messwerte();
    QVERIFY(!rahmen("Messwertbereich löschen"));
    QCOMPARE(t.skript.letzter().titel, QString("Messwert löschen"));
    QVERIFY(t.skript.letzter().text.startsWith("<b>Es liegen 2 Messkurven vor."));
    // a second curve arriving while the dialog is open is not merged into a range
    GuiTest t2;
    MyWidget *w2 = t2.w.get();
    kurvenLaden(w2, {6});
    w2->delete_messwerte();
    MyFrame *f = rahmen("Messwertbereich löschen");
    QVERIFY(f);
    // Appending only changes the store; the list and the drawing are brought up to date by the two
    // calls that follow.
    w2->kurveAnhaengen({10, 11, 12}, {1, 2, 3}, "ml", "pH", "zweite");
    w2->listeNeuFuellen();
    w2->pB_zeichnenClicked();
    f->eingabe2->setText("2");
    // The range 2 to 7 would reach from the first curve, values 1 to 6, into the first value of
    // the second. All 6 + 3 = 9 values must remain.
    f->eingabe3->setText("7");
    knopf(f, "Ok")->click();
    QCOMPARE(w2->wertAnzahl, 9);
    QCOMPARE(w2->kurvenAnzahl, 2);
    QVERIFY(t2.skript.letzter().text.startsWith("<b>Es liegen 2 Messkurven vor."));
}

// One dialog serves three purposes, chosen by modus. The two vectors hold one entry per radio
// button. Button 4 is shown but disabled for hiding and deleting, since three curves are loaded,
// and so is the hidden curve 2. The mode "auswahl" shows two buttons and leaves even the hidden
// curve 2 enabled.
void TestLoeschfenster::kurvenWahl_data()
{
    QTest::addColumn<QString>("modus");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QVector<bool>>("sichtbar");
    QTest::addColumn<QVector<bool>>("aktiv");
    // three curves, curve 2 hidden
    QTest::newRow("verbergen") << "verbergen" << "Kurve verbergen" << "Kurve verbergen: bitte wählen."
                               << "verbergen" << QSize(300, 220) << QVector<bool>{true, true, true, true}
                               << QVector<bool>{true, false, true, false};
    QTest::newRow("loeschen") << "loeschen" << "Kurve löschen" << "Kurve löschen: bitte wählen." << "löschen"
                              << QSize(310, 225) << QVector<bool>{true, true, true, true}
                              << QVector<bool>{true, false, true, false};
    QTest::newRow("auswahl") << "auswahl" << "Kurve wählen" << "ÄP-Bestimmung: Kurve wählen" << "weiter"
                             << QSize(310, 185) << QVector<bool>{true, true, false, false}
                             << QVector<bool>{true, true, true, true};
}

void TestLoeschfenster::kurvenWahl()
{
    QFETCH(QString, modus);
    QFETCH(QString, titel);
    QFETCH(QString, label);
    QFETCH(QString, aktion);
    QFETCH(QSize, groesse);
    QFETCH(QVector<bool>, sichtbar);
    QFETCH(QVector<bool>, aktiv);
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {3, 3, 3});
    // The flag and the counter are set together, as verborgenAnzahl has to equal the number of set
    // flags.
    w->kurveVerborgen[1] = true;
    w->verborgenAnzahl = 1;
    w->kurve_verbergen(modus);
    MyFrame *f = rahmen(titel);
    QVERIFY(f);
    QCOMPARE(f->size(), groesse);
    QCOMPARE(f->pos(), w->zentriertFuer(groesse.width(), groesse.height()));
    QCOMPARE(labelTexte(f), QStringList{label});
    const QList<QRadioButton *> r = radios(f);
    QCOMPARE(r.size(), 4);
    const QStringList namen{"Kurve 1 (blau)", "Kurve 2 (grün)", "Kurve 3 (hellblau)", "Kurve 4 (hellgrün)"};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(r[k]->text(), namen[k]);
        QVERIFY(!r[k]->isChecked());
        // isHidden tells whether the button itself was hidden, independent of the state of the
        // windows around it.
        QCOMPARE(!r[k]->isHidden(), sichtbar[k]);
        QCOMPARE(r[k]->isEnabled(), aktiv[k]);
    }
    QCOMPARE(knopfTexte(f), (QStringList{"abbrechen", aktion}));
    QApplication::setActiveWindow(f);
    QCOMPARE(QApplication::focusWidget(), knopf(f, aktion));
    // the action without a choice changes nothing
    knopf(f, aktion)->click();
    QVERIFY(!rahmen(titel));
    QCOMPARE(w->kurvenAnzahl, 3);
    QCOMPARE(w->verborgenAnzahl, 1);
    QCOMPARE(w->wertAnzahl, 9);
}

// The curves have 5, 3 and 4 values, so the ends are 5, 8 and 12. The ends after the deleted curve
// move down by its size: without curve 2 they are 5 and 5 + 4 = 9, without curve 1 they are 3 and
// 7. The X unit label changes only when curve 1 goes.
void TestLoeschfenster::kurveLoeschen_data()
{
    QTest::addColumn<int>("kurve");
    QTest::addColumn<QVector<int>>("enden");
    QTest::addColumn<QStringList>("infos");
    QTest::addColumn<QString>("xEinheit");      // X unit label afterwards
    QTest::newRow("curve 3") << 3 << QVector<int>{5, 8} << QStringList{"Kurve 1", "Kurve 2"}
                             << "<font color=darkBlue>ml</font>";
    QTest::newRow("curve 2") << 2 << QVector<int>{5, 9} << QStringList{"Kurve 1", "Kurve 3"}
                             << "<font color=darkBlue>ml</font>";
    QTest::newRow("curve 1") << 1 << QVector<int>{3, 7} << QStringList{"Kurve 2", "Kurve 3"}
                             << "<font color=darkBlue>sec</font>";
}

void TestLoeschfenster::kurveLoeschen()
{
    QFETCH(int, kurve);
    QFETCH(QVector<int>, enden);
    QFETCH(QStringList, infos);
    QFETCH(QString, xEinheit);
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {5, 3, 4});
    const QVector<double> x = w->xWerte;
    // With several curves the delete button first asks what to delete; this answer leads on to the
    // curve-choice dialog.
    t.skript.knopf("eine Kurve");
    w->pB_loeschenClicked();
    MyFrame *f = rahmen("Kurve löschen");
    QVERIFY(f);
    radios(f)[kurve - 1]->setChecked(true);
    knopf(f, "löschen")->click();
    QVERIFY(!rahmen("Kurve löschen"));
    QCOMPARE(w->kurvenEnden, enden);
    QCOMPARE(w->kurvenAnzahl, 2);
    QCOMPARE(w->kurvenInfos, infos);
    // The ends are running totals, so the last one is also the number of values left.
    QCOMPARE(w->wertAnzahl, enden.last());
    QCOMPARE(w->listWidget->count(), enden.last());
    QCOMPARE(w->label->text(), QString("%1 Messwerte").arg(enden.last()));
    QCOMPARE(w->urXWerte, w->xWerte);
    QCOMPARE(w->xEinheitLabel->text(), xEinheit);
    QVERIFY(w->pB_rechteYachse->isVisible());
    QCOMPARE(w->punkte->anzahl(), enden.last());
    // the remaining curves keep their values
    const int start = kurve == 1 ? 5 : kurve == 2 ? 5 : 8;
    // Number of values in the deleted curve. Together with its first index this cuts the same
    // piece out of the copy: 5 from index 0, 3 from index 5 or 4 from index 8.
    const int anzahl = kurve == 1 ? 5 : kurve == 2 ? 3 : 4;
    QVector<double> soll = x;
    soll.remove(kurve == 1 ? 0 : start, anzahl);
    QCOMPARE(w->xWerte, soll);
}

void TestLoeschfenster::verbergenUndAnzeigen()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {3, 2, 2});
    // The style with markers is chosen so that the visible values of a curve can be counted by
    // their markers.
    w->rB_PunkteLinienKurve->setChecked(true);
    w->kurve_verbergen_0();
    MyFrame *f = rahmen("Kurve verbergen");
    QVERIFY(f);
    radios(f)[0]->setChecked(true);
    knopf(f, "verbergen")->click();
    QVERIFY(w->kurveVerborgen[0]);
    QCOMPARE(w->verborgenAnzahl, 1);
    // the list keeps each value's own number; the values stay in the store
    QCOMPARE(t.listenZeilen(), (QStringList{"4.  3/4.84147", "5.  4/4.97194", "6.  5/6.99541", "7.  6/6.9093"}));
    // Hiding shortens the list to four rows but not the store, which still counts all seven
    // values.
    QCOMPARE(w->wertAnzahl, 7);
    QCOMPARE(punkteDerKurve(w, 1), 0);
    QCOMPARE(punkteDerKurve(w, 2), 2);

    w->kurve_verbergen_0();
    f = rahmen("Kurve verbergen");
    QVERIFY(f);
    QVERIFY(!radios(f)[0]->isEnabled());
    // Button 2 is curve 3, so that curve 2 with its two values is the last one visible.
    radios(f)[2]->setChecked(true);
    knopf(f, "verbergen")->click();
    QCOMPARE(w->verborgenAnzahl, 2);
    QCOMPARE(t.listenZeilen().size(), 2);
    // only one visible curve: hiding is refused
    w->kurve_verbergen_0();
    QVERIFY(!rahmen("Kurve verbergen"));
    QCOMPARE(t.skript.anzahl(), 0);

    // Showing takes no choice: it brings back all hidden curves at once.
    w->kurve_anzeigen();
    QCOMPARE(w->verborgenAnzahl, 0);
    QCOMPARE(w->listWidget->count(), 7);
    QCOMPARE(w->punkte->anzahl(), 7);
    QVERIFY(!w->kurveVerborgen[0] && !w->kurveVerborgen[2]);
}

// With a single curve there is nothing that may be hidden; the call returns without a dialog or a
// message.
void TestLoeschfenster::verbergenBeiEinerKurve()
{
    GuiTest t;
    kurvenLaden(t.w.get(), {5});
    t.w->kurve_verbergen_0();
    QVERIFY(!rahmen("Kurve verbergen"));
    QCOMPARE(t.skript.anzahl(), 0);
    QVERIFY(!t.w->kurveVerborgen[0]);
}

// Swapping exchanges the values together with their unit labels and is its own inverse. The values
// for restoring keep the original order, so a restore also undoes a swap.
void TestLoeschfenster::vertauschen()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {1, 2, 3}, {10, 40, 90});
    w->vertauscheMesswerte();
    QCOMPARE(w->xWerte, (QVector<double>{10, 40, 90}));
    QCOMPARE(w->yWerte, (QVector<double>{1, 2, 3}));
    QCOMPARE(w->xEinheitLabel->text(), QString("pH"));
    QCOMPARE(w->yEinheitLabel->text(), QString("ml"));
    QCOMPARE(t.listenZeilen().first(), QString("1.  10/1"));
    // The axis maximum has to follow the swap, as X now runs up to 90 instead of 3.
    QCOMPARE(w->xMax, 90.0);
    QCOMPARE(w->urXWerte, (QVector<double>{1, 2, 3}));
    w->vertauscheMesswerte();
    QCOMPARE(w->xWerte, (QVector<double>{1, 2, 3}));
    QCOMPARE(w->xEinheitLabel->text(), QString("ml"));
    // restoring after one swap gives the unswapped values
    w->vertauscheMesswerte();
    w->UrMesswerteHolen();
    QCOMPARE(w->xWerte, (QVector<double>{1, 2, 3}));
    QCOMPARE(w->yWerte, (QVector<double>{10, 40, 90}));
    // while a measurement runs the values stay, the list is rebuilt
    w->messungLaeuft = true;
    w->vertauscheMesswerte();
    QCOMPARE(w->xWerte, (QVector<double>{1, 2, 3}));
    QCOMPARE(w->listWidget->count(), 3);
    // The flag was set by hand, so it is taken back before the window is destroyed at the end of
    // the test.
    w->messungLaeuft = false;
}

// A restore undoes transformations but not deletions, and a deletion fixes the state it finds. In
// the row "ud", 1 to 4 become 2, 4, 6, 8, value 2 goes, and 2, 6, 8 is what the restore returns.
void TestLoeschfenster::urWerte_data()
{
    QTest::addColumn<QString>("schritte");  // d: delete value 2, u: *2 on Y through the store
    QTest::addColumn<QVector<double>>("y");
    QTest::newRow("after a deletion") << "d" << QVector<double>{1, 3, 4};
    QTest::newRow("after a transformation") << "u" << QVector<double>{1, 2, 3, 4};
    QTest::newRow("transformed, then deleted") << "ud" << QVector<double>{2, 6, 8};
}

void TestLoeschfenster::urWerte()
{
    QFETCH(QString, schritte);
    QFETCH(QVector<double>, y);
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {0, 1, 2, 3}, {1, 2, 3, 4});
    for (QChar s : schritte) {
        if (s == 'u') {
            // The conversion passes through two frames: the first one chooses the axis and the
            // kind, the second takes the factor.
            w->Messwerte_umrechnen();
            knopf(rahmen("Umrechnung der X- oder Y-Werte"), "Y-Werte umrechnen")->click();
            MyFrame *f = rahmen("f * Y-Wert");
            QVERIFY(f);
            f->eingabe1->setText("2");
            knopf(f, "Ok")->click();
        } else {
            t.skript.knopf("ja");
            // The argument is the list row, so 1 is value number 2; the handler of the double
            // click is called directly.
            w->in_list_dclick_delete(1);
        }
    }
    w->slider_Xachse->show();
    // The slider is moved away from 0 first, so that the checks below can show that restoring
    // resets it.
    w->slider_Xachse->setValue(3);
    w->UrMesswerteHolen();
    QCOMPARE(w->yWerte, y);
    QCOMPARE(w->xWerte.size(), y.size());
    QCOMPARE(w->slider_Xachse->value(), 0);
    QCOMPARE(w->sliderXPosition, 0);
    QVERIFY(!w->yFormelLabel);
    QCOMPARE(t.status(), QString());
    QCOMPARE(listenSpalte(t.listenZeilen(), 1), y);
}

void TestLoeschfenster::urWerteZweiKurven_data()
{
    QTest::addColumn<bool>("zweiKanal");
    QTest::newRow("two curves from files: nothing") << false;
    QTest::newRow("two-channel pair: restored") << true;
}

void TestLoeschfenster::urWerteZweiKurven()
{
    QFETCH(bool, zweiKanal);
    GuiTest t;
    MyWidget *w = t.w.get();
    if (zweiKanal) {
        lade(t, probe("zweiKanal_04.09.2023_10.15/zweiKanal-1.vxl"));
    } else {
        lade(t, probe("titration.vxl"));
        // The second file is added beside the first; the count of two curves below confirms it.
        lade(t, probe("exponent.vxl"), "nein");
    }
    QCOMPARE(w->kurvenAnzahl, 2);
    const QVector<double> ur = w->urYWerte;
    // Only the current values are changed, past the window's own functions, so they differ from
    // the stored originals in both rows and a restore becomes visible.
    for (double &y : w->yWerte)
        y += 1;
    const QVector<double> geaendert = w->yWerte;
    // Clears what loading may have recorded, so that the count below covers the restore alone.
    t.skript.leeren();
    w->UrMesswerteHolen();
    // Two separate files keep the changed values and get no message; the pair returns to its
    // originals and reports it.
    QCOMPARE(w->yWerte, zweiKanal ? ur : geaendert);
    QCOMPARE(t.skript.anzahl(), zweiKanal ? 1 : 0);
    if (zweiKanal) {
        QCOMPARE(t.skript.letzter().art, Art::Information);
        QCOMPARE(t.skript.letzter().titel, QString("ursprünliche Werte"));
        QCOMPARE(t.skript.letzter().text,
                 QString("Die ursprünglichen X- und Y-Werte der 2-Kanalmessung wurden wieder hergestellt!"));
        QVERIFY(w->rechteYAchse);
    }
}

void TestLoeschfenster::stillOhneWerte()
{
    // swapping, hiding, the curve choice and the sliders say nothing without values
    GuiTest t;
    MyWidget *w = t.w.get();
    w->vertauscheMesswerte();
    w->kurve_verbergen_0();
    // Called directly with a mode as well, since kurve_verbergen_0 is only one way into the
    // dialog.
    w->kurve_verbergen("loeschen");
    w->kurve_anzeigen();
    w->skaliere_Xachse(3);
    w->skaliere_Yachse(3);
    QCOMPARE(t.skript.anzahl(), 0);
    QVERIFY(!rahmen("Kurve löschen"));
    QVERIFY(!rahmen("Kurve verbergen"));
    // The scaling calls with 3 must not leave a slider position behind when there is nothing to
    // scale.
    QCOMPARE(w->sliderXPosition, 0);
    QCOMPARE(w->listWidget->count(), 0);
}

// QTEST_MAIN supplies main with a QApplication, which the widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this .cpp; without it the class has no
// meta-object code and the program does not link.
QTEST_MAIN(TestLoeschfenster)
#include "tst_loeschfenster.moc"
