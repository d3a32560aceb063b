// Reading measurement files into the curve store: the question before a
// further file, the file dialog, native files at once, and for every other
// file the preview in which the user clicks the first X and the first Y value.
#include "app/mywidget.h"
#include "editing/mywidget_editing.h"
#include "app/programmordner.h"

#include "data/csvdatei.h"
#include "ui/dateirahmen.h"
#include "data/fremdkurve.h"
#include "data/nativdatei.h"
#include "data/tabellenkurven.h"
#include "data/tabellenvorschau.h"
#include "data/vorschau.h"
#include "data/zweikanal.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableWidget>

namespace {

const QString maxKurvenTitel = QStringLiteral("maximal 4 Messkurven");
const QString maxKurvenText = QStringLiteral("Die maximale Anzahl von 4 Messkurven ist erreicht!");

QString gruen(const QString &einheit)
{
    return QStringLiteral("<font color=darkGreen>") + einheit + QStringLiteral("</font>");
}


} // namespace

void MyWidget::vorschauAuswahlLeeren()
{
    xZelle.clear();
    yZelle.clear();
}

void MyWidget::pB_einlesenClicked()
{
    dateiOeffnen(QString());
}

void MyWidget::dateiOeffnen(const QString &pfad)
{
    if (kurvenAnzahl >= data::Kurvenspeicher::maxKurven) {
        dialoge::information(this, maxKurvenTitel, maxKurvenText);
        return;
    }
    if (kurvenAnzahl > 1) {
        for (MyLabel *l : {x2EinheitLabel, y2EinheitLabel})
            if (l)
                l->hide();
        pB_rechteYachse->hide();
    }
    kurve1Ende = 0;
    kurve2Start = 0;
    if (listWidget->count() == 0) {
        messInfos.clear();
        open_file(pfad);
        return;
    }
    const QString wahl = kurvenLoeschenFragen(true, true);
    if (wahl == QLatin1String("ja") || wahl == QLatin1String("alle Kurven")) {
        showhide_XYslider();
        open_file(pfad);
    } else if (wahl == QLatin1String("nein") || wahl == QLatin1String("keine Kurve")) {
        open_file(pfad);
    }
}

void MyWidget::open_file(const QString &vorgabe)
{
    vorschauAuswahlLeeren();
    vorschauKopf = false;
    vorschauSpalten = 0;
    dialoge::DateiDialog d;
    d.titel = QStringLiteral("Datei auswählen und laden");
    d.verzeichnis = programmordner::beispielOrdnerZumLaden(dateiPfad, startVerzeichnis, datenOrdner)
                        .value_or(dateirahmen::startOrdner(dateiPfad));
    d.filter = QStringLiteral("Alle Dateien (*);;CSV-Tabellen (*.csv)");
    d.labelPfad = QStringLiteral("Dateipfad:");
    d.labelName = QStringLiteral("Datei:");
    d.labelTyp = QStringLiteral("Dateityp:");
    d.annehmen = QStringLiteral("öffnen");
    d.ablehnen = QStringLiteral("abbrechen");
    const QString pfad = vorgabe.isEmpty() ? dialoge::dateiDialog(this, d) : vorgabe;
    if (pfad.isEmpty()) {
        activateWindow();
        return;
    }
    // A preview still waiting for its clicks belongs to the previous file.
    vorschauSchliessen();
    const std::optional<data::ZweiKanalPfade> paar = data::zweiKanalPfade(pfad);
    if (!paar) {
        dateiLaden(pfad);
        return;
    }
    // Both channels or none: half a set would pair the wrong units and infos.
    const int vorhanden = listWidget->count() > 0 ? kurvenAnzahl : 0;
    if (vorhanden + 2 > data::Kurvenspeicher::maxKurven) {
        dialoge::information(this, maxKurvenTitel, maxKurvenText);
        return;
    }
    dateiPfad = QFileInfo(pfad).absolutePath() + QLatin1Char('/');
    if (dateiLaden(paar->kanal1))
        dateiLaden(paar->kanal2);
}

bool MyWidget::dateiLaden(const QString &pfad)
{
    const QString endung = data::dateiEndung(pfad);
    if (data::istNativEndung(endung)) {
        const data::NativDatei d = data::ladeNativDatei(pfad, listWidget->count());
        if (!d.ok()) {
            dialoge::warnung(this, d.fehler.titel, d.fehler.text);
            return false;
        }
        dateiPfad = pfad.left(pfad.lastIndexOf(QLatin1Char('/')) + 1);
        dateiEndung = endung;
        bearbeitung::Schrittklammer klammer(this, QStringLiteral("Datei laden: ") + QFileInfo(pfad).fileName());
        nativKurveUebernehmen(d);
        geladeneDateiAnzeigen(pfad, d.uebersprungen);
        return true;
    }
    if (data::tabelleInEinemSchritt(pfad) && tabelleLaden(pfad))
        return true;
    const data::Vorschau v = data::ladeVorschau(pfad);
    if (!v.ok()) {
        dialoge::warnung(this, v.fehler.titel, v.fehler.text);
        return false;
    }
    vorschauOeffnen(pfad, v);
    return true;
}

void MyWidget::vorschauOeffnen(const QString &pfad, const data::Vorschau &v)
{
    dateiPfad = pfad.left(pfad.lastIndexOf(QLatin1Char('/')) + 1);
    dateiEndung = data::dateiEndung(pfad);
    vorschauDatei = pfad;
    vorschauKopf = v.vorschauKopf;
    vorschauSpalten = v.vorschauSpalten;
    vorschauZeilen = v.zeilen;
    vorschauZeigen(v.vorschauSpalten, v.zeilen);
    anleitungZeigen();
    geladeneDateiAnzeigen(pfad);
}

bool MyWidget::tabelleLaden(const QString &pfad)
{
    const data::DateiInhalt datei = data::leseDatei(pfad);
    if (!datei.ok())
        return false;
    const data::TabellenErkennung e = data::erkenneTabelle(datei.inhalt, pfad);
    if (!e.ok()) {
        // A table that was found but cannot be split safely (decimal commas
        // under a comma separator) is named before the words are shown, so
        // that no shifted pair is taken unwarned.
        if (!e.warnungen.isEmpty())
            dialoge::warnung(this, e.fehler.titel, e.fehler.text);
        return false;
    }
    const int vorhanden = listWidget->count() > 0 ? kurvenAnzahl : 0;
    const QVector<data::TabellenKurve> kurven
        = data::tabellenKurven(e).mid(0, data::Kurvenspeicher::maxKurven - vorhanden);
    if (e.sicher && !kurven.isEmpty()) {
        QStringList optionen;
        for (const data::TabellenKurve &k : kurven)
            optionen.append(data::tabellenKurveOption(k));
        const std::optional<QVector<bool>> wahl = dialoge::optionen(
            this, QStringLiteral("Tabelle laden"), data::tabellenKurvenText(kurven), optionen,
            QVector<bool>(kurven.size(), true));
        if (wahl && wahl->contains(true)) {
            dateiPfad = pfad.left(pfad.lastIndexOf(QLatin1Char('/')) + 1);
            dateiEndung = data::dateiEndung(pfad);
            bearbeitung::Schrittklammer klammer(this, QStringLiteral("Datei laden: ") + QFileInfo(pfad).fileName());
            for (int i = 0; i < kurven.size(); ++i)
                if (wahl->value(i))
                    tabellenKurveUebernehmen(kurven.at(i));
            geladeneDateiAnzeigen(pfad);
            return true;
        }
    }
    // Unsure or cancelled: the preview. Where the proposal shows in the
    // preview of today (words or CSV cells) with exactly its values, that
    // preview opens with the proposal marked. Else, and for several runs,
    // which the preview of today would merge into one curve, the recognised
    // table opens: its rows are the file's, its headings whole.
    const data::Vorschau woerter = data::ladeVorschau(pfad);
    if (woerter.ok() && e.bloecke.size() == 1) {
        if (const std::optional<data::VorschlagsZellen> z = data::vorschlagImVorschau(woerter.zeilen, e)) {
            vorschauOeffnen(pfad, woerter);
            vorschlagMarkieren(*z, e.warnungen);
            return true;
        }
    } else if (woerter.syntaxFehler) {
        // Broken quoting: the CSV reader's refusal names the line. Other
        // refusals (a UTF-16 text taken for binary data) leave the
        // recognised table to be shown.
        return false;
    }
    auto v = std::make_shared<data::TabellenVorschau>(data::tabellenVorschau(e));
    if (!v->ok())
        return false;
    dateiPfad = pfad.left(pfad.lastIndexOf(QLatin1Char('/')) + 1);
    dateiEndung = data::dateiEndung(pfad);
    vorschauDatei = pfad;
    vorschauKopf = true;
    vorschauSpalten = v->spalten;
    erkannteVorschau = v;
    tabellenVorschauZeigen(*v);
    geladeneDateiAnzeigen(pfad);
    return true;
}

void MyWidget::tabellenKurveUebernehmen(const data::TabellenKurve &k)
{
    const bool gruenLabels = (listWidget->count() > 0 && kurvenAnzahl == 1) || rechteYAchse;
    xEinheitDatei = k.xEinheit;
    yEinheitDatei = k.yEinheit;
    kurveAnhaengen(k.x, k.y, k.xEinheit, k.yEinheit, k.name);
    messInfos = k.name.left(80);
    listWidget->addItems(data::tabellenListenZeilen(k, listWidget->count()));
    einheitenLabelsZeigen(gruenLabels);
    kurveAbschliessen();
}

void MyWidget::einheitenLabelsZeigen(bool gruenLabels)
{
    if (gruenLabels) {
        kurve2LabelsAnlegen();
        kurve2EinheitenZeigen();
    } else {
        xEinheitLabel->setText(xEinheiten.constLast());
        yEinheitLabel->setText(yEinheiten.constLast());
    }
    xEinheitLabel->show();
    yEinheitLabel->show();
}

void MyWidget::geladeneDateiAnzeigen(const QString &pfad, const data::Uebersprungen &uebersprungen)
{
    const QString status = data::geladeneDateiText(pfad, zweiKanalLaden);
    dateiName = status.mid(data::geladeneDateiText(QString(), false).size());
    l_geladeneDatei->setText(status);
    // The message part says how many lines of the file were skipped.
    const QString hinweis = data::uebersprungenText(uebersprungen);
    if (hinweis.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(hinweis);
}

void MyWidget::nativKurveUebernehmen(const data::NativDatei &d)
{
    // This file becomes curve 2, or is drawn while the right axis is shown.
    const bool gruenLabels = (listWidget->count() > 0 && kurvenAnzahl == 1) || rechteYAchse;
    messInfos = d.messInfos;
    // Every curve gets its entry in the unit lists, so that the lists stay
    // parallel to the curves whatever the spelling of the file name.
    kurveAnhaengen(d.x, d.y, zweiKanalLaden ? d.xEinheit : d.listenXEinheit,
                   zweiKanalLaden ? d.yEinheit : d.listenYEinheit, d.kurvenInfo);
    listWidget->addItems(d.listenZeilen);
    if (d.einheitenFuerListe && gruenLabels) {
        kurve2LabelsAnlegen();
        kurve2EinheitenZeigen();
    } else if (d.einheitenFuerListe) {
        xEinheitLabel->setText(xEinheiten.value(0));
        yEinheitLabel->setText(yEinheiten.value(0));
    }
    if (!zweiKanalLaden && d.einheitenZeile) {
        xEinheitLabel->setText(d.xEinheit);
        yEinheitLabel->setText(d.yEinheit);
    }
    xEinheitLabel->show();
    yEinheitLabel->show();
    kurveAbschliessen();
}

void MyWidget::kurveAbschliessen()
{
    {
        // The explicit redraw below is the one that counts; the radio
        // buttons would each trigger one more.
        const QSignalBlocker a(rB_PunkteKurve), b(rB_LinienKurve), c(rB_PunkteLinienKurve);
        rB_PunkteKurve->setChecked(true);
    }
    for (MyLabel *l : {xEinheitLabel, yEinheitLabel})
        if (l->text().isEmpty())
            l->setText(data::keineEinheit);
    werteGeaendert();
    kurvenBereiche.clear();
    bereicheAktuell = false;
    pB_zeichnenClicked();
}

void MyWidget::kurve2LabelsAnlegen()
{
    if (!y2EinheitLabel) {
        y2EinheitLabel = new MyLabel(this);
        y2EinheitLabel->setGeometry(200, 149, 81, 21);
        y2EinheitLabel->setAlignment(Qt::AlignCenter);
    }
    if (!x2EinheitLabel) {
        x2EinheitLabel = new MyLabel(this);
        x2EinheitLabel->setGeometry(780, 477, 81, 21);
        x2EinheitLabel->setAlignment(Qt::AlignCenter);
    }
}

void MyWidget::kurve2EinheitenZeigen()
{
    x2EinheitLabel->setText(gruen(xEinheiten.value(1)));
    y2EinheitLabel->setText(gruen(yEinheiten.value(1)));
    x2EinheitLabel->show();
    y2EinheitLabel->show();
}

void MyWidget::vorschauZeigen(int spalten, const QVector<QStringList> &zeilen)
{
    const QSize groesse = data::vorschauRahmenGroesse(spalten);
    MyFrame *rahmen = dateirahmen::neuerRahmen(this, QStringLiteral("Dateivorschau"),
                                               groesse.width(), groesse.height(), true);
    dateirahmen::text(rahmen, QStringLiteral("Den <b>1. X-Wert</b> und den <b>1. Y-Wert</b> durch <b>Klick</b>"),
                      QRect(15, 2, 420, 25), 10);
    dateirahmen::text(rahmen, QStringLiteral("<b>in</b> die jeweils entsprechende <b>Zelle auswählen</b>:"),
                      QRect(15, 22, 420, 25), 10);
    auto *tabelle = new QTableWidget(zeilen.size(), spalten, rahmen);
    tabelle->setGeometry(40, 65, data::vorschauTabellenBreite(spalten), 330);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setUpdatesEnabled(false);
    // A CSV table is shown with the decimal comma, as a spreadsheet would.
    const bool csv = data::istCsvEndung(dateiEndung);
    for (int r = 0; r < zeilen.size(); ++r)
        for (int c = 0; c < spalten; ++c)
            tabelle->setItem(r, c, new QTableWidgetItem(csv ? data::csvAnzeige(zeilen[r].value(c)) : zeilen[r].value(c)));
    tabelle->setUpdatesEnabled(true);
    connect(tabelle, &QTableWidget::cellClicked, this, &MyWidget::tabelle_dateivorschau_clicked);
    vorschauRahmen = rahmen;
    vorschauTabelle = tabelle;
    rahmen->show();
}

void MyWidget::anleitungZeigen()
{
    MyFrame *rahmen = dateirahmen::neuerRahmen(this, QStringLiteral("Ersten X-Wert auswählen"), 320, 140, true);
    rahmen->move(width() / 2 + 310, height() / 2 + 80);
    dateirahmen::text(rahmen, QStringLiteral("Zuerst den <b>1. X-Wert</b> und danach"), QRect(15, 10, 290, 25), 12);
    dateirahmen::text(rahmen, QStringLiteral("den <b>1. Y-Wert</b> durch <b>LMT-Klick</b>"), QRect(15, 35, 290, 25), 12);
    dateirahmen::text(rahmen, QStringLiteral("in der <b>Tabelle</b> auswählen!"), QRect(15, 60, 290, 25), 12);
    QPushButton *weiter = dateirahmen::knopf(rahmen, QStringLiteral("ok, weiter"), QRect(200, 100, 90, 25));
    connect(weiter, &QPushButton::clicked, rahmen, &QWidget::close);
    anleitungRahmen = rahmen;
    rahmen->show();
}

void MyWidget::vorschauSchliessen()
{
    // Both frames delete themselves when closed; they are forgotten at once,
    // so that no click can reach a table on its way out.
    if (vorschauRahmen)
        vorschauRahmen->close();
    if (anleitungRahmen)
        anleitungRahmen->close();
    vorschauRahmen = nullptr;
    vorschauTabelle = nullptr;
    anleitungRahmen = nullptr;
    // The cells of a large file take hundreds of MB; the curve has its values.
    vorschauZeilen = QVector<QStringList>();
    erkannteVorschau.reset();
    markierterVorschlag.reset();
}

void MyWidget::tabelle_dateivorschau_clicked(int zeile, int spalte)
{
    if (xZelle.isEmpty()) {
        // A cell picked by hand replaces the proposal.
        if (vorschauTabelle) {
            vorschauTabelle->clearSelection();
            if (QTableWidgetItem *item = vorschauTabelle->item(zeile, spalte))
                item->setSelected(true);
        }
        xZelle = {zeile, spalte};
        dialoge::information(vorschauRahmen, QStringLiteral("Den 1. Y-Wert aussuchen"),
                             QStringLiteral("Der erste <b>X-Wert</b> wurde <b>ausgewählt.</b><br><br>"
                                            "Als nächstes <b>den ersten Y-Wert anklicken!</b>"));
        return;
    }
    vorschauKurveLaden({xZelle[0], xZelle[1]}, {zeile, spalte});
}

void MyWidget::vorschauKurveLaden(const data::Zelle &x, const data::Zelle &y, const data::VorschlagsZellen *vorschlag)
{
    xZelle = {x.zeile, x.spalte};
    yZelle = {y.zeile, y.spalte};
    data::FremdKurve k = erkannteVorschau
                             ? data::kurveAusTabellenVorschau(*erkannteVorschau, x, y, listWidget->count())
                             : data::ladeFremdKurve(vorschauDatei, vorschauZeilen, x, y, listWidget->count());
    if (!k.ok()) {
        // The user may pick both cells anew in the preview that stays open.
        dialoge::warnung(vorschauRahmen, k.fehler().titel, k.fehler().text);
        vorschauAuswahlLeeren();
        return;
    }
    if (vorschlag) {
        // The proposal names what the header rules of the file type miss.
        if (k.kopf.xEinheit.isEmpty())
            k.kopf.xEinheit = vorschlag->xEinheit;
        if (k.kopf.yEinheit.isEmpty())
            k.kopf.yEinheit = vorschlag->yEinheit;
        if (k.kopf.info.isEmpty())
            k.kopf.info = vorschlag->name;
    }
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("Datei laden: ") + QFileInfo(vorschauDatei).fileName());
    xEinheitDatei = k.kopf.xEinheit;
    yEinheitDatei = k.kopf.yEinheit;
    const bool gruenLabels = (listWidget->count() > 0 && kurvenAnzahl == 1)
                             || (k.kopf.typ == data::Fremdtyp::Parameter && rechteYAchse);
    kurveAnhaengen(k.werte.x, k.werte.y, k.kopf.xEinheit, k.kopf.yEinheit, k.kopf.info);
    // Offered as line 1 when the series is saved, as the first line of a native file is.
    messInfos = k.kopf.info.left(80);
    listWidget->addItems(k.werte.listenZeilen);
    einheitenLabelsZeigen(gruenLabels);
    const QString datei = vorschauDatei;
    vorschauSchliessen();
    kurveAbschliessen();
    geladeneDateiAnzeigen(datei, k.werte.uebersprungen);
}

void MyWidget::startArgumente(const QStringList &argumente)
{
    if (argumente.size() > 1)
        dateiOeffnen(QFileInfo(argumente.at(1)).absoluteFilePath());
}

// A file dragged from the desktop or a file manager: the first local file
// of the drop is loaded as if it had been chosen in the file dialog.
static QString lokaleDatei(const QMimeData *m)
{
    if (!m || !m->hasUrls())
        return QString();
    for (const QUrl &u : m->urls())
        if (u.isLocalFile())
            return u.toLocalFile();
    return QString();
}

void MyWidget::dragEnterEvent(QDragEnterEvent *e)
{
    if (!messungLaeuft && !lokaleDatei(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void MyWidget::dropEvent(QDropEvent *e)
{
    const QString pfad = lokaleDatei(e->mimeData());
    if (messungLaeuft || pfad.isEmpty())
        return;
    e->acceptProposedAction();
    dateiOeffnen(pfad);
}
