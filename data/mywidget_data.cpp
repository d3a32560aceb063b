// Curve store operations of the main window: the no-data guard, the range
// rebuild with its follow-ups, the list of values and removing everything.
#include "app/mywidget.h"

#include "data/kurveninfos.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/mylinie.h"
#include "ui/wertliste.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

bool MyWidget::werteVorhanden()
{
    if (listWidget->count() > 0)
        return true;
    keineWerteWarnung();
    return false;
}

void MyWidget::keineWerteWarnung()
{
    meldung(QStringLiteral("Es liegen keine Messwerte vor!"),
            QStringLiteral("Zuerst eine Datei mit Messwerten laden!"));
}

void MyWidget::vorBereicheNeuBilden()
{
    if (rechteYAchse)
        hide_rechteYachse();
}

void MyWidget::nachBereicheNeuBilden()
{
    infosKnopf->setToolTip(kurvenInfosText());
    if (kurvenAnzahl == 2)
        pB_rechteYachse->show();
}

QString MyWidget::kurvenInfosText() const
{
    return data::kurvenInfosText(kurvenAnzahl, messungLaeuft, xWerte.size(), kurvenBereiche);
}

void MyWidget::listeNeuFuellen()
{
    listWidget->setUpdatesEnabled(false);
    QStringList zeilen;
    zeilen.reserve(xWerte.size());
    for (int i = 0; i < xWerte.size(); ++i)
        zeilen << QStringLiteral("%1.  %2/%3").arg(i + 1).arg(xWerte[i], 0, 'g').arg(yWerte[i], 0, 'g');
    listWidget->addItems(zeilen);
    listWidget->setUpdatesEnabled(true);
}

void MyWidget::alleKurvenLoeschen()
{
    vorschauAuswahlLeeren();
    kurve1Ende = 0;
    kurve2Start = 0;
    if (listWidget->count() > 0) {
        listWidget->clear();
        listWidget->hide();
        label->hide();
    }
    emit umrechnungsFensterSchliessen();
    statusBar()->showMessage(QStringLiteral("Es sind keine Messwerte geladen"));
    l_geladeneDatei->clear();
    if (kurvenAnzahl > 1 || rechteYAchse) {
        if (x2EinheitLabel)
            x2EinheitLabel->clear();
        if (y2EinheitLabel)
            y2EinheitLabel->clear();
        pB_rechteYachse->hide();
    }
    // No unit of a deleted curve may label the next one.
    xEinheitLabel->hide();
    yEinheitLabel->hide();
    xEinheitLabel->clear();
    yEinheitLabel->clear();
    xEinheitDatei.clear();
    yEinheitDatei.clear();
    leeren();                   // lists, counts, limits, flags of the store
    offenerZweiKanalSatz.reset();   // its values are gone with the curves
    punktstilErzwingen = false;
    qDeleteAll(linienListe);
    linienListe.clear();
    punkteLoeschen();
    auswertungZuruecksetzen();
    update();
}
