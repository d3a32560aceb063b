// Two-point calibration of a measurement object: the dialog, the live
// readings in its "Anzeige" fields, freezing a reading and taking a point.
#include "measurement/mymess.h"

#include "app/mywidget.h"
#include "measurement/kalibrierung.h"
#include "measurement/mykalibri.h"
#include "measurement/readingtext.h"
#include "ui/dialoge.h"
#include "numbers/zahllesen.h"

#include <QLineEdit>
#include <QPushButton>

// Collects two pairs of displayed reading and reference value and corrects later readings by the
// line through them. The dialog opens with the first "Anzeige" field live; freezing a reading
// enables the reference field beside it, and taking the point stores the pair and moves on to the
// second. The sizes of the two lists, which grow together, tell which point is being entered.
// Until both points are stored, or if they give no line, a reading passes through unchanged.
double MyMess::kalibrierterWert(double y) const
{
    if (!kalibriert || anzeigeWerte.size() < 2 || referenzWerte.size() < 2)
        return y;
    const auto g = measurement::kalibriergerade(anzeigeWerte[0], referenzWerte[0], anzeigeWerte[1], referenzWerte[1]);
    return g ? g->anwenden(y) : y;
}

void MyMess::kalibrierFrame()
{
    kalibrierModus = true;
    // Emptying the lists makes kalibrierterWert() return raw readings during the new calibration,
    // even if kalibriert is still true from an earlier one.
    referenzWerte.clear();
    anzeigeWerte.clear();
    delete kalibrierDialog.data();
    auto *k = new MyKalibri;
    kalibrierDialog = k;
    k->setWindowTitle(QStringLiteral("Kalibrierung der Messwerte "));
    k->setFont(mainwin->font());
    k->setFixedSize(360, 320);
    k->move(mainwin->zentriertFuer(360, 320));
    k->createFrameinhalte();
    k->show();
    if (kalibrierKnopf)
        kalibrierKnopf->hide();
    connect(k->eingeben, &QPushButton::clicked, this, &MyMess::input_Eichwert);
    connect(k->uebernehmen, &QPushButton::clicked, this, &MyMess::set_Eichwert);
    connect(k->abbrechen, &QPushButton::clicked, this, [this, k] {
        k->hide();
        if (kalibrierKnopf)
            kalibrierKnopf->show();
        abbruch_parameter();
    });
    // click() does nothing on a disabled button, so Return in a field works only in the step whose
    // button is enabled.
    connect(k->anzeige1, &QLineEdit::returnPressed, k->eingeben, &QPushButton::click);
    connect(k->anzeige2, &QLineEdit::returnPressed, k->eingeben, &QPushButton::click);
    connect(k->messwert1, &QLineEdit::returnPressed, k->uebernehmen, &QPushButton::click);
    connect(k->messwert2, &QLineEdit::returnPressed, k->uebernehmen, &QPushButton::click);
    k->anzeige1->setFocus();
}

void MyMess::kalibrierAnzeige(const QString &text)
{
    if (!kalibrierDialog)
        return;
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // With no stored point the first field is live, with one the second; after two points the text
    // goes nowhere.
    if (anzeigeWerte.isEmpty())
        kalibrierDialog->anzeige1->setText(t);
    else if (anzeigeWerte.size() == 1)
        kalibrierDialog->anzeige2->setText(t);
}

void MyMess::input_Eichwert()
{
    MyKalibri *k = kalibrierDialog;
    if (!k || referenzWerte.size() > 1)
        return;
    // The "Anzeige" field keeps the reading it shows now.
    kalibrierModus = false;
    QLineEdit *messwert = referenzWerte.isEmpty() ? k->messwert1 : k->messwert2;
    messwert->setEnabled(true);
    messwert->setFocus();
    // Freezing and taking swap their enabled buttons, so a frozen reading must be taken before
    // another can be frozen.
    k->eingeben->setEnabled(false);
    k->uebernehmen->setEnabled(true);
}

void MyMess::set_Eichwert()
{
    MyKalibri *k = kalibrierDialog;
    if (!k || referenzWerte.size() > 1)
        return;
    const bool erster = referenzWerte.isEmpty();
    QLineEdit *anzeige = erster ? k->anzeige1 : k->anzeige2;
    QLineEdit *messwert = erster ? k->messwert1 : k->messwert2;
    messwert->setText(messwert->text().replace(QLatin1Char(','), QLatin1Char('.')));
    kalibrierModus = true;
    const double a = numbers::zahlOderNull(anzeige->text());
    const double r = numbers::zahlOderNull(messwert->text());
    if (erster) {
        anzeigeWerte << a;
        referenzWerte << r;
        k->anzeige1->setEnabled(false);
        k->messwert1->setEnabled(false);
        k->anzeige2->setEnabled(true);
        k->anzeige2->setFocus();
        k->anzeige2->end(false);
        k->eingeben->setEnabled(true);
        k->uebernehmen->setEnabled(false);
        return;
    }
    // The second pair is tested before it is appended. If 4.0 is read twice, the lists still hold
    // one point, and the next attempt counts as the second point again.
    if (!measurement::kalibriergerade(anzeigeWerte[0], referenzWerte[0], a, r)) {
        // Two equal readings give no line: the second sample is measured again.
        dialoge::warnung(k, QStringLiteral("Kalibrierung der Messwerte"),
                         QStringLiteral("<b>Beide Anzeigewerte sind gleich (%1).</b><br>Für den 2. Punkt "
                                        "eine Probe mit einem anderen Wert messen!")
                             .arg(measurement::readingText(a)));
        k->messwert2->setEnabled(false);
        k->eingeben->setEnabled(true);
        k->uebernehmen->setEnabled(false);
        k->anzeige2->setFocus();
        return;
    }
    anzeigeWerte << a;
    referenzWerte << r;
    k->hide();
    kalibriert = true;
    // The flag must still be set while messen() runs: it skips the opening question, announces the
    // second meter and locks the two-channel choice. Only then is the request cleared.
    if (mainwin->zweiKanalAngefordert) {
        mainwin->messen();
        mainwin->zweiKanalAngefordert = false;
    }
}
