// Chemistry slots of the main window: the substance tables, the choice
// dialog "Berechnungen", the pH calculator of acids, bases and buffers, and
// the molar-mass calculator.
#include "app/mywidget.h"

#include "chemistry/calcgehalt.h"
#include "chemistry/molmasse.h"
#include "chemistry/phwert.h"
#include "chemistry/tabelle.h"
#include "ui/dateirahmen.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

using dateirahmen::knopf;
using dateirahmen::text;

namespace {

// The row count given here is what tabelleLaden() later hands to the parser, so it has to suit the
// data file. The width list may be shorter than the header list: {175, 80, 80} with five headers
// leaves the last two columns at the default width, and so does an entry of 0.
QTableWidget *tabelleFormen(QWidget *eltern, int zeilen, const QStringList &koepfe, const QVector<int> &breiten)
{
    auto *t = new QTableWidget(zeilen, koepfe.size(), eltern);
    t->setHorizontalHeaderLabels(koepfe);
    for (int k = 0; k < breiten.size(); ++k)
        if (breiten[k] > 0)
            t->setColumnWidth(k, breiten[k]);
    // The cells serve as a list to click on; an editable cell would let the user change the values
    // that the click handlers read back.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

// A line edit beside a right-aligned label.
QLineEdit *feld(QWidget *eltern, const QString &label, int y, int labelBreite, int feldBreite,
                const QString &vorgabe = QString())
{
    auto *l = text(eltern, label, QRect(10, y, labelBreite, 24));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *e = new QLineEdit(vorgabe, eltern);
    // The label ends at 10 + labelBreite and the field starts 5 pixels further right: with
    // labelBreite 80 the label covers 10 to 90 and the field begins at 95.
    e->setGeometry(15 + labelBreite, y, feldBreite, 24);
    return e;
}

// "übernehmen"/"berechnen" as the default button, clicked by Return in the fields.
QPushButton *standardKnopf(QWidget *eltern, const QString &t, const QRect &r, const QList<QLineEdit *> &felder)
{
    QPushButton *k = knopf(eltern, t, r);
    k->setDefault(true);
    for (QLineEdit *e : felder)
        QObject::connect(e, &QLineEdit::returnPressed, k, &QPushButton::click);
    return k;
}

// QTableWidget holds a null item for a cell that was not filled, as in the rows after the end of a
// short file. Such a cell reads as an empty text here, so callers need no null check of their own.
QString zelle(const QTableWidget *t, int zeile, int spalte)
{
    const QTableWidgetItem *i = t->item(zeile, spalte);
    return i ? i->text() : QString();
}

// The text box of a pH result window, 390 × 110 at (10, 5), without parent
// yet: the input text, the result bold in blue and a note in dark red; its
// document is laid out to the box's width, so that its height can be read.
QTextEdit *phErgebnisFeld(const chemistry::PhErgebnis &e)
{
    // The box belongs to nobody until pH_berechnungen() gives it a frame as parent; a caller that
    // drops it before that has to delete it.
    auto *t = new QTextEdit;
    t->setGeometry(10, 5, 390, 110);
    t->setReadOnly(true);
    QFont schrift = t->font();
    schrift.setPointSize(11);
    t->setFont(schrift);
    t->append(e.eingabe);
    // Colour and weight act on the text appended after them, so each pair has to be set before its
    // append(). The note therefore resets the weight as well, or it would stay bold like the
    // result.
    t->setTextColor(Qt::blue);
    t->setFontWeight(QFont::Bold);
    t->append(e.ergebnis);
    if (!e.hinweis.isEmpty()) {
        t->setTextColor(Qt::darkRed);
        t->setFontWeight(QFont::Normal);
        t->append(e.hinweis);
    }
    t->document()->setTextWidth(t->width() - 2 * t->frameWidth());
    return t;
}

} // namespace

// Fills a table whose row and column counts are already set, since both go to the parser. On
// success the table owns the new items, and cells without data stay null. On false the user has
// been warned and, unless the key contains "molareMasse", the table and its window are already due
// for deletion, so the caller just returns and must not show them.
bool MyWidget::tabelleLaden(const QString &datei, QTableWidget *tabelle, const QString &schluessel)
{
    // The way back to the start directory, whatever folder a two-channel
    // measurement entered; the tables themselves lie in the data folder.
    if (!startVerzeichnis.isEmpty() && QDir::currentPath() != startVerzeichnis)
        QDir::setCurrent(startVerzeichnis);
    QFile f(datenPfad(QStringLiteral("datfiles/") + datei));
    if (!f.open(QIODevice::ReadOnly)) {
        dialoge::warnung(this, chemistry::tabellenTitel(schluessel), chemistry::fehltText(datei));
        // The element table is kept here because molareMasse() still looks at it after the failed
        // load and deletes its window itself. For the other tables deleteLater() leaves the
        // pointers valid until control is back in the event loop.
        if (!schluessel.contains(QLatin1String("molareMasse"))) {
            tabelle->window()->deleteLater();
            tabelle->deleteLater();
        }
        return false;
    }
    const QVector<QStringList> zeilen = chemistry::tabelleZerlegen(f.readAll(), tabelle->rowCount(),
                                                                    tabelle->columnCount());
    for (int r = 0; r < zeilen.size(); ++r)
        for (int k = 0; k < zeilen[r].size(); ++k)
            tabelle->setItem(r, k, new QTableWidgetItem(zeilen[r][k]));
    return true;
}

// Offers the four calculations and leaves the branching to MyFrame::ok_ph_calc(), which tests
// auswahl1 to auswahl4 in turn and calls back into this window.
void MyWidget::pH_calc_auswahl()
{
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Berechnungen"), 320, 245, false);
    text(f, QStringLiteral("Bitte auswählen:"), QRect(20, 10, 280, 25));
    const QStringList wahl = {QStringLiteral("pH: saure/alkalische Lösung"), QStringLiteral("pH: Pufferlösung"),
                              QStringLiteral("Gehaltsberechnung"), QStringLiteral("molare Masse")};
    // The order of these pointers ties the texts in wahl to the branches of ok_ph_calc(): index 2,
    // "Gehaltsberechnung", lands in auswahl3, which starts GehaltsBerechnung(). A new or moved
    // entry has to change in all three places.
    QAbstractButton **ziel[] = {&f->auswahl1, &f->auswahl2, &f->auswahl3, &f->auswahl4};
    for (int i = 0; i < 4; ++i) {
        auto *r = new QRadioButton(wahl[i], f);
        r->setGeometry(30, 45 + 35 * i, 260, 25);
        *ziel[i] = r;
    }
    // Radio buttons with the same parent exclude each other, so with one preset there is a checked
    // button whenever "weiter" is clicked.
    f->auswahl1->setChecked(true);
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(20, 200, 110, 28)), &QPushButton::clicked, f, &QWidget::close);
    QPushButton *weiter = knopf(f, QStringLiteral("weiter"), QRect(190, 200, 110, 28));
    weiter->setDefault(true);
    // ok_ph_calc() reads the radio buttons after close(), so the frame has to outlive the close
    // call. Closing first takes the choice off the screen before the next dialog opens.
    connect(weiter, &QPushButton::clicked, f, [f] { f->close(); f->ok_ph_calc(); });
    f->show();
}

// Shows the acid and base table for two users: the pH calculator and, while it is open, the
// content window. The click handler makes the same distinction again, so both conditions have to
// stay alike.
void MyWidget::pH_saueralkalisch()
{
    // While the content window is open the selection belongs to it.
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Säuren und Basen"), 390, 420, false);
    if (gehaltOffen && gehaltFenster) {
        // Changing the parent hides a widget and resets its window flags, hence the explicit
        // Qt::Dialog and the place of this step before show().
        f->setParent(gehaltFenster, Qt::Dialog);
        f->move(zentriertFuer(390, 420));
    }
    text(f, QStringLiteral("Säure-/Base-Auswahl mit LMT-Klick \nauf deren Namens- oder pK-Feld."), QRect(10, 5, 370, 40));
    // tabelle_HA_B_clicked() reads these columns by number, 0 for the name up to 4 for the
    // basicity, so their order is fixed by the file and that method together.
    QTableWidget *t = tabelleFormen(f, 38, {QStringLiteral("Säure/Base"), QStringLiteral("pKS"), QStringLiteral("pKB"),
                                           QStringLiteral("g/mol"), QStringLiteral("Basizität")}, {175, 80, 80});
    t->setGeometry(8, 45, 375, 330);
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(270, 385, 110, 28)), &QPushButton::clicked, f, &QWidget::close);
    haFenster = f;
    haTabelle = t;
    if (!tabelleLaden(QStringLiteral("SaeurenBasen.dat"), t, QStringLiteral("HABase-Tabelle")))
        return;
    // The column is dropped: a click anywhere in a row selects the whole substance.
    connect(t, &QTableWidget::cellClicked, this, [this](int zeile, int) { tabelle_HA_B_clicked(zeile); });
    f->show();
}

// Takes over the clicked substance and then goes one of three ways: the content window gets the
// row, a listed substance goes straight to the concentration dialog, and the row for own entries
// first asks for acid or base.
void MyWidget::tabelle_HA_B_clicked(int zeile)
{
    // A row beyond the end of a short file holds nothing to take.
    if (!haTabelle || !haTabelle->item(zeile, 0))
        return;
    // All cells are copied before haFenster is closed, because the table is a child of that frame
    // and may go with it.
    const QString name = zelle(haTabelle, zeile, 0);
    const QString pKSText = zelle(haTabelle, zeile, 1);
    const double pKS = chemistry::pkZelle(pKSText, chemistry::keinPKS);
    const double pKB = chemistry::pkZelle(zelle(haTabelle, zeile, 2), chemistry::keinPKB);
    const QString masse = zelle(haTabelle, zeile, 3);
    const int basizitaet = chemistry::ganzzahlZelle(zelle(haTabelle, zeile, 4));
    haFenster->close();
    // An empty pufferBase is how pH_berechnungen() recognises a single acid or base. Without this
    // reset, a buffer chosen earlier would be calculated again instead of the new substance.
    pufferBase.clear();
    pufferSaeure.clear();
    auswahlName = name;
    auswahlPKS = pKS;
    auswahlPKB = pKB;
    if (gehaltOffen && gehaltFenster) {
        // The marker for a missing pKS is meant for the calculation, so the content window gets an
        // empty text in its place and otherwise the trimmed cell text.
        gehaltFenster->zeileGewaehlt(name, pKS == chemistry::keinPKS ? QString() : pKSText.trimmed(), masse, basizitaet);
        return;
    }
    if (name != chemistry::eigeneEingaben) {
        konzentrationsDialog();
        return;
    }
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Säure oder Base"), 260, 120, false);
    auto *s = new QRadioButton(QStringLiteral("Säure"), f);
    s->setGeometry(30, 15, 100, 25);
    s->setChecked(true);
    auto *b = new QRadioButton(QStringLiteral("Base"), f);
    b->setGeometry(140, 15, 100, 25);
    // HA_or_B() looks at auswahl1 alone, so the acid has to be there; the base is the case in
    // which it is not checked.
    f->auswahl1 = s;
    f->auswahl2 = b;
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(15, 80, 100, 28)), &QPushButton::clicked, f, &QWidget::close);
    QPushButton *weiter = knopf(f, QStringLiteral("weiter"), QRect(145, 80, 100, 28));
    weiter->setDefault(true);
    connect(weiter, &QPushButton::clicked, f, &MyFrame::HA_or_B);
    f->show();
}

// Builds the input for a substance that is not in the table, with one pK field for the calculator
// and three for the simulation. The choice made earlier travels in the frame itself:
// ha_b_Eingabe() reads saeureWahl and hinweis back and passes them to eigeneEingabeUebernehmen().
void MyWidget::eigeneEingabeDialog(bool saeure, bool simulation)
{
    const QString art = saeure ? QStringLiteral("Säure:") : QStringLiteral("Base:");
    const QString pk = saeure ? QStringLiteral("pKS") : QStringLiteral("pKB");
    MyFrame *f = simulation
        ? dateirahmen::neuerRahmen(this, QStringLiteral("Neutralisation: eigene Eingaben "), 350, 220, false)
        : dateirahmen::neuerRahmen(this, QStringLiteral("eigene Eingaben"), 300, 160, false);
    f->saeureWahl = saeure;
    f->hinweis = simulation ? QStringLiteral("simulation") : QString();
    f->eingabe1 = feld(f, art, 15, 80, 180);
    if (simulation) {
        f->eingabe2 = feld(f, pk + QStringLiteral("1:"), 50, 80, 80);
        f->eingabe3 = feld(f, pk + QStringLiteral("2:"), 85, 80, 80);
        f->eingabe4 = feld(f, pk + QStringLiteral("3:"), 120, 80, 80);
    } else {
        f->eingabe2 = feld(f, pk + QLatin1Char(':'), 50, 80, 80);
    }
    // Both layouts share the button row, so its position follows from the frame: a height of 220
    // gives y = 180, a height of 160 gives y = 120.
    const int y = f->height() - 40;
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(15, y, 100, 28)), &QPushButton::clicked, f, &MyFrame::delete_objekt);
    QPushButton *weiter = knopf(f, QStringLiteral("weiter"), QRect(f->width() - 115, y, 100, 28));
    weiter->setDefault(true);
    connect(weiter, &QPushButton::clicked, f, &MyFrame::ha_b_Eingabe);
    if (simulation) {
        simEigene = f;
        simDialogBeobachten(f);
    }
    f->show();
}

void MyWidget::eigeneEingabeUebernehmen(bool saeure, bool simulation, const QString &name, const QStringList &pks)
{
    auto wert = [](const QString &t, double leer) { return t.trimmed().isEmpty() ? leer : chemistry::zahlZelle(t); };
    auswahlName = name;
    if (simulation) {
        // In the simulation the two members hold the first and second pK, whether acid or base,
        // and simPK3 the third; a blank counts as 0. Entries of 2.1, 7.2 and a blank thus give
        // 2.1, 7.2 and 0.
        auswahlPKS = wert(pks.value(0), 0);
        auswahlPKB = wert(pks.value(1), 0);
        simPK3 = wert(pks.value(2), 0);
        simVorgabeDialog();
        return;
    }
    // For the calculator at most one of the two constants is a real value. A base with pKB 4.75
    // gets keinPKS and 4.75; a blank field leaves both at their markers.
    auswahlPKS = saeure ? wert(pks.value(0), chemistry::keinPKS) : chemistry::keinPKS;
    auswahlPKB = saeure ? chemistry::keinPKB : wert(pks.value(0), chemistry::keinPKB);
    konzentrationsDialog();
}

void MyWidget::konzentrationsDialog()
{
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Auswahl: ") + auswahlName, 450, 180, false);
    text(f, QStringLiteral("<b>voreingestellte Konzentration:</b>"), QRect(20, 10, 400, 25));
    QLineEdit *c = feld(f, QStringLiteral("c(") + auswahlName + QStringLiteral(") mol/l: "), 55, 300, 100,
                        QString::number(0.1));
    // This list is the link to pH_berechnungen(), which takes the concentrations from it by
    // position; one entry is enough for a single substance.
    eingabeFelder = {c};
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(20, 135, 110, 28)), &QPushButton::clicked, f, &QWidget::close);
    QPushButton *ok = standardKnopf(f, QStringLiteral("übernehmen"), QRect(320, 135, 110, 28), {c});
    // The calculation has to run before close(), since it still reads the line edit of this frame.
    // After an input error the new dialog is therefore already open when this one closes.
    connect(ok, &QPushButton::clicked, f, [this, f] { pH_berechnungen(); f->close(); });
    f->show();
}

void MyWidget::pH_puffer()
{
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Pufferlösung: pH-Berechnung"), 530, 423, false);
    text(f, QStringLiteral("Puffersystem-Auswahl: LMT-Klick in die entsprechende Zeile."), QRect(10, 5, 510, 30));
    QTableWidget *t = tabelleFormen(f, 19, {QStringLiteral("Pufferbase"), QStringLiteral("pKB"),
                                           QStringLiteral("Puffersäure"), QStringLiteral("pKS")}, {175, 60, 175, 60});
    t->setGeometry(5, 40, 520, 330);
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(410, 385, 110, 28)), &QPushButton::clicked, f, &QWidget::close);
    pufferFenster = f;
    pufferTabelle = t;
    if (!tabelleLaden(QStringLiteral("Puffer.dat"), t, QStringLiteral("Puffer-Tabelle")))
        return;
    connect(t, &QTableWidget::cellClicked, this, [this](int zeile, int) { tabelle_Puffer_clicked(zeile); });
    f->show();
}

// Copies the buffer row into the four puffer members, in the column order set in pH_puffer(),
// before the frame with the table is closed. A listed buffer goes on to the concentrations; the
// row for own entries opens a form first.
void MyWidget::tabelle_Puffer_clicked(int zeile)
{
    if (!pufferTabelle || !pufferTabelle->item(zeile, 0))
        return;
    auswahlName.clear();
    pufferBase = zelle(pufferTabelle, zeile, 0);
    pufferPKB = chemistry::zahlZelle(zelle(pufferTabelle, zeile, 1));
    pufferSaeure = zelle(pufferTabelle, zeile, 2);
    pufferPKS = chemistry::zahlZelle(zelle(pufferTabelle, zeile, 3));
    pufferFenster->close();
    if (pufferBase != chemistry::eigeneEingaben) {
        pufferKonzentrationsDialog();
        return;
    }
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Eingaben Puffersystem"), 360, 230, false);
    // myPuffer_eingabe() collects eingabe1 to eingabe4 in this order and eigenerPuffer() reads
    // them as base, pKB, acid and pKS, so the fields must keep their places.
    f->eingabe1 = feld(f, QStringLiteral("Pufferbase: "), 15, 100, 180, QStringLiteral("Pufferbase"));
    f->eingabe2 = feld(f, QStringLiteral("pKB: "), 50, 100, 60);
    f->eingabe3 = feld(f, QStringLiteral("Puffersäure: "), 95, 100, 180, QStringLiteral("Puffersäure"));
    f->eingabe4 = feld(f, QStringLiteral("pKS: "), 130, 100, 60);
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(15, 185, 100, 28)), &QPushButton::clicked, f, &MyFrame::delete_objekt);
    QPushButton *weiter = knopf(f, QStringLiteral("weiter"), QRect(245, 185, 100, 28));
    weiter->setDefault(true);
    connect(weiter, &QPushButton::clicked, f, &MyFrame::myPuffer_eingabe);
    f->show();
}

// Sets the same four members as a click on a table row, so both ways meet in
// pufferKonzentrationsDialog(). Entries missing from the list read as empty texts.
void MyWidget::eigenerPuffer(const QStringList &felder)
{
    pufferBase = felder.value(0);
    pufferPKB = chemistry::zahlZelle(felder.value(1));
    pufferSaeure = felder.value(2);
    pufferPKS = chemistry::zahlZelle(felder.value(3));
    pufferKonzentrationsDialog();
}

void MyWidget::pufferKonzentrationsDialog()
{
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Puffersystem"), 400, 190, false);
    text(f, QStringLiteral("<b>voreingestellte Konzentrationen:</b>"), QRect(20, 10, 360, 25));
    QLineEdit *b = feld(f, QStringLiteral("c(") + pufferBase + QStringLiteral(") mol/l: "), 45, 260, 100, QString::number(0.1));
    QLineEdit *s = feld(f, QStringLiteral("c(") + pufferSaeure + QStringLiteral(") mol/l: "), 85, 260, 100, QString::number(0.1));
    // The base comes first: pH_berechnungen() passes entry 0 as the concentration of the base and
    // entry 1 as that of the acid.
    eingabeFelder = {b, s};
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(20, 145, 110, 28)), &QPushButton::clicked, f, &QWidget::close);
    QPushButton *ok = standardKnopf(f, QStringLiteral("übernehmen"), QRect(270, 145, 110, 28), {b, s});
    connect(ok, &QPushButton::clicked, f, [this, f] { pH_berechnungen(); f->close(); });
    f->show();
}

// Calculates from the members left by the selection and the fields left by the concentration
// dialog, then shows either the result window or, after an error, the message and a new input
// dialog.
void MyWidget::pH_berechnungen()
{
    const bool puffer = !pufferBase.isEmpty();
    // A buffer needs two fields, a single substance one. Since the list is emptied after reading,
    // a second call without a new dialog ends here.
    if (eingabeFelder.size() < (puffer ? 2 : 1))
        return;
    const chemistry::PhErgebnis e = puffer
        ? chemistry::phPuffer(pufferBase, pufferPKB, pufferSaeure, pufferPKS,
                              chemistry::konzentrationLesen(eingabeFelder[0]->text()),
                              chemistry::konzentrationLesen(eingabeFelder[1]->text()))
        : chemistry::phLoesung(auswahlName, auswahlPKS, auswahlPKB,
                               chemistry::konzentrationLesen(eingabeFelder[0]->text()));
    // The fields go with their dialog, so no pointers to them may stay behind. This has to come
    // before the error branch: the dialog reopened there fills the list anew, and a later clear()
    // would empty it again.
    eingabeFelder.clear();
    if (!e.fehler.isEmpty()) {
        // The input dialog comes back so that the value can be corrected.
        meldung(chemistry::phFehlerTitel, e.fehler);
        // The dialog is built afresh and starts with 0.1 again, not with the rejected entry.
        puffer ? pufferKonzentrationsDialog() : konzentrationsDialog();
        return;
    }
    // One result at a time: older result windows would pile up unseen.
    if (phErgebnisFenster)
        phErgebnisFenster->close();
    QTextEdit *t = phErgebnisFeld(e);
    // A reason in place of the approximation, the buffer's second line and
    // its note need more room than the 110 pixels: the window grows to fit.
    const int mehr = std::max(0, int(std::ceil(t->document()->size().height())) + 2 * t->frameWidth() - t->height());
    // The surplus mehr goes into the frame, the box and the button position alike. A document 140
    // high with a frame width of 1 gives 140 + 2 - 110 = 32: the window becomes 192 high, the box
    // 142, and the button moves to 154. A short text gives 0.
    MyFrame *f = dateirahmen::neuerRahmen(this, e.titel, 410, 160 + mehr, false);
    t->setParent(f);
    t->resize(390, 110 + mehr);
    t->show();
    QPushButton *ok = knopf(f, QStringLiteral("ok"), QRect(300, 122 + mehr, 100, 28));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, f, &QWidget::close);
    phErgebnisFenster = f;
    f->show();
}

// Reads the element table afresh on each call and opens the formula dialog if it is usable. The
// table stays in memory afterwards, because berechneMolmasse() looks the masses up in it for every
// further formula.
void MyWidget::molareMasse()
{
    delete elementFenster;
    elementFenster = new QWidget(this, Qt::Window);    // never shown: the lookup only
    elementTabelle = tabelleFormen(elementFenster, 92, {QStringLiteral("Element"), QStringLiteral("Symbol"),
                                                        QStringLiteral("Ordnungszahl"), QStringLiteral("Atommasse (u)")},
                                   {110, 110, 110, 110});
    tabelleLaden(QStringLiteral("Elemente.dat"), elementTabelle, QStringLiteral("molareMasse"));
    // The result of tabelleLaden() is not needed: an empty first cell shows both a file that could
    // not be opened and one without data.
    if (!elementTabelle->item(0, 0)) {
        delete elementFenster;
        return;
    }
    // A plausibility check on the file: the first row has to carry hydrogen in the symbol column,
    // otherwise no dialog opens.
    if (!zelle(elementTabelle, 0, 1).contains(QLatin1Char('H')))
        return;
    molmasseDialog();
}

void MyWidget::molmasseDialog()
{
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("molare Masse: Berechung"), 420, 150, false);
    text(f, QStringLiteral("<b>Datenbestand: Elemente 1(H) bis 92(U)</b>"), QRect(20, 10, 380, 25));
    formelFeld = feld(f, QStringLiteral("Formel der Verbindung: "), 50, 180, 150);
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(20, 105, 110, 28)), &QPushButton::clicked, f, &QWidget::close);
    QPushButton *ok = standardKnopf(f, QStringLiteral("berechnen"), QRect(290, 105, 110, 28), {formelFeld});
    // Hiding clears the screen for the message boxes while formelFeld can still be read.
    // berechneMolmasse() may open a new dialog and point formelFeld to its field; the captured f
    // still closes the old one.
    connect(ok, &QPushButton::clicked, f, [this, f] { f->hide(); berechneMolmasse(); f->close(); });
    f->show();
}

// Parses the formula, builds the symbol to mass lookup from the table and shows the sum. Errors in
// the formula and unknown symbols take the same way: a warning, then a new, empty formula dialog.
void MyWidget::berechneMolmasse()
{
    if (!formelFeld || !elementTabelle)
        return;
    const chemistry::Formel formel = chemistry::formelLesen(formelFeld->text());
    QHash<QString, double> massen;
    // Column 1 holds the symbol and column 3 the mass. Rows without a symbol are skipped, and if a
    // symbol occurs twice the later row replaces the earlier one.
    for (int r = 0; r < elementTabelle->rowCount(); ++r)
        if (elementTabelle->item(r, 1))
            massen.insert(zelle(elementTabelle, r, 1), chemistry::zahlZelle(zelle(elementTabelle, r, 3)));
    // The sum is formed only for a formula that could be read, so an error of the parser takes
    // precedence over one of the table. H2O with masses 1.008 and 15.999 gives 2 × 1.008 + 15.999
    // = 18.015.
    const chemistry::Molmasse m = formel.fehlerTitel.isEmpty() ? chemistry::molmasseBerechnen(formel, massen)
                                                               : chemistry::Molmasse();
    const QString fehlerTitel = formel.fehlerTitel.isEmpty() ? m.fehlerTitel : formel.fehlerTitel;
    if (!fehlerTitel.isEmpty()) {
        dialoge::warnung(this, fehlerTitel, formel.fehlerTitel.isEmpty() ? m.fehlerText : formel.fehlerText);
        molmasseDialog();
        return;
    }
    dialoge::information(this, QStringLiteral("molare Masse: ") + formel.anzeige, chemistry::molmasseText(formel, m.wert));
    const int k = dialoge::frage(nullptr, QStringLiteral("molare Masse"), QStringLiteral("<b>neue Berechnung?</b>"),
                                 {{QStringLiteral("nein"), QMessageBox::RejectRole},
                                  {QStringLiteral("ja"), QMessageBox::YesRole}}, 0);
    // The value 1 is the place of "ja" in the list above, counted from 0; changing the order of
    // the buttons would swap the two answers.
    if (k == 1)
        molmasseDialog();
    else
        activateWindow();
}

// One content window at a time: a second call just raises the existing one. gehaltOffen is set
// together with the pointer, since pH_saueralkalisch() and its click handler require both before
// they hand a row to this window.
void MyWidget::GehaltsBerechnung()
{
    if (gehaltFenster) {
        gehaltFenster->raise();
        return;
    }
    gehaltFenster = new CalcGehalt(this);
    gehaltOffen = true;
    gehaltFenster->show();
}

void MyWidget::Gehalt_massl_saueralkali()
{
    // The flag has to be set before the table opens. The answer comes later through
    // tabelle_HA_B_clicked(), which passes on the row but not which of the two selections asked
    // for it.
    waehleMass = true;
    pH_saueralkalisch();
}

void MyWidget::Gehalt_probe_saueralkali()
{
    // Counterpart of Gehalt_massl_saueralkali() with the same table; the flag is what tells the
    // two apart.
    waehleProbe = true;
    pH_saueralkalisch();
}
