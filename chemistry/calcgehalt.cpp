// Content calculation window: picks from the acid/base table or own input,
// and the calculation by chemistry::gehaltBerechnen.
#include "chemistry/calcgehalt.h"

#include "app/mywidget.h"
#include "chemistry/gehalt.h"
#include "chemistry/tabelle.h"
#include "ui/dateirahmen.h"
#include "ui/dialoge.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dateirahmen::knopf;
using dateirahmen::text;

namespace {

QLineEdit *feldNeben(QWidget *eltern, const QString &label, int y, int breite, const QString &vorgabe = QString())
{
    text(eltern, label, QRect(15, y, 170, 24));
    auto *e = new QLineEdit(vorgabe, eltern);
    e->setGeometry(190, y, breite, 24);
    return e;
}

QLabel *fettLabel(QWidget *eltern, const QString &t, const QRect &r, int punkt = 0)
{
    QLabel *l = text(eltern, t, r, punkt);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

CalcGehalt::CalcGehalt(MyWidget *mainwin) : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_mainwin(mainwin)
{
    // The window has no parent to free it: closing does, and the destroyed connection below takes
    // it down with the main window.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(380, 445);
    move(mainwin->zentriertFuer(380, 445));
    connect(mainwin, &QObject::destroyed, this, &QObject::deleteLater);
    text(this, QStringLiteral("Bitte auswählen und eingeben:"), QRect(15, 10, 350, 24));
    QPushButton *mass = knopf(this, QStringLiteral("Maßlösung"), QRect(15, 45, 110, 28));
    massLabel = fettLabel(this, QStringLiteral("<<  auswählen"), QRect(135, 45, 240, 28), 11);
    konzentration = feldNeben(this, QStringLiteral("Konzentration [mol/l]:"), 85, 60, QStringLiteral("0.1"));
    verbrauch = feldNeben(this, QStringLiteral("Verbrauch am ÄP [ml]:"), 120, 60);
    QPushButton *probe = knopf(this, QStringLiteral("Probelösung"), QRect(15, 165, 110, 28));
    probeLabel = fettLabel(this, QStringLiteral("<<  auswählen"), QRect(135, 165, 240, 28), 11);
    probeVolumen = feldNeben(this, QStringLiteral("Probe-Volumen  [ml]:"), 205, 60);
    molMasse = feldNeben(this, QStringLiteral("molare Masse [g/mol]:"), 240, 80);
    fettLabel(this, QStringLiteral("Ergebnisse (Probe):"), QRect(15, 285, 350, 24));
    ergebnis1 = fettLabel(this, QString(), QRect(15, 315, 350, 24));
    ergebnis2 = fettLabel(this, QString(), QRect(15, 345, 350, 24));
    // Without a focus policy, a click on a choice button leaves the cursor in the field being
    // edited.
    for (QPushButton *k : {mass, probe}) {
        k->setFocusPolicy(Qt::NoFocus);
        k->setToolTip(QStringLiteral("LMT-Klick um auszuwählen"));
    }
    connect(mass, &QPushButton::clicked, mainwin, &MyWidget::Gehalt_massl_saueralkali);
    connect(probe, &QPushButton::clicked, mainwin, &MyWidget::Gehalt_probe_saueralkali);
    connect(knopf(this, QStringLiteral("beenden"), QRect(15, 400, 110, 28)), &QPushButton::clicked, this,
            &CalcGehalt::delete_Gehalt);
    connect(knopf(this, QStringLiteral("berechnen"), QRect(255, 400, 110, 28)), &QPushButton::clicked, this,
            &CalcGehalt::berechne_Gehalt);
}

// Builds one of the two own-input windows. It only collects texts; haupt receives them when
// "weiter" is clicked.
CalcGehalt::CalcGehalt(CalcGehalt *haupt, bool probe)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_mainwin(haupt->m_mainwin), m_haupt(haupt)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const QString titel = probe ? QStringLiteral("Probelösung") : QStringLiteral("Maßlösung");
    setWindowTitle(titel);
    setFixedSize(340, probe ? 295 : 265);
    move(420, 295);
    // haupt is not the Qt parent, so this connection is what removes the small window along with
    // it.
    connect(haupt, &QObject::destroyed, this, &QObject::deleteLater);
    auto zeile = [this](const QString &label, int y, int breite) {
        QLabel *l = text(this, label, QRect(10, y, 120, 24));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *e = new QLineEdit(this);
        e->setGeometry(135, y, breite, 24);
        return e;
    };
    m_name = zeile(titel + QStringLiteral(": "), 20, 200);
    m_pKS = zeile(QStringLiteral("pKS1: "), 60, 80);
    m_pKB = zeile(QStringLiteral("pKB: "), 100, 80);
    int y = 140;
    // Only the sample window has the molar mass row, which moves the basicity row from y = 140 to
    // 180; the 30 extra pixels of height make room for it.
    if (probe) {
        m_masse = zeile(QStringLiteral("molare Masse: "), y, 80);
        y += 40;
    }
    m_basizitaet = zeile(QStringLiteral("Basizität: "), y, 40);
    const int k = height() - 45;
    connect(knopf(this, QStringLiteral("abbrechen"), QRect(15, k, 100, 28)), &QPushButton::clicked, this, &QWidget::close);
    QPushButton *weiter = knopf(this, QStringLiteral("weiter"), QRect(225, k, 100, 28));
    // Qt runs slots in the order they were connected: the values must be copied before close(),
    // which also deletes this window.
    connect(weiter, &QPushButton::clicked, this, probe ? &CalcGehalt::eigene_Probelsg : &CalcGehalt::eigene_Masslsg);
    connect(weiter, &QPushButton::clicked, this, &QWidget::close);
}

// The flags in m_mainwin decide which side the row belongs to; with neither set, no label or value
// changes.
void CalcGehalt::zeileGewaehlt(const QString &name, const QString &pKSText, const QString &masse, int basizitaet)
{
    if (m_mainwin->waehleMass) {
        // Own input has no values yet, so the choice ends here and eigene_Masslsg() fills in
        // label, pKS and basicity later. Until then the previous ones stay in force.
        if (name == chemistry::eigeneEingaben) {
            m_eigene = new CalcGehalt(this, false);
            m_eigene->show();
            m_mainwin->waehleMass = false;
            return;
        }
        massLabel->setText(name);
        basizitaetMass = basizitaet;
        massPKS = pKSText;
    }
    if (m_mainwin->waehleProbe) {
        if (name == chemistry::eigeneEingaben) {
            m_eigene = new CalcGehalt(this, true);
            m_eigene->show();
            m_mainwin->waehleProbe = false;
            return;
        }
        probeLabel->setText(name);
        basizitaetProbe = basizitaet;
        molMasse->setText(masse);
        probePKS = pKSText;
    }
    m_mainwin->waehleMass = false;
    m_mainwin->waehleProbe = false;
}

void CalcGehalt::berechne_Gehalt()
{
    // The initialiser goes by position, so its order must match the members of GehaltEingabe; two
    // swapped texts would still compile.
    const chemistry::GehaltErgebnis r = chemistry::gehaltBerechnen(
        {massPKS, probePKS, basizitaetMass, basizitaetProbe, konzentration->text(), verbrauch->text(),
         probeVolumen->text(), molMasse->text()});
    // The old results are cleared so that they do not stand beside rejected input.
    if (!r.fehlerTitel.isEmpty()) {
        ergebnis1->clear();
        ergebnis2->clear();
        dialoge::warnung(this, r.fehlerTitel, r.fehlerText);
        return;
    }
    ergebnis1->setText(r.zeile1);
    ergebnis2->setText(r.zeile2);
    // Enter in the sample volume calculates only after a first success. The flag keeps the
    // connection single; otherwise each click would add one and Enter would calculate several
    // times.
    if (!m_returnBerechnet) {
        m_returnBerechnet = true;
        connect(probeVolumen, &QLineEdit::returnPressed, this, &CalcGehalt::berechne_Gehalt);
    }
}

void CalcGehalt::eigene_Masslsg()
{
    // m_haupt is a QPointer and turns null once the content window is destroyed, leaving nothing
    // to write to.
    if (!m_haupt)
        return;
    // Cleared first, so that an empty pKS field means a base to gehaltBerechnen() and not the acid
    // chosen earlier. An empty name or basicity keeps the old value.
    m_haupt->massPKS.clear();
    m_haupt->massPKB.clear();
    if (!m_name->text().isEmpty())
        m_haupt->massLabel->setText(m_name->text());
    if (!m_pKS->text().isEmpty())
        m_haupt->massPKS = m_pKS->text();
    if (!m_pKB->text().isEmpty())
        m_haupt->massPKB = m_pKB->text();
    if (!m_basizitaet->text().isEmpty())
        m_haupt->basizitaetMass = chemistry::ganzzahlZelle(m_basizitaet->text());
}

void CalcGehalt::eigene_Probelsg()
{
    if (!m_haupt)
        return;
    // Unlike for the titrant, an empty name or molar mass overwrites the old one here; only the
    // basicity is kept. m_masse exists only in the sample window, whose "weiter" button is the one
    // connected to this slot.
    m_haupt->probeLabel->setText(m_name->text());
    m_haupt->probePKS = m_pKS->text();
    m_haupt->probePKB = m_pKB->text();
    m_haupt->molMasse->setText(m_masse->text());
    if (!m_basizitaet->text().isEmpty())
        m_haupt->basizitaetProbe = chemistry::ganzzahlZelle(m_basizitaet->text());
}

void CalcGehalt::delete_Gehalt()
{
    m_mainwin->gehaltOffen = false;
    // Deferred deletion, because this slot runs inside the click of a button that the window owns.
    deleteLater();
}
