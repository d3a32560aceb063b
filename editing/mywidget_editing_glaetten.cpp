// Smoothing a curve (Savitzky-Golay) and showing its first or second
// derivative: the dialog with curve, window, order and preview, and the
// result as a new curve or in place of the curve, each one undo step.
#include "app/mywidget.h"

#include "data/kurvenspeicher.h"
#include "editing/glaettungsvorschau.h"
#include "editing/mywidget_editing.h"
#include "evaluation/glaettung.h"
#include "ui/dateirahmen.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/wertliste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>

#include <algorithm>

namespace {

// Values other than 0 go into the title as they are, so 2 gives "2. Ableitung anzeigen". The text
// heads the dialog and also the warning that glaettungAnwenden shows when the calculation fails.
QString titel(int ableitung)
{
    return ableitung == 0 ? QStringLiteral("Glätten (Savitzky-Golay)")
                          : QStringLiteral("%1. Ableitung anzeigen").arg(ableitung);
}

// The dialog's fields; the derivative dialog has no replace choice and no
// preview, the smoothing dialog no check box.
struct Felder
{
    // The struct owns nothing: the widgets are children of the dialog frame and are deleted with
    // it, so a copy of the struct is usable only while that frame lives.
    QComboBox *kurve = nullptr;
    QSpinBox *fenster = nullptr, *ordnung = nullptr;
    QRadioButton *ersetzen = nullptr;
    QCheckBox *geglaettet = nullptr;
    GlaettungsVorschau *vorschau = nullptr;

    // Reads the widgets at the moment of the call. A missing widget stands for a fixed choice:
    // without ersetzen the answer is false, so a curve is added; without geglaettet the answer is
    // true. Both null tests are needed because neither dialog fills in all the pointers.
    MyWidget::GlaettungsEingabe lesen() const
    {
        MyWidget::GlaettungsEingabe e;
        e.kurve = kurve->currentIndex();
        e.fenster = fenster->value();
        e.ordnung = ordnung->value();
        e.ersetzen = ersetzen && ersetzen->isChecked();
        e.geglaettetAbleiten = !geglaettet || geglaettet->isChecked();
        return e;
    }
};

QSpinBox *zahlFeld(MyFrame *f, const QString &name, const QString &label, int y, int von, int bis, int wert)
{
    dateirahmen::text(f, label, QRect(20, y, 200, 26));
    auto *s = new QSpinBox(f);
    s->setObjectName(name);
    s->setGeometry(230, y, 70, 26);
    // The range has to come before the value: setValue clamps to the range in force, and a new
    // spin box starts with 0 to 99.
    s->setRange(von, bis);
    s->setValue(wert);
    s->setKeyboardTracking(false);      // a typed "1" on the way to "15" is no window
    return s;
}

// Curve, window and order, the rows every one of the dialogs has.
Felder grundFelder(MyFrame *f, const QStringList &kurven)
{
    Felder d;
    dateirahmen::text(f, QStringLiteral("Messkurve:"), QRect(20, 12, 100, 26));
    d.kurve = new QComboBox(f);
    d.kurve->setObjectName(QStringLiteral("kurve"));
    d.kurve->setGeometry(120, 12, 280, 26);
    d.kurve->addItems(kurven);
    d.fenster = zahlFeld(f, QStringLiteral("fenster"), QStringLiteral("Fensterbreite (Messwerte):"), 48,
                         evaluation::glaettungFensterMin, evaluation::glaettungFensterMax,
                         evaluation::glaettungFensterVorgabe);
    // The arrows move by two, so they lead from one odd window to the next, such as 11 to 13.
    d.fenster->setSingleStep(2);
    // Only odd windows have a middle value; an even one typed in goes up by one.
    QObject::connect(d.fenster, QOverload<int>::of(&QSpinBox::valueChanged), d.fenster, [s = d.fenster](int v) {
        // setValue emits valueChanged again, this time with an odd number, which ends the
        // recursion: 10 becomes 11. At an even maximum the value goes down instead, since going up
        // would be clamped back to the same even number. The handler is connected before the
        // preview, so the preview already reads the corrected value.
        if (v % 2 == 0)
            s->setValue(v < s->maximum() ? v + 1 : v - 1);
    });
    d.ordnung = zahlFeld(f, QStringLiteral("ordnung"), QStringLiteral("Ordnung des Polynoms:"), 84, 2, 3, 2);
    return d;
}

// The entries stand in the order of the curves, so the index of the combo box is the curve index
// itself, with no mapping needed. Only the shown number counts from 1: index 0 reads "Kurve 1".
// The info is reduced to one line and 40 characters to fit the box.
QStringList kurvenNamen(const MyWidget *w)
{
    QStringList namen;
    for (int k = 0; k < w->kurvenAnzahl; ++k) {
        const QString info = w->kurvenInfos.value(k).simplified();
        namen << QStringLiteral("Kurve %1").arg(k + 1) + (info.isEmpty() ? QString() : QStringLiteral(": ") + info.left(40));
    }
    return namen;
}

// "Fenster 11, Ordnung 2", in the curve info and the status bar.
QString verfahren(const MyWidget::GlaettungsEingabe &e)
{
    return QStringLiteral("Savitzky-Golay, Fenster %1, Ordnung %2").arg(e.fenster).arg(e.ordnung);
}

// The three results, each one undo step; each returns the status bar text.
QString glaettungEinsetzen(MyWidget *w, const MyWidget::GlaettungsEingabe &e, const evaluation::Glaettung &g)
{
    const QString kurve = QString::number(e.kurve + 1);
    // Opened before the right axis is touched, so that hiding it, the new values and building it
    // again fall into one undo step.
    bearbeitung::Schrittklammer klammer(w, QStringLiteral("Kurve %1 glätten").arg(kurve));
    // The right axis keeps copies of the values: built anew from the smoothed ones.
    const bool rechts = w->rechteYAchse;
    if (rechts)
        w->hide_rechteYachse();
    // The smoothed values overwrite the curve's own stretch of the common vector; X stays as it
    // is. std::copy checks no length, so g.werte must not be longer than the span of the curve, or
    // the values of the next curve would be overwritten. The span relies on kurvenWerte having
    // brought the ranges up to date just before.
    const int von = data::kurvenSpanne(w->kurvenBereiche, e.kurve).first;
    std::copy(g.werte.begin(), g.werte.end(), w->yWerte.begin() + von);
    bearbeitung::abschliessen(w);
    if (rechts)
        w->daten_rechteY_Achse();
    return QStringLiteral("Kurve %1 geglättet (%2)").arg(kurve, verfahren(e));
}

// The new curve takes over the X values and both units of its source, because smoothing changes
// neither. The info text of the curve is also the text for the status bar.
QString glaettungHinzufuegen(MyWidget *w, const MyWidget::GlaettungsEingabe &e, const QVector<double> &x,
                             const evaluation::Glaettung &g)
{
    const QString kurve = QString::number(e.kurve + 1);
    bearbeitung::Schrittklammer klammer(w, QStringLiteral("geglättete Kurve %1 hinzufügen").arg(kurve));
    const QString info = QStringLiteral("geglättet (%1): Kurve %2").arg(verfahren(e), kurve);
    w->kurveHinzufuegen(x, g.werte, w->xEinheiten.value(e.kurve), w->yEinheiten.value(e.kurve), info);
    return info;
}

QString ableitungHinzufuegen(MyWidget *w, const MyWidget::GlaettungsEingabe &e, int ableitung,
                             const QVector<double> &x, const evaluation::Glaettung &g)
{
    const QString kurve = QString::number(e.kurve + 1);
    bearbeitung::Schrittklammer klammer(w, QStringLiteral("%1. Ableitung von Kurve %2 anzeigen").arg(ableitung).arg(kurve));
    // The number is filled in first; the second arg call then replaces the three remaining places
    // in one pass. First derivative, window 11, order 2, smoothed, curve 1 gives "1. Ableitung
    // (Savitzky-Golay, Fenster 11, Ordnung 2, geglättet): Kurve 1".
    QString info = QStringLiteral("%1. Ableitung (%2%3): Kurve %4")
                       .arg(ableitung)
                       .arg(verfahren(e), e.geglaettetAbleiten ? QStringLiteral(", geglättet") : QString(), kurve);
    const QString xEinheit = w->xEinheiten.value(e.kurve);
    w->kurveHinzufuegen(x, ableitung == 1 ? g.ersteAbleitung : g.zweiteAbleitung, xEinheit,
                        evaluation::ableitungsEinheit(w->yEinheiten.value(e.kurve), xEinheit, ableitung), info);
    // The right Y axis exists for two curves; with more the derivative shares the left one.
    if (w->kurvenAnzahl == 2)
        w->daten_rechteY_Achse();
    else
        info += QStringLiteral(" (rechte Y-Achse nur bei zwei Kurven)");
    // The note about the axis was appended after the curve had been added, so it appears in the
    // status bar and not in the info of the curve.
    return info;
}

} // namespace

void MyWidget::kurve_glaetten() { glaettungsDialog(0); }
void MyWidget::ableitung1_anzeigen() { glaettungsDialog(1); }
void MyWidget::ableitung2_anzeigen() { glaettungsDialog(2); }

// Replaces x and y with copies of one curve's values. The ranges are rebuilt first when they are
// out of date, otherwise the span could point at the wrong values. The end of the span is
// exclusive: from 5 to 9 means four values, 5 to 8.
void MyWidget::kurvenWerte(int kurve, QVector<double> &x, QVector<double> &y)
{
    if (!bereicheAktuell)
        bereicheNeuBilden();
    const auto [von, bis] = data::kurvenSpanne(kurvenBereiche, kurve);
    x = xWerte.mid(von, bis - von);
    y = yWerte.mid(von, bis - von);
}

void MyWidget::glaettungsDialog(int ableitung)
{
    // A derivative always adds a curve, so the limit on curves is tested before the dialog opens.
    // Smoothing may replace a curve instead; for it glaettungAnwenden tests the limit once the
    // choice is known.
    if (!werteVorhanden() || messungLaeuft || (ableitung > 0 && vierKurvenMelden()))
        return;
    // Smoothing and both derivatives share this pointer, so opening one closes the other.
    if (glaettungsFenster)
        glaettungsFenster->close();
    const bool glaetten = ableitung == 0;
    MyFrame *f = dateirahmen::neuerRahmen(this, titel(ableitung), 420, glaetten ? 470 : 210, false);
    Felder d = grundFelder(f, kurvenNamen(this));
    if (glaetten) {
        auto *neu = new QRadioButton(QStringLiteral("als neue Kurve hinzufügen"), f);
        neu->setObjectName(QStringLiteral("hinzufuegen"));
        neu->setGeometry(20, 120, 380, 24);
        neu->setChecked(true);
        d.ersetzen = new QRadioButton(QStringLiteral("Kurve ersetzen"), f);
        d.ersetzen->setObjectName(QStringLiteral("ersetzen"));
        d.ersetzen->setGeometry(20, 146, 380, 24);
        d.vorschau = new GlaettungsVorschau(f);
        d.vorschau->setObjectName(QStringLiteral("vorschau"));
        d.vorschau->setGeometry(20, 180, 380, 230);
        d.vorschau->setToolTip(QStringLiteral("blau: Messwerte, rot: geglättete Kurve"));
        // d is captured by value because the local struct is gone when the signals arrive. The
        // capture copies the pointers as they are now, so d.vorschau must be set before this line.
        // With f as the context of the connections, they end together with the frame.
        auto vorschauRechnen = [this, d] {
            QVector<double> x, y;
            kurvenWerte(d.kurve->currentIndex(), x, y);
            const evaluation::Glaettung g = evaluation::savitzkyGolay(x, y, d.fenster->value(), d.ordnung->value());
            d.vorschau->setzen(x, y, g.werte, g.fehler);
        };
        connect(d.kurve, QOverload<int>::of(&QComboBox::currentIndexChanged), f, vorschauRechnen);
        for (QSpinBox *s : {d.fenster, d.ordnung})
            connect(s, QOverload<int>::of(&QSpinBox::valueChanged), f, vorschauRechnen);
        // No signal has fired since the connections were made, so the first preview is started by
        // hand.
        vorschauRechnen();
    } else {
        d.geglaettet = new QCheckBox(QStringLiteral("geglättete Kurve ableiten"), f);
        d.geglaettet->setObjectName(QStringLiteral("geglaettet"));
        d.geglaettet->setGeometry(20, 120, 380, 24);
        d.geglaettet->setChecked(true);
    }
    const int knopfY = glaetten ? 425 : 165;
    connect(dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(20, knopfY, 110, 28)), &QPushButton::clicked,
            f, &QWidget::close);
    QPushButton *ok = dateirahmen::knopf(f, glaetten ? QStringLiteral("glätten") : QStringLiteral("anzeigen"),
                                         QRect(290, knopfY, 110, 28));
    ok->setDefault(true);
    // The capture comes after the branch above so that d holds its final pointers. The input is
    // read at the click, and after a refusal the dialog stays open for a correction.
    connect(ok, &QPushButton::clicked, f, [this, f, d, ableitung] {
        if (glaettungAnwenden(d.lesen(), ableitung, f))
            f->close();
    });
    glaettungsFenster = f;
    f->show();
}

// Calculates everything before the first change to the store, so a false result leaves the curves
// as they were.
bool MyWidget::glaettungAnwenden(const GlaettungsEingabe &e, int ableitung, QWidget *ueber)
{
    // The curves may have changed while the dialog was open.
    if (messungLaeuft || e.kurve < 0 || e.kurve >= kurvenAnzahl)
        return false;
    QVector<double> x, y;
    kurvenWerte(e.kurve, x, y);
    const evaluation::Glaettung g = evaluation::savitzkyGolay(x, y, e.fenster, e.ordnung, e.geglaettetAbleiten);
    if (!g.ok()) {
        dialoge::warnung(ueber, titel(ableitung), g.fehler);
        return false;
    }
    // Replacing needs no further place for a curve, so the limit concerns only results that are
    // added.
    if ((ableitung > 0 || !e.ersetzen) && vierKurvenMelden())
        return false;
    QString hinweisText = ableitung > 0 ? ableitungHinzufuegen(this, e, ableitung, x, g)
                          : e.ersetzen  ? glaettungEinsetzen(this, e, g)
                                        : glaettungHinzufuegen(this, e, x, g);
    if (g.gleicheX > 0)
        hinweisText += QStringLiteral("; %1 Messwerte mit gleichem X gemittelt").arg(g.gleicheX);
    statusBar()->showMessage(hinweisText);
    return true;
}

void MyWidget::kurveHinzufuegen(const QVector<double> &x, const QVector<double> &y, const QString &xEinheit,
                                const QString &yEinheit, const QString &info)
{
    // Taken before the append, while the count is still that of the existing curves.
    const bool zweiteKurve = kurvenAnzahl == 1;
    kurveAnhaengen(x, y, xEinheit, yEinheit, info);
    // The list is emptied first because it is filled again from the complete store, not just with
    // the new values. The undo bracket is held by the callers.
    listWidget->clear();
    listeNeuFuellen();
    if (zweiteKurve) {
        kurve2LabelsAnlegen();
        kurve2EinheitenZeigen();
    }
    kurveAbschliessen();
}
