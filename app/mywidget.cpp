// Construction of the main window: form, menus, tool bars, wiring and start
// state; the exit question, the about box and the help window.
#include "app/mywidget.h"
#include "ui/kurzlabel.h"
#include "data/journalschreiber.h"

#include "plot/nebenplatz.h"
#include "plot/punktlayer.h"
#include "plot/scalemap.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/mylinie.h"
#include "ui/myonlinehelp.h"
#include "ui/wertliste.h"

#include <QAction>
#include <iterator>
#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

// Builds the window's menus and tool bars from two static tables: each row holds the texts and a
// slot, and a loop turns the rows into connected actions and buttons. The constructor runs the
// build steps in a fixed order, since later steps use widgets and lists that earlier ones fill,
// and it records the first undo state last. datenBasis has to be set before a window is
// constructed, because the constructor copies it into datenOrdner, where datenPfad() finds the
// icons. The remaining methods place dialogs, pick the window a warning belongs to, and run the
// exit question, the about box and the help window.
QString MyWidget::datenBasis;

// With an empty datenBasis the working folder at construction serves as the data folder. A later
// change of datenBasis does not reach a window that already exists.
MyWidget::MyWidget(QWidget *parent)
    : QMainWindow(parent)
    , datenOrdner(datenBasis.isEmpty() ? QDir::currentPath() : datenBasis)
{
    // Comes first: verbindungenHerstellen() connects the form's buttons, list and sliders, and
    // their pointers have no initial value in the class.
    formAufbauen();
    menuesAufbauen();
    // This is a temporary message, which the status tip of a menu entry replaces. The two labels
    // added below are permanent widgets and stay visible beside such tips.
    statusBar()->showMessage(QStringLiteral("Es sind keine Messwerte geladen"));
    l_auswertung = new QLabel(this);
    l_auswertung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Permanent widgets line up in the order they are added, so the evaluation has to be added
    // before the file label to stand on its left.
    statusBar()->addPermanentWidget(l_auswertung);
    l_auswertung->hide();
    l_geladeneDatei = new KurzLabel(this);
    statusBar()->addPermanentWidget(l_geladeneDatei);
    werkzeugleistenAufbauen();
    verbindungenHerstellen();
    startzustand();
    setAcceptDrops(true);   // files dropped on the window are loaded

    persistentFrame = new MyFrame(QString(), this);
    hilfeFenster = new MyOnlineHelp(datenOrdner);
    // Needs the form to be built already, because zentriert() works with the window's width and
    // height.
    move(zentriert());

    yEinheitLabel = new MyLabel(this);
    yEinheitLabel->setGeometry(200, 130, 81, 21);
    yEinheitLabel->setAlignment(Qt::AlignCenter);
    xEinheitLabel = new MyLabel(this);
    xEinheitLabel->setGeometry(780, 460, 81, 21);
    xEinheitLabel->setAlignment(Qt::AlignCenter);
    skalierLabel = new MyLabel(this);
    skalierLabel->setGeometry(891, 66, 88, 198);
    skalierLabel->setToolTip(QStringLiteral("LMT-Klick: Koordinatensystem\nüber Schieberegler skalieren"));

    // Markers of the values and of the evaluations, each as one layer over the window.
    punkte = new PunktLayer(this);
    // Evaluation markers have a layer of their own, apart from the value markers. Both layers
    // report to the same slot, so punktGeklickt() has to cope with markers of either kind.
    auswertungsPunkte = new PunktLayer(this);
    connect(punkte, &PunktLayer::punktGeklickt, this, &MyWidget::punktGeklickt);
    connect(auswertungsPunkte, &PunktLayer::punktGeklickt, this, &MyWidget::punktGeklickt);
    // Stays the last step: undo steps are differences from this state, so the labels and marker
    // layers above should exist before it is taken.
    letzterStand = standAufnehmen();    // the start, to which every step can be taken back
}

// Deletes the frames while the window's members still exist, so that anything a closing frame
// triggers in the window still finds them.
MyWidget::~MyWidget()
{
    // Both were made once in the constructor and are reused for each showing, so they are plain
    // pointers and not in the QPointer list below.
    delete persistentFrame;
    delete hilfeFenster;
    // Dialog frames are windows of their own, not children of the main
    // window; those still open go with it. A peak dialog going now is no
    // longer the newest, so its going leaves the window alone.
    ++peakDialogNummer;
    // A QPointer turns null when its frame is destroyed, so a dialog that is already closed gives
    // delete a null pointer, which does nothing. The list holds addresses and reads each pointer
    // just before its delete, so a frame that went together with an earlier one is not deleted
    // twice.
    for (QPointer<MyFrame> *f : {&vorschauRahmen, &anleitungRahmen, &umrechnungsWahl, &umrechnungsEingabe,
                                 &grenzenRahmen, &einheitenRahmen, &mlRahmen, &haFenster, &pufferFenster,
                                 &simFenster, &simVorgabe, &simEigene, &auswertungsDialog, &vergleichsFenster,
                                 &anpassungsDialog, &glaettungsFenster, &peakDialog})
        delete f->data();
}

// Walks the table once from top to bottom. A new menu starts whenever the menu name differs from
// the row before, so the rows of one menu must stay together; a stray row further down would open
// a second menu with the same title.
void MyWidget::menuesAufbauen()
{
    // One row of the menu table. The members are filled by position, so their order must match the
    // rows; platz may be left out and is then liste.
    struct Eintrag {
        const char *menue;
        const char *text;
        // Source text of the shortcut, passed through tr() before it is parsed. An empty text
        // leaves the action without a shortcut. Each key stands only once in the table, because Qt
        // triggers neither of two enabled actions that share a key.
        const char *kurz;
        // Disambiguation for tr(): a translation is looked up by shortcut text and this comment
        // together, so changing it loses the existing translation.
        const char *kommentar;
        const char *tipp;
        // A member pointer, so a misspelt slot or one with unsuitable parameters fails to compile
        // instead of failing at run time.
        void (MyWidget::*slot)();
        // Usable while a measurement records; every other entry is locked
        // then (opening a file would mix its values into the recording).
        bool waehrendMessung;
        // Where the action goes besides its menu: the list of menu actions
        // in menu order, its end (an entry added later), or, for "Datei
        // öffnen", the own pointer instead of the list.
        enum Platz { liste, listenEnde, oeffnen } platz = liste;
    };
    // Names for the waehrendMessung column, so that a row reads as free or locked instead of as a
    // bare true or false.
    constexpr bool frei = true, gesperrt = false;
    // Shortcut texts are translatable, commented with menu and entry.
    static const Eintrag eintraege[] = {
        {"Datei", "Datei &öffnen...", "Ctrl+O", "Datei|Öffnen", "Öffnet eine Datei mit Messwerten", &MyWidget::pB_einlesenClicked, gesperrt, Eintrag::oeffnen},
        {"Datei", "Datei &speichern...", "Ctrl+S", "Datei|Speichern", "Speichert eine Datei mit Messwerten", &MyWidget::infos_speichern, gesperrt},
        {"Datei", "Als CSV speichern", "", "Datei|CSV", "Speichert alle Messkurven als Tabelle für eine Tabellenkalkulation", &MyWidget::alsCsvSpeichern, gesperrt, Eintrag::listenEnde},
        {"Datei", "Bericht drucken …", "", "Datei|Bericht drucken", "Druckt einen Bericht mit Messkurve, Auswertungen und Bearbeitungsschritten", &MyWidget::berichtDrucken, gesperrt, Eintrag::listenEnde},
        {"Datei", "Bericht als PDF speichern …", "", "Datei|Bericht PDF", "Speichert einen Bericht mit Messkurve, Auswertungen und Bearbeitungsschritten als PDF", &MyWidget::berichtAlsPdf, gesperrt, Eintrag::listenEnde},
        {"Datei", "Bild als SVG speichern …", "", "Datei|SVG", "Speichert einen mit der Maus gewählten Bereich als Vektorgrafik (SVG)", &MyWidget::bildAlsSvg, gesperrt, Eintrag::listenEnde},
        {"Datei", "Beenden", "Ctrl+Q", "Datei|Beenden", "Programm beenden", &MyWidget::pB_beendenClicked, gesperrt},
        {"Messwerte", "Messwerte &laden", "Ctrl+L", "Messwerte|Laden", "neue Messwerte einlesen", &MyWidget::pB_einlesenClicked, gesperrt},
        {"Messwerte", "Messkurve &zeichnen", "Ctrl+Z", "Messwerte|Zeichnen", "Messwerte grafisch darstellen", &MyWidget::pB_zeichnenClicked, gesperrt},
        {"Messwerte", "alle Werte &anzeigen", "Ctrl+A", "Messwerte|Anzeigen", "alle Messwerte anzeigen", &MyWidget::alleWerteAnzeigen, frei},
        {"Messwerte", "&keine Werte anzeigen", "Ctrl+K", "Messwerte|Ausblenden", "sämtliche Messwerte ausblenden", &MyWidget::alleWerteAusblenden, frei},
        {"Messwerte", "Messwerte ver&tauschen", "Ctrl+T", "Messwerte|Vertauschen", "die X-Werte werden zu Y-Werten und umgekehrt", &MyWidget::vertauscheMesswerte, gesperrt},
        {"Messwerte", "Messwerte um&rechnen", "Ctrl+R", "Messwerte|Umrechnen", "Kehrwerte, Logarithmen u.a. der Messwerte ermitteln", &MyWidget::Messwerte_umrechnen, gesperrt},
        {"Messwerte", "X-Werte in ml-Werte umrechnen", "Ctrl+2", "Messwerte|sec in ml", "X-sec-Werte in ml-Werte umwandeln", &MyWidget::sec2ml, gesperrt},
        {"Messwerte", "Glätten (Savitzky-Golay)", "", "Messwerte|Glätten", "eine Messkurve glätten: als neue Kurve oder an ihrer Stelle", &MyWidget::kurve_glaetten, gesperrt, Eintrag::listenEnde},
        {"Messwerte", "1. Ableitung anzeigen", "", "Messwerte|1. Ableitung", "die 1. Ableitung einer Messkurve als neue Kurve an der rechten Y-Achse", &MyWidget::ableitung1_anzeigen, gesperrt, Eintrag::listenEnde},
        {"Messwerte", "2. Ableitung anzeigen", "", "Messwerte|2. Ableitung", "die 2. Ableitung einer Messkurve als neue Kurve an der rechten Y-Achse", &MyWidget::ableitung2_anzeigen, gesperrt, Eintrag::listenEnde},
        {"Messwerte", "&ursprüngliche Messwerte", "Ctrl+U", "Messwerte|Ursprünglich", "Laden der ursprünglichen Messwerte (ohne die gelöschten Werte!)", &MyWidget::UrMesswerteHolen, gesperrt},
        {"Messwerte", "Messwert löschen", "Ctrl+D", "Messwerte|Wert löschen", "einen Messwert entfernen", &MyWidget::loesche_Messwert, gesperrt},
        {"Messwerte", "Messwert&bereich löschen", "Ctrl+B", "Messwerte|Bereich löschen", "mehrere aufeinander folgende Messwerte entfernen", &MyWidget::delete_messwerte, gesperrt},
        {"Koordinatensystem", "Koordinatensystem &verändern", "Ctrl+V", "Koordinatensystem|Verändern", "Grenzen des Koordinatensystems verändern", &MyWidget::KoorSystemVeraendern, gesperrt},
        {"Koordinatensystem", "ursprüngliche Koordinaten&werte", "Ctrl+W", "Koordinatensystem|Ursprünglich", "ursprüngliche Grenzen des Koordinatensystems zurückholen", &MyWidget::alteKoorSysGrenzen, gesperrt},
        {"Koordinatensystem", "rechte &Y-Achse einblenden", "Ctrl+Y", "Koordinatensystem|Rechte Achse", "es werden zwei y-Achsen angezeigt", &MyWidget::daten_rechteY_Achse, gesperrt},
        {"Koordinatensystem", "rechte Y-Achse ausblenden", "Ctrl+X", "Koordinatensystem|Rechte Achse aus", "es wird nur die linke y-Achse angezeigt", &MyWidget::hide_rechteYachse, gesperrt},
        {"Messkurve", "Äquivalenzpunkt: &3-Geradenmethode", "Ctrl+3", "Messkurve|3-Geradenmethode", "Bestimmung des Äquivalenzpunktes mittels 3 Ausgleichsgeraden", &MyWidget::dreigeraden_methode, gesperrt},
        {"Messkurve", "Äquival&enzpunkt: Steigung", "Ctrl+E", "Messkurve|Steigung", "Bestimmung des Äquivalenzpunktes über Messwertsteigung", &MyWidget::aep_steigung, gesperrt},
        {"Messkurve", "Äquivalenzpunkt: Methoden&vergleich", "Ctrl+4", "Messkurve|Methodenvergleich", "Äquivalenzpunkt nach vier Methoden bestimmen und vergleichen", &MyWidget::aep_methodenvergleich, gesperrt},
        {"Messkurve", "Simulation an&passen", "Ctrl+5", "Messkurve|Simulation anpassen", "pKS und Konzentration einer Säure an die Titrationskurve anpassen", &MyWidget::simulation_anpassen, gesperrt},
        {"Messkurve", "Messpunktgröße &ändern", "Ctrl+Ä", "Messkurve|Punktgröße", "Messpunktgröße verändern", &MyWidget::radius_groesse, gesperrt},
        {"Messkurve", "&Messwerteinheiten setzen", "Ctrl+M", "Messkurve|Einheiten", "Einheiten der Messwerte", &MyWidget::XYeinheit_label, gesperrt},
        {"Messkurve", "&Flächeninhalte bestimmen", "Ctrl+F", "Messkurve|Flächen", "Flächen eines GC-Spektrums ermitteln", &MyWidget::Flaechen_Integration, gesperrt},
        {"Messkurve", "Peaks automatisch finden", "Ctrl+J", "Messkurve|Peaks automatisch", "Peaks eines GC-Spektrums selbst finden und ihre Flächen ermitteln", &MyWidget::peaks_automatisch, gesperrt},
        {"Messkurve", "&Informationen zur Messreihe", "Ctrl+I", "Messkurve|Informationen", "Messreihe: zusätzliche Informationen", &MyWidget::Infos_Messreihe, gesperrt},
        {"Messkurve", "Messkurve lösche&n", "Ctrl+N", "Messkurve|Löschen", "Löschen der Messkurve", &MyWidget::pB_loeschenClicked, gesperrt},
        {"Messkurve", "&Geradengleichung/en anzeigen", "Ctrl+G", "Messkurve|Gleichungen", "Anzeige der Gleichung(en) der Ausgleichsgeraden", &MyWidget::GeradenGleichungen_anzeigen, gesperrt},
        {"Messkurve", "Kurve verbergen", "Ctrl+7", "Messkurve|Verbergen", "Messkurve verbergen", &MyWidget::kurve_verbergen_0, gesperrt},
        {"Messkurve", "verborgene Kurven anzeigen", "Ctrl+8", "Messkurve|Anzeigen", "verborgene Messkurven anzeigen", &MyWidget::kurve_anzeigen, gesperrt},
        {"Hilfe", "&Hilfe", "Ctrl+H", "Hilfe|Hilfe", "vexolab - Online-Hilfe", &MyWidget::onlinehilfe, gesperrt},
        {"Hilfe", "über &vexolab", "Ctrl+P", "Hilfe|Über", "Information über vexolab", &MyWidget::about_pro, gesperrt},
    };

    menuBar()->setFont(QFont(QStringLiteral("Sans"), 12));
    QMenu *menue = nullptr;
    QString menueName;
    // Set when the loop meets the menu named "Messwerte". Renaming that menu in the table means
    // changing the comparison below as well, otherwise schritteAufbauen() receives a null pointer.
    QMenu *bearbeitenMenue = nullptr;   // the menu of the editing entries, which undo joins
    // Entries added later go to the end of the list, in menu order; a
    // separator closes their group.
    QList<QAction *> spaeter;
    for (const Eintrag &e : eintraege) {
        const QString name = QString::fromUtf8(e.menue);
        if (name != menueName) {
            menue = menuBar()->addMenu(name);
            if (name == QLatin1String("Messwerte"))
                bearbeitenMenue = menue;
            menueName = name;
        }
        // The window is the parent and owns the action; the menu and the lists only refer to it.
        auto *a = new QAction(QString::fromUtf8(e.text), this);
        a->setShortcut(QKeySequence(tr(e.kurz, e.kommentar)));
        a->setStatusTip(QString::fromUtf8(e.tipp));
        connect(a, &QAction::triggered, this, e.slot);
        menue->addAction(a);
        // Stands before the switch, so "Datei öffnen", which is left out of menuAktionen, is still
        // locked during a measurement.
        if (!e.waehrendMessung)
            messGesperrteAktionen.append(a);
        // Decides only which list or pointer keeps the action. Its place in the visible menu was
        // already fixed by addAction() above, in table order.
        switch (e.platz) {
        case Eintrag::liste:
            menuAktionen.append(a);
            break;
        case Eintrag::listenEnde:
            // The separator comes when the next row is not listenEnde. The four rows from "Als CSV
            // speichern" to "Bild als SVG speichern …" thus get a single line, after the SVG
            // entry, because "Beenden" follows as liste. The test for the table's end comes first,
            // so the row behind the last one is never read.
            spaeter.append(a);
            if (&e + 1 == std::end(eintraege) || (&e + 1)->platz != Eintrag::listenEnde)
                menue->addSeparator();
            break;
        case Eintrag::oeffnen:
            oeffnenAktion = a;
            break;
        }
    }
    // Keeps the positions of the liste rows independent of listenEnde rows placed between them:
    // index 0 is "Datei speichern" and index 1 "Beenden", although four entries separate them in
    // the menu. The 31 liste rows take indices 0 to 30, the seven collected ones 31 to 37.
    menuAktionen.append(spaeter);
    schritteAufbauen(bearbeitenMenue);
}

// Gives each row a tool bar of its own holding one button, and collects the buttons in table
// order. It relies on datenOrdner for the icons.
void MyWidget::werkzeugleistenAufbauen()
{
    // One row of the button table, again filled by position. titel names the tool bar, text is the
    // caption on the button.
    struct Knopf {
        const char *titel;
        const char *icon;
        const char *text;
        const char *tipp;
        void (MyWidget::*slot)();
    };
    static const Knopf knoepfe[] = {
        {"Datei laden", "icons/open.png", "Datei laden", "neue Datei mit Messwerten einlesen.", &MyWidget::pB_einlesenClicked},
        {"png-Bitmap", "icons/png_Icon.xpm", "png-Bitmap", "Pixelgrafik der Messkurve erzeugen,\ndie dann gespeichert werden kann.", &MyWidget::Bitmap},
        {"Geradenmethode", "icons/dreigm.png", "Ausgleichsgeraden", "Ausgleichsgerade/n zeichnen; 3 Ausgleichsgeraden\nerlauben eine ÄP-Bestimmung (3-Geradenmethode).", &MyWidget::dreigeraden_methode},
        {"pH_Kurve", "icons/ph_sim.png", "pH-Kurve simulieren", "pH-Kurve der Neutralisation einer Säure oder Base erstellen; Eingabe-\nparameter: c(Titrator), c(Titrand), V(Titrand) und dV(Titrator).", &MyWidget::pH_simulation},
        {"pH-Berechnungen", "icons/ph_berech.xpm", "Berechnungen", "pH-, Gehalts- und Molmassen-Berechnung.", &MyWidget::pH_calc_auswahl},
        {"Integration", "icons/integral.xpm", "GC-Flächen", "Bestimmung der Flächeninhalte in GC-Spektren\n(maximal 5 Flächen in relativen Flächeneinheiten).", &MyWidget::Flaechen_Integration},
        {"Infos", "icons/info.png", "Infos", "Informationen über Anzahl der Messkurven und Messwerte.", &MyWidget::kurven_infos},
    };
    for (const Knopf &k : knoepfe) {
        QToolBar *leiste = addToolBar(QString::fromUtf8(k.titel));
        // Qt's saveState() and restoreState() tell tool bars apart by object name, so the titles
        // in the table should stay distinct.
        leiste->setObjectName(QString::fromUtf8(k.titel));
        // Fixed bars without handles, so that all seven fit into one row.
        leiste->setMovable(false);
        leiste->setIconSize(QSize(20, 20));
        auto *b = new QToolButton(leiste);
        // The icon is looked up below datenOrdner and not in the working folder, which belongs to
        // the user's own files.
        b->setIcon(QIcon(datenPfad(QString::fromUtf8(k.icon))));    // a missing file gives an empty icon
        b->setText(QString::fromUtf8(k.text));
        b->setToolTip(QString::fromUtf8(k.tipp));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        connect(b, &QToolButton::clicked, this, k.slot);
        leiste->addWidget(b);
        werkzeugKnoepfe.append(b);
    }
    // Relies on "Infos" being the last row of the table; a row added after it would make another
    // button the one that stays usable during a recording. It is read before the bar of the
    // editing steps is built, so nothing added there can take its place.
    infosKnopf = werkzeugKnoepfe.last();
    schritteLeisteAufbauen();
}

// Connects the form's own widgets; menu actions and tool buttons were connected while they were
// made. Several slots are shared with the menus, so a button and its menu entry behave alike.
void MyWidget::verbindungenHerstellen()
{
    connect(pB_beenden, &QPushButton::clicked, this, &MyWidget::pB_beendenClicked);
    connect(pB_zeichnen, &QPushButton::clicked, this, &MyWidget::pB_zeichnenClicked);
    connect(pB_loeschen, &QPushButton::clicked, this, &MyWidget::pB_loeschenClicked);
    connect(pB_einlesen, &QPushButton::clicked, this, &MyWidget::pB_einlesenClicked);
    connect(listWidget, &WertListe::zeileGeklickt, this, &MyWidget::in_list_click);
    connect(listWidget, &WertListe::zeileDoppeltGeklickt, this, &MyWidget::in_list_dclick_delete);
    connect(pB_messen, &QPushButton::clicked, this, &MyWidget::frame_tastenmessung);
    connect(pB_rechteYachse, &QPushButton::clicked, this, &MyWidget::daten_rechteY_Achse);
    // valueChanged is emitted for every change of value, whether by mouse, keyboard or setValue(),
    // so this slot also runs when the program moves the slider.
    connect(slider_Xachse, &QSlider::valueChanged, this, &MyWidget::skaliere_Xachse);
    // A drag of a slider is one step, however many positions it passes.
    for (QSlider *s : {slider_Xachse, slider_Yachse}) {
        // A drag emits sliderPressed, then any number of valueChanged, then sliderReleased. The
        // bracket therefore encloses all the scaling calls in between, and they become one undo
        // step.
        connect(s, &QSlider::sliderPressed, this, &MyWidget::schrittBeginnen);
        // s is captured by value, because the loop variable is gone by the time the slider is
        // released. With this as context object, the connection ends with the window.
        connect(s, &QSlider::sliderReleased, this, [this, s] {
            schrittBeenden(s == slider_Xachse ? QStringLiteral("X-Achse skalieren") : QStringLiteral("Y-Achse skalieren"));
        });
    }
    connect(slider_Yachse, &QSlider::valueChanged, this, &MyWidget::skaliere_Yachse);
    connect(messpanel.pB_grossanzeige, &QPushButton::clicked, this, &MyWidget::pB_GrossanzeigeKlick);
    // Each style button redraws when it gets checked, "Linien-Kurve" too, so
    // the chosen style shows at once; unchecking the old one must not redraw
    // a second time.
    for (QRadioButton *stil : {rB_PunkteKurve, rB_LinienKurve, rB_PunkteLinienKurve})
        connect(stil, &QRadioButton::toggled, this, [this](bool an) { if (an) pB_zeichnenClicked(); });
}

// Sets start values only and touches no widget. startVerzeichnis is the user's working folder,
// which can differ from datenOrdner.
void MyWidget::startzustand()
{
    dateiPfad = QStringLiteral("~/");
    startVerzeichnis = QDir::currentPath();
    punktGroesse = 6.0;
}

// Joins the paths without checking that the file exists, so callers must handle a missing one.
// With datenOrdner "/data", "icons/open.png" gives "/data/icons/open.png"; an absolute argument
// comes back unchanged.
QString MyWidget::datenPfad(const QString &relativ) const
{
    return QDir(datenOrdner).filePath(relativ);
}

// Halves the space left over on the primary screen. A window of 1000 x 700 on a screen of 1920 x
// 1080 gets (460, 190); a window larger than the screen gets negative coordinates.
QPoint MyWidget::zentriert() const
{
    // Without a screen the window's own size stands in for it, which makes the result (0, 0)
    // instead of dereferencing a null pointer.
    const QRect desk = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry()
                                                     : QRect(0, 0, width(), height());
    return QPoint((desk.width() - width()) / 2, (desk.height() - height()) / 2);
}

// Starts at the corner from zentriert(), adds half the window and subtracts half the dialog, each
// half rounded up. With that corner at (460, 190) and a window of 1000 x 700, a dialog of 280 x
// 380 gets x = 460 + 500 - 140 = 820 and y = 190 + 350 - 190 = 350.
QPoint MyWidget::zentriertFuer(int breite, int hoehe) const
{
    const QPoint z = zentriert();
    return QPoint(z.x() + (width() + 1) / 2 - (breite + 1) / 2,
                  z.y() + (height() + 1) / 2 - (hoehe + 1) / 2);
}

QPoint MyWidget::nebenDemPlot(const QSize &groesse) const
{
    // The plot constants count from the window's corner, while the screen rectangle below is in
    // global coordinates, so the origin is mapped before the two are compared.
    const QRect flaeche(mapToGlobal(QPoint(plot::ursprungX, plot::ursprungY)),
                        QSize(int(plot::flaecheBreite), int(plot::flaecheHoehe)));
    const QScreen *s = screen();
    // availableGeometry() leaves out task bars and docks, so the dialog is not placed beneath
    // them.
    const QRect schirm = s ? s->availableGeometry() : QRect(QPoint(0, 0), size());
    return plot::nebenDerFlaeche(flaeche, schirm, groesse);
}

// Keeps arbeitsRahmen up to date for meldung(): once the user is back in the main window, warnings
// belong to it again.
void MyWidget::changeEvent(QEvent *e)
{
    // ActivationChange arrives when the window loses activation as well as when it gains it. The
    // second test lets the pointer survive the loss, which is what happens when the user moves on
    // to a dialog frame.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        arbeitsRahmen = nullptr;
    QMainWindow::changeEvent(e);
}

void MyWidget::meldung(const QString &titel, const QString &text, QWidget *ueber)
{
    // An explicit window wins, then the frame worked in last, then the main window. A destroyed
    // frame makes the QPointer null and a closed one is not visible, so neither becomes the owner
    // of the warning.
    if (!ueber)
        ueber = arbeitsRahmen && arbeitsRahmen->isVisible() ? arbeitsRahmen.data() : this;
    // The tags make the text rich text, so a literal "<" or "&" in it has to be escaped by the
    // caller.
    dialoge::warnung(ueber, titel, QStringLiteral("<b>") + text + QStringLiteral("</b>"));
}

// Serves both the button and the menu entry "Beenden". Nothing happens unless the answer is
// "beenden".
void MyWidget::pB_beendenClicked()
{
    const int k = dialoge::frage(nullptr, QStringLiteral("Programmende ..."),
                                 QStringLiteral("<b>Soll das Programm beendet werden?</b>"),
                                 {{QStringLiteral("abbrechen"), QMessageBox::RejectRole},
                                  {QStringLiteral("beenden"), QMessageBox::YesRole}},
                                 0);
    // 1 is the position of "beenden" in the button list above, counted from 0; reordering the
    // buttons means changing this number.
    if (k == 1) {
        // Emitted before quit(), so directly connected receivers run while the event loop is still
        // alive. quit() only tells the loop to end; a.exec() then returns in main(), where the
        // window is destroyed.
        emit programmEnde();
        QCoreApplication::quit();
    }
}

// Rebuilds the contents of the one persistent frame on each call instead of creating a new window.
void MyWidget::about_pro()
{
    MyFrame *f = persistentFrame;
    // Removes what the previous call put there, otherwise the widgets would pile up. Only direct
    // children are listed, because deleting a widget deletes its own children too; a recursive
    // list would still hold pointers to those and delete them twice.
    qDeleteAll(f->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    f->setWindowTitle(QStringLiteral("über vexolab"));
    // The geometry below is worked out for this size: the text ends at x = 270 and the button at x
    // = 270 and y = 370, which leaves a margin of 10 pixels. A new size also has to go into
    // zentriertFuer().
    f->setFixedSize(280, 380);
    f->move(zentriertFuer(280, 380));
    auto *text = new QTextEdit(f);
    text->setGeometry(10, 10, 260, 324);
    text->setReadOnly(true);
    text->setHtml(QStringLiteral(
        "<h3>VEXOLAB</h3>"
        "<p>Messwerte erfassen, einlesen und auswerten &ndash; ein Programm für den "
        "Chemieunterricht.</p>"
        "<p>VEXOLAB nimmt Messwerte live von Multimetern und einem AD-Wandler an der "
        "seriellen Schnittstelle auf, gegen die Zeit, mit einer Gleichlauf-Bürette oder "
        "per Tastendruck.</p>"
        "<p>Es liest Messwertdateien im eigenen und in mehreren fremden Formaten ein, "
        "zeichnet bis zu vier Messkurven in ein Koordinatensystem und wertet sie aus: "
        "Äquivalenzpunkt einer Titration, Peakflächen eines Gaschromatogramms.</p>"
        "<p>Dazu kommen Rechner für pH-Werte, Gehalte und Molmassen sowie die "
        "Simulation von pH-Titrationskurven.</p>"));
    auto *zu = new QPushButton(QStringLiteral("schließen"), f);
    zu->setGeometry(190, 345, 80, 25);
    zu->setDefault(true);
    // The connection goes away with the button when the next call clears the frame, so repeated
    // calls do not add up.
    connect(zu, &QPushButton::clicked, f, &MyFrame::schliesse_fueber);
    f->show();
}

// Shows the same help window each time and puts it back to its fixed place and size, even if the
// user had moved it.
void MyWidget::onlinehilfe()
{
    hilfeFenster->setGeometry(200, 128, 720, 600);
    // The flag is added to the existing ones, so the window keeps its type. setWindowFlags() hides
    // a visible window, so show() has to come afterwards.
    hilfeFenster->setWindowFlags(hilfeFenster->windowFlags() | Qt::WindowStaysOnTopHint);
    hilfeFenster->show();
}
