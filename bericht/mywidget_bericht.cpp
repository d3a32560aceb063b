// The report (print and PDF) and the vector image of a window region in the
// main window: what goes into the report, its options, the print and file
// dialogs, and the SVG export after the region is dragged.
#include "app/mywidget.h"

#include "bericht/berichtmaler.h"
#include "data/kurvenspeicher.h"
#include "data/textdatei.h"
#include "plot/kurvenstil.h"
#include "plot/mypunkt.h"
#include "plot/punktlayer.h"
#include "ui/dialoge.h"
#include "ui/mylabel.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace {

// Carries out three commands of the main window: report as PDF, report to a printer, and a window
// region as SVG. Both report commands ask for the options through berichtWahl, take a snapshot of
// the window's state with berichtDaten and hand it to bericht::berichtMalen, which needs nothing
// more from the window. The SVG export has two steps: bildAlsSvg only switches on the selection
// mode, and svgSpeichern paints the chosen rectangle. PDF and SVG are built in a byte array and
// written by data::schreibeDatei, whose empty error text counts as success.
const QString pdfTitel = QStringLiteral("Bericht als PDF speichern");
const QString druckTitel = QStringLiteral("Bericht drucken");
const QString svgTitel = QStringLiteral("Speichern der SVG-Grafik");

// The plain text of a unit label ("<font color=darkBlue>ml</font>" → "ml").
QString labelEinheit(const MyLabel *l)
{
    if (!l)
        return QString();
    return QString(l->text()).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).trimmed();
}

// The options of the report; nothing when cancelled or without values.
struct BerichtWahl
{
    bool wertetabelle = false;
    bool schwarzWeiss = false;
};

// The no-data guard, then the options.
std::optional<BerichtWahl> berichtWahl(MyWidget *w, const QString &titel)
{
    if (!w->werteVorhanden())
        return std::nullopt;
    const std::optional<QVector<bool>> h = dialoge::optionen(
        w, titel, QStringLiteral("Was soll der Bericht enthalten?"),
        {QStringLiteral("Wertetabelle anhängen"), QStringLiteral("schwarz-weiß (Linienmuster statt Farben)")},
        {false, false});
    if (!h)
        return std::nullopt;
    // The indices follow the order of the option texts above; inserting an option before the
    // others would shift their meaning.
    return BerichtWahl{h->value(0), h->value(1)};
}

} // namespace

bericht::Daten MyWidget::berichtDaten(bool wertetabelle)
{
    // The spans used below come from kurvenBereiche, so outdated ranges are rebuilt first;
    // otherwise the values would be cut at the wrong places.
    if (!bereicheAktuell)
        bereicheNeuBilden();
    bericht::Daten d;
    d.info = kurvenInfos.value(0).trimmed().isEmpty() ? messInfos : kurvenInfos.value(0);
    d.zeit = QDateTime::currentDateTime();
    d.datei = dateiName;
    // The unit labels show what the user set last; the store keeps the units as loaded.
    const QString xLabel[] = {labelEinheit(xEinheitLabel), labelEinheit(x2EinheitLabel)};
    const QString yLabel[] = {labelEinheit(yEinheitLabel), labelEinheit(y2EinheitLabel)};
    for (int k = 0; k < kurvenAnzahlSichtbar() && k < maxKurven; ++k) {
        // The end of the span is exclusive: (10, 25) gives the 15 values with indices 10 to 24.
        const std::pair<int, int> s = data::kurvenSpanne(kurvenBereiche, k);
        bericht::Kurve c;
        // Only the curve with index kurvenAnzahl - 1 passes the file name as a substitute for a
        // missing info text; the others pass an empty one.
        c.name = bericht::legendenName(k, kurvenInfos.value(k), k == kurvenAnzahl - 1 ? dateiName : QString());
        c.x = xWerte.mid(s.first, s.second - s.first);
        c.y = yWerte.mid(s.first, s.second - s.first);
        // Only the first two curves have unit labels, so k < 2 guards the two-element arrays; an
        // empty label or a later curve falls back to the stored unit.
        c.xEinheit = k < 2 && !xLabel[k].isEmpty() ? xLabel[k] : xEinheiten.value(k);
        c.yEinheit = k < 2 && !yLabel[k].isEmpty() ? yLabel[k] : yEinheiten.value(k);
        c.verborgen = kurveVerborgen[std::size_t(k)];
        c.berechnet = plot::berechneteKurve(kurvenInfos.value(k));
        c.rechteAchse = rechteYAchse && k == 1;
        d.kurven << c;
    }
    if (rechteYAchse) {
        d.rechteAchse = true;
        d.links = {k1XMin, k1XMax, k1YMin, k1YMax};
        d.rechts = {x2Min, x2Max, y2Min, y2Max};
    } else {
        d.links = {xMin, xMax, yMin, yMax};
    }
    d.ergebnisse = berichtErgebnisse;
    if (bearbeitungsSchritte)
        d.schritte = bearbeitungsSchritte();
    d.wertetabelle = wertetabelle;
    d.stil = rB_PunkteKurve->isChecked() ? bericht::Daten::Stil::Punkte
             : rB_LinienKurve->isChecked() ? bericht::Daten::Stil::Linien
                                           : bericht::Daten::Stil::PunkteLinien;
    return d;
}

void MyWidget::berichtAlsPdf()
{
    const std::optional<BerichtWahl> wahl = berichtWahl(this, pdfTitel);
    if (!wahl)
        return;
    const QString vorschlag = bericht::dateiVorschlag(QStringLiteral("bericht"), QDateTime::currentDateTime(), QLocale::system());
    QString name = dialoge::dateiSpeichern(this, pdfTitel, vorschlag, QStringLiteral("PDF-Dateien (*.pdf)"));
    if (name.isEmpty())
        return;
    name = bericht::mitEndung(name, QStringLiteral("pdf"));
    // Written in memory first and then like every other file, so that a full
    // disk cannot leave a cut-off report in place of an older one.
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    bool gemalt = false;
    {
        const bericht::Daten d = berichtDaten(wahl->wertetabelle);
        // The inner block ends the writer's life before pdf is read, so the buffer then holds the
        // finished document.
        QPdfWriter schreiber(&puffer);
        schreiber.setTitle(bericht::titel(d));
        schreiber.setCreator(QStringLiteral("VEXOLAB"));
        gemalt = bericht::berichtMalen(schreiber, d, wahl->schwarzWeiss) > 0;
    }
    // Nothing is written when painting failed, so an existing file stays as it was. The message
    // below then comes without a reason, as the error text is empty.
    const data::Meldung fehler = gemalt ? data::schreibeDatei(name, pdf, false) : data::Meldung();
    if (!gemalt || !fehler.text.isEmpty()) {
        meldung(pdfTitel, QStringLiteral("Die Datei\n%1\nkonnte nicht geschrieben werden!").arg(name)
                              + (fehler.text.isEmpty() ? QString() : QStringLiteral("\n\n") + fehler.text));
        return;
    }
    dialoge::information(this, pdfTitel, QStringLiteral("Der Bericht wurde als PDF gespeichert!\n\nDateiname: ")
                                             + name.mid(name.lastIndexOf(QLatin1Char('/')) + 1));
}

void MyWidget::berichtDrucken()
{
    const std::optional<BerichtWahl> wahl = berichtWahl(this, druckTitel);
    if (!wahl)
        return;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setFullPage(true);      // the report keeps its own margins
    drucker.setPageSize(QPageSize(QPageSize::A4));
    // Collected before the print dialog, since the document name needs the title; the time in the
    // report is therefore that before the dialog.
    const bericht::Daten d = berichtDaten(wahl->wertetabelle);
    drucker.setDocName(bericht::titel(d));
    if (!dialoge::drucken(this, druckTitel, drucker))
        return;
    if (bericht::berichtMalen(drucker, d, wahl->schwarzWeiss) == 0)
        meldung(druckTitel, QStringLiteral("Der Bericht konnte nicht gedruckt werden!"));
}

void MyWidget::bildAlsSvg()
{
    if (!werteVorhanden())
        return;
    const int wahl = dialoge::frage(
        nullptr, QStringLiteral("Auswahlbereich der SVG-Grafik"),
        QStringLiteral("<b>Den Bereich der SVG-Grafik mit der Maus\n"
                       "bei gedrückter linker Maustaste (LMT) aufziehen!</b>"),
        {{QStringLiteral("abbrechen"), QMessageBox::RejectRole}, {QStringLiteral("weiter"), QMessageBox::YesRole}},
        0, QMessageBox::Question);
    // Answer 1 is "weiter". Both flags follow the answer, so cancelling also ends a selection mode
    // that was still on.
    svgAuswahl = wahl == 1;
    auswahlModus = svgAuswahl;
}

// The rectangle is in window coordinates. The picture is finished before the file name is asked,
// so cancelling the dialog discards it and only the visibility of the widgets has to be put back.
void MyWidget::svgSpeichern(const QRect &r)
{
    // The window paints itself into the SVG painter; the markers, which the
    // screen shows as copies of one small picture, are painted as shapes.
    const QVector<QPair<QWidget *, bool>> vorher = bitmapWidgetsVerbergen();
    // isHidden() tells whether the layer itself was hidden, whatever its parents' state, so
    // setVisible() can later bring back this state instead of simply showing both layers.
    const bool punkteSichtbar = !punkte->isHidden(), auswertungSichtbar = !auswertungsPunkte->isHidden();
    punkte->hide();
    auswertungsPunkte->hide();
    bitmapAufnahme = true;
    QByteArray svg;
    QBuffer puffer(&svg);
    puffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator gen;
        gen.setOutputDevice(&puffer);
        gen.setSize(r.size());
        gen.setViewBox(QRect(QPoint(0, 0), r.size()));
        gen.setTitle(kurvenInfos.value(0));
        gen.setDescription(QStringLiteral("VEXOLAB"));
        // Declared after gen and so destroyed before it: the end of the painter makes the
        // generator complete the SVG in the buffer before the code after the block uses svg.
        QPainter p(&gen);
        render(&p, QPoint(), QRegion(r), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // render() has already put the region's corner at the origin, but the markers have window
        // coordinates and need the shift. The clip is set before it and so stays at the picture's
        // own (0, 0).
        p.setClipRect(QRect(QPoint(0, 0), r.size()));
        p.translate(-r.topLeft());
        for (PunktLayer *layer : {punkte, auswertungsPunkte}) {
            std::vector<MyPunkt> marken = layer->alle();
            for (MyPunkt &m : marken)
                if (r.intersects(m.rechteck()))
                    m.paint(p);
        }
    }
    bitmapAufnahme = false;
    punkte->setVisible(punkteSichtbar);
    auswertungsPunkte->setVisible(auswertungSichtbar);
    const QString vorschlag = bericht::dateiVorschlag(QStringLiteral("grafik"), QDateTime::currentDateTime(), QLocale::system());
    QString name = dialoge::dateiSpeichern(this, QStringLiteral("Dateinamen übernehmen oder überschreiben"),
                                           vorschlag, QStringLiteral("SVG-Grafik (*.svg)"));
    // Has to come before the early return, so that the widgets reappear after cancelling as well.
    for (const auto &w : vorher)
        w.first->setVisible(w.second);
    if (name.isEmpty())
        return;
    name = bericht::mitEndung(name, QStringLiteral("svg"));
    const data::Meldung fehler = data::schreibeDatei(name, svg, false);
    if (!fehler.text.isEmpty()) {
        meldung(svgTitel, QStringLiteral("Die Datei\n%1\nkonnte nicht geschrieben werden!\n\n").arg(name) + fehler.text);
        return;
    }
    dialoge::information(this, svgTitel, QStringLiteral("Die SVG-Grafik wurde gespeichert!\n\nDateiname: ")
                                             + name.mid(name.lastIndexOf(QLatin1Char('/')) + 1));
}
