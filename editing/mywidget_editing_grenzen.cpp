// Axis limits by hand, by the scaling sliders and from the data; the units
// shown at the axes; and X values in seconds converted to ml.
#include "app/mywidget.h"

#include "ui/dateirahmen.h"
#include "editing/grenzen.h"
#include "editing/mywidget_editing.h"
#include "editing/umrechnung.h"
#include "plot/punktlayer.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <optional>

namespace {

// One limit of the limits dialog: its input dialog and its label there.
struct Grenze
{
    // The texts are UTF-8 literals and are converted with fromUtf8 where they are used.
    const char *titel;
    const char *frage;
    const char *vorher;     // label text when the dialog opens
    const char *nachher;    // label text after a change
    // Pointers to members let grenzeAendern serve all four limits with the same code.
    double data::Kurvenspeicher::*wert;
    // The other end of the same axis, against which a new value is compared.
    double data::Kurvenspeicher::*gegenueber;
    // Sets the direction of the comparison: an upper limit must stay above gegenueber, a lower one
    // below it.
    bool obere;
};

// The order is part of the contract. The index is passed by the four new_ slots, forms the object
// names "grenze0" to "grenze3", and pairs the entries with the button texts and actions in
// KoorSystemVeraendern. Reordering here alone would make a button change a different limit.
const Grenze grenzArten[] = {
    {"X-Grenzwert", "X-Untergrenze :", "X-Untergrenze: ", "X-Untergrenze: ",
     &data::Kurvenspeicher::xMin, &data::Kurvenspeicher::xMax, false},
    {"X-Grenzwert", "X-Obergrenze :", "X-Obergrenze : ", "X-Obergrenze: ",
     &data::Kurvenspeicher::xMax, &data::Kurvenspeicher::xMin, true},
    {"Y-Grenzwert", "Y-Untergrenze :", "Y-Untergrenze: ", "Y-Untergrenze: ",
     &data::Kurvenspeicher::yMin, &data::Kurvenspeicher::yMax, false},
    {"Y-Grenzwert", "Y-Obergrenze :", "Y-Obergrenze : ", "Y-Obergrenze: ",
     &data::Kurvenspeicher::yMax, &data::Kurvenspeicher::yMin, true},
};

QString schieberSchritt(bool xAchse)
{
    return xAchse ? QStringLiteral("X-Achse skalieren") : QStringLiteral("Y-Achse skalieren");
}

// Six significant digits, for display only: a limit of 12345.678 is shown as 12345.7 while the
// store keeps the full value.
QString gText(double v)
{
    return QString::number(v, 'g', 6);
}

// New limits take effect: with markers at once, in the line style at the
// next paint.
void grenzenAnwenden(MyWidget *w)
{
    w->werteGeaendert();
    w->punkteLoeschen();
    if (w->rB_PunkteKurve->isChecked() || w->rB_PunkteLinienKurve->isChecked())
        w->pB_zeichnenClicked();
    else
        w->update();
}

// Whether a slider change at position wert is applied: only for one curve
// and never for position 0. The line style gives way to markers first.
bool schieberBereit(MyWidget *w, int wert)
{
    // On a refusal the callers return before they store the slider position, so the next direction
    // is still measured from the last position that was applied.
    if (w->listWidget->count() == 0 || w->kurvenAnzahl >= 2)
        return false;
    // Happens before the test for 0, so the style changes even when the position itself is not
    // applied. setChecked lets the toggled signal run here, unlike bearbeitung::stilSetzen.
    if (w->rB_LinienKurve->isChecked())
        w->rB_PunkteKurve->setChecked(true);
    return wert != 0;
}

void grenzeAendern(MyWidget *w, int i)
{
    const Grenze &g = grenzArten[i];
    // Cuts the step name out of the question: "X-Untergrenze :" becomes "X-Untergrenze ändern". If
    // the store ends up as it was, schrittBeenden finds no difference and pushes no step.
    bearbeitung::Schrittklammer klammer(w, QString::fromUtf8(g.frage).remove(QStringLiteral(" :")) + QStringLiteral(" ändern"));
    // A reference into the store, so the assignment further down changes the limit itself.
    double &wert = w->*g.wert;
    bool ok = false;
    double neu = dialoge::zahlEingabe(w->grenzenRahmen, QString::fromUtf8(g.titel), QString::fromUtf8(g.frage),
                                      wert, -1000000, 2000000, 3, &ok);
    const double gegen = w->*g.gegenueber;
    // With X from 0 to 10, a new lower limit of 10 is refused and 9.999 is accepted; a new upper
    // limit of 0 is refused likewise. Equality counts as wrong in both directions.
    if (ok && (g.obere ? neu <= gegen : neu >= gegen)) {
        // Equal limits divide by zero in the plot, crossed ones mirror the axis.
        w->meldung(QStringLiteral("Koordinaten-Grenzen"),
                   QStringLiteral("Die Obergrenze muss größer als die Untergrenze sein! "
                                  "Die bisherige Grenze bleibt erhalten."));
        neu = wert;
    }
    wert = neu;
    // The label is found by the object name given in KoorSystemVeraendern. Without the frame or
    // the label the limit still takes effect, only the text is not updated.
    if (w->grenzenRahmen)
        if (auto *l = w->grenzenRahmen->findChild<QLabel *>(QStringLiteral("grenze%1").arg(i)))
            l->setText(QString::fromUtf8(g.nachher) + gText(wert));
    grenzenAnwenden(w);
}

} // namespace

void MyWidget::KoorSystemVeraendern()
{
    if (!werteVorhanden())
        return;
    auswertungsPunkte->leeren();
    // Fixes the reference for the Y slider: skaliere_Yachse passes a tenth of it as step size, so
    // 50 gives 5. Taking the current yMax there instead would change the step with every movement.
    sliderYMax = yMax;
    if (grenzenRahmen)
        grenzenRahmen->close();
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Änderung der Koordinaten-Grenzen"), 440, 260, false);
    static const char *const knoepfe[] = {"neue X-Untergrenze", "neue X-Obergrenze ", "neue Y-Untergrenze",
                                          "neue Y-Obergrenze "};
    // Must stand in the order of grenzArten, because one index picks the label, the button text
    // and the slot.
    void (MyWidget::*const aktionen[])() = {&MyWidget::new_Xug_Koorsys, &MyWidget::new_Xog_Koorsys,
                                         &MyWidget::new_Yug_Koorsys, &MyWidget::new_Yog_Koorsys};
    for (int i = 0; i < 4; ++i) {
        QLabel *l = dateirahmen::text(f, QString::fromUtf8(grenzArten[i].vorher) + gText(this->*grenzArten[i].wert),
                                      QRect(20, 10 + 50 * i, 220, 28));
        l->setObjectName(QStringLiteral("grenze%1").arg(i));
        QPushButton *b = dateirahmen::knopf(f, QString::fromUtf8(knoepfe[i]), QRect(250, 10 + 50 * i, 170, 28));
        connect(b, &QPushButton::clicked, this, aktionen[i]);
    }
    QPushButton *abbrechen = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(20, 215, 100, 28));
    QPushButton *ok = dateirahmen::knopf(f, QStringLiteral("Ok"), QRect(320, 215, 100, 28));
    // Each limit has already taken effect when it was entered, so both buttons only close the
    // frame.
    connect(abbrechen, &QPushButton::clicked, f, &QWidget::close);
    connect(ok, &QPushButton::clicked, f, &QWidget::close);
    grenzenRahmen = f;
    f->show();
}

void MyWidget::new_Xug_Koorsys() { grenzeAendern(this, 0); }
void MyWidget::new_Xog_Koorsys() { grenzeAendern(this, 1); }
void MyWidget::new_Yug_Koorsys() { grenzeAendern(this, 2); }
void MyWidget::new_Yog_Koorsys() { grenzeAendern(this, 3); }

void MyWidget::alteKoorSysGrenzen()
{
    if (!werteVorhanden())
        return;
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("ursprüngliche Koordinatenwerte"));
    werteGeaendert();
    // Takes the limits from the values of all curves, since both vectors hold the curves one after
    // the other.
    grenzenAusDaten(xWerte, yWerte);
    punkteLoeschen();
    pB_zeichnenClicked();
}

void MyWidget::skaliere_Xachse(int wert)
{
    if (!schieberBereit(this, wert))
        return;
    // Declared outside the condition so that the bracket lasts to the end of the function and
    // covers the redraw. emplace builds it in place, because a Schrittklammer can be neither
    // copied nor moved.
    std::optional<bearbeitung::Schrittklammer> klammer;
    if (!slider_Xachse->isSliderDown())     // a drag is one step from press to release
        klammer.emplace(this, schieberSchritt(true));
    // Needs the previous position, so sliderXPosition may be overwritten only after this line.
    const int richtung = editing::schieberRichtung(sliderXPosition, wert);
    if (const auto b = editing::schieberSchritt({xMin, xMax}, richtung, 1.0)) {
        xMin = b->min;
        xMax = b->max;
        // The limits of the second X range move by the same direction at both ends: with richtung
        // 1, 0 to 100 becomes 1 to 99, with -1 it becomes -1 to 101. This happens only when the
        // step for the first range was possible.
        x2Min += richtung;
        x2Max -= richtung;
    }
    // Stored even when schieberSchritt gave no new limits, otherwise the next direction would be
    // measured from an outdated position.
    sliderXPosition = wert;
    grenzenAnwenden(this);
}

void MyWidget::skaliere_Yachse(int wert)
{
    if (!schieberBereit(this, wert))
        return;
    std::optional<bearbeitung::Schrittklammer> klammer;
    if (!slider_Yachse->isSliderDown())
        klammer.emplace(this, schieberSchritt(false));
    const int richtung = editing::schieberRichtung(sliderYPosition, wert);
    // Works like the X axis, but the step size depends on the data through sliderYMax, and no
    // second range is moved along.
    if (const auto b = editing::schieberSchritt({yMin, yMax}, richtung, 0.1 * sliderYMax)) {
        yMin = b->min;
        yMax = b->max;
    }
    sliderYPosition = wert;
    grenzenAnwenden(this);
}

void MyWidget::XYeinheit_label()
{
    if (listWidget->count() == 0)
        return;
    // letztesLabel decides which curve the dialog is for and which field gets the focus. If it is
    // not set, the dialog is for curve 1 with the focus on Y.
    const MyLabel *l = letztesLabel ? letztesLabel : yEinheitLabel;
    // The labels of a deleted curve 2 stay hidden; the units are then those of curve 1.
    if ((l == x2EinheitLabel || l == y2EinheitLabel) && kurvenAnzahl < 2)
        l = l == x2EinheitLabel ? xEinheitLabel : yEinheitLabel;
    const bool kurve2 = l == x2EinheitLabel || l == y2EinheitLabel;
    const bool xAchse = l == xEinheitLabel || l == x2EinheitLabel;
    // Both fields belong to the same curve, even though only one label was chosen.
    const MyLabel *xLabel = kurve2 ? x2EinheitLabel : xEinheitLabel;
    const MyLabel *yLabel = kurve2 ? y2EinheitLabel : yEinheitLabel;
    if (einheitenRahmen)
        einheitenRahmen->close();
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Einheiten der Messwerte"), 300, 200, true);
    dateirahmen::text(f, QStringLiteral("Einheit X-Werte:"), QRect(20, 35, 120, 25));
    dateirahmen::text(f, QStringLiteral("Einheit Y-Werte:"), QRect(20, 85, 120, 25));
    // einheitenSetzen wraps the unit in a font tag, so the bare unit is taken out of the label
    // text before it is offered for editing.
    f->eingabe1 = new QLineEdit(editing::einheitAusLabel(xLabel->text()), f);
    f->eingabe1->setGeometry(150, 35, 130, 25);
    f->eingabe2 = new QLineEdit(editing::einheitAusLabel(yLabel->text()), f);
    f->eingabe2->setGeometry(150, 85, 130, 25);
    QPushButton *abbrechen = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(20, 150, 100, 28));
    QPushButton *ok = dateirahmen::knopf(f, QStringLiteral("Ok"), QRect(180, 150, 100, 28));
    ok->setAutoDefault(true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, f, &MyFrame::ok_XY_einheiten);
    for (QLineEdit *e : {f->eingabe1, f->eingabe2})
        connect(e, &QLineEdit::returnPressed, ok, &QPushButton::click);
    connect(abbrechen, &QPushButton::clicked, f, &MyFrame::delete_objekt);
    einheitenRahmen = f;
    // einheitenSetzen runs later, on Ok, and finds the curve through this number. The two must
    // agree, or the units would land on the labels of the other curve.
    einheitenKurve = kurve2 ? 2 : 1;
    f->show();
    (xAchse ? f->eingabe1 : f->eingabe2)->setFocus();
}

void MyWidget::einheitenSetzen(const QString &xEinheit, const QString &yEinheit)
{
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("Einheiten setzen"));
    const bool kurve2 = einheitenKurve == 2;
    MyLabel *xLabel = kurve2 ? x2EinheitLabel : xEinheitLabel;
    MyLabel *yLabel = kurve2 ? y2EinheitLabel : yEinheitLabel;
    // The labels get rich text: dark green marks curve 2, dark blue curve 1. For curve 1 and "ml"
    // the text is "<font color=darkblue>ml</font>".
    const QString farbe = kurve2 ? QStringLiteral("<font color=darkgreen>") : QStringLiteral("<font color=darkblue>");
    if (xLabel)
        xLabel->setText(farbe + xEinheit + QStringLiteral("</font>"));
    if (yLabel)
        yLabel->setText(farbe + yEinheit + QStringLiteral("</font>"));
}

void MyWidget::sec2ml()
{
    if (!werteVorhanden())
        return;
    // The conversion runs over the whole X vector and so changes all curves at once. With several
    // curves it is therefore allowed only for a two-channel measurement.
    if (kurvenAnzahl > 1 && !bearbeitung::istZweiKanal(this)) {
        dialoge::information(this, QStringLiteral("X-Werte umrechnen"),
                             QStringLiteral("<b>Es liegen %1 Messkurven vor. Die Umrechnung der 'X-Werte' ist nur "
                                            "mit <u>einer</u> Messkurve oder bei einer <u>2-Kanalmessung</u> "
                                            "möglich!</b>")
                                 .arg(kurvenAnzahl));
        return;
    }
    if (mlRahmen)
        mlRahmen->close();
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("X-Werte in ml-Werte umrechnen"), 400, 190, false);
    // A window of the main window, not a free-standing one.
    f->setParent(this, f->windowFlags());
    // Has to follow setParent, which moves the widget to the origin of its new parent.
    f->move(zentriertFuer(400, 190));
    dateirahmen::text(f, QStringLiteral("Dieselbe Gleichlaufbürette für die Messung und\n"
                                        "die Bestimmung der Austropfdauer verwenden!"),
                      QRect(20, 10, 360, 40));
    dateirahmen::text(f, QStringLiteral("Austropfdauer von 100 ml Maßlösung\naus der Gleichlaufbürette [sec]:"),
                      QRect(20, 70, 250, 40));
    // The hint is real text, not a placeholder. It is selected after show, so typing replaces it.
    f->eingabe1 = new QLineEdit(QStringLiteral("Zeit in sec"), f);
    f->eingabe1->setGeometry(280, 78, 100, 25);
    QPushButton *abbrechen = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(20, 140, 100, 28));
    QPushButton *umrechnen = dateirahmen::knopf(f, QStringLiteral("umrechnen"), QRect(280, 140, 100, 28));
    umrechnen->setDefault(true);
    QWidget::setTabOrder(umrechnen, abbrechen);
    connect(f->eingabe1, &QLineEdit::returnPressed, umrechnen, &QPushButton::click);
    // Connected before the close: slots run in the order of their connection, so xwerte2ml can
    // still read the input field of the open frame.
    connect(umrechnen, &QPushButton::clicked, this, &MyWidget::xwerte2ml);
    connect(umrechnen, &QPushButton::clicked, f, &QWidget::close);
    connect(abbrechen, &QPushButton::clicked, f, &QWidget::close);
    mlRahmen = f;
    f->show();
    f->eingabe1->selectAll();
    f->eingabe1->setFocus();
}

void MyWidget::xwerte2ml()
{
    if (!mlRahmen || !mlRahmen->eingabe1)
        return;
    const std::optional<double> sekunden = editing::zeit100mlLesen(mlRahmen->eingabe1->text());
    const QString titel = QStringLiteral("X-Werte in ml-Werte umrechnen");
    if (!sekunden) {
        dialoge::information(this, titel, QStringLiteral("<b>Eingabe nicht korrekt.\nVorgang wiederholen!</b>"));
        return;
    }
    // Tested again because the curves may have been deleted while the dialog was open.
    if (!werteVorhanden())
        return;
    // The result goes into a vector of its own, so a value that fails the check below leaves
    // xWerte untouched.
    const QVector<double> ml = editing::sekundenInMl(xWerte, *sekunden);
    // A value past the largest number stops the conversion as in the
    // conversion of values, and the values stay as they were.
    for (int i = 0; i < ml.size(); ++i) {
        // Catches infinity as well as NaN. The first such value ends the conversion, and the
        // message names it together with the X value it came from.
        if (!std::isfinite(ml[i])) {
            const data::Meldung m = editing::nichtDarstellbar(editing::Achse::X, xWerte[i], ml[i]);
            dialoge::ueber(this, m.titel, m.text);
            return;
        }
    }
    // Opened only after all checks, so a refused conversion never starts a step.
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("X-Werte in ml umrechnen"));
    // Kept only the first time, so that a further conversion does not replace the original units
    // with converted ones. The texts must be read before the X label is set to "ml".
    if (!urEinheitenLabels)
        urEinheitenLabels = std::make_pair(xEinheitLabel->text(), yEinheitLabel->text());
    xWerte = ml;
    xEinheitLabel->setText(QStringLiteral("ml"));
    bearbeitung::abschliessen(this);
    if (bearbeitung::istZweiKanal(this)) {
        daten_rechteY_Achse();
        daten_rechteY_Achse();
    }
    dialoge::information(this, titel, QStringLiteral("Die Umrechnung der X-Werte \nin ml-Werte ist abgeschlossen!"));
}
