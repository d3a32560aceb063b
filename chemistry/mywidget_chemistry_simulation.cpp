// The pH curve simulation in the main window: mode and deletion questions,
// the acid or base table, own input, the presets dialog, and the simulated
// curve appended to the store as if it had been measured.
#include "app/mywidget.h"
#include "editing/mywidget_editing.h"

#include "chemistry/simulation.h"
#include "chemistry/tabelle.h"
#include "ui/dateirahmen.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"
#include "numbers/zahllesen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>

#include <QTimer>

#include <cmath>

using dateirahmen::knopf;
using dateirahmen::text;

// Runs as a chain of windows that return at once instead of waiting: a click in the table built
// here leads to Acid_Clicked, which opens either the own-input or the presets dialog, and
// ph_simul_Vorgabe passes the checked presets to simulationRechnen. The steps share their state
// through members: the mode, the titrant, the chosen name, three pK values, and the concentrations
// and volume. Two radio buttons stay silent from the first line on, so every way out has to reach
// simulationBeenden, directly or through the watch that simDialogBeobachten puts on a window.
void MyWidget::pH_simulation()
{
    // Checking "Punkte-Kurve" during the dialogs must not redraw the plot.
    rB_PunkteKurve->blockSignals(true);
    rB_PunkteLinienKurve->blockSignals(true);
    // The curve count matters only while the list has entries; with an empty list a leftover count
    // does not block a new simulation.
    if (listWidget->count() > 0 && kurvenAnzahl >= data::Kurvenspeicher::maxKurven) {
        dialoge::information(this, QStringLiteral("maximal 4 Messkurven"),
                             QStringLiteral("Die maximale Anzahl von 4 Messkurven ist erreicht!"));
        simulationBeenden();
        return;
    }
    const int modus = dialoge::frage(this, QStringLiteral(" Simulation"), QStringLiteral("<b>pH-Kurven-Simulation</b>"),
                                     {{QStringLiteral("Abbruch"), QMessageBox::ActionRole},
                                      {QStringLiteral("Säure"), QMessageBox::ActionRole},
                                      {QStringLiteral("Base"), QMessageBox::ActionRole}},
                                     -1, QMessageBox::Question, QStringLiteral("Neutralisation einer Säure oder Base?"));
    // The answer is the button's position counted from 0, so 1 is the acid and 2 the base; any
    // other value ends the simulation.
    if (modus != 1 && modus != 2) {
        simulationBeenden();
        return;
    }
    const bool saeure = modus == 1;
    // Later steps recognise the acid mode by searching this text for "_saeure", so that part must
    // stay if the strings are changed.
    simModus = saeure ? QStringLiteral("phsim_saeure") : QStringLiteral("phsim_base");
    titrator = saeure ? QStringLiteral("NaOHaq") : QStringLiteral("HClaq");
    if (listWidget->count() > 0) {
        const QString wahl = kurvenLoeschenFragen(false);
        if (wahl == QLatin1String("Abbruch")) {
            simulationBeenden();
            return;
        }
        infosKnopf->setToolTip(kurvenInfosText());
    }
    // qDeleteAll frees the objects but leaves their pointers in the list, so the clear has to
    // follow.
    qDeleteAll(linienListe);
    linienListe.clear();
    bereicheAktuell = false;
    punktstilErzwingen = true;

    const QString titel = saeure ? QStringLiteral("pH-Simulation: Neutralisation einer Säure")
                                 : QStringLiteral("pH-Simulation: Neutralisation einer Base");
    MyFrame *f = dateirahmen::neuerRahmen(this, titel, 470, 420, false);
    text(f, saeure ? QStringLiteral("Neutralisation mit <b>Natronlauge</b>;")
                   : QStringLiteral("Neutralisation mit <b>Salzsäure</b>;"), QRect(40, 5, 400, 20));
    text(f, saeure ? QStringLiteral("<b>Säureauswahl</b> durch LMT-Klick.")
                   : QStringLiteral("\n<b>Basenauswahl</b> durch LMT-Klick."), QRect(40, 22, 400, 26));
    auto *t = new QTableWidget(saeure ? 35 : 10, 4, f);
    const QString art = saeure ? QStringLiteral("Säure") : QStringLiteral("Base");
    const QString pk = saeure ? QStringLiteral("pKS") : QStringLiteral("pKB");
    t->setHorizontalHeaderLabels({art, pk + QLatin1Char('1'), pk + QLatin1Char('2'), pk + QLatin1Char('3')});
    t->setColumnWidth(0, 160);
    for (int k = 1; k < 4; ++k)
        t->setColumnWidth(k, 60);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setGeometry(40, 50, 390, 326);
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(350, 384, 110, 28)), &QPushButton::clicked, f, &QWidget::close);
    simFenster = f;
    simTabelle = t;
    if (!tabelleLaden(saeure ? QStringLiteral("Saeuren.dat") : QStringLiteral("Basen.dat"), t,
                      saeure ? QStringLiteral("HA-Tabelle") : QStringLiteral("Basen-Tabelle"))) {
        simulationBeenden();
        return;
    }
    // The column is dropped, so a click on any cell selects the substance of its row. The
    // connection is made only after the table has loaded.
    connect(t, &QTableWidget::cellClicked, this, [this](int zeile, int) { Acid_Clicked(zeile); });
    simDialogBeobachten(f);
    f->show();
}

void MyWidget::simDialogBeobachten(QWidget *dialog)
{
    // Each dialog opens its successor before it goes; only when none is
    // left has the simulation been cancelled.
    connect(dialog, &QObject::destroyed, this, [this] {
        // The zero timer postpones the check until control is back in the event loop, when the
        // closing window is gone and a successor has had its chance to register in one of the
        // three members.
        QTimer::singleShot(0, this, [this] {
            if (!simFenster && !simEigene && !simVorgabe)
                simulationBeenden();
        });
    });
}

// Blocking is a plain on/off state and not a counter, so a second call, for instance from the
// window watch after a finished simulation, does no harm.
void MyWidget::simulationBeenden()
{
    rB_PunkteKurve->blockSignals(false);
    rB_PunkteLinienKurve->blockSignals(false);
}

void MyWidget::Acid_Clicked(int zeile)
{
    // The row count is fixed when the table is built, so a row may have no name item; a click
    // there is ignored.
    if (!simTabelle || !simTabelle->item(zeile, 0))
        return;
    rB_PunkteKurve->setChecked(true);
    auswahlName = simTabelle->item(zeile, 0)->text();
    // A missing cell yields 0, which the simulation reads as "this step does not exist": with only
    // the first pK present, protolyseStufen returns 1.
    auto pk = [this, zeile](int spalte) {
        const QTableWidgetItem *i = simTabelle->item(zeile, spalte);
        return i ? chemistry::zahlZelle(i->text()) : 0.0;
    };
    // For acids and bases alike these members hold the first and second pK of the row;
    // simulationRechnen hands them on as pK1 and pK2.
    auswahlPKS = pk(1);
    auswahlPKB = pk(2);
    simPK3 = pk(3);
    if (auswahlName == chemistry::eigeneEingaben)
        eigeneEingabeDialog(simModus.contains(QLatin1String("_saeure")), true);
    else
        simVorgabeDialog();
    // Closing comes last, because the watch would take a moment without any registered window for
    // a cancellation.
    simFenster->close();
}

void MyWidget::simVorgabeDialog()
{
    cTitrator = 0.1;
    cTitrand = 0.1;
    vTitrand = 10;
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Auswahl: ") + auswahlName, 350, 240, false);
    text(f, QStringLiteral("<b>Voreinstellungen:</b>"), QRect(20, 10, 300, 22));
    const QStringList labels = {QStringLiteral("c(") + titrator + QStringLiteral(")  [mol/l]: "),
                                QStringLiteral("c(") + auswahlName + QStringLiteral(")  [mol/l]: "),
                                QStringLiteral("V(") + auswahlName + QStringLiteral(")  [ml]: "),
                                QStringLiteral("dV(") + titrator + QStringLiteral(")  [ml]: ")};
    const double werte[] = {cTitrator, cTitrand, vTitrand};
    eingabeFelder.clear();
    for (int i = 0; i < 4; ++i) {
        QLabel *l = text(f, labels[i], QRect(10, 40 + 35 * i, 220, 26));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only three rows have a text field and a preset value; the fourth, the step, gets the
        // combo box below.
        if (i < 3) {
            auto *e = new QLineEdit(QString::number(werte[i]), f);
            e->setGeometry(235, 40 + 35 * i, 90, 26);
            eingabeFelder << e;
        }
    }
    // A fixed choice keeps the step a positive multiple of 0.1 ml. The simulation counts in whole
    // tenths, so 2.5 becomes 25 and the point with index 3 lies at 7.5 ml.
    simSchritt = new QComboBox(f);
    simSchritt->setGeometry(235, 145, 90, 26);
    simSchritt->addItems({"0.1", "0.2", "0.3", "0.4", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"});
    connect(knopf(f, QStringLiteral("abbrechen"), QRect(20, 195, 110, 28)), &QPushButton::clicked, f, &QWidget::close);
    QPushButton *ok = knopf(f, QStringLiteral("übernehmen"), QRect(220, 195, 110, 28));
    ok->setDefault(true);
    for (QLineEdit *e : eingabeFelder)
        connect(e, &QLineEdit::returnPressed, ok, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, &MyWidget::ph_simul_Vorgabe);
    simVorgabe = f;
    simDialogBeobachten(f);
    f->show();
}

void MyWidget::ph_simul_Vorgabe()
{
    rB_PunkteKurve->setChecked(true);
    // The field list is emptied once the input is accepted, so a repeated trigger ends here and
    // starts no second calculation.
    if (!simVorgabe || eingabeFelder.size() < 3)
        return;
    QStringList texte;
    double werte[3];
    for (int i = 0; i < 3; ++i) {
        texte << eingabeFelder[i]->text();
        // The sign is dropped, so -0.1 counts as 0.1; zero or text that is no number gives 0 and
        // is rejected. The dialog then stays open with its fields for another try.
        werte[i] = std::abs(numbers::zahlOderNull(texte[i]));
        if (werte[i] > 0)
            continue;
        // The label of the row stands in front of the text that was typed.
        const QList<QLabel *> labels = simVorgabe->findChildren<QLabel *>();
        // The heading is the first label created in the dialog, hence the offset of 1 for row i.
        dialoge::warnung(simVorgabe, QStringLiteral("pH-Simulation"),
                         labels.value(i + 1)->text() + QLatin1Char('\'') + texte[i]
                             + QStringLiteral("' Eingabe nicht korrekt.\nVorgang wiederholen!"));
        return;
    }
    // The combo box belongs to the dialog, so it is read before the dialog is closed.
    const double schrittMl = numbers::zahlOderNull(simSchritt->currentText());
    cTitrator = werte[0];
    cTitrand = werte[1];
    vTitrand = werte[2];
    // The fields are children of the dialog too; dropping their pointers first leaves none behind
    // that could outlive them.
    eingabeFelder.clear();
    simVorgabe->close();
    simulationRechnen(schrittMl, texte);
}

void MyWidget::simulationRechnen(double schrittMl, const QStringList &texte)
{
    const QString name = auswahlName;
    chemistry::SimEingabe e;
    e.pK1 = auswahlPKS;
    e.pK2 = auswahlPKB;
    e.pK3 = simPK3;
    e.base = !simModus.contains(QLatin1String("_saeure"));
    e.cTitrator = cTitrator;
    e.cTitrand = cTitrand;
    e.vTitrandMl = vTitrand;
    e.schrittMl = schrittMl;
    // Without a first pK there is no step to neutralise, and the curve would be empty.
    if (chemistry::protolyseStufen(e) == 0) {
        simulationBeenden();
        return;
    }
    MyFrame *f = dateirahmen::neuerRahmen(this, name + QStringLiteral(": Neutralisation"), 320, 50, false);
    auto *balken = new QProgressBar(f);
    balken->setGeometry(50, 10, 220, 18);
    // With the presets and a one-step acid the range is 2 · 0.1 · 10 / 0.1 = 20 ml; a step of 0.1
    // ml gives 200 intervals and thus 201 points.
    const int anzahl = chemistry::punktAnzahl(e);
    balken->setRange(0, anzahl);
    f->show();
    const chemistry::SimKurve kurve = chemistry::simulieren(e, [balken](int i) { balken->setValue(i); });
    // The callback reports each index before its point is computed, so it ends at anzahl - 1; this
    // call fills the bar.
    balken->setValue(anzahl);
    f->close();
    // Up to here neither the list nor the stored curves have been touched, so this exit leaves the
    // existing data as it was.
    if (!kurve.konvergiert) {
        meldung(QStringLiteral("pH-Simulation"),
                QStringLiteral("Die Berechnung für '%1' kommt mit diesen Eingaben zu keinem Ergebnis.\n"
                               "Es wurde keine Kurve erstellt.").arg(name));
        simulationBeenden();
        return;
    }
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("pH-Kurve simulieren: ") + name);
    // Has to be read before the list and the store grow, since it decides below which unit labels
    // are set up.
    const int kurvenVorher = listWidget->count() > 0 ? kurvenAnzahl : 0;
    // The texts come in the order of the dialog rows: titrant concentration, sample concentration,
    // sample volume. They appear as typed, not as the converted numbers.
    messInfos = QStringLiteral("Neutralis. von ") + texte[2] + QStringLiteral(" ml ") + name + QStringLiteral(" (")
        + texte[1] + QStringLiteral(" M) ") + QStringLiteral("mit ") + texte[0] + QStringLiteral(" M ") + titrator
        + QStringLiteral(" (simul. Werte)");
    // Numbering runs on across curves: after 201 entries the new curve starts with "202. ".
    for (int i = 0; i < kurve.xMl.size(); ++i)
        listWidget->addItem(QString::number(listWidget->count() + 1) + QStringLiteral(". ")
                            + QStringLiteral("%1/%2").arg(kurve.xMl[i]).arg(kurve.ph[i]));
    // The simulated curve enters the store as every loaded curve does, with
    // two differences: the original values start from the values as shown
    // now (values deleted before stay deleted when the originals are
    // restored), and a split of the curves set by hand no longer applies.
    kurveAnhaengen(kurve.xMl, kurve.ph, QStringLiteral("ml"), QStringLiteral("pH"), messInfos);
    bericht::ergebnisMerken(berichtErgebnisse, bericht::simulationsErgebnis(e, name, titrator));
    urXWerte = xWerte;
    urYWerte = yWerte;
    kurve1Ende = 0;
    statusBar()->showMessage(name + QStringLiteral(": simulierte pH-Kurve"));
    dateiName = name;
    // Exactly one earlier curve makes this the second, which gets labels of its own; otherwise the
    // first entry of each unit list is shown.
    if (kurvenVorher == 1) {
        kurve2LabelsAnlegen();
        kurve2EinheitenZeigen();
    } else {
        xEinheitLabel->setText(xEinheiten.first());
        yEinheitLabel->setText(yEinheiten.first());
        xEinheitLabel->show();
        yEinheitLabel->show();
    }
    listWidget->show();
    // The button's signals are still blocked, so checking it triggers nothing and the plot is
    // requested once, by the explicit call that follows. Unblocking therefore stays at the very
    // end.
    rB_PunkteKurve->setChecked(true);
    pB_zeichnenClicked();
    infosKnopf->setToolTip(kurvenInfosText());
    simulationBeenden();
}
