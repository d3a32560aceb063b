// Evaluation slots of the main window: the start of the three-line method and
// of the peak areas with their count dialogs, the limit picking on the
// markers with its windows (also fed by the automatic peak search), the
// three-line run and the equations.
#include "app/mywidget.h"

#include "evaluation/dreigeraden.h"
#include "evaluation/ergebniszeile.h"
#include "data/kurvenspeicher.h"
#include "evaluation/grenzenwahl.h"
#include "plot/mypunkt.h"
#include "plot/punktlayer.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylinie.h"
#include "ui/wertliste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// Windows of the evaluation delete themselves when closed.
template <typename T>
void schliessen(QPointer<T> &fenster)
{
    // close() destroys a window with WA_DeleteOnClose only later, from the event loop. Clearing
    // the pointer makes it null at once, so that grenzenFensterZeigen() builds a new window
    // instead of writing into a dying one.
    if (fenster)
        fenster->close();
    fenster.clear();
}

// Lines of text one below the other, 20 pixels apart from (x, y); the frames
// have fixed sizes, so all lines shrink to one font that lets each fit.
void textZeilen(QWidget *eltern, const QStringList &texte, int x, int y, int breite)
{
    QList<QLabel *> labels;
    for (const QString &t : texte) {
        labels << new QLabel(t, eltern);
        // The label is already in the list here, hence size() − 1: the first line sits at y, the
        // third at y + 40.
        labels.last()->setGeometry(x, y + 20 * (labels.size() - 1), breite, 20);
    }
    QFont f = eltern->font();
    auto zuBreit = [&]() {
        for (QLabel *l : labels)
            if (l->sizeHint().width() > breite)
                return true;
        return false;
    };
    // Every round takes one point off all labels together. It stops at 7 points even if a line is
    // still too wide, and a font sized in pixels reports −1 and is left as it is.
    while (f.pointSize() > 7 && zuBreit()) {
        f.setPointSize(f.pointSize() - 1);
        for (QLabel *l : labels)
            l->setFont(f);
    }
}

QLabel *rechtsLabel(QWidget *eltern, const QString &text, int y)
{
    auto *l = new QLabel(text, eltern);
    l->setGeometry(10, y, 220, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit *anzahlFeld(MyFrame *f, const QString &text, int y)
{
    rechtsLabel(f, text, y);
    auto *e = new QLineEdit(QStringLiteral("3"), f);
    e->setGeometry(235, y, 40, 24);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

// "ja  " and "nein" side by side in their own group; returns "ja  ".
QRadioButton *jaNein(MyFrame *f, const QString &text, int y, bool ja, QAbstractButton **nein)
{
    rechtsLabel(f, text, y);
    // Radio buttons exclude each other among the children of one parent. Without this extra widget
    // the yes/no pairs of a dialog would form a single group, and answering one question would
    // undo the answer to the other.
    auto *gruppe = new QWidget(f);
    gruppe->setGeometry(235, y, 120, 24);
    auto *rJa = new QRadioButton(QStringLiteral("ja  "), gruppe);
    rJa->setGeometry(0, 0, 50, 24);
    auto *rNein = new QRadioButton(QStringLiteral("nein"), gruppe);
    rNein->setGeometry(55, 0, 60, 24);
    (ja ? rJa : rNein)->setChecked(true);
    *nein = rNein;
    return rJa;
}

// "abbrechen" and "weiter"; closing the frame in any other way cancels as well.
void knoepfeSetzen(MyFrame *f, int y)
{
    auto *ab = new QPushButton(QStringLiteral("abbrechen"), f);
    ab->setGeometry(f->width() / 2 - 140, y, 110, 26);
    auto *weiter = new QPushButton(QStringLiteral("weiter"), f);
    weiter->setGeometry(f->width() / 2 + 30, y, 110, 26);
    weiter->setDefault(true);
    QObject::connect(ab, &QPushButton::clicked, f, &MyFrame::delete_objekt);
    QObject::connect(weiter, &QPushButton::clicked, f, &MyFrame::Ok_geklickt);
    QObject::connect(f, &QDialog::rejected, f, &MyFrame::delete_objekt);
}

// The frame belongs to the main window and does not delete itself on closing. grenzenWahlBeenden()
// and grenzenWahlVorbereiten() hide it and delete it through auswertungsDialog.
MyFrame *rahmen(MyWidget *w, const QString &titel, int breite, int hoehe)
{
    auto *f = new MyFrame(QString(), w);
    f->setWindowTitle(titel);
    f->setFixedSize(breite, hoehe);
    f->move(w->zentriertFuer(breite, hoehe));
    return f;
}

MyFrame *dreiGeradenDialog(MyWidget *w)
{
    MyFrame *f = rahmen(w, QStringLiteral("Ausgleichsgeraden, ÄP-Anzeige"), 360, 270);
    f->dreiGeradenWahl = true;
    textZeilen(f, {QStringLiteral("<b>Die Messwertgrenzen der Ausgleichsgeraden mit</b>"),
                   QStringLiteral("<b>LMT-Klick (auf die Messwerte) auswählen!</b>")}, 10, 15, 340);
    f->eingabe1 = anzahlFeld(f, QStringLiteral("Anzahl Geraden (max: 3): "), 80);
    // The buttons come in pairs: auswahl1 and auswahl2 are yes and no for the equivalence point,
    // with yes preset; auswahl3 and auswahl4 are the same for the equations, with no preset.
    f->auswahl1 = jaNein(f, QStringLiteral("Anzeige Äquivalenzpunkt: "), 125, true, &f->auswahl2);
    f->auswahl3 = jaNein(f, QStringLiteral("Anzeige Geradengleichungen: "), 170, false, &f->auswahl4);
    knoepfeSetzen(f, 225);
    return f;
}

MyFrame *gcDialog(MyWidget *w)
{
    MyFrame *f = rahmen(w, QStringLiteral("GC-Flächenbestimmung"), 420, 220);
    // setWindowFlags() hides a window that is already visible, so this has to happen before the
    // caller's show().
    f->setWindowFlags(f->windowFlags() | Qt::WindowStaysOnTopHint);
    f->gcWahl = true;
    textZeilen(f, {QStringLiteral("<b>Zur Flächenberechnung die Grenzen der"),
                   QStringLiteral("<b>GC-Flächen mit LMT-Klick (auf die ent-"),
                   QStringLiteral("<b>sprechenden Messpunkte) auswählen!</b>")}, 30, 15, 380);
    f->eingabe1 = anzahlFeld(f, QStringLiteral("Flächen-Anzahl (max. 5): "), 100);
    knoepfeSetzen(f, 170);
    return f;
}

// Closes every window of an earlier pick or result and removes the overlays;
// then all value markers wait for limit clicks of the given kind.
void grenzenWahlVorbereiten(MyWidget *w, bool gc)
{
    schliessen(w->grenzenFenster);
    schliessen(w->grenzenAnleitung);
    // Closing this window sends it a Close event while the pointer still names it, so its event
    // filter runs GC_repaint(), which sets gcModus to false. It must therefore come before the new
    // mode is set below.
    schliessen(w->gcErgebnisFenster);
    if (w->auswertungsDialog) {
        w->auswertungsDialog->hide();   // hiding is no cancel: it emits nothing
        w->auswertungsDialog->deleteLater();
    }
    if (w->peakDialog)
        w->peakDialog->close();         // a proposal of the peak search ends as well
    w->auswertungsErgebnisZeigen(QString());
    // Exactly one of the two modes is on from here; grenzeGewaehlt() chooses the evaluation by
    // them.
    w->dreiGeradenModus = !gc;
    w->gcModus = gc;
    // While the count is 0, grenzeGewaehlt() refuses every click. The pick opens only when
    // grenzenWahlBeginnen() or gcNeuBeginnen() sets the count.
    w->geradenAnzahl = 0;
    w->grenzen.clear();
    w->flaechen.clear();
    w->grenzKreise.clear();
    // The list holds bare pointers, so the lines have to be deleted before clear() drops them.
    qDeleteAll(w->linienListe);
    w->linienListe.clear();
    w->auswertungsPunkte->leeren();
    w->punkte->alleSetzen(&MyPunkt::hervorgehoben, false);
    // Both flags are written each time, so that markers still waiting for the other kind of pick
    // are switched off.
    w->punkte->alleSetzen(&MyPunkt::gcPick, gc);
    w->punkte->alleSetzen(&MyPunkt::dreiGeradenPick, !gc);
    w->update();
}

// Ends a pick that has not reached its last limit.
void grenzenWahlBeenden(MyWidget *w)
{
    // Modes, count and limits go together, since grenzeGewaehlt() tests all of them. The limits
    // window stays open; callers that want it gone close it themselves.
    w->dreiGeradenModus = false;
    w->gcModus = false;
    w->geradenAnzahl = 0;
    w->grenzen.clear();
    schliessen(w->grenzenAnleitung);
    if (w->auswertungsDialog) {
        w->auswertungsDialog->hide();
        w->auswertungsDialog->deleteLater();
    }
    w->punkte->alleSetzen(&MyPunkt::dreiGeradenPick, false);
    w->punkte->alleSetzen(&MyPunkt::gcPick, false);
}

QWidget *anleitungsFenster(MyWidget *w, bool gc, int anzahl)
{
    auto *a = new QFrame(w, Qt::Window);
    a->setAttribute(Qt::WA_DeleteOnClose);
    a->setWindowTitle(gc ? QStringLiteral("Grenzen der GC-Flächen") : QStringLiteral("Grenzen der Ausgleichsgeraden"));
    a->setGeometry(90, 220, 340, 90);
    // Each line or area has two ends, so a count of 3 asks for 6 limits.
    auto *l = new QLabel(QString::number(2 * anzahl) + QStringLiteral(" Grenzen durch LMT-Klick auf\ndie Messwerte auswählen!"), a);
    l->setGeometry(20, 10, 300, 70);
    a->show();
    return a;
}

// The limits window with every limit picked so far; made again when the
// user has closed it in between.
void grenzenFensterZeigen(MyWidget *w)
{
    // Runs after every accepted limit. An open window is only refilled; if it was closed, a new
    // one shows all limits again, because the text is built from the whole list and not appended.
    if (!w->grenzenFenster || !w->grenzenTextfeld) {
        auto *f = new QFrame(w, Qt::Window | Qt::WindowStaysOnTopHint);
        f->setAttribute(Qt::WA_DeleteOnClose);
        w->grenzenTextfeld = new QTextEdit(f);
        w->grenzenTextfeld->setReadOnly(true);
        // With the frame as receiver, the connection ends by itself when the window is deleted.
        QObject::connect(w, &MyWidget::grenzenFensterSchliessen, f, &QWidget::close);
        w->grenzenFenster = f;
    }
    const int k = w->grenzen.size();
    QWidget *f = w->grenzenFenster;
    f->move(90, 220);
    f->setWindowTitle(evaluation::grenzenTitel(w->geradenAnzahl, w->gcModus));
    w->grenzenTextfeld->setTabStopDistance(12);
    // 36 pixels per limit: after 4 limits the text field is 144 high and the window 164, which
    // leaves a margin of 10 above and below.
    f->resize(220, 36 * k + 20);
    w->grenzenTextfeld->setGeometry(10, 10, 200, 36 * k);
    w->grenzenTextfeld->setPlainText(evaluation::grenzenZeilen(w->grenzen, w->gcModus).join(QLatin1Char('\n')));
    f->show();
}

void ergebnisMarkenSetzen(MyWidget *w, const QVector<evaluation::ErgebnisMarke> &marken)
{
    for (const evaluation::ErgebnisMarke &m : marken) {
        MyPunkt p(m.groesse, QColor(Qt::blue));
        p.x = m.wert.x();
        p.y = m.wert.y();
        p.ecke = m.ecke;
        p.tip = m.tip;
        // Results other than the equivalence point are added as invisible markers that still carry
        // their tip.
        if (m.art == evaluation::ErgebnisMarke::Art::Aequivalenzpunkt)
            p.aequivalenzPunkt = true;
        else
            p.unsichtbar = true;
        w->auswertungsPunkte->hinzufuegen(p);
    }
    w->auswertungsPunkte->fertigstellen();
}

// Each equation adds a line to the limits window, which grows by 24 pixels.
void gleichungenZeigen(MyWidget *w, const QStringList &gleichungen)
{
    // Stored before the early return, so GeradenGleichungen_anzeigen() has the equations even if
    // the limits window was closed meanwhile.
    w->gleichungenText = gleichungen.join(QLatin1Char('\n'));
    QTextEdit *t = w->grenzenTextfeld;
    if (!t || gleichungen.isEmpty())
        return;
    t->append(QStringLiteral("Geradengleichungen:"));
    for (const QString &g : gleichungen) {
        t->append(g);
        // The height is read afresh in each round, so the growth adds up. After 6 limits the field
        // is 216 high: the first equation makes it 240 in a window of 272, the second 264 in one
        // of 296.
        const int h = t->height();
        w->grenzenFenster->resize(240, h + 56);
        t->resize(220, h + 24);
    }
}

// Copies the state as it stands, so pixelX and pixelY must be filled and the axis ranges set
// before the call, as dreiGeradenAuswerten() does.
evaluation::DreiGeradenEingabe dreiGeradenEingabe(MyWidget *w)
{
    evaluation::DreiGeradenEingabe e;
    e.x = w->xWerte;
    e.y = w->yWerte;
    e.pixelX = w->pixelX;
    e.pixelY = w->pixelY;
    e.grenzen = w->grenzen;
    e.aepAnzeigen = w->aepAnzeigen;
    e.grenzenLinks = {w->xMin, w->xMax, w->yMin, w->yMax};
    e.rechteAchse = w->rechteYAchse;
    e.grenzenRechts = {w->x2Min, w->x2Max, w->y2Min, w->y2Max};
    // Entry 2 is the start of curve 2 and is there only when two curves have their four entries;
    // −1 stands for no second curve.
    e.kurve2Start = w->kurvenBereiche.size() >= 4 ? w->kurvenBereiche[2] : -1;
    e.punktGroesse = w->punktGroesse;
    return e;
}

} // namespace

void MyWidget::dreigeraden_methode()
{
    if (!werteAngezeigt || listWidget->count() == 0) {
        keineWerteWarnung();
        return;
    }
    if (rB_LinienKurve->isChecked())
        rB_PunkteKurve->setChecked(true);       // redraws; limits are picked on markers
    // Has to follow the possible redraw above: it makes new markers without pick flags, and the
    // flags are set in here.
    grenzenWahlVorbereiten(this, false);
    gleichungenText.clear();
    auswertungsDialog = dreiGeradenDialog(this);
    auswertungsDialog->show();
}

void MyWidget::Flaechen_Integration()
{
    if (!werteAngezeigt || listWidget->count() == 0) {
        keineWerteWarnung();
        gcModus = false;
        return;
    }
    // Markers to pick on, and lines whose pixel positions the hatching uses.
    if (rB_LinienKurve->isChecked() || rB_PunkteKurve->isChecked())
        rB_PunkteLinienKurve->setChecked(true);
    // As with the three-line method, the redraw comes first, because the pick flags are set on the
    // markers that exist now.
    grenzenWahlVorbereiten(this, true);
    auswertungsDialog = gcDialog(this);
    auswertungsDialog->show();
}

// With fewer than two limits this only wipes the earlier evaluation and ends the pick. Otherwise
// it replays the limits without the count dialog.
void MyWidget::gcNeuBeginnen(const QVector<int> &neueGrenzen)
{
    grenzenWahlVorbereiten(this, true);
    if (neueGrenzen.size() < 2) {
        grenzenWahlBeenden(this);
        return;
    }
    // The limits go the way of clicks: marked red, listed, and the last one evaluates.
    geradenAnzahl = int(neueGrenzen.size() / 2);
    // An unpaired last limit is dropped: 5 limits give a count of 2, and mid(0, 4) passes on the
    // first four. The count must be set before the loop, or grenzeGewaehlt() would refuse them.
    for (int g : neueGrenzen.mid(0, 2 * geradenAnzahl)) {
        // Markers are looked up by value number, which starts at 1, while limits are indices from
        // 0.
        if (MyPunkt *p = punkte->punktFuerWert(g + 1))
            p->hervorgehoben = true;
        grenzeGewaehlt(g);
    }
}

void MyWidget::grenzenWahlBeginnen(int anzahl, bool aep, bool gleichungen)
{
    // Without an open pick, for example after a cancel, a late confirmation changes nothing.
    if (!dreiGeradenModus && !gcModus)
        return;
    geradenAnzahl = anzahl;
    // The display options belong to the three-line method; for peak areas both arguments are
    // ignored.
    if (dreiGeradenModus) {
        aepAnzeigen = aep;
        gleichungenAnzeigen = gleichungen;
    }
    schliessen(grenzenAnleitung);
    grenzenAnleitung = anleitungsFenster(this, gcModus, anzahl);
}

// Returns true only if the limit was taken. It is refused without a mode, without a count, or when
// the list is full. The limit that completes the list starts the evaluation directly from here.
bool MyWidget::grenzeGewaehlt(int index)
{
    if (!(dreiGeradenModus || gcModus) || geradenAnzahl <= 0 || grenzen.size() >= 2 * geradenAnzahl)
        return false;
    grenzen.append(index);
    schliessen(grenzenAnleitung);
    grenzenFensterZeigen(this);
    // With 3 lines the sixth limit gets here. The three-line run then empties the list and leaves
    // its mode, whereas the GC run keeps both: auswertungZeichnen() needs them for the hatching,
    // and the full list blocks further clicks.
    if (grenzen.size() == 2 * geradenAnzahl) {
        if (dreiGeradenModus)
            dreiGeradenAuswerten();
        else
            gcFlaechenAuswerten();
    }
    return true;
}

// Each argument names a kind of pick to cancel. The marker flags of that kind always go, but modes
// and limits are reset only if that kind is the active one, so a pick of the other kind keeps its
// limits.
void MyWidget::grenzenWahlAbbrechen(bool gc, bool dreiGeraden)
{
    if (gc)
        punkte->alleSetzen(&MyPunkt::gcPick, false);
    if (dreiGeraden)
        punkte->alleSetzen(&MyPunkt::dreiGeradenPick, false);
    if ((gc && gcModus) || (dreiGeraden && dreiGeradenModus))
        grenzenWahlBeenden(this);
    update();
}

void MyWidget::dreiGeradenAuswerten()
{
    // With a right axis, xMin to yMax are set to the ranges of curve 1 first, because
    // dreiGeradenEingabe() passes them on as the limits of the left axis.
    if (rechteYAchse) {
        xMin = k1XMin;
        xMax = k1XMax;
        yMin = k1YMin;
        yMax = k1YMax;
    }
    // Must precede dreiGeradenEingabe(), which copies the pixel positions.
    pixelCacheFuellen();
    const evaluation::DreiGeradenErgebnis r = evaluation::dreiGeradenAuswerten(dreiGeradenEingabe(this));
    for (const QLineF &l : r.linien)
        linienListe.append(new MyLinie(this, l.x1(), l.y1(), l.x2(), l.y2(), this));
    ergebnisMarkenSetzen(this, r.marken);
    listWidget->addItems(r.listenZeilen);
    if (gleichungenAnzeigen)
        gleichungenZeigen(this, r.gleichungen);
    grenzKreise = r.grenzKreise;
    // The result stays in the status bar, whether or not the list is shown.
    const int kurve = qMax(0, data::kurveVonIndex(kurvenBereiche, grenzen.value(0)));
    if (r.aequivalenzpunkt) {
        auswertungsErgebnisZeigen(evaluation::ergebnisZeile(QStringLiteral("ÄP"), *r.aequivalenzpunkt,
                                                            xEinheiten.value(kurve), yEinheiten.value(kurve),
                                                            r.gleichungen));
        bericht::ergebnisMerken(berichtErgebnisse,
                                bericht::aepErgebnis(QStringLiteral("3-Geradenmethode"), kurve, *r.aequivalenzpunkt,
                                                     xEinheiten.value(kurve), yEinheiten.value(kurve), r.gleichungen));
    } else {
        auswertungsErgebnisZeigen(r.gleichungen.join(QStringLiteral("   |   ")).simplified());
        if (!r.gleichungen.isEmpty())
            bericht::ergebnisMerken(berichtErgebnisse, bericht::geradenErgebnis(kurve, r.gleichungen));
    }
    // The pick is over: clicks are refused again, and the display options fall back to off until
    // the next count dialog sets them.
    dreiGeradenModus = false;
    aepAnzeigen = false;
    gleichungenAnzeigen = false;
    punkte->alleSetzen(&MyPunkt::dreiGeradenPick, false);
    grenzen.clear();
    update();
    if (!r.fehler.isEmpty())
        meldung(QStringLiteral("Ausgleichsgeraden"), r.fehler.join(QStringLiteral("<br>")));
}

void MyWidget::pixelCacheFuellen()
{
    // Only the sizes are compared. After a change of scale or values with the same count, the old
    // positions would be used again unless pixelX or pixelY was emptied before.
    if (pixelX.size() == xWerte.size() && pixelY.size() == yWerte.size())
        return;
    const plot::PixelCache c = plot::pixelVersatz(xWerte, yWerte, kurvenBereiche, abbildung());
    pixelX = c.x;
    pixelY = c.y;
}

void MyWidget::GeradenGleichungen_anzeigen()
{
    dialoge::information(this, QStringLiteral("Gleichungen der Ausgleichsgeraden"),
                         gleichungenText.isEmpty()
                             ? QStringLiteral("Es liegen keine Gleichungen von Ausgleichsgeraden vor!")
                             : gleichungenText);
}

// An incomplete pick ends here, but a finished GC result survives the redraw: gcModus and the full
// list of limits stay, so auswertungZeichnen() hatches the areas again.
void MyWidget::auswertungBeimNeuzeichnen()
{
    steigungAnzeige = false;
    grenzKreise.clear();
    schliessen(grenzenFenster);
    // New markers carry no pick flag: a pick not yet complete cannot go on.
    if ((dreiGeradenModus || gcModus) && (geradenAnzahl == 0 || grenzen.size() < 2 * geradenAnzahl))
        grenzenWahlBeenden(this);
}

void MyWidget::auswertungsErgebnisZeigen(const QString &text)
{
    l_auswertung->setText(text);
    // The replacement works on a copy, as replace() changes the string in place. Parts joined by
    // the wide separator get a line each in the tooltip.
    l_auswertung->setToolTip(QString(text).replace(QStringLiteral("   |   "), QStringLiteral("\n")));
    l_auswertung->setVisible(!text.isEmpty());
}

// Goes further than the preparation of a new pick: the slopes and the results collected for the
// report are dropped too, while a mere new pick keeps them.
void MyWidget::auswertungZuruecksetzen()
{
    auswertungsErgebnisZeigen(QString());
    grenzenWahlBeenden(this);
    schliessen(grenzenFenster);
    // No window may go on showing results of curves that are gone.
    schliessen(gcErgebnisFenster);
    if (vergleichsFenster)
        vergleichsFenster->close();
    if (anpassungsDialog)
        anpassungsDialog->close();
    if (peakDialog)
        peakDialog->close();
    gleichungenText.clear();
    flaechen.clear();
    grenzKreise.clear();
    berichtErgebnisse.clear();
    steigungAnzeige = false;
    steigungen.clear();
    qDeleteAll(linienListe);
    linienListe.clear();
    auswertungsPunkte->leeren();
}

void MyWidget::auswertungZeichnen(QPainter &p)
{
    // Hatching needs every area to have both ends, so nothing is hatched while limits are still
    // being picked.
    if (gcModus && geradenAnzahl > 0 && grenzen.size() == 2 * geradenAnzahl)
        gcSchraffurZeichnen(p);
    peakVorschlagZeichnen(p);
    if (grenzKreise.isEmpty())
        return;
    p.save();
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::red);
    // drawEllipse() with a centre takes radii, hence half the marker size.
    const double r = punktGroesse / 2;
    for (const QPointF &m : grenzKreise)
        p.drawEllipse(m, r, r);
    p.restore();
    grenzKreise.clear();    // shown in the paint right after the fit only
}
