// Saving series in the native format after the info question, writing and
// loading the files of a two-channel measurement, and the info texts of the
// loaded series.
#include "app/mywidget.h"

#include "data/dateirahmen.h"
#include "data/kurveninfos.h"
#include "data/nativdatei.h"
#include "data/zweikanal.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

const QString gespeichert = QStringLiteral("Die Messwerte wurden gespeichert!");

/// The unit as the label shows it, without the colour markup of two curves.
QString einheitText(const QLabel *label)
{
    const QString text = label->text();
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

} // namespace

void MyWidget::infos_speichern()
{
    if (xWerte.isEmpty()) {
        keineWerteWarnung();
        return;
    }
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Speicherung der Messreihe"), 460, 170, true);
    if (zweiKanalLaden)
        dateirahmen::text(f, QStringLiteral("Eingabe von Zusatzinformationen zur 2-Kanalmessung"), QRect(30, 20, 410, 35));
    else
        dateirahmen::text(f, QStringLiteral("Speicherung: Eingabe von Informationen zur Messreihe"), QRect(30, 20, 400, 35));
    auto *ja = new QRadioButton(QStringLiteral("ja  "), f);
    ja->setGeometry(80, 70, 60, 25);
    ja->setChecked(true);
    auto *nein = new QRadioButton(QStringLiteral("nein"), f);
    nein->setGeometry(170, 70, 60, 25);
    f->auswahl1 = ja;
    f->auswahl2 = nein;
    QPushButton *weiter = dateirahmen::knopf(f, QStringLiteral("weiter"), QRect(205, 120, 90, 25));
    QPushButton *abbrechen = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(45, 120, 100, 25));
    connect(weiter, &QPushButton::clicked, f, &MyFrame::ok_messInfos_ja_nein);
    if (zweiKanalLaden) {
        connect(abbrechen, &QPushButton::clicked, this, &MyWidget::zweikanal_voreingestellte_zusatzinfos);
        dialoge::information(f, QStringLiteral("Die Messung wurde gespeichert"),
                             QStringLiteral("<b>Die Daten der Zweikanalmessung wurden im \nVerzeichnis '")
                                 + QDir::current().dirName() + QStringLiteral("' gespeichert.</b>"));
    }
    connect(abbrechen, &QPushButton::clicked, f, &QWidget::close);
    f->show();
}

void MyWidget::infosEingeben()
{
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Messreihen-Infos"), 455, 160, false);
    dateirahmen::text(f, QStringLiteral("Infos übernehmen/eingeben (max. 80 Zeichen)"), QRect(20, 10, 500, 25));
    f->eingabe1 = new QLineEdit(messInfos, f);
    f->eingabe1->setGeometry(10, 50, 435, 25);
    QPushButton *weiter = dateirahmen::knopf(f, QStringLiteral("weiter"), QRect(270, 110, 95, 25));
    QPushButton *abbrechen = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(100, 110, 95, 25));
    connect(weiter, &QPushButton::clicked, f, &MyFrame::ok_infos_edit);
    connect(abbrechen, &QPushButton::clicked, f, &QWidget::close);
    f->show();
    if (zweiKanalLaden)
        f->eingabe1->setFocus();
}

void MyWidget::dateiSpeichern()
{
    if (xWerte.isEmpty()) {
        keineWerteWarnung();
        return;
    }
    dialoge::DateiDialog d;
    d.speichern = true;
    d.titel = QStringLiteral("Dateinamen eingeben");
    d.verzeichnis = dateirahmen::startOrdner(dateiPfad);
    d.vorgabe = data::speicherVorschlag(QDate::currentDate());
    d.filter = QStringLiteral("vexolab (*.vxl)");
    d.standardEndung = QStringLiteral("vxl");
    d.labelPfad = QStringLiteral("Dateipfad:");
    d.labelName = QStringLiteral("Dateiname:");
    d.labelTyp = QStringLiteral("Dateityp:");
    d.annehmen = QStringLiteral("speichern");
    d.ablehnen = QStringLiteral("abbrechen");
    d.tipp = QStringLiteral("Dateinamen ohne Endung 'vxl' eingeben!");
    const QString pfad = dialoge::dateiDialog(this, d);
    if (pfad.isEmpty()) {
        activateWindow();
        return;
    }
    letzteSpeicherDatei = pfad;
    speichereDatei(pfad);
}

void MyWidget::speichereDatei(const QString &fileName)
{
    const data::Speicherung s = data::speichereNativDatei(fileName, messInfos, einheitText(xEinheitLabel),
                                                          einheitText(yEinheitLabel), xWerte.mid(0, wertAnzahl),
                                                          yWerte.mid(0, wertAnzahl));
    if (!s.ok) {
        dialoge::warnung(this, s.meldung.titel, s.meldung.text);
        return;
    }
    dialoge::information(this, s.meldung.titel, s.meldung.text);
    statusBar()->showMessage(gespeichert);
}

bool MyWidget::speichere2Kanal(const QString &fileName, const QString &datum)
{
    const int kanal = fileName.contains(QLatin1String("zweiKanal-1")) ? 1
                      : fileName.contains(QLatin1String("zweiKanal-2")) ? 2 : 0;
    if (kanal == 0)
        return false;
    const data::ZweiKanalDatei d = data::speichereZweiKanalDatei(
        fileName, kanal, datum, einheitText(xEinheitLabel), kanalEinheiten,
        kanal == 1 ? kanal1X : kanal2X, kanal == 1 ? kanal1Y : kanal2Y);
    yEinheitLabel->setText(d.yEinheit);
    messInfos = d.messInfos;
    kurvenInfos.append(d.messInfos);
    zweiKanalGespeichert = true;
    if (!d.ok()) {
        dialoge::warnung(this, d.fehler.titel, d.fehler.text);
        return false;
    }
    statusBar()->showMessage(gespeichert);
    return true;
}

void MyWidget::lade_2Kanal()
{
    alleKurvenLoeschen();
    const QString pfade[] = {QStringLiteral("./") + data::zweiKanalDatei1,
                             QStringLiteral("./") + data::zweiKanalDatei2};
    for (int kanal = 1; kanal <= 2; ++kanal) {
        const QString &pfad = pfade[kanal - 1];
        const data::NativDatei d = data::ladeNativDatei(pfad, listWidget->count());
        if (!d.ok()) {
            dialoge::warnung(this, d.fehler.titel, d.fehler.text);
            return;     // channel 2 alone would pose as channel 1
        }
        dateiPfad = pfad.left(pfad.lastIndexOf(QLatin1Char('/')) + 1);
        if (kanal == 1)
            yEinheiten.clear();
        kurveAnhaengen(d.x, d.y, d.xEinheit, d.yEinheit, d.kurvenInfo);
        listWidget->addItems(d.listenZeilen);
        xEinheitLabel->setText(xEinheiten.value(0));
        yEinheitLabel->setText(yEinheiten.value(0));
        xEinheitLabel->show();
        yEinheitLabel->show();
        if (kanal == 2) {
            kurve2LabelsAnlegen();
            kurve2EinheitenZeigen();
            messInfos += data::zweiKanalLadeInfo(QDateTime::currentDateTime());
        }
        kurveAbschliessen();
        if (kanal == 2)
            zweiKanalGespeichert = false;
        geladeneDateiAnzeigen(pfad, d.uebersprungen);
    }
}

void MyWidget::zusatzinfosSchreiben(const QString &text)
{
    const data::Meldung fehler = data::speichereZusatzinfos(QDir::currentPath(), text);
    if (!fehler.text.isEmpty())
        dialoge::warnung(this, fehler.titel, fehler.text);
}

void MyWidget::zweikanal_voreingestellte_zusatzinfos()
{
    zusatzinfosSchreiben(data::keineZusatzinfos);
}

QString MyWidget::lade_2kanal_Zusatzinfos()
{
    return data::ladeZusatzinfos(dateiPfad).value_or(QString());
}

void MyWidget::Infos_Messreihe()
{
    if (!werteVorhanden())
        return;
    std::optional<QString> zusatzinfos;
    if (kurvenInfos.value(0).contains(QLatin1String("2-Kanalmessung")))
        zusatzinfos = data::ladeZusatzinfos(dateiPfad);
    const std::optional<data::Meldung> box = data::infosMessreihe(kurvenAnzahl, kurvenInfos, zusatzinfos);
    if (!box) {
        keineWerteWarnung();
        return;
    }
    dialoge::information(this, box->titel, box->text);
}
