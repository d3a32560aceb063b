// Editing slots of the main window: deleting single values, ranges and
// curves, hiding and showing curves, swapping X and Y, and restoring the
// values as first loaded.
#include "app/mywidget.h"

#include "ui/dateirahmen.h"
#include "editing/loeschen.h"
#include "editing/mywidget_editing.h"
#include "plot/punktlayer.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace bearbeitung {

// Nothing but the info text of the first curve marks a two-channel set. The answer can therefore
// change when kurveEntfernen() removes entry 0 and the next text moves up, so ask again after a
// deletion.
bool istZweiKanal(const MyWidget *w)
{
    return !w->kurvenInfos.isEmpty() && w->kurvenInfos.first().contains(QLatin1String("2-Kanalmessung"));
}

// Common ending of swapping and restoring. The caller must already have put the final values into
// xWerte and yWerte, because the limits are computed from them here. The redraw comes last, so
// that it works with the new list and limits.
void abschliessen(MyWidget *w)
{
    w->listWidget->clear();
    w->werteGeaendert();
    w->punkteLoeschen();
    w->listeNeuFuellen();
    w->grenzenAusDaten(w->xWerte, w->yWerte);
    w->pB_zeichnenClicked();
}

// With the signal held back nothing is redrawn here, so the caller has to call
// pB_zeichnenClicked() itself once the values are final.
void stilSetzen(QRadioButton *stil)
{
    // The redraw that follows is the one that counts; the style button
    // would trigger one more through its toggled signal.
    const QSignalBlocker sperre(stil);
    stil->setChecked(true);
}

namespace {

// Event filter that selects the whole text of a line edit when it gets the focus. The field is
// also the parent, so the filter lives exactly as long as the field it points to.
class AllesWaehlen : public QObject
{
public:
    explicit AllesWaehlen(QLineEdit *feld)
        : QObject(feld), m_feld(feld)
    {
    }

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        // After the event: a click's own cursor placement comes after the
        // focus and would undo a selection made now.
        if (objekt == m_feld && ereignis->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_feld, &QLineEdit::selectAll);
        // False lets the field handle the event as usual; true would swallow it, and the field
        // would not react to the focus at all.
        return false;
    }

private:
    QLineEdit *m_feld;
};

} // namespace

// Scope guard around one editing step: the step begins here and ends in the destructor, so an
// early return cannot leave it open. Brackets can nest: kurvenLoeschenBestaetigt() holds one while
// kurve_anzeigen() opens and closes its own.
Schrittklammer::Schrittklammer(MyWidget *w, QString text)
    : m_w(w), m_text(std::move(text))
{
    m_w->schrittBeginnen();
}

// The text is handed over at the end of the step, which is why the bracket keeps its own copy
// until then.
Schrittklammer::~Schrittklammer()
{
    m_w->schrittBeenden(m_text);
}

// The field becomes the owner of the filter, so nobody has to delete or remove it.
void vorgabeErsetzbar(QLineEdit *feld)
{
    feld->installEventFilter(new AllesWaehlen(feld));
}

} // namespace bearbeitung

namespace {

using bearbeitung::istZweiKanal;

void mehrereKurvenMeldung(MyWidget *w)
{
    dialoge::information(w, QStringLiteral("Messwert löschen"),
                         QStringLiteral("<b>Es liegen %1 Messkurven vor. Das Löschen von Messwerten ist nur bei\n"
                                        "<u>einer</u> Messkurve oder einer <u>2-Kanalmessung</u> (mit 'Strg+D') "
                                        "möglich!</b>")
                             .arg(w->kurvenAnzahl));
}

// After values were deleted: the count below the list and the list itself.
void listeNachLoeschen(MyWidget *w)
{
    // wertAnzahl must already be the new count here, so the editing function that removes the
    // values has to run first; it sets the count in werteUebernehmen().
    w->label->setText(QStringLiteral("%1 Messwerte").arg(w->wertAnzahl));
    w->listWidget->clear();
    w->listeNeuFuellen();
}

// Needs the ranges of the last redraw. With kurvenBereiche empty, as after a deletion,
// sichtbareZeilen() would assign every value to curve 4 and test that curve's flag alone. The rows
// keep the numbers of their values, so with a hidden curve the row position and the value index
// differ.
void sichtbareListe(MyWidget *w)
{
    w->listWidget->clear();
    w->listWidget->addItems(editing::sichtbareZeilen(w->xWerte, w->yWerte, w->kurvenBereiche, w->kurveVerborgen));
}

void kurve2LabelsVerbergen(MyWidget *w)
{
    for (MyLabel *l : {w->x2EinheitLabel, w->y2EinheitLabel})
        if (l)
            l->hide();
}

// Takes back both things loesche_Messwert() sets: the mode flag of the window and the pick flag of
// the points.
void loeschModusBeenden(MyWidget *w)
{
    w->loeschModus = false;
    w->punkte->alleSetzen(&MyPunkt::loeschPick, false);
}

} // namespace

void MyWidget::pB_loeschenClicked()
{
    if (!werteVorhanden())
        return;
    vorschauAuswahlLeeren();
    if (kurvenAnzahl == 1) {
        slider_Xachse->setValue(0);
        slider_Yachse->setValue(0);
        slider_Xachse->hide();
        slider_Yachse->hide();
    }
    kurvenLoeschenFragen();
}

// Returns the label of the chosen button, so that a caller can tell the answers apart. With
// kurvenWahl false the answer "eine Kurve" opens no choice dialog here and leaves the next step to
// the caller; dateiLaden just adds the extra line to the box.
QString MyWidget::kurvenLoeschenFragen(bool kurvenWahl, bool dateiLaden)
{
    // Kept from before the question, because the two-channel branch clears zweiKanalLaden before
    // the answer is known, and kurvenLoeschenBestaetigt() needs the old value to decide about the
    // working directory.
    const bool warZweiKanalLaden = zweiKanalLaden;
    const bool zweiKanal = istZweiKanal(this);
    QString titel = QStringLiteral("Messkurven löschen");
    QString text;
    QVector<dialoge::Knopf> knoepfe;
    if (zweiKanal) {
        text = QStringLiteral("Sollen beide Messkurven gelöscht werden?");
        knoepfe = {{QStringLiteral("ja"), QMessageBox::YesRole}, {QStringLiteral("Abbruch"), QMessageBox::RejectRole}};
        pB_rechteYachse->hide();
        if (x2EinheitLabel)
            x2EinheitLabel->clear();
        if (y2EinheitLabel)
            y2EinheitLabel->clear();
        zweiKanalLaden = false;
    } else if (kurvenAnzahl <= 1) {
        titel = QStringLiteral("Messkurve löschen");
        text = QStringLiteral("Soll die Messkurve gelöscht werden?");
        knoepfe = {{QStringLiteral("nein"), QMessageBox::NoRole}, {QStringLiteral("ja"), QMessageBox::YesRole},
                   {QStringLiteral("Abbruch"), QMessageBox::RejectRole}};
    } else {
        text = QStringLiteral("Sollen alle Messkurven gelöscht werden,\nkeine Kurve oder eine bestimmte Kurve?");
        knoepfe = {{QStringLiteral("eine Kurve"), QMessageBox::ActionRole},
                   {QStringLiteral("keine Kurve"), QMessageBox::NoRole},
                   {QStringLiteral("alle Kurven"), QMessageBox::YesRole},
                   {QStringLiteral("Abbruch"), QMessageBox::RejectRole}};
    }
    // Before loading a file, the box says that keeping the curves loads the
    // file as a further curve; a two-channel set has no such answer.
    QString zusatz;
    if (dateiLaden && !zweiKanal)
        zusatz = QStringLiteral("„%1“: Die Datei wird als weitere Messkurve geladen.")
                     .arg(kurvenAnzahl <= 1 ? QStringLiteral("nein") : QStringLiteral("keine Kurve"));
    const int k = dialoge::frage(this, titel, QStringLiteral("<b>") + text + QStringLiteral("</b>"),
                                 knoepfe, knoepfe.size() - 1, QMessageBox::Question, zusatz);
    // The answer is compared by label, since the position of a button depends on the set: "ja" is
    // index 0 for a two-channel set but 1 for a single curve. A negative result counts as
    // "Abbruch".
    const QString wahl = k >= 0 ? knoepfe[k].text : QStringLiteral("Abbruch");
    if (wahl == QLatin1String("ja") || wahl == QLatin1String("alle Kurven")) {
        kurvenLoeschenBestaetigt(warZweiKanalLaden);
    } else if (wahl == QLatin1String("eine Kurve") && !kurvenWahl) {
        zweiKanalLaden = false;
    } else if (wahl == QLatin1String("eine Kurve")) {
        zweiKanalLaden = false;
        kurve_verbergen(QStringLiteral("loeschen"));
    } else {
        activateWindow();
    }
    return wahl;
}

void MyWidget::kurvenLoeschenBestaetigt(bool zweiKanalWarGeladen)
{
    // A two-channel set is loaded from its own folder, which became the
    // working directory; deleting its curves returns to the program folder.
    if (zweiKanalWarGeladen && !startVerzeichnis.isEmpty())
        QDir::setCurrent(startVerzeichnis);
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("alle Messkurven löschen"));
    zweiKanalLaden = false;
    gleichlaufBuerette = false;
    alleKurvenLoeschen();
    activateWindow();
    infosKnopf->setToolTip(kurvenInfosText());
    kurve_anzeigen();
}

void MyWidget::kurve_anzeigen()
{
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("verborgene Kurven anzeigen"));
    kurveVerborgen.fill(false);
    // With an empty list or a single curve the flags are cleared, but neither the list nor the
    // drawing is touched.
    if (listWidget->count() > 0 && kurvenAnzahl > 1) {
        verborgenAnzahl = 0;
        listWidget->clear();
        listeNeuFuellen();
        pB_zeichnenClicked();
    }
}

// Starts the picking of a value and returns; the deletion itself is done by messwertLoeschen(),
// which switches loeschModus off again whether the question is answered yes or no. A change to a
// style with markers comes before the points are marked as pickable.
void MyWidget::loesche_Messwert()
{
    if (!werteVorhanden())
        return;
    // At least two values stay; with two or fewer there is nothing to pick.
    if (wertAnzahl <= 2)
        return;
    if (kurvenAnzahl > 1 && !istZweiKanal(this)) {
        mehrereKurvenMeldung(this);
        return;
    }
    if (!rB_PunkteKurve->isChecked() && !rB_PunkteLinienKurve->isChecked()) {
        rB_PunkteKurve->setChecked(true);       // redraws with markers
        update();
    }
    loeschModus = true;
    punkte->alleSetzen(&MyPunkt::loeschPick, true);
    dialoge::ueber(this, QStringLiteral("Messwert löschen"),
                   QStringLiteral("Den zu löschenden Messwert\ndurch LMT-Klick auswählen!"));
}

// A negative row stands for the current row. The row is used directly as the value index, which
// fits because a deletion is reached with a single curve and so without hidden rows. A two-channel
// set gets the message here, unlike in loesche_Messwert().
void MyWidget::in_list_dclick_delete(int zeile)
{
    if (zeile < 0)
        zeile = listWidget->currentRow();
    if (zeile < 0 || zeile >= wertAnzahl || wertAnzahl <= 2)
        return;
    if (kurvenAnzahl < 2)
        messwertLoeschen(zeile);
    else
        mehrereKurvenMeldung(this);
}

// The index is 0-based, while the question and the step text show the number from 1: index 4 is
// asked about as value 5.
void MyWidget::messwertLoeschen(int index)
{
    const int k = dialoge::frage(nullptr, QStringLiteral("Messwert löschen"),
                                 QStringLiteral("<b>Soll der %1. Messwert</b>").arg(index + 1),
                                 {{QStringLiteral("ja"), QMessageBox::YesRole},
                                  {QStringLiteral("nein"), QMessageBox::NoRole}},
                                 1, QMessageBox::Question, QStringLiteral("<b>gelöscht werden?</b>"));
    // k is the position of the button, so anything but 0 ("ja") means no. The count is tested here
    // as well, so that two values remain: with three values one may go, with two none.
    if (k != 0 || wertAnzahl <= 2) {
        loeschModusBeenden(this);
        return;
    }
    // Opened after the question, so that a refusal records no step, and before the style change,
    // so that this belongs to the same step as the deletion.
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("Messwert %1 löschen").arg(index + 1));
    if (!rB_PunkteKurve->isChecked() && !rB_PunkteLinienKurve->isChecked())
        bearbeitung::stilSetzen(rB_PunkteKurve);
    // The window itself is the store. For two curves with the ranges 0, 4, 5, 10, deleting index 2
    // gives kurve1Ende 3, kurve2Start 4 and a count of 4 for curve 1; deleting index 7 keeps the
    // split at 4 and 5 and gives 9 - 5 = 4 values for curve 2.
    editing::wertEntfernen(*this, index);
    listeNachLoeschen(this);
    loeschModus = false;
    pB_zeichnenClicked();
    if (istZweiKanal(this) && !rechteYAchse) {
        daten_rechteY_Achse();
        daten_rechteY_Achse();
    }
}

// Builds the dialog and returns without waiting for it. The Ok button leads through
// MyFrame::ok_loeschBereich() to bereichLoeschen(), which does all checking of the numbers.
// Two-channel sets are refused here too, unlike for single values.
void MyWidget::delete_messwerte()
{
    if (!werteVorhanden())
        return;
    if (kurvenAnzahl > 1) {
        mehrereKurvenMeldung(this);
        return;
    }
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Messwertbereich löschen"), 385, 190, true);
    f->move(480, 240);
    dateirahmen::text(f, QStringLiteral("<b>Messwertbereich - Eingabe der Grenzen</b>"), QRect(20, 10, 345, 25));
    dateirahmen::text(f, QStringLiteral("<b>Untergrenze (Messwert-Nr.):</b>"), QRect(20, 55, 220, 25));
    dateirahmen::text(f, QStringLiteral("<b>Obergrenze (Messwert-Nr.):</b>"), QRect(20, 95, 220, 25));
    // The fields must be eingabe2 and eingabe3, since ok_loeschBereich() reads these two. The
    // presets hint at the limits: with 10 values they show "<10" and "<=10".
    f->eingabe2 = new QLineEdit(QStringLiteral("<%1").arg(wertAnzahl), f);
    f->eingabe2->setGeometry(250, 55, 110, 25);
    f->eingabe3 = new QLineEdit(QStringLiteral("<=%1").arg(wertAnzahl), f);
    f->eingabe3->setGeometry(250, 95, 110, 25);
    QPushButton *abbrechen = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(20, 145, 100, 28));
    QPushButton *ok = dateirahmen::knopf(f, QStringLiteral("Ok"), QRect(260, 145, 100, 28));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, f, &MyFrame::ok_loeschBereich);
    for (QLineEdit *e : {f->eingabe2, f->eingabe3}) {
        connect(e, &QLineEdit::returnPressed, ok, &QPushButton::click);
        // Typing replaces the preset instead of being appended to "<10".
        bearbeitung::vorgabeErsetzbar(e);
    }
    connect(abbrechen, &QPushButton::clicked, f, &QWidget::close);
    f->show();
    f->eingabe2->setFocus();
}

// Takes the texts as typed. The state is tested again, then the range, and the values change only
// after the user has confirmed.
void MyWidget::bereichLoeschen(const QString &unten, const QString &oben)
{
    if (!werteVorhanden())
        return;
    // The dialog stays open beside the window: a second curve may have come.
    if (kurvenAnzahl > 1) {
        mehrereKurvenMeldung(this);
        return;
    }
    const editing::BereichsPruefung p =
        editing::bereichPruefen(wertAnzahl, editing::nummerLesen(unten), editing::nummerLesen(oben));
    // From here on the ordered numbers count: typing 8 and 3 gives 3 to 8 in the question, the
    // step text and the deletion.
    loeschUnten = p.unten;
    loeschOben = p.oben;
    // Must be tested before p.erlaubt. For 11 to 20 with 10 values the remainder comes out as 0,
    // which would bring up the box about too many values although the range holds none. A text
    // that is no whole number is read as 0 and ends here as well.
    if (p.leer) {
        const data::Meldung m = editing::bereichLeer(wertAnzahl, p.unten, p.oben);
        dialoge::information(this, m.titel, m.text);
        return;
    }
    // With 10 values the range 3 to 10 leaves two and passes, while 2 to 10 leaves one and is
    // refused.
    if (!p.erlaubt) {
        const data::Meldung m = editing::bereichZuGross(wertAnzahl);
        dialoge::information(this, m.titel, m.text);
        return;
    }
    const int k = dialoge::frage(this, QStringLiteral("lösche Messwerte"),
                                 QStringLiteral("lösche die Messwerte %1 bis %2").arg(loeschUnten).arg(loeschOben),
                                 {{QCoreApplication::translate("QPlatformTheme", "OK"), QMessageBox::AcceptRole},
                                  {QCoreApplication::translate("QPlatformTheme", "Cancel"), QMessageBox::RejectRole}},
                                 -1, QMessageBox::Warning);
    if (k != 0)
        return;
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("Bereich %1–%2 löschen").arg(loeschUnten).arg(loeschOben));
    editing::bereichEntfernen(*this, loeschUnten, loeschOben);
    listeNachLoeschen(this);
    // Fewer than 8 remaining values are drawn with points and lines. The style is set silently, so
    // the call below does the one redraw.
    if (wertAnzahl < 8)
        bearbeitung::stilSetzen(rB_PunkteLinienKurve);
    pB_zeichnenClicked();
}

// One dialog for three tasks, chosen by a word contained in modus; a text with none of the words
// opens nothing. The dialog is shown without waiting, so the slots behind it check the state
// again.
void MyWidget::kurve_verbergen(const QString &modus)
{
    if (listWidget->count() == 0)
        return;
    struct Art { const char *wort, *titel, *label, *knopf; int breite, hoehe; };
    // The order of the rows matters: the code below compares a with the addresses of rows 0, 1 and
    // 2 to choose the slot and the layout.
    static const Art arten[] = {
        {"verbergen", "Kurve verbergen", "Kurve verbergen: bitte wählen.", "verbergen", 300, 220},
        {"loeschen", "Kurve löschen", "Kurve löschen: bitte wählen.", "löschen", 310, 225},
        {"auswahl", "Kurve wählen", "ÄP-Bestimmung: Kurve wählen", "weiter", 310, 185},
    };
    const Art *a = nullptr;
    for (const Art &kandidat : arten)
        if (modus.contains(QLatin1String(kandidat.wort)))
            a = &kandidat;
    if (!a)
        return;
    const bool auswahl = a == &arten[2];
    MyFrame *f = dateirahmen::neuerRahmen(this, QString::fromUtf8(a->titel), a->breite, a->hoehe, false);
    dateirahmen::text(f, QString::fromUtf8(a->label), QRect(20, 10, a->breite - 40, 25));
    static const char *const namen[] = {"Kurve 1 (blau)", "Kurve 2 (grün)", "Kurve 3 (hellblau)", "Kurve 4 (hellgrün)"};
    // Addresses of the frame's button pointers, so that the loop can fill them; gewaehlteKurve()
    // later reads the choice from there. No button is checked at first, which yields curve 0, and
    // kurveLoeschen() and kurveVerbergen() change no curve for it.
    QAbstractButton **auswahlKnoepfe[] = {&f->auswahl1, &f->auswahl2, &f->auswahl3, &f->auswahl4};
    for (int k = 0; k < 4; ++k) {
        auto *r = new QRadioButton(QString::fromUtf8(namen[k]), f);
        r->setGeometry(40, 42 + 28 * k, a->breite - 60, 24);
        r->setVisible(!auswahl || k < 2);
        // For hiding and deleting, just existing visible curves can be chosen: with three curves
        // and the second hidden, these are 1 and 3. In the "auswahl" mode the two buttons shown
        // are always enabled.
        r->setEnabled(auswahl || (k < kurvenAnzahl && !kurveVerborgen[std::size_t(k)]));
        *auswahlKnoepfe[k] = r;
    }
    const int knopfY = a->hoehe - 43;
    QPushButton *abbrechen = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(20, knopfY, 100, 28));
    QPushButton *aktion = dateirahmen::knopf(f, QString::fromUtf8(a->knopf), QRect(a->breite - 120, knopfY, 100, 28));
    aktion->setDefault(true);
    connect(abbrechen, &QPushButton::clicked, f, &MyFrame::auswahl_abbrechen);
    if (a == &arten[0])
        connect(aktion, &QPushButton::clicked, f, &MyFrame::ok_kurvehide);
    else if (a == &arten[1])
        connect(aktion, &QPushButton::clicked, f, &MyFrame::ok_loeschKurve);
    else
        connect(aktion, &QPushButton::clicked, f, &MyFrame::ok_aep_kurve);
    f->show();
    aktion->setFocus();
}

void MyWidget::kurveLoeschen(int kurve)
{
    // Also catches the 0 for no choice and a curve that has gone while the dialog was open. The
    // last remaining curve is not deleted this way.
    if (kurve < 1 || kurve > kurvenAnzahl || kurvenAnzahl < 2 || listWidget->count() == 0)
        return;
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("Kurve %1 löschen").arg(kurve));
    if (rechteYAchse)
        hide_rechteYachse();
    pB_rechteYachse->hide();
    // Lowers kurvenAnzahl and moves later curves up, so the tests below see the new state.
    // Example: curves of 5, 4 and 3 values have the ends 5, 9, 12; deleting curve 2 removes the
    // numbers 6 to 9, the ends become 5, 5, 8, and dropping the second leaves 5, 8.
    editing::kurveEntfernen(*this, kurve);
    listeNachLoeschen(this);
    // The former second curve is now the first, and its units have moved to entry 0; the axis
    // labels still show those of the deleted curve.
    if (kurve == 1) {
        xEinheitLabel->setText(xEinheiten.value(0));
        yEinheitLabel->setText(yEinheiten.value(0));
    }
    if (kurvenAnzahl < 2)
        kurve2LabelsVerbergen(this);
    pB_zeichnenClicked();
    // Has to follow the redraw, because the deletion emptied the ranges that assign the values to
    // curves. Until then the list holds the rows from listeNachLoeschen().
    if (verborgenAnzahl > 0)
        sichtbareListe(this);
    if (kurvenAnzahl == 2 && istZweiKanal(this)) {
        daten_rechteY_Achse();
        hide_rechteYachse();
    }
    pB_rechteYachse->setVisible(kurvenAnzahl == 2);
}

void MyWidget::kurve_verbergen_0()
{
    // At least two curves must be visible: with three curves of which two are hidden, no dialog
    // opens.
    if (kurvenAnzahl <= 1 || kurvenAnzahl - verborgenAnzahl <= 1)
        return;
    kurve_verbergen(QStringLiteral("verbergen"));
}

void MyWidget::kurveVerbergen(int kurve)
{
    // The dialog may have waited: the last visible curve stays visible.
    if (kurve >= 1 && kurve <= kurvenAnzahl && !kurveVerborgen[std::size_t(kurve - 1)]
        && kurvenAnzahl - verborgenAnzahl > 1) {
        bearbeitung::Schrittklammer klammer(this, QStringLiteral("Kurve %1 verbergen").arg(kurve));
        // Hiding sets a flag and leaves the values in the store. The ranges therefore still fit,
        // and the list can be rebuilt before the redraw.
        kurveVerborgen[std::size_t(kurve - 1)] = true;
        ++verborgenAnzahl;
        sichtbareListe(this);
    }
    pB_zeichnenClicked();
}

void MyWidget::vertauscheMesswerte()
{
    if (listWidget->count() == 0)
        return;
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("Messwerte vertauschen"));
    listWidget->clear();
    // While a measurement is running nothing is exchanged; the list and the drawing are just built
    // anew.
    if (!messungLaeuft) {
        // Stored at the first swap only, so that a second one does not overwrite the units of the
        // loaded values with swapped ones. urXWerte and urYWerte stay unswapped.
        if (!urEinheitenLabels)
            urEinheitenLabels = std::make_pair(xEinheitLabel->text(), yEinheitLabel->text());
        std::swap(xWerte, yWerte);
        const QString x = xEinheitLabel->text();
        xEinheitLabel->setText(yEinheitLabel->text());
        yEinheitLabel->setText(x);
    }
    bearbeitung::abschliessen(this);
}

// Undoes changes such as a swap, but not a deletion: werteUebernehmen() makes the remaining values
// the loaded ones and drops the stored units. Several separate curves are left alone without a
// message.
void MyWidget::UrMesswerteHolen()
{
    if (!werteVorhanden())
        return;
    const bool zweiKanal = istZweiKanal(this);
    if (kurvenAnzahl > 1 && !zweiKanal)
        return;
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("ursprüngliche Messwerte"));
    {
        // Position 0 is never applied; it must not switch the curve style either.
        const QSignalBlocker x(slider_Xachse), y(slider_Yachse);
        slider_Xachse->setValue(0);
        slider_Yachse->setValue(0);
    }
    // Set by hand, because the blocked sliders report no change.
    sliderXPosition = 0;
    sliderYPosition = 0;
    bearbeitung::formelLabelsLoeschen(this);
    statusBar()->clearMessage();
    xWerte = urXWerte;
    yWerte = urYWerte;
    // The values as loaded come back with the units they were shown in.
    if (urEinheitenLabels) {
        xEinheitLabel->setText(urEinheitenLabels->first);
        yEinheitLabel->setText(urEinheitenLabels->second);
        // Emptied so that the next swap stores the units afresh.
        urEinheitenLabels.reset();
    }
    bearbeitung::abschliessen(this);
    if (zweiKanal) {
        daten_rechteY_Achse();
        daten_rechteY_Achse();
        dialoge::information(this, QStringLiteral("ursprünliche Werte"),
                             QStringLiteral("Die ursprünglichen X- und Y-Werte der 2-Kanalmessung wurden wieder "
                                            "hergestellt!"));
    }
}
