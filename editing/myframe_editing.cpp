// Confirm slots of the editing dialogs: the transformation input, the range
// deletion, the curve choice for hiding and deleting, and the units.
#include "ui/myframe.h"

#include "app/mywidget.h"
#include "editing/umrechnung.h"
#include "ui/dialoge.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

// The curve (1 to 4) whose radio button is checked; 0 when none is.
int gewaehlteKurve(const MyFrame *f)
{
    const QAbstractButton *knoepfe[] = {f->auswahl1, f->auswahl2, f->auswahl3, f->auswahl4};
    for (int k = 0; k < 4; ++k)
        if (knoepfe[k] && knoepfe[k]->isChecked())
            return k + 1;
    return 0;
}

QString text(const QLineEdit *e)
{
    return e ? e->text() : QString();
}

} // namespace

void MyFrame::ok_XY_umrechnen()
{
    const QString eingabe = text(eingabe1);
    // A factor or summand that is no number is refused here, so that the
    // dialog stays open with the text for correcting it.
    if (const auto art = editing::artAusSchluessel(umrechnungsArt)) {
        const editing::ParameterEingabe p = editing::parameterLesen(art->art, eingabe);
        if (!p.ok()) {
            dialoge::warnung(this, p.fehler.titel, p.fehler.text);
            if (eingabe1) {
                eingabe1->selectAll();
                eingabe1->setFocus();
            }
            return;
        }
    }
    MyWidget *w = mainwin;
    hide();
    if (w)
        w->umrechnungAnwenden(umrechnungsArt, eingabe);
    close();
}

void MyFrame::ok_loeschBereich()
{
    const QString unten = text(eingabe2), oben = text(eingabe3);
    MyWidget *w = mainwin;
    hide();
    if (w)
        w->bereichLoeschen(unten, oben);
    close();
}

void MyFrame::ok_kurvehide()
{
    const int kurve = gewaehlteKurve(this);
    MyWidget *w = mainwin;
    close();
    if (w)
        w->kurveVerbergen(kurve);
}

void MyFrame::ok_loeschKurve()
{
    const int kurve = gewaehlteKurve(this);
    MyWidget *w = mainwin;
    close();
    if (w)
        w->kurveLoeschen(kurve);
}

void MyFrame::ok_XY_einheiten()
{
    const QString x = text(eingabe1), y = text(eingabe2);
    MyWidget *w = mainwin;
    close();
    if (w)
        w->einheitenSetzen(x, y);
}
