// Saving series in the native format after the info question, writing and
// loading the files of a two-channel measurement, and the info texts of the
// loaded series.
#include "app/mywidget.h"

#include "data/csvdatei.h"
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

/// Units per curve, those of curves 1 and 2 from their labels where given:
/// the user may have changed a unit on its label only.
QStringList einheitenMitLabels(QStringList einheiten, const QLabel *kurve1, const QLabel *kurve2)
{
    while (einheiten.size() < 2)
        einheiten.append(QString());
    if (kurve1)
        einheiten[0] = einheitText(kurve1);
    if (kurve2)
        einheiten[1] = einheitText(kurve2);
    return einheiten;
}

/// A save dialog with the program's German labels.
dialoge::DateiDialog speicherDialog(const QString &titel, const QString &ordner, const QString &vorgabe,
                                    const QString &filter, const QString &endung)
{
    dialoge::DateiDialog d;
    d.speichern = true;
    d.titel = titel;
    d.verzeichnis = ordner;
    d.vorgabe = vorgabe;
    d.filter = filter;
    d.standardEndung = endung;
    d.labelPfad = QStringLiteral("Dateipfad:");
    d.labelName = QStringLiteral("Dateiname:");
    d.labelTyp = QStringLiteral("Dateityp:");
    d.annehmen = QStringLiteral("speichern");
    d.ablehnen = QStringLiteral("abbrechen");
    d.tipp = QStringLiteral("Dateinamen ohne Endung '") + endung + QStringLiteral("' eingeben!");
    return d;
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
    const QString pfad = dialoge::dateiDialog(
        this, speicherDialog(QStringLiteral("Dateinamen eingeben"), dateirahmen::startOrdner(dateiPfad),
                             data::speicherVorschlag(QDate::currentDate()), QStringLiteral("vexolab (*.vxl)"),
                             QStringLiteral("vxl")));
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

void MyWidget::alsCsvSpeichern()
{
    if (!werteVorhanden())
        return;
    const QString pfad = dialoge::dateiDialog(
        this, speicherDialog(QStringLiteral("Als CSV speichern"), dateirahmen::startOrdner(dateiPfad),
                             data::csvVorschlag(QDate::currentDate()), QStringLiteral("CSV-Tabelle (*.csv)"),
                             QStringLiteral("csv")));
    if (pfad.isEmpty()) {
        activateWindow();
        return;
    }
    // A copy, so that the right axis shown in the plot stays as it is.
    data::Kurvenspeicher bereiche = *this;
    bereiche.bereicheNeuBilden();
    // With one or two curves the labels show each curve's units, as the user
    // may have changed them; a third file's units overwrite curve 1's labels,
    // so from three curves on the units come from the lists alone.
    const int n = bereiche.kurvenAnzahl;
    const bool labels1 = n <= 2, labels2 = n == 2 && x2EinheitLabel && !x2EinheitLabel->isHidden();
    const data::CsvSpeicherung s = data::speichereCsvDatei(
        pfad, data::csvKurven(xWerte, yWerte, bereiche.kurvenBereiche,
                              einheitenMitLabels(xEinheiten, labels1 ? xEinheitLabel : nullptr,
                                                 labels2 ? x2EinheitLabel : nullptr),
                              einheitenMitLabels(yEinheiten, labels1 ? yEinheitLabel : nullptr,
                                                 labels2 ? y2EinheitLabel : nullptr),
                              kurvenInfos));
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
