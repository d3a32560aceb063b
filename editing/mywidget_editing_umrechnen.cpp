// Transforming the X or Y values of the curve: the choice of the kind, the
// input dialog of each kind, applying it, and the red formula labels.
#include "app/mywidget.h"

#include "ui/dateirahmen.h"
#include "editing/formel.h"
#include "editing/mywidget_editing.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "numbers/zahllesen.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

using editing::Achse;

namespace {

// Returns the window's pointer member itself by reference, so callers can delete the label through
// it or assign a new one. A QPointer turns null by itself when its label is destroyed, whoever
// deletes it.
QPointer<QLabel> &formelLabel(MyWidget *w, Achse achse)
{
    return achse == Achse::X ? w->xFormelLabel : w->yFormelLabel;
}

// A new, empty formula label of the axis in place of the old one.
QLabel *formelLabelNeu(MyWidget *w, Achse achse)
{
    QPointer<QLabel> &l = formelLabel(w, achse);
    // Deleting is fine when there is no label yet, since the pointer is then null.
    delete l;
    l = new QLabel(w);
    l->setGeometry(achse == Achse::X ? QRect(660, 484, 260, 25) : QRect(80, 110, 260, 25));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setTextFormat(Qt::RichText);
    // Clicks go through to the markers and the window below the label.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label is also the context object, so the connection ends with it and a replaced label is
    // not called again. Hiding takes effect at once, while the deletion waits for the event loop.
    QObject::connect(w, &MyWidget::umrechnungsFensterSchliessen, l, [l] {
        l->hide();
        l->deleteLater();
    });
    l->show();
    return l;
}

// Opens the input dialog for the kind checked in the choice window. The texts, sizes and key come
// from editing::umrechnungsDialog(); only widgets and connections are made here.
void umrechnungsDialog(MyWidget *w, Achse achse)
{
    // The old formula text of this axis disappears here, when the dialog opens, not when a result
    // is applied.
    formelLabelNeu(w, achse);
    // Kind 0 (Faktor) is used when the choice window is gone. checkedId() gives -1 when no button
    // is checked, which qMax also turns into 0.
    int art = 0;
    if (w->umrechnungsWahl)
        if (auto *gruppe = w->umrechnungsWahl->findChild<QButtonGroup *>())
            art = qMax(0, gruppe->checkedId());
    const editing::UmrechnungsDialog d = editing::umrechnungsDialog(editing::Umrechnungsart(art), achse);
    if (w->umrechnungsEingabe)
        w->umrechnungsEingabe->close();
    MyFrame *f = dateirahmen::neuerRahmen(w, d.titel, d.breite, d.hoehe, false);
    f->umrechnungsArt = d.schluessel;
    if (!d.kopf.isEmpty())
        dateirahmen::text(f, d.kopf, QRect(20, 10, d.breite - 40, 25));
    // Three layouts: a kind without input gives its text the full width (280 - 40 = 240), a number
    // gets a narrow label at y = 40, and the formula moves down to y = 50 to clear its heading.
    const QRect labelPlatz = !d.eingabe ? QRect(20, 40, d.breite - 40, 25)
                             : d.kopf.isEmpty() ? QRect(20, 40, 120, 25) : QRect(20, 50, 150, 25);
    dateirahmen::text(f, d.label, labelPlatz);
    f->eingabe1 = new QLineEdit(d.vorgabe, f);
    f->eingabe1->setGeometry(d.kopf.isEmpty() ? QRect(150, 40, 110, 25) : QRect(170, 50, 170, 25));
    // The line edit exists for every kind and is merely hidden when nothing is to be typed, so
    // eingabe1 is set in each of these frames.
    f->eingabe1->setVisible(d.eingabe);
    QPushButton *abbrechen = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(20, 110, 100, 28));
    QPushButton *ok = dateirahmen::knopf(f, QStringLiteral("Ok"), QRect(d.breite - 120, 110, 100, 28));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, f, &MyFrame::ok_XY_umrechnen);
    // Return in the line edit goes through the Ok button, so both ways run the same slot.
    QObject::connect(f->eingabe1, &QLineEdit::returnPressed, ok, &QPushButton::click);
    QObject::connect(abbrechen, &QPushButton::clicked, f, &MyFrame::delete_objekt);
    QObject::connect(w, &MyWidget::umrechnungsFensterSchliessen, f, &QWidget::close);
    w->umrechnungsEingabe = f;
    f->show();
    // A hidden line edit can't take the focus, so Ok gets it and the keyboard can still confirm.
    if (d.eingabe)
        f->eingabe1->setFocus();
    else
        ok->setFocus();
}

} // namespace

void bearbeitung::formelLabelsLoeschen(MyWidget *w)
{
    delete w->xFormelLabel;
    delete w->yFormelLabel;
}

// An empty text means no label, so the axis loses it. Otherwise an existing label is reused and a
// missing one is created.
void bearbeitung::formelLabelSetzen(MyWidget *w, bool xAchse, const QString &text)
{
    const Achse achse = xAchse ? Achse::X : Achse::Y;
    if (text.isEmpty()) {
        delete formelLabel(w, achse);
        return;
    }
    QLabel *l = formelLabel(w, achse);
    (l ? l : formelLabelNeu(w, achse))->setText(text);
    // The pointer is read again because l is still null if the label was created just now. An
    // existing label may be hidden, hence the show().
    formelLabel(w, achse)->show();
}

void MyWidget::Messwerte_umrechnen()
{
    if (!werteVorhanden())
        return;
    if (kurvenAnzahl >= 2) {
        dialoge::warnung(this, QStringLiteral("mehr als eine Messkurve"),
                         QStringLiteral("<b>Bei Umrechnungen darf nur\neine Messkurve vorliegen!</b>"));
        return;
    }
    if (umrechnungsWahl)
        umrechnungsWahl->close();
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Umrechnung der X- oder Y-Werte"), 390, 420, true);
    dateirahmen::text(f, QStringLiteral("<b><i>Umrechnungsart</b></i>"), QRect(40, 10, 300, 25), 11);
    auto *gruppe = new QButtonGroup(f);
    const QStringList namen = editing::umrechnungsNamen();
    // The index i becomes the button id, which umrechnungsDialog() casts back to Umrechnungsart,
    // so the names must keep the order of the enum. Row 7 starts at 45 + 36 * 7 = 297 and ends at
    // 322, above the buttons at 340.
    for (int i = 0; i < namen.size(); ++i) {
        const int y = 45 + 36 * i;
        dateirahmen::text(f, QStringLiteral("<b>") + namen[i] + QStringLiteral("</b>"), QRect(40, y, 200, 25));
        auto *r = new QRadioButton(f);
        r->setGeometry(250, y, 30, 25);
        r->setChecked(i == 0);
        gruppe->addButton(r, i);
    }
    QPushButton *yKnopf = dateirahmen::knopf(f, QStringLiteral("Y-Werte umrechnen"), QRect(210, 340, 160, 28));
    QPushButton *xKnopf = dateirahmen::knopf(f, QStringLiteral("X-Werte umrechnen"), QRect(210, 378, 160, 28));
    QPushButton *abbrechen = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(20, 378, 100, 28));
    // The input dialog is opened first because it reads the checked kind from this window; only
    // then is the window closed.
    connect(yKnopf, &QPushButton::clicked, f, [this, f] { y_umrechnen(); f->close(); });
    connect(xKnopf, &QPushButton::clicked, f, [this, f] { x_umrechnen(); f->close(); });
    connect(abbrechen, &QPushButton::clicked, f, &QWidget::close);
    connect(this, &MyWidget::umrechnungsFensterSchliessen, f, &QWidget::close);
    umrechnungsWahl = f;
    f->show();
}

void MyWidget::x_umrechnen() { umrechnungsDialog(this, Achse::X); }
void MyWidget::y_umrechnen() { umrechnungsDialog(this, Achse::Y); }

// Computes the complete result into u before the curve is touched: the axis' list is replaced only
// for Ok, and the other outcomes show a message and call UrMesswerteHolen().
void MyWidget::umrechnungAnwenden(const QString &schluessel, const QString &eingabe)
{
    const std::optional<editing::ArtUndAchse> art = editing::artAusSchluessel(schluessel);
    // The input dialog stays open beside the window: the curves may have changed.
    if (!art || !werteVorhanden())
        return;
    if (kurvenAnzahl >= 2) {
        dialoge::warnung(this, QStringLiteral("mehr als eine Messkurve"),
                         QStringLiteral("<b>Bei Umrechnungen darf nur\neine Messkurve vorliegen!</b>"));
        return;
    }
    // This object lives to the end of the method, so it spans the new values as well as the calls
    // of UrMesswerteHolen() below.
    bearbeitung::Schrittklammer klammer(this, art->achse == Achse::X ? QStringLiteral("X-Werte umrechnen")
                                                                     : QStringLiteral("Y-Werte umrechnen"));
    // A reference to the member list, so the assignment in the Ok case changes the curve directly.
    QVector<double> &werte = art->achse == Achse::X ? xWerte : yWerte;
    editing::Umrechnung u;
    if (art->art == editing::Umrechnungsart::Formel) {
        u = editing::formelUmrechnen(eingabe, art->achse, werte);
        if (!u.statusText.isEmpty())
            statusBar()->showMessage(u.statusText);
    } else {
        const editing::ParameterEingabe p = editing::parameterLesen(art->art, eingabe);
        // Returns before the parameter or the values are changed, so a mistyped number leaves the
        // curve as it was. Kinds without a number pass with the value 0.
        if (!p.ok()) {
            dialoge::warnung(this, p.fehler.titel, p.fehler.text);
            return;
        }
        umrechnungsParameter = p.wert;
        u = editing::funktionAnwenden(art->art, art->achse, werte, umrechnungsParameter);
    }
    switch (u.status) {
    case editing::Umrechnung::Status::Ok: {
        werte = u.werte;
        QLabel *l = formelLabel(this, art->achse);
        (l ? l : formelLabelNeu(this, art->achse))->setText(u.label);
        bearbeitung::abschliessen(this);
        break;
    }
    case editing::Umrechnung::Status::Undefiniert:
        dialoge::ueber(this, u.meldung.titel, u.meldung.text);
        UrMesswerteHolen();
        break;
    // Only the formula can end here, since funktionAnwenden() gives Ok or Undefiniert. The choice
    // window is opened again for another try.
    case editing::Umrechnung::Status::Abgelehnt:
        dialoge::information(this, u.meldung.titel, u.meldung.text);
        UrMesswerteHolen();
        Messwerte_umrechnen();
        break;
    }
}
