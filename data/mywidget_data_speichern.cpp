// Saving series in the native format after the info question, writing and
// loading the files of a two-channel measurement, and the info texts of the
// loaded series.
#include "app/mywidget.h"
#include "editing/mywidget_editing.h"

#include "data/csvdatei.h"
#include "ui/dateirahmen.h"
#include "data/kurveninfos.h"
#include "data/kurvendateien.h"
#include "data/nativdatei.h"
#include "data/zweikanal.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// Saves the loaded series and moves two-channel measurements to and from disk. An ordinary save
// asks for a path, rebuilds the curve ranges on a copy, takes units from labels or lists and
// writes one file per curve, or a single CSV table. A finished two-channel measurement is written
// without asking; if that fails, the set waits in offenerZweiKanalSatz, and the next save request
// goes to a folder choice that writes it there and loads it again. The flag zweiKanalLaden
// switches the info frames between the two cases. Loading and the additional info both rely on the
// current working directory.
const QString gespeichert = QStringLiteral("Die Messwerte wurden gespeichert!");

/// The unit as the label shows it, without the colour markup of two curves.
QString einheitText(const QLabel *label)
{
    // Only text that looks like markup goes through the HTML parser, which would otherwise
    // collapse spaces and line breaks; a plain "ml" comes back as it stands.
    const QString text = label->text();
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

/// Units per curve, those of curves 1 and 2 from their labels where given:
/// the user may have changed a unit on its label only.
QStringList einheitenMitLabels(QStringList einheiten, const QLabel *kurve1, const QLabel *kurve2)
{
    // Padding makes indexes 0 and 1 valid for the assignments below: a list holding only "ml"
    // grows to "ml" and an empty entry. Longer lists keep their later entries, and a null label
    // leaves the list's own unit in place.
    while (einheiten.size() < 2)
        einheiten.append(QString());
    if (kurve1)
        einheiten[0] = einheitText(kurve1);
    if (kurve2)
        einheiten[1] = einheitText(kurve2);
    return einheiten;
}

/// Units per curve for saving: with one or two curves the labels show each
/// curve's units, as the user may have changed them; a third file's units
/// overwrite curve 1's labels, so from three curves on the units come from
/// the lists alone.
std::pair<QStringList, QStringList> einheitenProKurve(const MyWidget &w, int kurven)
{
    // One curve uses only the first pair of labels, two curves use both pairs, and three or more
    // use none. For curve 2 the state of x2EinheitLabel decides for the x and the y unit together.
    // isHidden() asks about the label's own state, so a minimised window does not make the label
    // count as hidden.
    const bool labels1 = kurven <= 2;
    const bool labels2 = kurven == 2 && w.x2EinheitLabel && !w.x2EinheitLabel->isHidden();
    return {einheitenMitLabels(w.xEinheiten, labels1 ? w.xEinheitLabel : nullptr, labels2 ? w.x2EinheitLabel : nullptr),
            einheitenMitLabels(w.yEinheiten, labels1 ? w.yEinheitLabel : nullptr, labels2 ? w.y2EinheitLabel : nullptr)};
}

/// The user named only the file of curve 1: files of the other curves that
/// exist already are replaced only when the user agrees.
bool weitereDateienErsetzen(QWidget *eltern, const QStringList &vorhanden)
{
    if (vorhanden.isEmpty())
        return true;
    QStringList namen;
    for (const QString &p : vorhanden)
        namen << QStringLiteral("'") + QFileInfo(p).fileName() + QStringLiteral("'");
    const int k = dialoge::frage(
        eltern, QStringLiteral("Dateien ersetzen?"),
        QStringLiteral("<b>Jede Kurve wird in eine eigene Datei gespeichert.\nEs gibt schon: ")
            + namen.join(QLatin1String(", ")) + QStringLiteral("\nSollen diese Dateien ersetzt werden?</b>"),
        {{QStringLiteral("ersetzen"), QMessageBox::AcceptRole}, {QStringLiteral("abbrechen"), QMessageBox::RejectRole}},
        1, QMessageBox::Warning);
    // 0 stands for "ersetzen", the first button in the list; with any other result nothing is
    // replaced.
    return k == 0;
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
    speicherFrage();
}

void MyWidget::messendeSpeichern()
{
    // The frame is null when there are no values or when a two-channel set is still waiting. The
    // extra button needs exactly one x unit in the list, and it must be "ml": two entries of "ml"
    // do not get it.
    MyFrame *f = speicherFrage();
    if (!f || xEinheiten.size() != 1 || xEinheiten.first() != QLatin1String("ml"))
        return;
    QPushButton *vergleich = dateirahmen::knopf(f, QStringLiteral("Methodenvergleich"), QRect(315, 120, 130, 25));
    vergleich->setToolTip(QStringLiteral("Äquivalenzpunkt nach vier Methoden bestimmen und vergleichen"));
    connect(vergleich, &QPushButton::clicked, this, &MyWidget::aep_methodenvergleich);
    vergleich->show();   // the frame is shown already
}

MyFrame *MyWidget::speicherFrage()
{
    if (xWerte.isEmpty()) {
        keineWerteWarnung();
        return nullptr;
    }
    // A set whose files could not be written goes first, and no question is shown now.
    // zweiKanalSatzRetten() clears the set before it comes back here through infos_speichern(), so
    // the second pass gets beyond this branch and builds the frame.
    if (offenerZweiKanalSatz) {
        zweiKanalSatzRetten();
        return nullptr;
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
    // The channel files are already on disk here, so cancelling only declines the additional info.
    // Qt runs slots in the order they were connected: the default text is written first, then the
    // connection below closes the frame. Keep that order. The message names just the last part of
    // the folder path, so a folder "daten/messung" appears as "messung".
    if (zweiKanalLaden) {
        connect(abbrechen, &QPushButton::clicked, this, &MyWidget::zweikanal_voreingestellte_zusatzinfos);
        dialoge::information(f, QStringLiteral("Die Messung wurde gespeichert"),
                             QStringLiteral("<b>Die Daten der Zweikanalmessung wurden im \nVerzeichnis '")
                                 + QDir::current().dirName() + QStringLiteral("' gespeichert.</b>"));
    }
    connect(abbrechen, &QPushButton::clicked, f, &QWidget::close);
    f->show();
    return f;
}

void MyWidget::infosEingeben()
{
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Messreihen-Infos"), 455, 160, false);
    dateirahmen::text(f, QStringLiteral("Infos übernehmen/eingeben (max. 80 Zeichen)"), QRect(20, 10, 500, 25));
    // With several curves the entered info is that of curve 1, whose file the
    // user names; messInfos belongs to the curve loaded last.
    const bool mehrereKurven = !zweiKanalLaden && kurvenAnzahl > 1;
    // The two-channel case comes first and derives its default from messInfos, whatever the number
    // of curves. With three ordinary curves the field shows entry 0 of kurvenInfos, and value(0)
    // gives an empty text if that list is empty.
    const QString vorgabe = zweiKanalLaden ? data::zusatzinfoVorgabe(messInfos)
                            : mehrereKurven ? kurvenInfos.value(0) : messInfos;
    f->eingabe1 = new QLineEdit(vorgabe, f);
    f->eingabe1->setGeometry(10, 50, 435, 25);
    QPushButton *weiter = dateirahmen::knopf(f, QStringLiteral("weiter"), QRect(270, 110, 95, 25));
    QPushButton *abbrechen = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(100, 110, 95, 25));
    connect(weiter, &QPushButton::clicked, f, &MyFrame::ok_infos_edit);
    connect(abbrechen, &QPushButton::clicked, f, &QWidget::close);
    f->show();
    if (zweiKanalLaden)
        f->eingabe1->setFocus();
}

void MyWidget::dateiSpeichern(bool infoEingegeben)
{
    if (xWerte.isEmpty()) {
        keineWerteWarnung();
        return;
    }
    const QString pfad = dialoge::dateiDialog(
        this, speicherDialog(QStringLiteral("Dateinamen eingeben"), dateirahmen::startOrdner(dateiPfad),
                             data::speicherVorschlag(QDate::currentDate()), QStringLiteral("vexolab (*.vxl)"),
                             QStringLiteral("vxl")));
    // An empty path means that no file was chosen; the main window is brought to the front again
    // and nothing changes.
    if (pfad.isEmpty()) {
        activateWindow();
        return;
    }
    // Set before writing, so it holds the chosen path even when the user then refuses to replace
    // files or the writing fails.
    letzteSpeicherDatei = pfad;
    speichereDatei(pfad, infoEingegeben);
}

void MyWidget::speichereDatei(const QString &fileName, bool infoEingegeben)
{
    // A copy, so that the right axis shown in the plot stays as it is.
    data::Kurvenspeicher bereiche = *this;
    // The copy takes only the Kurvenspeicher part of the widget. From here on the number of curves
    // and their ranges must both come from this copy, so that units, ranges and values describe
    // the same division into curves.
    bereiche.bereicheNeuBilden();
    const auto einheiten = einheitenProKurve(*this, bereiche.kurvenAnzahl);
    // Works on a local list, so kurvenInfos stays unchanged. With "A" and "B" in the list and "C"
    // just entered, the files get "C" and "B"; without an entry they get "A" and "B". An empty
    // list falls back to messInfos.
    QStringList infos = kurvenInfos;
    if (infos.isEmpty())
        infos << messInfos;
    else if (infoEingegeben)
        infos[0] = messInfos;
    // mid() limits the values to the first wertAnzahl: of 120 stored values with a count of 100,
    // the first 100 are passed on. A count beyond the end just yields the whole vector.
    const QVector<data::KurvenDatei> dateien =
        data::kurvenDateien(fileName, xWerte.mid(0, wertAnzahl), yWerte.mid(0, wertAnzahl),
                            bereiche.kurvenBereiche, einheiten.first, einheiten.second, infos);
    // Asked before the first file is written, so a refusal leaves the disk as it was.
    if (!weitereDateienErsetzen(this, data::vorhandeneWeitereDateien(dateien)))
        return;
    const data::Speicherung s = data::speichereKurvenDateien(dateien);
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
    const auto einheiten = einheitenProKurve(*this, bereiche.kurvenAnzahl);
    // All curves go into the one file the user named, so the question about further files in
    // speichereDatei() is not needed here.
    const data::CsvSpeicherung s = data::speichereCsvDatei(
        pfad, data::csvKurven(xWerte, yWerte, bereiche.kurvenBereiche, einheiten.first, einheiten.second,
                              kurvenInfos));
    if (!s.ok) {
        dialoge::warnung(this, s.meldung.titel, s.meldung.text);
        return;
    }
    dialoge::information(this, s.meldung.titel, s.meldung.text);
    statusBar()->showMessage(gespeichert);
}

// Saves one channel, recognised by "zweiKanal-1" or "zweiKanal-2" in the file name; any other name
// returns false before anything has changed.
bool MyWidget::speichere2Kanal(const QString &fileName, const QString &datum)
{
    const int kanal = fileName.contains(QLatin1String("zweiKanal-1")) ? 1
                      : fileName.contains(QLatin1String("zweiKanal-2")) ? 2 : 0;
    if (kanal == 0)
        return false;
    const data::ZweiKanalDatei d = data::speichereZweiKanalDatei(
        fileName, kanal, datum, einheitText(xEinheitLabel), kanalEinheiten,
        kanal == 1 ? kanal1X : kanal2X, kanal == 1 ? kanal1Y : kanal2Y);
    // The label, both info members and the flag change before the result is checked, so they are
    // set even if writing failed. Every call adds one entry to kurvenInfos; calling once per
    // channel, 1 before 2, keeps the entries in curve order.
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

bool MyWidget::zweiKanalDateienSchreiben(const QDateTime &ende)
{
    // Holds all that a later attempt needs: zweiKanalSatzRetten() writes from this set and a
    // folder alone.
    const data::ZweiKanalSatz satz{ende, einheitText(xEinheitLabel), kanalEinheiten, kanal1X, kanal1Y, kanal2X, kanal2Y};
    const QString datum = data::zweiKanalDatum(ende);
    for (int kanal = 1; kanal <= 2; ++kanal) {
        // The texts speichere2Kanal() sets, file by file.
        const data::ZweiKanalDatei d = data::zweiKanalDatei(kanal, datum, satz.xEinheit, kanalEinheiten,
                                                             kanal == 1 ? kanal1X : kanal2X, kanal == 1 ? kanal1Y : kanal2Y);
        yEinheitLabel->setText(d.yEinheit);
        messInfos = d.messInfos;
        kurvenInfos.append(d.messInfos);
    }
    zweiKanalGespeichert = true;
    // Both files go out in one call after the loop, so one message covers the pair; an empty text
    // means success.
    const data::Meldung fehler = data::schreibeDateien(data::zweiKanalAuftraege(QString(), satz));
    if (!fehler.text.isEmpty()) {
        // Keeping the set is what makes speicherFrage() offer the folder choice at the next save.
        offenerZweiKanalSatz = satz;
        dialoge::warnung(this, QStringLiteral("2-Kanalmessung"),
                         QStringLiteral("Die Kanaldateien konnten nicht geschrieben werden.\n") + fehler.text
                             + QStringLiteral("\n\nDie Messwerte bleiben im Programm erhalten. Bitte mit "
                                              "„Datei speichern...“ einen anderen Ordner wählen: dort werden "
                                              "die beiden Kanaldateien gespeichert und als Kurven 1 und 2 geladen."));
        return false;
    }
    statusBar()->showMessage(gespeichert);
    return true;
}

// Needs a waiting set, as offenerZweiKanalSatz is dereferenced below; speicherFrage() tests this
// before calling. Cancelling or a failed write leaves the set waiting, so the user can try again
// with another folder.
void MyWidget::zweiKanalSatzRetten()
{
    const QString basis = dialoge::verzeichnis(
        this, QStringLiteral("Ordner für die Dateien der 2-Kanalmessung wählen"), startVerzeichnis);
    if (basis.isEmpty()) {
        activateWindow();
        return;
    }
    const data::ZweiKanalSpeicherung s = data::speichereZweiKanalSatz(basis, *offenerZweiKanalSatz);
    if (!s.ok()) {
        dialoge::warnung(this, QStringLiteral("2-Kanalmessung"),
                         s.fehler.text + QStringLiteral("\n\nDie Messwerte bleiben im Programm erhalten; "
                                                        "bitte einen anderen Ordner wählen."));
        return;
    }
    // The order matters. The set is cleared first, or infos_speichern() would lead straight back
    // here. The working directory must change before lade_2Kanal(), which opens its files relative
    // to it, and zweiKanalLaden must be true before the info question chooses its wording.
    offenerZweiKanalSatz.reset();
    QDir::setCurrent(s.ordner);
    zweiKanalLaden = true;
    lade_2Kanal();
    listWidget->show();
    label->setText(QStringLiteral("%1 Messwerte").arg(listWidget->count()));
    label->show();
    infos_speichern();      // the additional info, as at the end of a measurement
}

void MyWidget::lade_2Kanal()
{
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("2-Kanalmessung laden"));
    alleKurvenLoeschen();
    const QString pfade[] = {QStringLiteral("./") + data::zweiKanalDatei1,
                             QStringLiteral("./") + data::zweiKanalDatei2};
    for (int kanal = 1; kanal <= 2; ++kanal) {
        const QString &pfad = pfade[kanal - 1];
        // The list's present length is passed along: 0 for channel 1 if the list starts empty, and
        // 100 for channel 2 if channel 1 added 100 rows.
        const data::NativDatei d = data::ladeNativDatei(pfad, listWidget->count());
        if (!d.ok()) {
            dialoge::warnung(this, d.fehler.titel, d.fehler.text);
            return;     // channel 2 alone would pose as channel 1
        }
        // Keeps everything up to the last slash, here "./". The additional info is later read from
        // this path, so it depends on the working directory staying the same.
        dateiPfad = pfad.left(pfad.lastIndexOf(QLatin1Char('/')) + 1);
        if (kanal == 1)
            yEinheiten.clear();
        kurveAnhaengen(d.x, d.y, d.xEinheit, d.yEinheit, d.kurvenInfo);
        listWidget->addItems(d.listenZeilen);
        // Entry 0 is right in both rounds: these labels belong to curve 1, while curve 2 gets its
        // own labels below.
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
        // Cleared only once both channels are loaded; the early return on a read error leaves the
        // flag as it was.
        if (kanal == 2)
            zweiKanalGespeichert = false;
        geladeneDateiAnzeigen(pfad, d.uebersprungen);
    }
}

void MyWidget::zusatzinfosSchreiben(const QString &text)
{
    // Writes to the current directory, where the channel files are. Success is silent; only a
    // non-empty error text brings up a warning.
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
    // Missing info becomes an empty string, so callers cannot tell it from an empty text;
    // Infos_Messreihe() keeps the optional instead.
    return data::ladeZusatzinfos(dateiPfad).value_or(QString());
}

void MyWidget::Infos_Messreihe()
{
    if (!werteVorhanden())
        return;
    // Stays empty for an ordinary series, so the file is read only when the info of curve 1 marks
    // a two-channel measurement.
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
