// The main window as the user meets it: window, form, menus with shortcuts
// and status tips, tool bars, the no-data guard, removing all curves and the
// exit question.
#include "guitest.h"
#include "ui/myframe.h"
#include "ui/myonlinehelp.h"
#include "ui/wertliste.h"

#include "ui/mylabel.h"

#include <QAction>
#include <QApplication>
#include <QStatusTipEvent>
#include <QGroupBox>
#include <QSlider>
#include <QRadioButton>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

using dialoge::Art;

// Drives a real main window through GuiTest and compares what the user would see: texts,
// shortcuts, positions, dialogs and the data left afterwards. Every test function builds its own
// GuiTest, so no window state passes from one test or table row to the next. Curves go in with
// kurveAnhaengen, then the list and, where needed, the ranges are rebuilt before an action runs.
// Answers to a question are queued in skript before the action that opens it, and the recorded
// call is read from there afterwards. Wording is compared literally, so a changed text in the
// window needs the same change here.
class TestHauptfenster : public QObject
{
    Q_OBJECT
private slots:
    void fensterUndStartzustand();
    void menueEintraege_data();
    void menueEintraege();
    void menueReihenfolgeUndTrenner();
    void kurzbefehleEindeutig();
    void statusTippErscheint();
    void geladeneDateiBleibtBeiMenue();
    void werkzeugleisten_data();
    void werkzeugleisten();
    void keineDatenWaechter_data();
    void keineDatenWaechter();
    void kurzbefehlLoestWaechterAus();
    void alleKurvenLoeschenSetztZurueck();
    void kurvenInfosText();
    void kurvenLoeschenFrage_data();
    void kurvenLoeschenFrage();
    void beendenFrage_data();
    void beendenFrage();
    void escapeImRahmen();
    void ueberBox();
    void hilfeFenster();
};

void TestHauptfenster::fensterUndStartzustand()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    QCOMPARE(w->windowTitle(), QString("VEXOLAB: Messwerte erfassen, einlesen und auswerten"));
    // Minimum and maximum are equal, which fixes the window size. The absolute positions checked
    // below rely on that.
    QCOMPARE(w->minimumSize(), QSize(980, 616));
    QCOMPARE(w->maximumSize(), QSize(980, 616));
    QCOMPARE(t.status(), QString("Es sind keine Messwerte geladen"));
    // isVisible() is also false for a child of an unshown window. The check that pB_einlesen is
    // visible, further down, rules that out, so these widgets are not hidden merely because the
    // window is not up.
    QVERIFY(!w->listWidget->isVisible());
    QVERIFY(!w->label->isVisible());
    QVERIFY(!w->messpanel.mess_group_frame->isVisible());
    QVERIFY(!w->pB_rechteYachse->isVisible());
    QVERIFY(!w->messpanel.pB_grossanzeige->isVisible());
    QVERIFY(!w->slider_Xachse->isVisible());
    QVERIFY(w->pB_einlesen->isVisible());
    QCOMPARE(w->pB_einlesen->geometry(), QRect(315, 550, 120, 24));
    QCOMPARE(w->pB_einlesen->text(), QString("Messwerte laden"));
    QCOMPARE(w->pB_einlesen->toolTip(), QString("eine gespeicherte Messwertdatei laden"));
    QCOMPARE(w->pB_messen->toolTip(), QString("eine Messwertaufnahme aktivieren"));
    QCOMPARE(w->listWidget->geometry(), QRect(14, 80, 166, 461));
    QCOMPARE(w->yEinheitLabel->geometry(), QRect(200, 130, 81, 21));
    QCOMPARE(w->yEinheitLabel->toolTip(), QString("LMT-Klick ermöglicht Eingaben"));
    QCOMPARE(w->skalierLabel->toolTip(), QString("LMT-Klick: Koordinatensystem\nüber Schieberegler skalieren"));
    QCOMPARE(w->punktGroesse, 6.0);
    QCOMPARE(w->dateiPfad, QString("~/"));
    QCOMPARE(w->wertAnzahl, 0);
    // centred on the screen
    QCOMPARE(w->pos(), w->zentriert());
    // A smaller window is centred over the main window: half of 980 x 616 minus half of 280 x 380
    // puts its corner 350 to the right of and 118 below the corner of the main window.
    QCOMPARE(w->zentriertFuer(280, 380),
             QPoint(w->zentriert().x() + 490 - 140, w->zentriert().y() + 308 - 190));
}

void TestHauptfenster::menueEintraege_data()
{
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("kurz");
    QTest::addColumn<QString>("tipp");
    // The entry text doubles as the row name, so a failing row names its menu entry. fromUtf8 is
    // needed because the literals hold umlauts and "…" as UTF-8 bytes.
    auto row = [](const char *m, const char *t, QKeySequence k, const char *tipp) {
        QTest::newRow(t) << QString::fromUtf8(m) << QString::fromUtf8(t) << k << QString::fromUtf8(tipp);
    };
    row("Datei", "Datei &öffnen...", QKeySequence("Ctrl+O"), "Öffnet eine Datei mit Messwerten");
    row("Datei", "Datei &speichern...", QKeySequence("Ctrl+S"), "Speichert eine Datei mit Messwerten");
    // An empty key sequence is an expectation too: the row fails if the entry is ever given a
    // shortcut.
    row("Datei", "Als CSV speichern", QKeySequence(), "Speichert alle Messkurven als Tabelle für eine Tabellenkalkulation");
    row("Datei", "Bericht drucken …", QKeySequence(), "Druckt einen Bericht mit Messkurve, Auswertungen und Bearbeitungsschritten");
    row("Datei", "Bericht als PDF speichern …", QKeySequence(), "Speichert einen Bericht mit Messkurve, Auswertungen und Bearbeitungsschritten als PDF");
    row("Datei", "Bild als SVG speichern …", QKeySequence(), "Speichert einen mit der Maus gewählten Bereich als Vektorgrafik (SVG)");
    row("Datei", "Beenden", QKeySequence("Ctrl+Q"), "Programm beenden");
    row("Messwerte", "Messwerte &laden", QKeySequence("Ctrl+L"), "neue Messwerte einlesen");
    row("Messwerte", "Messkurve &zeichnen", QKeySequence("Ctrl+Z"), "Messwerte grafisch darstellen");
    row("Messwerte", "alle Werte &anzeigen", QKeySequence("Ctrl+A"), "alle Messwerte anzeigen");
    row("Messwerte", "&keine Werte anzeigen", QKeySequence("Ctrl+K"), "sämtliche Messwerte ausblenden");
    row("Messwerte", "Messwerte ver&tauschen", QKeySequence("Ctrl+T"), "die X-Werte werden zu Y-Werten und umgekehrt");
    row("Messwerte", "Messwerte um&rechnen", QKeySequence("Ctrl+R"), "Kehrwerte, Logarithmen u.a. der Messwerte ermitteln");
    row("Messwerte", "X-Werte in ml-Werte umrechnen", QKeySequence("Ctrl+2"), "X-sec-Werte in ml-Werte umwandeln");
    row("Messwerte", "Glätten (Savitzky-Golay)", QKeySequence(), "eine Messkurve glätten: als neue Kurve oder an ihrer Stelle");
    row("Messwerte", "1. Ableitung anzeigen", QKeySequence(), "die 1. Ableitung einer Messkurve als neue Kurve an der rechten Y-Achse");
    row("Messwerte", "2. Ableitung anzeigen", QKeySequence(), "die 2. Ableitung einer Messkurve als neue Kurve an der rechten Y-Achse");
    row("Messwerte", "&ursprüngliche Messwerte", QKeySequence("Ctrl+U"), "Laden der ursprünglichen Messwerte (ohne die gelöschten Werte!)");
    row("Messwerte", "Messwert löschen", QKeySequence("Ctrl+D"), "einen Messwert entfernen");
    row("Messwerte", "Messwert&bereich löschen", QKeySequence("Ctrl+B"), "mehrere aufeinander folgende Messwerte entfernen");
    row("Koordinatensystem", "Koordinatensystem &verändern", QKeySequence("Ctrl+V"), "Grenzen des Koordinatensystems verändern");
    row("Koordinatensystem", "ursprüngliche Koordinaten&werte", QKeySequence("Ctrl+W"), "ursprüngliche Grenzen des Koordinatensystems zurückholen");
    row("Koordinatensystem", "rechte &Y-Achse einblenden", QKeySequence("Ctrl+Y"), "es werden zwei y-Achsen angezeigt");
    row("Koordinatensystem", "rechte Y-Achse ausblenden", QKeySequence("Ctrl+X"), "es wird nur die linke y-Achse angezeigt");
    row("Messkurve", "Äquivalenzpunkt: &3-Geradenmethode", QKeySequence("Ctrl+3"), "Bestimmung des Äquivalenzpunktes mittels 3 Ausgleichsgeraden");
    row("Messkurve", "Äquival&enzpunkt: Steigung", QKeySequence("Ctrl+E"), "Bestimmung des Äquivalenzpunktes über Messwertsteigung");
    row("Messkurve", "Äquivalenzpunkt: Methoden&vergleich", QKeySequence("Ctrl+4"), "Äquivalenzpunkt nach vier Methoden bestimmen und vergleichen");
    row("Messkurve", "Simulation an&passen", QKeySequence("Ctrl+5"), "pKS und Konzentration einer Säure an die Titrationskurve anpassen");
    row("Messkurve", "Messpunktgröße &ändern", QKeySequence(Qt::CTRL + 196), "Messpunktgröße verändern");
    row("Messkurve", "&Messwerteinheiten setzen", QKeySequence("Ctrl+M"), "Einheiten der Messwerte");
    row("Messkurve", "&Flächeninhalte bestimmen", QKeySequence("Ctrl+F"), "Flächen eines GC-Spektrums ermitteln");
    row("Messkurve", "Peaks automatisch finden", QKeySequence("Ctrl+J"), "Peaks eines GC-Spektrums selbst finden und ihre Flächen ermitteln");
    row("Messkurve", "&Informationen zur Messreihe", QKeySequence("Ctrl+I"), "Messreihe: zusätzliche Informationen");
    row("Messkurve", "Messkurve lösche&n", QKeySequence("Ctrl+N"), "Löschen der Messkurve");
    row("Messkurve", "&Geradengleichung/en anzeigen", QKeySequence("Ctrl+G"), "Anzeige der Gleichung(en) der Ausgleichsgeraden");
    row("Messkurve", "Kurve verbergen", QKeySequence("Ctrl+7"), "Messkurve verbergen");
    row("Messkurve", "verborgene Kurven anzeigen", QKeySequence("Ctrl+8"), "verborgene Messkurven anzeigen");
    row("Hilfe", "&Hilfe", QKeySequence("Ctrl+H"), "vexolab - Online-Hilfe");
    row("Hilfe", "über &vexolab", QKeySequence("Ctrl+P"), "Information über vexolab");
}

void TestHauptfenster::menueEintraege()
{
    QFETCH(QString, menue);
    QFETCH(QString, text);
    QFETCH(QKeySequence, kurz);
    QFETCH(QString, tipp);
    GuiTest t;
    QAction *gefunden = nullptr;
    // Only the direct entries of the top-level menus are searched. The text is compared with its
    // "&", so moving the mnemonic to another letter makes the entry count as not found.
    for (QAction *m : t.w->menuBar()->actions())
        if (m->text() == menue)
            for (QAction *a : m->menu()->actions())
                if (a->text() == text)
                    gefunden = a;
    // QVERIFY2 leaves the function on failure, which keeps the null pointer from being used in the
    // two comparisons below.
    QVERIFY2(gefunden, qPrintable(menue + " / " + text));
    QCOMPARE(gefunden->shortcut(), kurz);
    QCOMPARE(gefunden->statusTip(), tipp);
}

void TestHauptfenster::menueReihenfolgeUndTrenner()
{
    GuiTest t;
    QStringList menues;
    for (QAction *m : t.w->menuBar()->actions())
        menues << m->text();
    QCOMPARE(menues, (QStringList{"Datei", "Messwerte", "Koordinatensystem", "Messkurve", "Hilfe"}));
    // first() is the "Datei" menu only because the order of the menus has just been compared; a
    // mismatch there would already have ended the test.
    const QList<QAction *> datei = t.w->menuBar()->actions().first()->menu()->actions();
    // Seven entries and one separator. A separator is an action as well and shows up in the list
    // of texts as an empty string.
    QCOMPARE(datei.size(), 8);
    QStringList dateiTexte;
    for (QAction *a : datei)
        dateiTexte << a->text();
    QCOMPARE(dateiTexte, (QStringList{"Datei &öffnen...", "Datei &speichern...", "Als CSV speichern",
                                      "Bericht drucken …", "Bericht als PDF speichern …",
                                      "Bild als SVG speichern …", "", "Beenden"}));
    QVERIFY(datei[6]->isSeparator());
    // the smoothing and derivative entries follow the transformations, a
    // separator after them
    const QList<QAction *> messwerte = t.w->menuBar()->actions()[1]->menu()->actions();
    QStringList messwerteTexte;
    for (QAction *a : messwerte)
        messwerteTexte << a->text();
    const int glaetten = messwerteTexte.indexOf("Glätten (Savitzky-Golay)");
    // indexOf gives -1 for a missing entry, and the slice and the index computed from it below
    // would then point at the wrong place.
    QVERIFY(glaetten > 0);
    // The slice starts two entries before the smoothing entry, so that entry is third of the six
    // and the separator last, which is why the separator is looked up at glaetten + 3.
    QCOMPARE(messwerteTexte.mid(glaetten - 2, 6),
             (QStringList{"Messwerte um&rechnen", "X-Werte in ml-Werte umrechnen", "Glätten (Savitzky-Golay)",
                          "1. Ableitung anzeigen", "2. Ableitung anzeigen", ""}));
    QVERIFY(messwerte[glaetten + 3]->isSeparator());
    // every entry but "Datei &öffnen..." in menu order, the entries added
    // later ("Als CSV speichern" to "2. Ableitung anzeigen") last; 5th and
    // 6th stay usable while measuring
    QCOMPARE(t.w->menuAktionen.size(), 38);
    QCOMPARE(t.w->menuAktionen.first()->text(), QString("Datei &speichern..."));
    QCOMPARE(t.w->menuAktionen[4]->text(), QString("alle Werte &anzeigen"));
    QCOMPARE(t.w->menuAktionen[5]->text(), QString("&keine Werte anzeigen"));
    // Positions 0 to 30 follow the menus and 31 to 37 hold the entries added later, 38 in all.
    // These samples sit near the ends of both blocks, so an entry inserted in the first block
    // moves the later ones and is noticed. Code that picks an action by its index depends on this
    // order.
    QCOMPARE(t.w->menuAktionen[23]->text(), QString("Peaks automatisch finden"));
    QCOMPARE(t.w->menuAktionen[30]->text(), QString("über &vexolab"));
    QCOMPARE(t.w->menuAktionen[31]->text(), QString("Als CSV speichern"));
    QCOMPARE(t.w->menuAktionen[34]->text(), QString("Bild als SVG speichern …"));
    QCOMPARE(t.w->menuAktionen[35]->text(), QString("Glätten (Savitzky-Golay)"));
    QCOMPARE(t.w->menuAktionen.last()->text(), QString("2. Ableitung anzeigen"));
}

// No two entries of the menus share a shortcut (Qt would fire neither).
void TestHauptfenster::kurzbefehleEindeutig()
{
    GuiTest t;
    // Maps each shortcut to the entry that took it first, so that the failure message can name
    // both entries in conflict.
    QMap<QKeySequence, QString> belegt;
    for (QAction *m : t.w->menuBar()->actions())
        for (QAction *a : m->menu()->actions()) {
            // Entries without a shortcut all share the empty sequence and would otherwise be
            // reported as duplicates of each other.
            if (a->shortcut().isEmpty())
                continue;
            QVERIFY2(!belegt.contains(a->shortcut()),
                     qPrintable(a->shortcut().toString() + ": " + belegt.value(a->shortcut()) + " / " + a->text()));
            belegt.insert(a->shortcut(), a->text());
        }
    // Keeps the test from passing on an empty map: if no shortcuts were found at all, nothing
    // could collide.
    QVERIFY(belegt.contains(QKeySequence("Ctrl+J")));
}

void TestHauptfenster::statusTippErscheint()
{
    GuiTest t;
    QAction *a = t.aktion("Messwerte um&rechnen");
    QVERIFY(a);
    // Sends the window the same status tip event that hovering over the entry would, so no menu
    // has to be opened.
    a->showStatusText(t.w.get());
    QCOMPARE(t.status(), QString("Kehrwerte, Logarithmen u.a. der Messwerte ermitteln"));
}

// The name of the loaded file stays visible while a menu shows its status
// tips and after the menu closes; deleting all curves removes it.
void TestHauptfenster::geladeneDateiBleibtBeiMenue()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    w->kurveAnhaengen({1, 2}, {3, 4}, "ml", "pH", "Titration");
    w->listeNeuFuellen();
    w->geladeneDateiAnzeigen("/home/kurs/titration.vxl");
    QCOMPARE(t.geladeneDatei(), QString("geladene Datei:  /home/kurs/titration.vxl"));
    QVERIFY(w->l_geladeneDatei->isVisible());
    QAction *a = t.aktion("Messwerte um&rechnen");
    QVERIFY(a);
    a->showStatusText(w);
    QCOMPARE(t.status(), QString("Kehrwerte, Logarithmen u.a. der Messwerte ermitteln"));
    QCOMPARE(t.geladeneDatei(), QString("geladene Datei:  /home/kurs/titration.vxl"));
    // An empty tip is what Qt sends when no entry is highlighted any more. It clears the passing
    // message in the status bar, and the file name must survive that.
    QStatusTipEvent leer{QString()};       // the menu closes
    QApplication::sendEvent(w, &leer);
    QCOMPARE(t.geladeneDatei(), QString("geladene Datei:  /home/kurs/titration.vxl"));
    t.skript.knopf("ja");
    w->alleKurvenLoeschen();
    QVERIFY(t.geladeneDatei().isEmpty());
    QCOMPARE(t.status(), QString("Es sind keine Messwerte geladen"));
}

void TestHauptfenster::werkzeugleisten_data()
{
    // nr indexes both the list of tool bars and werkzeugKnoepfe, so the two have to be in the same
    // order. The row with nr 2 expects bar 2 to hold button 2.
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tipp");
    QTest::newRow("Datei laden") << 0 << "Datei laden" << "Datei laden" << "neue Datei mit Messwerten einlesen.";
    QTest::newRow("png-Bitmap") << 1 << "png-Bitmap" << "png-Bitmap"
                                << "Pixelgrafik der Messkurve erzeugen,\ndie dann gespeichert werden kann.";
    QTest::newRow("Geradenmethode") << 2 << "Geradenmethode" << "Ausgleichsgeraden"
                                    << "Ausgleichsgerade/n zeichnen; 3 Ausgleichsgeraden\nerlauben eine ÄP-Bestimmung (3-Geradenmethode).";
    QTest::newRow("pH_Kurve") << 3 << "pH_Kurve" << "pH-Kurve simulieren"
                              << "pH-Kurve der Neutralisation einer Säure oder Base erstellen; Eingabe-\nparameter: c(Titrator), c(Titrand), V(Titrand) und dV(Titrator).";
    QTest::newRow("pH-Berechnungen") << 4 << "pH-Berechnungen" << "Berechnungen" << "pH-, Gehalts- und Molmassen-Berechnung.";
    QTest::newRow("Integration") << 5 << "Integration" << "GC-Flächen"
                                 << "Bestimmung der Flächeninhalte in GC-Spektren\n(maximal 5 Flächen in relativen Flächeneinheiten).";
    QTest::newRow("Infos") << 6 << "Infos" << "Infos" << "Informationen über Anzahl der Messkurven und Messwerte.";
}

void TestHauptfenster::werkzeugleisten()
{
    QFETCH(int, nr);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    QFETCH(QString, tipp);
    GuiTest t;
    // Only direct children of the window are taken. A recursive search would also return a bar
    // nested in another widget and could shift the positions nr refers to.
    const QList<QToolBar *> leisten = t.w->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(leisten.size(), 7);
    // Undo and redo have their bar at the right end of the menu bar.
    QWidget *ecke = t.w->menuBar()->cornerWidget(Qt::TopRightCorner);
    QVERIFY(ecke);
    QList<QAction *> pfeile;
    for (QToolButton *k : ecke->findChildren<QToolButton *>())
        pfeile << k->defaultAction();
    // The buttons are compared through their default actions, by pointer: they must carry the
    // window's own undo and redo actions, in this order, and not copies with the same text.
    QCOMPARE(pfeile, (QList<QAction *>{t.w->rueckgaengigAktion, t.w->wiederholenAktion}));
    QCOMPARE(leisten[nr]->windowTitle(), titel);
    QToolButton *b = t.w->werkzeugKnoepfe[nr];
    // Ties the two lists together: the button at nr has to sit in the bar at nr.
    QCOMPARE(b->parentWidget(), leisten[nr]);
    QCOMPARE(b->text(), text);
    QCOMPARE(b->toolTip(), tipp);
    QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void TestHauptfenster::keineDatenWaechter_data()
{
    QTest::addColumn<QString>("aktion");
    // These entries need loaded data and must answer with the same warning. The text is both row
    // name and search key, so it has to match the menu entry including its "&".
    for (const char *a : {"Datei &speichern...", "Messkurve &zeichnen", "Messwerte um&rechnen",
                          "X-Werte in ml-Werte umrechnen", "&ursprüngliche Messwerte", "Messwert löschen",
                          "Messwert&bereich löschen", "Koordinatensystem &verändern",
                          "ursprüngliche Koordinaten&werte", "rechte &Y-Achse einblenden",
                          "Äquivalenzpunkt: &3-Geradenmethode", "&Flächeninhalte bestimmen",
                          "Messkurve lösche&n", "Bericht drucken …", "Bericht als PDF speichern …",
                          "Bild als SVG speichern …"})
        QTest::newRow(a) << QString::fromUtf8(a);
}

void TestHauptfenster::keineDatenWaechter()
{
    QFETCH(QString, aktion);
    GuiTest t;
    QAction *a = t.aktion(aktion);
    QVERIFY(a);
    a->trigger();
    // Exactly one recorded dialog: the action has to stop after the warning, and a second call
    // would mean that it went on without data.
    QCOMPARE(t.skript.anzahl(), 1);
    const dialoge::Aufruf m = t.skript.letzter();
    // Compared as int so that a failure can print both values as numbers.
    QCOMPARE(int(m.art), int(Art::Warnung));
    QCOMPARE(m.titel, QString("Es liegen keine Messwerte vor!"));
    QCOMPARE(m.text, QString("<b>Zuerst eine Datei mit Messwerten laden!</b>"));
    QCOMPARE(t.w->wertAnzahl, 0);
    QCOMPARE(t.status(), QString("Es sind keine Messwerte geladen"));
}

void TestHauptfenster::kurzbefehlLoestWaechterAus()
{
    GuiTest t;
    // Sends the keys instead of triggering the action, which also tests that the shortcut is
    // connected. Ctrl+Z belongs to "Messkurve &zeichnen" here, not to undo.
    t.druecke(QKeySequence("Ctrl+Z"));
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().titel, QString("Es liegen keine Messwerte vor!"));
}

// Loads two curves of 5 and 3 points with different units, so the values are numbered 1 to 5 and 6
// to 8 and the total is 8. Other tests rely on these numbers. The list is filled and the ranges
// are rebuilt only after both curves have been appended.
static void zweiKurvenLaden(MyWidget *w)
{
    w->kurveAnhaengen({1, 2, 3, 4, 5}, {7, 6, 9, 8, 7}, "ml", "pH", "Titration");
    w->kurveAnhaengen({0, 10, 20}, {-1, 0, 1}, "sec", "mV", "Leitfähigkeit");
    w->listeNeuFuellen();
    w->listWidget->show();
    w->bereicheNeuBilden();
}

void TestHauptfenster::alleKurvenLoeschenSetztZurueck()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    zweiKurvenLaden(w);
    // The fields are given values by hand so that the checks for empty, false and 0 below cannot
    // pass merely because nothing had ever been set.
    w->kanal1X = {1, 2};
    w->rechteYAchse = false;
    w->kurveVerborgen[1] = true;
    w->kurve1Ende = 3;
    w->kurve2Start = 4;
    QCOMPARE(w->listWidget->count(), 8);
    // Numbering runs on across curves: row index 5 is the sixth value and the first of the second
    // curve, x 0 and y -1.
    QCOMPARE(w->listWidget->text(5), QString("6.  0/-1"));
    QVERIFY(w->pB_rechteYachse->isVisibleTo(w));

    // No answer is queued and the curves are gone all the same, so this call needs no consent. The
    // question belongs to pB_loeschenClicked.
    w->alleKurvenLoeschen();
    QCOMPARE(w->listWidget->count(), 0);
    QVERIFY(!w->listWidget->isVisible());
    QVERIFY(!w->pB_rechteYachse->isVisible());
    QCOMPARE(t.status(), QString("Es sind keine Messwerte geladen"));
    QCOMPARE(w->wertAnzahl, 0);
    QCOMPARE(w->kurvenAnzahl, 0);
    QCOMPARE(w->kurve1Ende, 0);
    QCOMPARE(w->kurve2Start, 0);
    QVERIFY(w->xWerte.isEmpty() && w->urYWerte.isEmpty() && w->kanal1X.isEmpty());
    QVERIFY(w->kurvenEnden.isEmpty() && w->kurvenBereiche.isEmpty());
    QVERIFY(w->xEinheiten.isEmpty() && w->kurvenInfos.isEmpty());
    QVERIFY(!w->kurveVerborgen[1]);
    // The bounds of the left and the right axis system must all go back. QCOMPARE on doubles is
    // relative, and against 0.0 it accepts nothing but an exact zero.
    for (double g : {w->xMin, w->xMax, w->yMin, w->yMax, w->x2Min, w->x2Max, w->y2Min, w->y2Max})
        QCOMPARE(g, 0.0);
    // and the guard is back
    w->pB_zeichnenClicked();
    QCOMPARE(t.skript.letzter().titel, QString("Es liegen keine Messwerte vor!"));
}

void TestHauptfenster::kurvenInfosText()
{
    GuiTest t;
    zweiKurvenLaden(t.w.get());
    const QString soll = QString::fromUtf8("Anzahl Messkurven: 2\nAnzahl Messwerte: 8\n"
                                           "Kurve 1 (blau): Messwertnr. 1 bis 5\n"
                                           "Kurve 2 (grün): Messwertnr. 6 bis 8");
    QCOMPARE(t.w->kurvenInfosText(), soll);
    // The tool tip has to carry the text already, before kurven_infos() runs, because the user can
    // read it without a click.
    QCOMPARE(t.w->infosKnopf->toolTip(), soll);
    t.w->kurven_infos();
    QCOMPARE(t.skript.letzter().titel, QString("Kurven-Infos"));
    QCOMPARE(t.skript.letzter().text, soll);
    // a running recording is not counted
    t.w->messungLaeuft = true;
    // Two curves are loaded, and with the flag set only one counts. The line break in the compared
    // start makes sure that the number is 1 and not merely begins with it.
    QVERIFY(t.w->kurvenInfosText().startsWith("Anzahl Messkurven: 1\n"));
}

void TestHauptfenster::kurvenLoeschenFrage_data()
{
    // The box depends on the state: one curve, several curves, or a two-channel recording, each
    // with its own text and buttons. wahl is the button pressed, and geloescht tells whether all
    // data must be gone afterwards.
    QTest::addColumn<int>("kurven");
    QTest::addColumn<bool>("zweiKanal");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("knoepfe");
    QTest::addColumn<QString>("wahl");
    QTest::addColumn<bool>("geloescht");
    const QString eine = "<b>Soll die Messkurve gelöscht werden?</b>";
    const QString mehrere = "<b>Sollen alle Messkurven gelöscht werden,\nkeine Kurve oder eine bestimmte Kurve?</b>";
    const QString beide = "<b>Sollen beide Messkurven gelöscht werden?</b>";
    const QStringList k1{"nein", "ja", "Abbruch"};
    const QStringList k2{"eine Kurve", "keine Kurve", "alle Kurven", "Abbruch"};
    // The two curves of a two-channel recording go together or stay together, so no button offers
    // a single one.
    const QStringList k3{"ja", "Abbruch"};
    QTest::newRow("eine Kurve: ja") << 1 << false << "Messkurve löschen" << eine << k1 << "ja" << true;
    QTest::newRow("eine Kurve: nein") << 1 << false << "Messkurve löschen" << eine << k1 << "nein" << false;
    // An empty wahl queues no answer, which stands for closing the box. It must leave the data
    // alone just as "nein" does.
    QTest::newRow("eine Kurve: Box geschlossen") << 1 << false << "Messkurve löschen" << eine << k1 << "" << false;
    QTest::newRow("zwei Kurven: alle") << 2 << false << "Messkurven löschen" << mehrere << k2 << "alle Kurven" << true;
    QTest::newRow("zwei Kurven: keine") << 2 << false << "Messkurven löschen" << mehrere << k2 << "keine Kurve" << false;
    QTest::newRow("zwei Kurven: Abbruch") << 2 << false << "Messkurven löschen" << mehrere << k2 << "Abbruch" << false;
    QTest::newRow("2-Kanal: ja") << 2 << true << "Messkurven löschen" << beide << k3 << "ja" << true;
    QTest::newRow("2-Kanal: Abbruch") << 2 << true << "Messkurven löschen" << beide << k3 << "Abbruch" << false;
}

void TestHauptfenster::kurvenLoeschenFrage()
{
    QFETCH(int, kurven);
    QFETCH(bool, zweiKanal);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    QFETCH(QStringList, knoepfe);
    QFETCH(QString, wahl);
    QFETCH(bool, geloescht);
    GuiTest t;
    MyWidget *w = t.w.get();
    // The two setups with two curves differ in nothing but this info text of the first curve. The
    // two-channel variant of the question therefore depends on its wording.
    const QString info = zweiKanal ? "2-Kanalmessung vom 01.02.2026 10:00, 5 Messwerte: 1. Messreihe" : "Titration";
    w->kurveAnhaengen({1, 2, 3, 4, 5}, {7, 6, 9, 8, 7}, "ml", "pH", info);
    if (kurven > 1)
        w->kurveAnhaengen({0, 10, 20}, {-1, 0, 1}, "sec", "mV", "zweite");
    w->listeNeuFuellen();
    w->bereicheNeuBilden();
    // Set beforehand so that the result shows both directions: deleting must clear the flag, and
    // any other answer must keep it.
    w->gleichlaufBuerette = true;
    // The answer has to be queued before the click, because the click opens the question and needs
    // the reply at once.
    if (!wahl.isEmpty())
        t.skript.knopf(wahl);
    w->pB_loeschenClicked();
    QCOMPARE(t.skript.anzahl(), 1);
    const dialoge::Aufruf f = t.skript.letzter();
    QCOMPARE(f.titel, titel);
    QCOMPARE(f.text, text);
    QCOMPARE(f.infoText, QString());     // the line about loading a further curve belongs to loading only
    QStringList texte;
    for (const dialoge::Knopf &k : f.knoepfe)
        texte << k.text;
    QCOMPARE(texte, knoepfe);
    // The default is looked up through its index and compared by text, since "Abbruch" sits at 2,
    // 3 or 1 depending on the set of buttons.
    QCOMPARE(f.knoepfe[f.standardKnopf].text, QString("Abbruch"));
    // Nothing is left after deleting; otherwise the 5 values of one curve or the 5 + 3 = 8 of
    // both. The list must have as many rows as the counter says.
    QCOMPARE(w->wertAnzahl, geloescht ? 0 : (kurven > 1 ? 8 : 5));
    QCOMPARE(w->listWidget->count(), w->wertAnzahl);
    QCOMPARE(w->gleichlaufBuerette, !geloescht);
    if (geloescht)
        QCOMPARE(t.status(), QString("Es sind keine Messwerte geladen"));
}

void TestHauptfenster::beendenFrage_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("ueberKurzbefehl");
    QTest::addColumn<bool>("beendet");
    QTest::newRow("abbrechen über Knopf") << "abbrechen" << false << false;
    QTest::newRow("beenden über Knopf") << "beenden" << false << true;
    QTest::newRow("abbrechen über Ctrl+Q") << "abbrechen" << true << false;
    QTest::newRow("beenden über Ctrl+Q") << "beenden" << true << true;
    QTest::newRow("Box geschlossen") << "" << false << false;
}

void TestHauptfenster::beendenFrage()
{
    QFETCH(QString, knopf);
    QFETCH(bool, ueberKurzbefehl);
    QFETCH(bool, beendet);
    GuiTest t;
    zweiKurvenLaden(t.w.get());
    // The spy has to exist before the click or it would miss the signal. The wish to quit arrives
    // as a signal, so the test can count it and go on checking the window.
    QSignalSpy ende(t.w.get(), &MyWidget::programmEnde);
    if (!knopf.isEmpty())
        t.skript.knopf(knopf);
    // Both ways to quit must lead to the same question, so the checks below do not distinguish
    // them.
    if (ueberKurzbefehl)
        t.druecke(QKeySequence("Ctrl+Q"));
    else
        QTest::mouseClick(t.w->pB_beenden, Qt::LeftButton);
    QCOMPARE(t.skript.anzahl(), 1);
    const dialoge::Aufruf f = t.skript.letzter();
    QCOMPARE(int(f.art), int(Art::Frage));
    QCOMPARE(f.titel, QString("Programmende ..."));
    QCOMPARE(f.text, QString("<b>Soll das Programm beendet werden?</b>"));
    QCOMPARE(f.eltern, nullptr);
    QCOMPARE(f.knoepfe.size(), 2);
    QCOMPARE(f.knoepfe[0].text, QString("abbrechen"));
    QCOMPARE(f.knoepfe[0].rolle, QMessageBox::RejectRole);
    QCOMPARE(f.knoepfe[1].text, QString("beenden"));
    QCOMPARE(f.knoepfe[1].rolle, QMessageBox::YesRole);
    // Index 0 is "abbrechen", so pressing Enter without reading keeps the program running.
    QCOMPARE(f.standardKnopf, 0);
    QCOMPARE(ende.count(), beendet ? 1 : 0);
    // data stay when the user changes his mind
    QCOMPARE(t.w->wertAnzahl, 8);
}

void TestHauptfenster::escapeImRahmen()
{
    GuiTest t;
    // f is declared after t and therefore destroyed first, so the window passed to it outlives it.
    MyFrame f(QString(), t.w.get());
    f.show();
    // While a recording runs, Escape must not close the frame. The same key has to work once the
    // flag is cleared.
    t.w->messungLaeuft = true;
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(f.isVisible());
    t.w->messungLaeuft = false;
    // Another key first, with the flag already cleared, shows that it is Escape that closes the
    // frame and not just any key.
    QTest::keyClick(&f, Qt::Key_A);
    QVERIFY(f.isVisible());
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
}

void TestHauptfenster::ueberBox()
{
    GuiTest t;
    t.druecke(QKeySequence("Ctrl+P"));
    MyFrame *f = t.w->persistentFrame;
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowTitle(), QString("über vexolab"));
    QCOMPARE(f->size(), QSize(280, 380));
    // Placed by the same calculation as in the start test, for the size 280 x 380 compared just
    // above.
    QCOMPARE(f->pos(), t.w->zentriertFuer(280, 380));
    QTextEdit *text = f->findChild<QTextEdit *>();
    QVERIFY(text && text->isReadOnly());
    // The text leaves 10 pixels on the left, top and right (10 + 260 + 10 = 280) and ends at 334,
    // above the button at 345. The button ends at 270 and 370, again 10 from the edges.
    QCOMPARE(text->geometry(), QRect(10, 10, 260, 324));
    QVERIFY(text->toPlainText().contains("VEXOLAB"));
    QPushButton *zu = f->findChild<QPushButton *>();
    QCOMPARE(zu->text(), QString("schließen"));
    QCOMPARE(zu->geometry(), QRect(190, 345, 80, 25));
    QTest::mouseClick(zu, Qt::LeftButton);
    QVERIFY(!f->isVisible());
    // a second showing does not pile up widgets
    t.w->about_pro();
    // Counted directly after the call, so an old text edit that is only scheduled for deletion and
    // still a child would be found as well.
    QCOMPARE(f->findChildren<QTextEdit *>().size(), 1);
}

void TestHauptfenster::hilfeFenster()
{
    GuiTest t;
    t.w->onlinehilfe();
    // The pointer is kept across close() and the second call, so the help window has to be hidden
    // and shown again, not deleted and rebuilt.
    QWidget *h = t.w->hilfeFenster;
    QVERIFY(h->isVisible());
    QCOMPARE(h->windowTitle(), QString("vexolab - Hilfe"));
    // Moves the window away from its place first; otherwise the final comparison could not tell a
    // restored geometry from one that never changed.
    h->move(10, 10);
    h->close();
    t.w->onlinehilfe();
    QCOMPARE(h->geometry(), QRect(200, 128, 720, 600));
}

// Creates a QApplication, which the widgets need. The .moc file is included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestHauptfenster)
#include "tst_hauptfenster.moc"
