// The evaluations in the main window, driven through their slots, dialogs and
// marker clicks: the three-line method on a computed acetic acid titration,
// the peak areas of a chromatogram (picked by clicks or found by the peak
// search), the slope method, and what cancelling, redrawing and starting
// again leave behind.
#include "dateitest.h"
#include "ui/wertliste.h"

#include "evaluation/flaechen.h"
#include "numbers/zahltext.h"
#include "plot/mypunkt.h"
#include "plot/punktlayer.h"
#include "ui/mylinie.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QStatusBar>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QRegularExpression>

#include <cmath>

using namespace dateitest;

namespace {

void ladeProbe(GuiTest &t, const QString &name, const QString &antwort = QString())
{
    lade(t, QFINDTESTDATA(QStringLiteral("data/") + name), antwort);
    t.skript.leeren();      // the file dialog
}

// A curve of the given values, as the file readers append one.
void kurve(MyWidget *w, const QVector<double> &x, const QVector<double> &y, const QString &info = "Kurve")
{
    w->kurveAnhaengen(x, y, "ml", "pH", info);
    w->listWidget->clear();
    w->listeNeuFuellen();
    w->listWidget->show();
    w->kurveAbschliessen();
}

void loeschen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A left click on the marker of value number wertNr (1-based), near its
// left edge, which the markers of later values (drawn on top) do not cover.
bool klicke(MyWidget *w, int wertNr)
{
    MyPunkt *p = w->punkte->punktFuerWert(wertNr);
    if (!p)
        return false;
    const QRect r = p->rechteck();
    QTest::mouseClick(w->punkte, Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 1, r.center().y()));
    return true;
}

// Count, equivalence point and equations in the open dialog, then "weiter".
void weiter(MyWidget *w, const QString &anzahl, bool aep = true, bool gleichungen = true)
{
    MyFrame *f = w->auswertungsDialog;
    QVERIFY(f);
    f->eingabe1->setText(anzahl);
    if (f->dreiGeradenWahl) {
        (aep ? f->auswahl1 : f->auswahl2)->setChecked(true);
        (gleichungen ? f->auswahl3 : f->auswahl4)->setChecked(true);
    }
    knopf(f, "weiter")->click();
}

// The acetic acid titration loaded and the three-line method (or the peak
// areas) started; returns the count dialog.
MyFrame *starte(GuiTest &t, bool gc)
{
    ladeProbe(t, "essigsaeure.vxl");
    gc ? t.w->Flaechen_Integration() : t.w->dreigeraden_methode();
    return t.w->auswertungsDialog;
}

// A whole three-line run on the titration: 2 to 8 ml, 9.5 to 10.5 ml and
// 12 to 20 ml (value numbers 5-17, 20-22, 25-41).
void dreiGeradenLauf(GuiTest &t, bool aep = true, bool gleichungen = true)
{
    starte(t, false);
    weiter(t.w.get(), "3", aep, gleichungen);
    for (int k : {5, 17, 20, 22, 25, 41})
        klicke(t.w.get(), k);
}

// A left click on a spot of the marker of value number wertNr that no
// other marker covers (on a steep flank the next marker may cover its left edge).
bool klickeObenauf(MyWidget *w, int wertNr)
{
    MyPunkt *p = w->punkte->punktFuerWert(wertNr);
    if (!p)
        return false;
    const QRect r = p->rechteck();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (MyPunkt *oben = w->punkte->punktBei(QPoint(x, y)); oben && oben->wertNr == wertNr) {
                QTest::mouseClick(w->punkte, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
                return true;
            }
    return false;
}

int pickMarker(MyWidget *w, bool MyPunkt::*flag)
{
    int n = 0;
    for (const MyPunkt &p : w->punkte->alle())
        n += p.*flag;
    return n;
}

int rote(MyWidget *w)
{
    int n = 0;
    for (const MyPunkt &p : w->punkte->alle())
        n += p.hervorgehoben;
    return n;
}

QStringList auswertungsZeilen(const GuiTest &t)
{
    return t.listenZeilen().mid(t.w->wertAnzahl);
}

// The example chromatogram shipped with the program (four peaks, one value a second).
void ladeBeispielChromatogramm(GuiTest &t)
{
    lade(t, QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/beispiele/gaschromatogramm.vxl"));
    t.skript.leeren();
}

// What a peak-area run leaves: the areas with their sum, the report table,
// the texts of the result window and the result rows of the list.
struct GcErgebnis
{
    QVector<double> flaechen;
    QVector<QStringList> tabelle;
    QStringList fensterTexte, zeilen;
};

GcErgebnis gcErgebnis(GuiTest &t)
{
    GcErgebnis e;
    MyWidget *w = t.w.get();
    e.flaechen = w->flaechen;
    if (!w->berichtErgebnisse.isEmpty())
        e.tabelle = w->berichtErgebnisse.last().tabelle;
    if (w->gcErgebnisFenster)
        for (QLabel *l : w->gcErgebnisFenster->findChildren<QLabel *>())
            e.fensterTexte << l->text();
    e.zeilen = auswertungsZeilen(t);
    return e;
}

int farbPixel(MyWidget *w, const QColor &farbe, const QRect &r = QRect(310, 86, 581, 362))
{
    const QImage bild = w->grab().toImage();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += bild.pixelColor(x, y) == farbe;
    return n;
}

} // namespace

class TestAuswertung : public QObject
{
    Q_OBJECT
private slots:
    void ohneWerte();
    void dreiGeradenDialog();
    void anzahlEingabe_data();
    void anzahlEingabe();
    void essigsaeure_data();
    void essigsaeure();
    void eineGeradeZweiGeraden_data();
    void eineGeradeZweiGeraden();
    void gleichungenNein();
    void geradeOhneVerschiedeneX();
    void abbrechen_data();
    void abbrechen();
    void klickVorWeiterIstKeineGrenze();
    void grenzenFensterGeschlossen();
    void neuStartRaeumtAuf();
    void neuzeichnenBeendetWahl();
    void gcFuenfFlaechen();
    void gcEineFlaeche();
    void gcHoeheresYMin();
    void steigungEssigsaeure();
    void steigungOhneAnstieg();
    void steigungZweiKurven();
    void steigungZweiKanal_data();
    void steigungZweiKanal();
    void alleKurvenLoeschen();
    void ergebnisImStatusbalken_data();
    void ergebnisImStatusbalken();
    void gcFensterKreuzWieOk();
    void kurvenLoeschenSchliesstErgebnisse_data();
    void kurvenLoeschenSchliesstErgebnisse();
    void peaksWieVonHandGewaehlt();
    void peakAbwaehlenUndGrenzeAendern();
    void peaksNeuSuchenUndAbbrechen();
    void peaksHoechstensFuenf();
    void peaksFlacheKurve_data();
    void peaksFlacheKurve();
};

void TestAuswertung::ohneWerte()
{
    GuiTest t;
    t.w->dreigeraden_methode();
    t.w->Flaechen_Integration();
    QCOMPARE(t.skript.anzahl(), 2);
    for (const dialoge::Aufruf &a : t.skript.aufrufe()) {
        QCOMPARE(a.titel, QString("Es liegen keine Messwerte vor!"));
        QCOMPARE(a.text, QString("<b>Zuerst eine Datei mit Messwerten laden!</b>"));
    }
    QVERIFY(!t.w->dreiGeradenModus && !t.w->gcModus && !t.w->auswertungsDialog);
    t.w->aep_steigung();        // silent without values
    QCOMPARE(t.skript.anzahl(), 2);
    t.w->GeradenGleichungen_anzeigen();
    QCOMPARE(t.skript.letzter().titel, QString("Gleichungen der Ausgleichsgeraden"));
    QCOMPARE(t.skript.letzter().text, QString("Es liegen keine Gleichungen von Ausgleichsgeraden vor!"));
}

void TestAuswertung::dreiGeradenDialog()
{
    GuiTest t;
    ladeProbe(t, "essigsaeure.vxl");
    MyWidget *w = t.w.get();
    QCOMPARE(w->wertAnzahl, 41);
    w->rB_LinienKurve->setChecked(true);
    QCOMPARE(w->punkte->anzahl(), 0);
    w->dreigeraden_methode();
    // limits are picked on markers: the style changes to points
    QVERIFY(w->rB_PunkteKurve->isChecked());
    QCOMPARE(w->punkte->anzahl(), 41);
    QCOMPARE(pickMarker(w, &MyPunkt::dreiGeradenPick), 41);
    QVERIFY(w->dreiGeradenModus && !w->gcModus);
    MyFrame *f = w->auswertungsDialog;
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->windowTitle(), QString("Ausgleichsgeraden, ÄP-Anzeige"));
    QCOMPARE(f->size(), QSize(360, 270));
    QStringList texte;
    for (QLabel *l : f->findChildren<QLabel *>())
        texte << l->text();
    QCOMPARE(texte, QStringList({"<b>Die Messwertgrenzen der Ausgleichsgeraden mit</b>",
                                 "<b>LMT-Klick (auf die Messwerte) auswählen!</b>", "Anzahl Geraden (max: 3): ",
                                 "Anzeige Äquivalenzpunkt: ", "Anzeige Geradengleichungen: "}));
    QCOMPARE(f->eingabe1->text(), QString("3"));
    QCOMPARE(f->auswahl1->text(), QString("ja  "));
    QVERIFY(f->auswahl1->isChecked() && !f->auswahl3->isChecked() && f->auswahl4->isChecked());
    QVERIFY(knopf(f, "abbrechen") && knopf(f, "weiter"));
}

void TestAuswertung::anzahlEingabe_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("gc");
    QTest::addColumn<int>("anzahl");      // 0: the warning
    QTest::newRow("minus zwei") << "-2" << false << 2;
    QTest::newRow("sieben") << "7" << false << 3;
    QTest::newRow("null") << "0" << false << 0;
    QTest::newRow("leer") << "" << false << 0;
    QTest::newRow("Buchstaben") << "ab" << false << 0;
    QTest::newRow("GC sechs") << "6" << true << 5;
    QTest::newRow("GC Buchstaben") << "x" << true << 0;
}

void TestAuswertung::anzahlEingabe()
{
    QFETCH(QString, eingabe);
    QFETCH(bool, gc);
    QFETCH(int, anzahl);
    GuiTest t;
    MyWidget *w = t.w.get();
    MyFrame *f = starte(t, gc);
    weiter(w, eingabe);
    if (anzahl == 0) {
        QCOMPARE(t.skript.anzahl(), 1);
        QCOMPARE(int(t.skript.letzter().art), int(dialoge::Art::Warnung));
        QCOMPARE(t.skript.letzter().titel, QString("Falsche Eingabe"));
        QCOMPARE(t.skript.letzter().text, QString("Eingabe wiederholen (1-3)"));
        QVERIFY(!t.skript.letzter().eltern);
        QVERIFY(f->isVisible());
        QCOMPARE(f->eingabe1->text(), QString());
        QCOMPARE(w->geradenAnzahl, 0);
        QVERIFY(!w->grenzenAnleitung);
        return;
    }
    QCOMPARE(t.skript.anzahl(), 0);
    QVERIFY(!f->isVisible());
    QCOMPARE(w->geradenAnzahl, anzahl);
    QWidget *a = w->grenzenAnleitung;
    QVERIFY(a && a->isVisible());
    QCOMPARE(a->windowTitle(), gc ? QString("Grenzen der GC-Flächen") : QString("Grenzen der Ausgleichsgeraden"));
    QCOMPARE(a->geometry(), QRect(90, 220, 340, 90));
    QCOMPARE(a->findChild<QLabel *>()->text(),
             QString("%1 Grenzen durch LMT-Klick auf\ndie Messwerte auswählen!").arg(2 * anzahl));
    // the first pick replaces the instruction by the limits window
    QVERIFY(klicke(w, 3));
    QVERIFY(!w->grenzenAnleitung);
    QWidget *g = w->grenzenFenster;
    QVERIFY(g && g->isVisible());
    QCOMPARE(g->windowTitle(), QString("%1 Grenzen, %2").arg(2 * anzahl).arg(anzahl)
                                   + (gc ? " GC-Flächen" : " Geraden"));
    QCOMPARE(g->size(), QSize(220, 56));
    QCOMPARE(w->grenzenTextfeld->toPlainText(),
             (gc ? QString("1. GC-Fläche") : QString("1. Ausgleichsgerade:")) + "\n\t1. Grenze: Messwert 3");
}

void TestAuswertung::essigsaeure_data()
{
    QTest::addColumn<QVector<int>>("klicks");
    // Value numbers: 2 to 8 ml, 9.5 to 10.5 ml, 12 to 20 ml.
    QTest::newRow("links nach rechts") << QVector<int>{5, 17, 20, 22, 25, 41};
    QTest::newRow("rechts nach links") << QVector<int>{17, 5, 22, 20, 41, 25};
}

void TestAuswertung::essigsaeure()
{
    QFETCH(QVector<int>, klicks);
    GuiTest t;
    MyWidget *w = t.w.get();
    starte(t, false);
    weiter(w, "3", true, true);
    for (int k : klicks)
        QVERIFY(klicke(w, k));
    QCOMPARE(t.skript.anzahl(), 0);
    const QStringList zeilen = auswertungsZeilen(t);
    QCOMPARE(zeilen.size(), 12);
    QCOMPARE(zeilen.mid(8, 2), QStringList({"----------------------", "Äquivalenzpunkt:"}));
    QVERIFY(zeilen[10].startsWith(" X:  "));
    const double xe = zeilen[10].mid(5).toDouble();
    QVERIFY2(qAbs(xe - 10.0) <= 0.2, qPrintable(zeilen[10]));
    // lines across the plot, markers with the results
    QCOMPARE(w->linienListe.size(), 3);
    for (MyLinie *l : w->linienListe) {
        QCOMPARE(l->x1, 310.0);
        QCOMPARE(l->x2, 891.0);
    }
    int ep = 0, unsichtbar = 0;
    for (const MyPunkt &p : w->auswertungsPunkte->alle()) {
        ep += p.aequivalenzPunkt;
        unsichtbar += p.unsichtbar;
        if (p.aequivalenzPunkt)
            QCOMPARE(p.tip, QString("Äquivalenzpunkt:\nX = %1\nY = %2").arg(zeilen[10].mid(5), zeilen[11].mid(5)));
    }
    QCOMPARE(ep, 1);
    QCOMPARE(unsichtbar, 8);    // six line ends, two intersections
    // the report lists the point with its method and the three equations
    QCOMPARE(w->berichtErgebnisse.size(), 1);
    const bericht::Ergebnis &e = w->berichtErgebnisse.first();
    QCOMPARE(e.titel, QString("Äquivalenzpunkt: 3-Geradenmethode (Kurve 1)"));
    QVERIFY2(e.zeilen.first().startsWith("ÄP: X = " + zeilen[10].mid(5)), qPrintable(e.zeilen.first()));
    QCOMPARE(e.zeilen.size(), 4);
    QCOMPARE(e.punkte.size(), 1);
    // the limits window with the equations
    const QStringList text = w->grenzenTextfeld->toPlainText().split('\n');
    QCOMPARE(text.size(), 9 + 1 + 3);
    QCOMPARE(text[9], QString("Geradengleichungen:"));
    QCOMPARE(w->gleichungenText, text.mid(10).join('\n'));
    QVERIFY(text[11].startsWith("    Y2 = "));
    QCOMPARE(w->grenzenFenster->size(), QSize(240, 36 * 6 + 3 * 24 + 32));
    w->GeradenGleichungen_anzeigen();
    QCOMPARE(t.skript.letzter().text, w->gleichungenText);
    // the run is over: nothing armed, nothing more to click
    QVERIFY(!w->dreiGeradenModus && !w->aepAnzeigen && !w->gleichungenAnzeigen);
    QVERIFY(w->grenzen.isEmpty());
    QCOMPARE(pickMarker(w, &MyPunkt::dreiGeradenPick), 0);
    QVERIFY(!w->grenzenAnleitung);
    loeschen();
    QVERIFY(!w->auswertungsDialog);
    // a later paint draws the lines again
    QVERIFY(farbPixel(w, Qt::red) > 300);
}

void TestAuswertung::eineGeradeZweiGeraden_data()
{
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("marker");
    QTest::newRow("N = 1") << "1" << 0 << 2;
    QTest::newRow("N = 2") << "2" << 4 << 5;
}

void TestAuswertung::eineGeradeZweiGeraden()
{
    QFETCH(QString, anzahl);
    QFETCH(int, zeilen);
    QFETCH(int, marker);
    GuiTest t;
    MyWidget *w = t.w.get();
    starte(t, false);
    weiter(w, anzahl, true, false);
    for (int k : {5, 17, 20, 22})
        klicke(w, k);
    QCOMPARE(w->linienListe.size(), anzahl.toInt());
    QCOMPARE(auswertungsZeilen(t).size(), zeilen);
    QCOMPARE(w->auswertungsPunkte->anzahl(), marker);
    for (const MyPunkt &p : w->auswertungsPunkte->alle())
        QVERIFY(!p.aequivalenzPunkt);
    QCOMPARE(w->grenzenFenster->windowTitle(), QString("%1 Grenzen, %2 Gerade%3")
                                                   .arg(2 * anzahl.toInt()).arg(anzahl, anzahl == "1" ? "" : "n"));
    // after the run a click shows the value instead of picking a limit
    if (anzahl == "1") {
        QCOMPARE(t.skript.anzahl(), 2);
        QCOMPARE(t.skript.letzter().titel, QString("Messwerte: "));
        QVERIFY(w->grenzen.isEmpty());
        QCOMPARE(w->linienListe.size(), 1);
    }
}

void TestAuswertung::gleichungenNein()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    dreiGeradenLauf(t, false, false);
    QCOMPARE(auswertungsZeilen(t).size(), 8);      // two intersections, no equivalence point
    QCOMPARE(w->gleichungenText, QString());
    QVERIFY(!w->grenzenTextfeld->toPlainText().contains("Geradengleichungen"));
    w->GeradenGleichungen_anzeigen();
    QCOMPARE(t.skript.letzter().text, QString("Es liegen keine Gleichungen von Ausgleichsgeraden vor!"));
}

void TestAuswertung::geradeOhneVerschiedeneX()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    starte(t, false);
    weiter(w, "1");
    klicke(w, 7);
    klicke(w, 7);
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().titel, QString("Ausgleichsgeraden"));
    QVERIFY(t.skript.letzter().text.contains("Die 1. Ausgleichsgerade lässt sich nicht berechnen"));
    QCOMPARE(w->linienListe.size(), 0);
    QCOMPARE(w->auswertungsPunkte->anzahl(), 0);
    QVERIFY(!w->dreiGeradenModus);
}

void TestAuswertung::abbrechen_data()
{
    QTest::addColumn<int>("weg");
    QTest::addColumn<bool>("gc");
    QTest::newRow("abbrechen") << 0 << false;
    QTest::newRow("Escape") << 1 << false;
    QTest::newRow("Fenster schließen") << 2 << false;
    QTest::newRow("GC abbrechen") << 0 << true;
    QTest::newRow("GC Escape") << 1 << true;
}

void TestAuswertung::abbrechen()
{
    QFETCH(int, weg);
    QFETCH(bool, gc);
    GuiTest t;
    MyWidget *w = t.w.get();
    MyFrame *f = starte(t, gc);
    if (weg == 0)
        knopf(f, "abbrechen")->click();
    else if (weg == 1)
        QTest::keyClick(f, Qt::Key_Escape);
    else
        f->close();
    loeschen();
    QVERIFY(!w->auswertungsDialog);
    QVERIFY(!w->dreiGeradenModus && !w->gcModus);
    QCOMPARE(pickMarker(w, &MyPunkt::dreiGeradenPick) + pickMarker(w, &MyPunkt::gcPick), 0);
    // a marker click shows its value again
    QVERIFY(klicke(w, 4));
    QCOMPARE(t.skript.letzter().titel, QString("Messwerte: "));
    QVERIFY(!w->grenzenFenster);
}

void TestAuswertung::klickVorWeiterIstKeineGrenze()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    starte(t, false);
    QVERIFY(klicke(w, 9));
    QVERIFY(w->grenzen.isEmpty());
    QVERIFY(!w->grenzenFenster);
    QCOMPARE(rote(w), 0);
    QCOMPARE(t.skript.anzahl(), 0);
}

void TestAuswertung::grenzenFensterGeschlossen()
{
    // The user closes the limits window between two picks: the next pick
    // shows it again with every limit.
    GuiTest t;
    MyWidget *w = t.w.get();
    starte(t, false);
    weiter(w, "2");
    klicke(w, 2);
    w->grenzenFenster->close();
    loeschen();
    QVERIFY(!w->grenzenFenster);
    klicke(w, 8);
    QVERIFY(w->grenzenFenster && w->grenzenFenster->isVisible());
    QCOMPARE(w->grenzenTextfeld->toPlainText(),
             QString("1. Ausgleichsgerade:\n\t1. Grenze: Messwert 2\n\t2. Grenze: Messwert 8"));
    QCOMPARE(w->grenzenFenster->size(), QSize(220, 92));
}

void TestAuswertung::neuStartRaeumtAuf()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    dreiGeradenLauf(t);
    QCOMPARE(rote(w), 6);
    QPointer<QWidget> alt = w->grenzenFenster;
    w->dreigeraden_methode();
    loeschen();
    QVERIFY(!alt);
    QCOMPARE(w->linienListe.size(), 0);
    QCOMPARE(w->auswertungsPunkte->anzahl(), 0);
    QCOMPARE(rote(w), 0);
    QCOMPARE(w->gleichungenText, QString());
    QCOMPARE(w->geradenAnzahl, 0);
    // the peak areas started while the dialog is open replace it
    QPointer<MyFrame> dialog = w->auswertungsDialog;
    w->Flaechen_Integration();
    loeschen();
    QVERIFY(!dialog);
    QVERIFY(w->gcModus && !w->dreiGeradenModus);
    QCOMPARE(pickMarker(w, &MyPunkt::dreiGeradenPick), 0);
    QCOMPARE(pickMarker(w, &MyPunkt::gcPick), 41);
}

void TestAuswertung::neuzeichnenBeendetWahl()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    starte(t, false);
    weiter(w, "3");
    klicke(w, 5);
    w->pB_zeichnenClicked();
    loeschen();
    QVERIFY(!w->dreiGeradenModus);
    QVERIFY(!w->grenzenFenster && !w->grenzenAnleitung);
    QVERIFY(w->grenzen.isEmpty());
    QVERIFY(klicke(w, 6));
    QCOMPARE(t.skript.letzter().titel, QString("Messwerte: "));
    // with the dialog open, a redraw closes it
    w->dreigeraden_methode();
    QPointer<MyFrame> dialog = w->auswertungsDialog;
    w->pB_zeichnenClicked();
    loeschen();
    QVERIFY(!dialog);
    QVERIFY(!w->dreiGeradenModus);
}

void TestAuswertung::gcFuenfFlaechen()
{
    GuiTest t;
    ladeProbe(t, "chromatogramm.vxl");
    MyWidget *w = t.w.get();
    QCOMPARE(w->wertAnzahl, 201);
    w->Flaechen_Integration();
    QVERIFY(w->rB_PunkteLinienKurve->isChecked());
    MyFrame *f = w->auswertungsDialog;
    QCOMPARE(f->windowTitle(), QString("GC-Flächenbestimmung"));
    QCOMPARE(f->size(), QSize(420, 220));
    QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
    QStringList texte;
    for (QLabel *l : f->findChildren<QLabel *>())
        texte << l->text();
    QCOMPARE(texte, QStringList({"<b>Zur Flächenberechnung die Grenzen der", "<b>GC-Flächen mit LMT-Klick (auf die ent-",
                                 "<b>sprechenden Messpunkte) auswählen!</b>", "Flächen-Anzahl (max. 5): "}));
    weiter(w, "9");
    QCOMPARE(w->geradenAnzahl, 5);
    // Peaks at 1.5, 3.2, 5.0, 7.4 and 8.8 min (value number 20·t + 1); the
    // second and fourth picked right to left.
    const QVector<int> klicks{25, 37, 71, 59, 91, 111, 137, 161, 169, 185};
    for (int k : klicks)
        QVERIFY(klicke(w, k));
    QVector<int> grenzen;
    for (int k : klicks)
        grenzen << k - 1;
    const evaluation::GcFlaechen soll = evaluation::gcFlaechen(w->xWerte, w->yWerte, grenzen, w->yMin);
    QCOMPARE(w->flaechen.size(), 6);
    QCOMPARE(w->flaechen.last(), soll.summe);
    // the report's table: head, five areas with their share, the sum
    const QVector<QStringList> tabelle = w->berichtErgebnisse.last().tabelle;
    QCOMPARE(tabelle.size(), 7);
    QCOMPARE(tabelle[1], (QStringList{"A1", numbers::zahlText(soll.flaechen[0], 2),
                                      numbers::zahlText(soll.flaechen[0] * 100 / soll.summe, 2) + " %"}));
    QCOMPARE(tabelle[6][1], numbers::zahlText(soll.summe, 2));
    QWidget *e = w->gcErgebnisFenster;
    QVERIFY(e && e->isVisible());
    QCOMPARE(e->windowTitle(), QString("rel. Flächeneinheiten FE"));
    QCOMPARE(e->pos(), QPoint(520, 300));
    QCOMPARE(e->size(), QSize(320, 205));
    QPushButton *ok = knopf(e, "Ok");
    QCOMPARE(ok->geometry(), QRect(165, 170, 95, 20));
    const QList<QLabel *> labels = e->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 5);
    const QStringList zeilen = auswertungsZeilen(t);
    QCOMPARE(zeilen.size(), 10);
    const QList<QColor> legende{Qt::red, Qt::green, Qt::magenta, Qt::blue, Qt::darkGray};
    QList<QFrame *> muster;
    for (QFrame *m : e->findChildren<QFrame *>())
        if (m->autoFillBackground())
            muster << m;
    QCOMPARE(muster.size(), 5);
    for (int k = 0; k < 5; ++k) {
        const QString text = evaluation::flaechenText(soll.flaechen[k], soll.summe);
        QCOMPARE(labels[k]->text(), text);
        QCOMPARE(labels[k]->geometry(), QRect(88, 8 + 32 * k, 180, 25));
        QCOMPARE(muster[k]->geometry(), QRect(38, 16 + 32 * k, 30, 11));
        QCOMPARE(muster[k]->palette().color(QPalette::Window), legende[k]);
        QCOMPARE(zeilen[2 * k], QString(33, '-'));
        QCOMPARE(zeilen[2 * k + 1], text + "  ");
        QCOMPARE(w->listWidget->farbe(w->wertAnzahl + 2 * k + 1), legende[k]);
    }
    QCOMPARE(w->grenzenTextfeld->toPlainText().split('\n')[12], QString("5. GC-Fläche:"));
    QCOMPARE(pickMarker(w, &MyPunkt::gcPick), 0);
    // hatching: area 1 red, area 5 light gray, on the vertical line of a peak top
    auto schraffurBei = [&](int wertNr) {
        return w->grab().toImage().pixelColor(310 + int(w->pixelX[wertNr - 1]), 440);
    };
    QCOMPARE(schraffurBei(31), QColor(Qt::red));
    QCOMPARE(schraffurBei(177), QColor(Qt::lightGray));
    // "Ok" ends the evaluation: no hatching, no limits window, no red markers
    ok->click();
    loeschen();
    QVERIFY(!w->gcModus);
    QVERIFY(!w->gcErgebnisFenster && !w->grenzenFenster);
    QVERIFY(schraffurBei(177) != QColor(Qt::lightGray));
    QCOMPARE(rote(w), 0);
    QCOMPARE(auswertungsZeilen(t).size(), 10);     // the result rows stay
}

void TestAuswertung::gcEineFlaeche()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    // 0, 1, 0 above the base line 0, spacing 1 (yMin is the curve's minimum).
    kurve(w, {0, 1, 2, 3, 4}, {0, 1, 0, 0, 0});
    w->Flaechen_Integration();
    weiter(w, "1");
    klicke(w, 3);
    klicke(w, 1);
    QCOMPARE(w->flaechen, (QVector<double>{4.0 / 3, 4.0 / 3}));
    QCOMPARE(auswertungsZeilen(t).last(), QString("1.33 FE  (100.00%)  "));
    QCOMPARE(w->gcErgebnisFenster->height(), 90);
    QCOMPARE(knopf(w->gcErgebnisFenster, "Ok")->y(), 55);
}

void TestAuswertung::gcHoeheresYMin()
{
    GuiTest t;
    ladeProbe(t, "chromatogramm.vxl");
    MyWidget *w = t.w.get();
    // Flanks of the first two peaks, above the raised base line as well.
    const QVector<int> klicks{28, 34, 61, 69};
    auto flaechen = [&]() {
        w->Flaechen_Integration();
        weiter(w, "2");
        for (int k : klicks)
            if (!klicke(w, k))
                return QVector<double>();
        return w->flaechen;
    };
    const QVector<double> vorher = flaechen();
    w->yMin += 5;
    w->werteGeaendert();
    w->pB_zeichnenClicked();
    const QVector<double> nachher = flaechen();
    QCOMPARE(nachher.size(), 3);
    // each area loses the band 5 mV high under it
    for (int k = 0; k < 2; ++k) {
        const double breite = w->xWerte[klicks[2 * k + 1] - 1] - w->xWerte[klicks[2 * k] - 1];
        QVERIFY(qAbs(nachher[k] - (vorher[k] - 5 * breite)) < 1e-9);
    }
    // a new start closed the first result window
    int fenster = 0;
    for (QWidget *f : QApplication::topLevelWidgets())
        fenster += f->isVisible() && f->windowTitle() == "rel. Flächeneinheiten FE";
    QCOMPARE(fenster, 1);
}

void TestAuswertung::steigungEssigsaeure()
{
    GuiTest t;
    ladeProbe(t, "essigsaeure.vxl");
    MyWidget *w = t.w.get();
    w->rB_PunkteLinienKurve->setChecked(true);
    t.druecke(QKeySequence("Ctrl+E"));
    QVERIFY(w->rB_PunkteKurve->isChecked());
    QCOMPARE(t.skript.anzahl(), 0);
    QVERIFY(w->steigungAnzeige);
    QCOMPARE(w->aepIndex, 20);
    QCOMPARE(auswertungsZeilen(t), QStringList({"----------------------", "ÄP (Steigung):", " X:  10.00", " Y:  8.73"}));
    QVERIFY(w->punkte->punktFuerWert(21)->aequivalenzPunkt);
    int flagged = 0;
    for (const MyPunkt &p : w->punkte->alle())
        flagged += p.aequivalenzPunkt;
    QCOMPARE(flagged, 1);
    QVERIFY(farbPixel(w, Qt::magenta) > 50);
    // a second run waits for a redraw
    t.druecke(QKeySequence("Ctrl+E"));
    QCOMPARE(auswertungsZeilen(t).size(), 4);
    w->pB_zeichnenClicked();
    QVERIFY(!w->steigungAnzeige);
    QCOMPARE(farbPixel(w, Qt::magenta), 0);
    w->aep_steigung();
    QCOMPARE(auswertungsZeilen(t).size(), 8);
}

void TestAuswertung::steigungOhneAnstieg()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurve(w, {0, 1, 2, 3, 4, 5, 6}, {0, 9, 9, 9, 9, 9, 9});
    w->aep_steigung();
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().titel, QString("ÄP-Bestimmung: Steigungsmethode"));
    QVERIFY(auswertungsZeilen(t).isEmpty());
    QVERIFY(!w->steigungAnzeige);
}

void TestAuswertung::steigungZweiKurven()
{
    GuiTest t;
    ladeProbe(t, "essigsaeure.vxl");
    ladeProbe(t, "titration.vxl", "nein");
    MyWidget *w = t.w.get();
    QCOMPARE(w->kurvenAnzahl, 2);
    t.skript.leeren();
    w->aep_steigung();
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(int(t.skript.letzter().art), int(dialoge::Art::Information));
    QCOMPARE(t.skript.letzter().titel, QString("ÄP-Bestimmung: Steigungsmethode"));
    QCOMPARE(t.skript.letzter().text,
             QString("<b>Es liegen 2 Messkurven vor. Die ÄP-Bestimmung nach der Steigungsmethode ist nur bei\neiner\n"
                     "<u>2-</u><u>Kanalmessung</u> oder einer(!) Messkurve möglich!</b>"));
    QVERIFY(!w->steigungAnzeige);
    // three curves: nothing at all
    ladeProbe(t, "titration.vxl", "nein");
    t.skript.leeren();
    w->aep_steigung();
    QCOMPARE(t.skript.anzahl(), 0);
}

void TestAuswertung::steigungZweiKanal_data()
{
    QTest::addColumn<int>("wahl");
    QTest::addColumn<int>("aep");     // -1: nothing computed
    QTest::newRow("Kurve 1") << 1 << 3;
    QTest::newRow("Kurve 2") << 2 << 10;
    QTest::newRow("keine") << 0 << -1;
}

void TestAuswertung::steigungZweiKanal()
{
    QFETCH(int, wahl);
    QFETCH(int, aep);
    GuiTest t;
    MyWidget *w = t.w.get();
    // Channel 1 jumps at its third step, channel 2 at its fourth.
    w->kurveAnhaengen({0, 1, 2, 3, 4, 5}, {1, 1, 2, 8, 9, 9}, "sec", "pH", "2-Kanalmessung vom 04.09.2023");
    w->kurveAnhaengen({0, 1, 2, 3, 4, 5}, {5, 5, 6, 7, 20, 21}, "sec", "mS", "2-Kanalmessung vom 04.09.2023");
    w->listWidget->clear();
    w->listeNeuFuellen();
    w->kurveAbschliessen();
    QCOMPARE(w->kurvenAnzahl, 2);
    w->aep_steigung();
    // the curve choice opens; its "weiter" continues the run
    QCOMPARE(t.skript.anzahl(), 0);
    QPointer<MyFrame> f;
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        auto *kandidat = qobject_cast<MyFrame *>(fenster);
        if (kandidat && kandidat->isVisible() && kandidat->windowTitle() == "Kurve wählen")
            f = kandidat;
    }
    QVERIFY(f);
    QCOMPARE(f->auswahl1->text(), QString("Kurve 1 (blau)"));
    QCOMPARE(f->auswahl2->text(), QString("Kurve 2 (grün)"));
    QVERIFY(!f->auswahl3->isVisible() && !f->auswahl4->isVisible());
    if (wahl == 1)
        f->auswahl1->setChecked(true);
    if (wahl == 2)
        f->auswahl2->setChecked(true);
    QPushButton *weiterKnopf = nullptr;
    for (QPushButton *k : f->findChildren<QPushButton *>())
        if (k->text() == "weiter")
            weiterKnopf = k;
    QVERIFY(weiterKnopf);
    weiterKnopf->click();
    QVERIFY(!f || !f->isVisible());
    QCOMPARE(w->kurve1Gewaehlt, wahl == 1);
    QCOMPARE(w->kurve2Gewaehlt, wahl == 2);
    QCOMPARE(w->steigungAnzeige, aep >= 0);
    if (aep < 0) {
        QVERIFY(auswertungsZeilen(t).isEmpty());
        return;
    }
    QCOMPARE(w->aepIndex, aep);
    QCOMPARE(auswertungsZeilen(t)[2], QString(" X:  %1").arg(w->xWerte[aep], 0, 'f', 2));
    QVERIFY(w->punkte->punktFuerWert(aep + 1)->aequivalenzPunkt);
    QVERIFY(farbPixel(w, Qt::magenta) > 0);
}

void TestAuswertung::alleKurvenLoeschen()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    dreiGeradenLauf(t);
    w->Flaechen_Integration();
    weiter(w, "2");
    klicke(w, 3);
    QVERIFY(!w->berichtErgebnisse.isEmpty());
    w->alleKurvenLoeschen();
    loeschen();
    QVERIFY(w->berichtErgebnisse.isEmpty());
    QVERIFY(!w->gcModus && !w->dreiGeradenModus);
    QCOMPARE(w->geradenAnzahl, 0);
    QVERIFY(w->grenzen.isEmpty());
    QCOMPARE(w->gleichungenText, QString());
    QVERIFY(!w->grenzenFenster);
    QCOMPARE(w->auswertungsPunkte->anzahl(), 0);
    QCOMPARE(w->linienListe.size(), 0);
}

void TestAuswertung::ergebnisImStatusbalken_data()
{
    QTest::addColumn<bool>("dreiGeraden");
    QTest::newRow("3-Geradenmethode") << true;
    QTest::newRow("Steigungsmethode") << false;
}

// The equivalence point and the equations stay in the status bar while the
// list of values is hidden and after showing it closed the limits window;
// the next evaluation takes them away.
void TestAuswertung::ergebnisImStatusbalken()
{
    QFETCH(bool, dreiGeraden);
    GuiTest t;
    MyWidget *w = t.w.get();
    if (dreiGeraden) {
        dreiGeradenLauf(t, true, false);
    } else {
        ladeProbe(t, "essigsaeure.vxl");
        w->aep_steigung();
    }
    w->alleWerteAusblenden();
    const QStringList zeilen = auswertungsZeilen(t);
    int xZeile = -1;
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].startsWith(" X:  "))
            xZeile = i;
    QVERIFY2(xZeile > 0, qPrintable(zeilen.join('|')));
    const QString x = zeilen[xZeile].mid(5), y = zeilen[xZeile + 1].mid(5);
    const QString lead = dreiGeraden ? "ÄP: " : "ÄP (Steigung): ";
    const QString text = w->l_auswertung->text();
    QVERIFY2(text.startsWith(lead + "X = " + x + " ml,  Y = " + y + " pH"), qPrintable(text));
    QVERIFY(w->l_auswertung->isVisibleTo(w));
    // The whole result is readable: the file name beside it gives way
    // (shortened, whole in its tool tip), not the result.
    w->statusBar()->layout()->activate();
    QVERIFY2(w->l_auswertung->width() >= w->l_auswertung->sizeHint().width(),
             qPrintable(QString("%1 < %2").arg(w->l_auswertung->width()).arg(w->l_auswertung->sizeHint().width())));
    QVERIFY(w->l_auswertung->geometry().right() < w->l_geladeneDatei->geometry().left());
    QVERIFY(t.geladeneDatei().startsWith("geladene Datei:  "));
    if (dreiGeraden) {
        // the equations even when the limits window did not show them
        QCOMPARE(text.count("   |   "), 3);
        QVERIFY(text.contains("Y2 = "));
    }
    w->alleWerteAnzeigen();
    QCOMPARE(w->l_auswertung->text(), text);
    w->pB_zeichnenClicked();
    QCOMPARE(w->l_auswertung->text(), text);
    w->dreigeraden_methode();
    QVERIFY(w->l_auswertung->text().isEmpty());
    QVERIFY(!w->l_auswertung->isVisibleTo(w));
}

// The title bar's close button of the GC result window ends the display
// exactly as its "Ok" does: no hatching, no limits window, GC mode off.
void TestAuswertung::gcFensterKreuzWieOk()
{
    GuiTest t;
    ladeProbe(t, "chromatogramm.vxl");
    MyWidget *w = t.w.get();
    w->Flaechen_Integration();
    weiter(w, "1");
    QVERIFY(klicke(w, 25));
    QVERIFY(klicke(w, 37));
    QPointer<QWidget> e = w->gcErgebnisFenster;
    QVERIFY(e && e->isVisible());
    QVERIFY(w->grenzenFenster && w->grenzenFenster->isVisible());
    QVERIFY(farbPixel(w, Qt::red) > 0);
    QVERIFY(e->windowHandle());
    e->windowHandle()->close();     // what the window manager's close button sends
    loeschen();
    QVERIFY(!e);
    QVERIFY(!w->gcModus);
    QVERIFY(!w->grenzenFenster || !w->grenzenFenster->isVisible());
    QCOMPARE(farbPixel(w, Qt::red), 0);
    // the rows in the list stay
    QCOMPARE(auswertungsZeilen(t).size(), 2);
}

void TestAuswertung::kurvenLoeschenSchliesstErgebnisse_data()
{
    QTest::addColumn<QString>("auswertung");
    QTest::newRow("GC-Flächen") << "gc";
    QTest::newRow("Methodenvergleich") << "vergleich";
}

// Deleting all curves leaves no window with results of the deleted curves.
void TestAuswertung::kurvenLoeschenSchliesstErgebnisse()
{
    QFETCH(QString, auswertung);
    GuiTest t;
    MyWidget *w = t.w.get();
    QPointer<QWidget> fenster;
    if (auswertung == "gc") {
        ladeProbe(t, "chromatogramm.vxl");
        w->Flaechen_Integration();
        weiter(w, "1");
        klicke(w, 25);
        klicke(w, 37);
        fenster = w->gcErgebnisFenster;
    } else {
        ladeProbe(t, "essigsaeure.vxl");
        w->aep_methodenvergleich();
        fenster = w->vergleichsFenster;
    }
    QVERIFY(fenster && fenster->isVisible());
    w->alleKurvenLoeschen();
    loeschen();
    QVERIFY(!fenster || !fenster->isVisible());
    QVERIFY(!w->gcModus);
    QVERIFY(!w->grenzenFenster || !w->grenzenFenster->isVisible());
    int offen = 0;
    for (QWidget *f : QApplication::topLevelWidgets())
        offen += f != w && f->isVisible();
    QCOMPARE(offen, 0);
}

// Ctrl+J on the example chromatogram finds its four peaks, shows them as a
// proposal, and its areas are those of clicks on the same limits.
void TestAuswertung::peaksWieVonHandGewaehlt()
{
    GuiTest t;
    ladeBeispielChromatogramm(t);
    MyWidget *w = t.w.get();
    QAction *eintrag = t.aktion("Peaks automatisch finden");
    QVERIFY(eintrag && w->messGesperrteAktionen.contains(eintrag));
    t.druecke(QKeySequence("Ctrl+J"));
    QCOMPARE(t.skript.anzahl(), 0);
    QPointer<MyFrame> f = w->peakDialog;
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->windowTitle(), QString("Peaks automatisch finden"));
    // beside the plot, not centred over the proposals it lists
    QCOMPARE(f->pos(), w->nebenDemPlot(f->size()));
    QVERIFY(f->pos() != w->zentriertFuer(f->width(), f->height()));
    QVERIFY(w->rB_PunkteLinienKurve->isChecked());
    QCOMPARE(f->peakWahl.size(), 4);
    const QVector<int> grenzen = f->peakAuswahl();
    QCOMPARE(grenzen.size(), 8);
    // each pair holds one of the apexes at 62, 118, 171 and 240 s, and no other
    const QVector<double> scheitel{62, 118, 171, 240};
    for (int k = 0; k < 4; ++k) {
        QVERIFY(f->peakWahl[k]->isChecked());
        QVERIFY(w->xWerte[grenzen[2 * k]] < scheitel[k] && scheitel[k] < w->xWerte[grenzen[2 * k + 1]]);
        if (k < 3)
            QVERIFY(w->xWerte[grenzen[2 * k + 1]] < scheitel[k + 1]);
    }
    // the proposal: dashed lines and the limit markers red
    QCOMPARE(w->peakVorschlag, grenzen);
    QCOMPARE(rote(w), 8);
    QVERIFY(farbPixel(w, Qt::darkCyan) > 0);

    knopf(f, "Flächen berechnen")->click();
    loeschen();
    QVERIFY(!f);
    QVERIFY(w->peakVorschlag.isEmpty());
    QCOMPARE(farbPixel(w, Qt::darkCyan), 0);
    QCOMPARE(rote(w), 8);       // the limits stay marked as clicked ones
    QVERIFY(farbPixel(w, Qt::red) > 0);
    const GcErgebnis automatisch = gcErgebnis(t);
    QCOMPARE(automatisch.flaechen.size(), 5);
    QCOMPARE(automatisch.tabelle.size(), 6);
    QCOMPARE(automatisch.fensterTexte.size(), 4);
    QCOMPARE(w->grenzenTextfeld->toPlainText().split('\n').size(), 12);

    // the same limits clicked by hand, left limit first
    w->Flaechen_Integration();
    weiter(w, "4");
    for (int g : grenzen)
        QVERIFY(klickeObenauf(w, g + 1));
    QCOMPARE(w->grenzen, grenzen);
    const GcErgebnis vonHand = gcErgebnis(t);
    QCOMPARE(vonHand.flaechen, automatisch.flaechen);
    QCOMPARE(vonHand.tabelle, automatisch.tabelle);
    QCOMPARE(vonHand.fensterTexte, automatisch.fensterTexte);
    QCOMPARE(vonHand.zeilen.mid(automatisch.zeilen.size()), automatisch.zeilen);
}

// A peak left out is missing from the table; a changed limit moves its
// line at once and counts in the area.
void TestAuswertung::peakAbwaehlenUndGrenzeAendern()
{
    GuiTest t;
    ladeBeispielChromatogramm(t);
    MyWidget *w = t.w.get();
    w->peaks_automatisch();
    MyFrame *f = w->peakDialog;
    QVERIFY(f);
    const QVector<int> alle = f->peakAuswahl();
    f->peakWahl[1]->setChecked(false);
    QCOMPARE(w->peakVorschlag.size(), 6);
    QCOMPARE(rote(w), 6);
    f->peakBis[0]->setValue(f->peakBis[0]->value() + 5);
    QCOMPARE(w->peakVorschlag[1], alle[1] + 5);
    knopf(f, "Flächen berechnen")->click();
    loeschen();
    const QVector<int> erwartet{alle[0], alle[1] + 5, alle[4], alle[5], alle[6], alle[7]};
    const evaluation::GcFlaechen soll = evaluation::gcFlaechen(w->xWerte, w->yWerte, erwartet, w->yMin);
    QCOMPARE(w->flaechen, soll.flaechen + QVector<double>{soll.summe});
    const QVector<QStringList> tabelle = w->berichtErgebnisse.last().tabelle;
    QCOMPARE(tabelle.size(), 5);
    QCOMPARE(tabelle[2][1], numbers::zahlText(soll.flaechen[1], 2));
    QCOMPARE(auswertungsZeilen(t).size(), 6);
    // no hatching on the vertical line of the dropped peak's apex (118 s)
    const QColor beiScheitel2 = w->grab().toImage().pixelColor(310 + int(w->pixelX[118]), 440);
    QVERIFY(beiScheitel2 != QColor(Qt::green) && beiScheitel2 != QColor(Qt::red));
}

// A new search with another minimum replaces the dialog; the old one going
// leaves the new proposal, and cancelling the new one removes it.
void TestAuswertung::peaksNeuSuchenUndAbbrechen()
{
    GuiTest t;
    ladeBeispielChromatogramm(t);
    MyWidget *w = t.w.get();
    w->peaks_automatisch();
    QPointer<MyFrame> alt = w->peakDialog;
    QVERIFY(alt);
    QCOMPARE(alt->mindestHoehe->value(), 5.0);
    // peaks of 38, 85, 22 and 55 mV: 50 % of the highest keeps two
    alt->mindestHoehe->setValue(50);
    knopf(alt, "neu suchen")->click();
    loeschen();
    QVERIFY(!alt);
    QPointer<MyFrame> neu = w->peakDialog;
    QVERIFY(neu && neu->isVisible());
    QCOMPARE(neu->peakWahl.size(), 2);
    QCOMPARE(neu->mindestHoehe->value(), 50.0);
    QCOMPARE(w->peakVorschlag.size(), 4);
    QCOMPARE(rote(w), 4);
    knopf(neu, "abbrechen")->click();
    loeschen();
    QVERIFY(!neu);
    QVERIFY(w->peakVorschlag.isEmpty());
    QCOMPARE(rote(w), 0);
    QVERIFY(!w->gcModus);
    QCOMPARE(t.skript.anzahl(), 0);
    // the next search starts from the minimum used last
    w->peaks_automatisch();
    QCOMPARE(w->peakDialog->mindestHoehe->value(), 50.0);
}

// Of seven peaks the five highest are checked; checking a sixth is refused
// with a message and the dialog stays.
void TestAuswertung::peaksHoechstensFuenf()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    const QVector<double> hoehen{30, 80, 20, 60, 50, 90, 40};
    QVector<double> x, y;
    for (int i = 0; i <= 400; ++i) {
        double s = 1;
        for (int k = 0; k < hoehen.size(); ++k)
            s += hoehen[k] * std::exp(-0.5 * std::pow((i - 50.0 * (k + 1)) / 4, 2));
        x << i;
        y << s;
    }
    kurve(w, x, y);
    w->peaks_automatisch();
    MyFrame *f = w->peakDialog;
    QVERIFY(f);
    QCOMPARE(f->peakWahl.size(), 7);
    QList<bool> gewaehlt;
    for (QCheckBox *c : f->peakWahl)
        gewaehlt << c->isChecked();
    QCOMPARE(gewaehlt, (QList<bool>{false, true, false, true, true, true, true}));
    f->peakWahl[0]->setChecked(true);
    knopf(f, "Flächen berechnen")->click();
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().titel, QString("Peaks automatisch finden"));
    QCOMPARE(t.skript.letzter().text, QString("Es lassen sich höchstens 5 Flächen bestimmen – bitte Peaks abwählen."));
    loeschen();
    QVERIFY(w->peakDialog && w->peakDialog->isVisible());
    QVERIFY(w->flaechen.isEmpty());
}

void TestAuswertung::peaksFlacheKurve_data()
{
    QTest::addColumn<QVector<double>>("y");
    QTest::newRow("waagerecht") << QVector<double>(40, 3.5);
    QVector<double> rampe;
    for (int i = 0; i < 40; ++i)
        rampe << 0.25 * i;
    QTest::newRow("ansteigend") << rampe;
}

// A curve without peaks gets the message, and no dialog or proposal.
void TestAuswertung::peaksFlacheKurve()
{
    QFETCH(QVector<double>, y);
    GuiTest t;
    MyWidget *w = t.w.get();
    QVector<double> x;
    for (int i = 0; i < y.size(); ++i)
        x << i;
    kurve(w, x, y);
    w->peaks_automatisch();
    QCOMPARE(t.skript.anzahl(), 1);
    const dialoge::Aufruf a = t.skript.letzter();
    QCOMPARE(int(a.art), int(dialoge::Art::Warnung));
    QCOMPARE(a.titel, QString("Peaks automatisch finden"));
    QCOMPARE(a.text, QString("<b>Keine Peaks gefunden – die Kurve ist flach oder die Mindesthöhe zu groß.</b>"));
    QVERIFY(!w->peakDialog);
    QVERIFY(w->peakVorschlag.isEmpty());
    QVERIFY(!w->gcModus);
}

QTEST_MAIN(TestAuswertung)
#include "tst_auswertung.moc"
