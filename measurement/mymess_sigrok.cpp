// A libsigrok meter as the measurement's meter: the dialog that chooses it,
// the choice kept in the user's data folder, and the converter parameters
// and port box set from it.
#include "measurement/mymess.h"

#include "app/mywidget.h"
#include "app/programmordner.h"
#include "data/textdatei.h"
#include "measurement/qtserialport.h"
#include "measurement/sigrokdialog.h"
#include "measurement/sigrokwahl.h"
#include "ui/dialoge.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

std::optional<measurement::SigrokWahl> letzteWahl(const QString &datenOrdner)
{
    QFile datei(programmordner::parameterdateiLesen(datenOrdner, programmordner::benutzerOrdner(),
                                                    measurement::sigrokSchluessel()));
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return measurement::sigrokWahlLesen(datei.read(4096));
}

} // namespace

void MyMess::sigrokDialog()
{
    MyWidget *w = mainwin;
    const QStringList ports = w->portNamenQuelle ? w->portNamenQuelle() : measurement::QtSerialPort::portNamen();
    auto *d = new SigrokDialog(measurement::sigrokMultimeter(), ports, letzteWahl(w->datenOrdner), this);
    d->setFont(w->font());
    d->adjustSize();
    d->move(w->zentriertFuer(d->width(), d->height()));
    connect(d, &SigrokDialog::gewaehlt, this, [this](const measurement::SigrokWahl &wahl) {
        sigrokUebernehmen(wahl);
    });
    connect(d, &SigrokDialog::abgebrochen, this, [this] {
        myadw_close();
        // As with the converter input: cancelling it cancels the setup.
        abbruch_parameter();
    });
    d->show();
}

void MyMess::sigrokUebernehmen(const measurement::SigrokWahl &wahl)
{
    MyWidget *w = mainwin;
    const QString pfad = programmordner::parameterdateiSchreiben(programmordner::benutzerOrdner(),
                                                                 measurement::sigrokSchluessel());
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    // The choice applies to this measurement even when it cannot be kept.
    const data::Meldung fehler = data::schreibeDatei(pfad, measurement::sigrokWahlText(wahl).toUtf8());
    if (!fehler.text.isEmpty())
        dialoge::warnung(w, QStringLiteral("weiteres Messgerät (libsigrok)"), fehler.text);
    setzeWandlerparameter(measurement::sigrokParameter(wahl));
    parameterAnwenden();
    wandlerDaten = geraetName + QStringLiteral(", Verbindung: ") + wahl.verbindung;
    w->messpanel.lE_Wandler->setText(wandlerDaten);
    // The connection stands in the port box, ready to be opened.
    QComboBox *box = w->messpanel.cB_portBox;
    if (box->findText(wahl.verbindung) < 0)
        box->addItem(wahl.verbindung);
    box->setCurrentText(wahl.verbindung);
    w->messpanel.pB_openttyusb->setToolTip(QStringLiteral("LMT-Klick öffnet die angezeigte Schnittstelle"));
    w->messpanel.pB_openttyusb->show();
}
