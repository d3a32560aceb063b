// Plot slots of the main window: painting, redraw, marker placement, the
// right Y axis, the marker size, the scaling sliders and the value display.
#include "app/mywidget.h"
#include "plot/kurvenstil.h"

#include "plot/bildexport.h"
#include "plot/mypunkt.h"
#include "plot/plotzeichner.h"
#include "plot/punktlayer.h"
#include "plot/rechteachse.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/mylinie.h"
#include "ui/wertliste.h"

#include <QBuffer>
#include <QComboBox>
#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

// Draws the measured curves in the main window and answers the user's actions on them. A redraw
// runs through pB_zeichnenClicked(), which clears the old markers, schedules a paint and places
// new markers in punkteSetzen(); the lines follow later, in paintEvent(). Both get their mapping
// from values to pixels here, so markers and lines agree as long as the limits and rechteYAchse
// are set before the redraw. An image is made in steps: Bitmap() arms the selection, the mouse
// events pull up a band, and auswahlFertig() grabs and saves it.
plot::Abbildung MyWidget::abbildung() const
{
    if (rechteYAchse)
        return plot::Abbildung::mitRechterAchse(k1XMin, k1XMax, k1YMin, k1YMax,
                                                x2Min, x2Max, y2Min, y2Max);
    return plot::Abbildung::normal(xMin, xMax, yMin, yMax);
}

void MyWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::black);
    // With an empty value list the start picture takes the place of the axes, and the return keeps
    // curves and limits out of it.
    if (listWidget->count() == 0) {
        rB_PunkteKurve->hide();
        rB_LinienKurve->hide();
        rB_PunkteLinienKurve->hide();
        plot::drawStartbild(p, height());
        return;
    }
    if (!bitmapAufnahme) {
        rB_PunkteKurve->show();
        rB_LinienKurve->show();
        rB_PunkteLinienKurve->show();
    }
    plot::drawFrame(p);
    plot::drawXAchse(p, 0, xMin, xMax, Qt::darkBlue, rechteYAchse);
    // In right-axis mode the left axis belongs to curve 1, so its limits replace the common ones
    // before the labels are drawn. These are members: yMin and yMax keep curve 1's range after the
    // paint.
    if (kurvenAnzahl == 2 && rechteYAchse) {
        yMin = k1YMin;
        yMax = k1YMax;
    }
    plot::drawYAchse(p, -91, 310, yMin, yMax, Qt::darkBlue, Qt::AlignRight, rechteYAchse);
    if (rechteYAchse) {
        plot::drawYAchse(p, 11, 891, y2Min, y2Max, Qt::darkGreen, Qt::AlignLeft, true);
        plot::drawXAchse(p, 14, x2Min, x2Max, Qt::darkGreen, true);
    }
    // The band follows the mouse between auswahlStart and auswahlEcke. Save and restore keep its
    // gray pen away from the curves drawn next.
    if (auswahlGueltig) {
        p.save();
        p.setPen(QPen(Qt::gray, 1, Qt::SolidLine));
        p.drawRect(QRect(auswahlStart - QPoint(1, 1), auswahlEcke - QPoint(1, 1)));
        p.restore();
    }
    steigungskurveZeichnen(p);
    if (rB_LinienKurve->isChecked() || rB_PunkteLinienKurve->isChecked()) {
        // A two-channel recording lies in the store as two curves of their
        // own (zweiKanalKurvenZeigen), so each line joins neighbours.
        linienZeichnen(p, kurveVerborgen);
    } else if (rB_PunkteKurve->isChecked()) {
        // Computed curves beside a measurement: a line instead of markers.
        const std::array<bool, 4> linie = plot::linienKurven(kurvenInfos, kurvenAnzahl);
        if (linie[0] || linie[1] || linie[2] || linie[3]) {
            std::array<bool, 4> ohne;
            // linienZeichnen() takes the curves to leave out, so the mask is inverted. If linie
            // marks just curve 2 and nothing is hidden, ohne becomes true, false, true, true and
            // curve 2 alone gets a line.
            for (size_t k = 0; k < 4; ++k)
                ohne[k] = kurveVerborgen[k] || !linie[k];
            linienZeichnen(p, ohne);
        }
    }
    auswertungZeichnen(p);
    for (const MyLinie *l : linienListe)
        l->zeichnen(p, punktGroesse);
}

void MyWidget::linienZeichnen(QPainter &p, const std::array<bool, 4> &ohne)
{
    // The column extract is refreshed before its address goes to spaltenLinien(); in the other
    // order the lines could come from an extract of earlier values.
    spaltenauszug.aktualisieren(xWerte, yWerte, werteStand);
    plot::drawLines(p, plot::spaltenLinien(xWerte, yWerte, kurvenBereiche, ohne, false, abbildung(), &spaltenauszug),
                    punktGroesse);
}

// Rebuilds the plot after a change of data, curves or axis mode. What was placed on the old
// picture goes first, then ranges, labels and axis mode are settled; punkteSetzen() comes after
// them because it reads kurvenBereiche and rechteYAchse. Without values it returns before anything
// is cleared.
void MyWidget::pB_zeichnenClicked()
{
    if (!werteVorhanden())
        return;
    punkte->leeren();
    // Only the plot is painted again: the other widgets do not change.
    update(plot::zeichenBereich(width()));
    auswertungsPunkte->leeren();
    // qDeleteAll() frees the lines but leaves their pointers in the list, so clear() must follow:
    // paintEvent() walks this list and would draw deleted objects.
    qDeleteAll(linienListe);
    linienListe.clear();
    auswertungBeimNeuzeichnen();
    // Callers that have set up the limits themselves, such as hide_rechteYachse(), set this flag
    // to keep them from being rebuilt here.
    if (!bereicheAktuell)
        bereicheNeuBilden();
    if (!messungLaeuft)     // a curve added or removed changes the count
        label->setText(QStringLiteral("%1 Messwerte").arg(wertAnzahl));
    if (kurvenAnzahl > 1)
        emit umrechnungsFensterSchliessen();
    // Both unit lists need two entries because index 1 is read below. During a measurement the
    // unit labels are left alone.
    if (kurvenAnzahl == 2 && !messungLaeuft && xEinheiten.size() >= 2 && yEinheiten.size() >= 2) {
        // Gives the second curve's unit in its curve colour, or an empty text when
        // zweiKanalGespeichert is set, which blanks the label instead of hiding it.
        auto gruen = [this](const QString &e) {
            return zweiKanalGespeichert ? QString() : QStringLiteral("<font color=darkGreen>") + e + QStringLiteral("</font>");
        };
        xEinheitLabel->setText(QStringLiteral("<font color=darkBlue>") + xEinheiten[0] + QStringLiteral("</font>"));
        yEinheitLabel->setText(QStringLiteral("<font color=darkBlue>") + yEinheiten[0] + QStringLiteral("</font>"));
        for (auto [einheitLabel, text] : {std::pair<MyLabel *, QString>{x2EinheitLabel, xEinheiten[1]},
                                          std::pair<MyLabel *, QString>{y2EinheitLabel, yEinheiten[1]}}) {
            // The labels of the second curve may be null, unlike those of the first, which are
            // used without a test.
            if (einheitLabel) {
                einheitLabel->setText(gruen(text));
                einheitLabel->show();
            }
        }
    }
    // The right axis can serve two curves at most. It is switched off before punkteSetzen() so
    // that abbildung() already returns the common mapping.
    if (kurvenAnzahl > 2) {
        rechteYAchse = false;
        pB_rechteYachse->hide();
    }
    // update() only schedules a paint, and Qt merges pending requests, so this second call
    // normally adds no second paint.
    update(plot::zeichenBereich(width()));
    punkteSetzen();
    // The scaling sliders are meant for a single curve. They go back to 0 before they are hidden,
    // so no scaling stays set on a slider out of sight.
    if (kurvenAnzahl >= 2) {
        slider_Xachse->setValue(0);
        slider_Yachse->setValue(0);
        slider_Xachse->hide();
        slider_Yachse->hide();
    }
}

// Places the markers that fit the current style, mapping and visibility. It may end early: when
// the style is switched here, the redraw started by that switch does the work, and in the pure
// line style there is nothing to place.
void MyWidget::punkteSetzen()
{
    if (rechteYAchse)
        pB_rechteYachse->hide();
    // The flag is cleared before the button is switched, so the nested redraw finds the request
    // already settled. The return avoids placing the markers a second time.
    if (punktstilErzwingen && !rB_PunkteKurve->isChecked()) {
        punktstilErzwingen = false;
        rB_PunkteKurve->setChecked(true);     // redraws through its toggled signal
        return;
    }
    if (rB_LinienKurve->isChecked()) {
        punkte->leeren();
        return;
    }
    const plot::Abbildung karten = abbildung();
    // The X limits of a single curve are noted as those of curve 1. In right-axis mode the copy
    // below goes the other way, so that the X axis, which paintEvent() draws from xMin and xMax,
    // shows curve 1's range.
    if (kurvenAnzahl == 1) {
        k1XMin = xMin;
        k1XMax = xMax;
    }
    if (rechteYAchse) {
        xMin = k1XMin;
        xMax = k1XMax;
    }
    // In the point style a computed curve beside a measurement gets no
    // markers: its line is painted instead (paintEvent).
    std::array<bool, 4> ohneMarker = kurveVerborgen;
    if (rB_PunkteKurve->isChecked()) {
        const std::array<bool, 4> linie = plot::linienKurven(kurvenInfos, kurvenAnzahl);
        for (size_t k = 0; k < 4; ++k)
            ohneMarker[k] = ohneMarker[k] || linie[k];
    }
    PunktLayer::Wertmarken marken(plot::punktEcken(xWerte, yWerte, kurvenBereiche, ohneMarker, karten, punktGroesse),
                                  kurvenBereiche, xWerte, yWerte, punktGroesse, kurvenAnzahlSichtbar());
    // During a measurement a valid punktFarbe replaces the colour of every marker, whatever its
    // curve.
    if (messungLaeuft && punktFarbe.isValid())
        marken.farben.fill(punktFarbe);
    punkte->wertmarkenSetzen(std::move(marken));
    werteAngezeigt = true;
    punktstilErzwingen = false;
}

void MyWidget::punkteLoeschen()
{
    if (punkte)
        punkte->leeren();
}

// Carries out what the marker's klick() decides for the mouse button. Clicks are ignored while a
// measurement runs, so no value can be deleted from here during recording.
void MyWidget::punktGeklickt(MyPunkt *p, Qt::MouseButton maustaste, Qt::MouseButtons)
{
    if (messungLaeuft)
        return;
    // Number and values are copied before klick() runs, so the cases below use the state at the
    // time of the click.
    const int wertNr = p->wertNr;
    const double x = p->x, y = p->y;
    switch (p->klick(maustaste)) {
    case MyPunkt::KlickAktion::Info:
        dialoge::ueber(this, QStringLiteral("Messwerte: "), plot::punktInfoText(wertNr, x, y));
        break;
    case MyPunkt::KlickAktion::Loeschen:
        // Markers count from 1, the store from 0: marker 5 deletes index 4.
        messwertLoeschen(wertNr - 1);
        break;
    case MyPunkt::KlickAktion::DreiGeradenGrenze:
    case MyPunkt::KlickAktion::GcGrenze:
        if (!grenzeGewaehlt(wertNr - 1))
            p->hervorgehoben = false;   // no limit is wanted now
        break;
    case MyPunkt::KlickAktion::Keine:
        break;
    }
}

// Switches to right-axis mode, which needs exactly two curves and a usable result of
// rechteAchseBerechnen(). On failure it returns before any member changes. The ranges of both
// curves must be stored before the final redraw, since abbildung() reads them once rechteYAchse is
// set.
void MyWidget::daten_rechteY_Achse()
{
    if (!werteVorhanden())
        return;
    const std::optional<plot::RechteAchse> r = plot::rechteAchseBerechnen(xWerte, yWerte, kurvenBereiche);
    if (kurvenAnzahl != 2 || !r)
        return;
    rechteYAchse = true;
    if (rB_LinienKurve->isChecked())
        rB_PunkteLinienKurve->setChecked(true);
    bereicheAktuell = true;
    k1XWerte = r->k1XWerte;
    k1YWerte = r->k1YWerte;
    k1XMin = r->k1XMin;
    k1XMax = r->k1XMax;
    k1YMin = r->k1YMin;
    k1YMax = r->k1YMax;
    x2Min = r->x2Min;
    x2Max = r->x2Max;
    y2Min = r->y2Min;
    y2Max = r->y2Max;
    werteGeaendert();
    pB_rechteYachse->hide();
    grenzenAusDaten(xWerte, yWerte);
    pB_zeichnenClicked();
}

// Returns both curves to one common pair of axes. The mode is switched off and the limits are
// taken from the data before the redraw.
void MyWidget::hide_rechteYachse()
{
    if (!werteVorhanden())
        return;
    if (kurvenAnzahl <= 1 || !rechteYAchse)
        return;
    rechteYAchse = false;
    grenzenAusDaten(xWerte, yWerte);
    werteGeaendert();
    // Set directly before the redraw so that pB_zeichnenClicked() keeps the limits just made and
    // skips bereicheNeuBilden().
    bereicheAktuell = true;
    pB_zeichnenClicked();
}

void MyWidget::radius_groesse()
{
    auto *f = new MyFrame(QString(), this);
    // The window deletes itself on closing, together with its label, box and buttons, which are
    // its children. It is shown without blocking, so this method returns before a size is chosen.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QStringLiteral("Messpunktgröße"));
    f->setFixedSize(320, 160);
    f->move(zentriertFuer(320, 160));
    auto *l = new QLabel(QStringLiteral("aktuelle Messpunktgröße: %1\n\nneue Größe auswählen: ").arg(punktGroesse), f);
    l->setGeometry(25, 20, 264, 50);
    f->auswahlBox = new QComboBox(f);
    f->auswahlBox->setGeometry(220, 50, 50, 25);
    f->auswahlBox->addItems({QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                             QStringLiteral("8"), QStringLiteral("10")});
    auto *ok = new QPushButton(QStringLiteral("übernehmen"), f);
    ok->setGeometry(185, 105, 110, 25);
    auto *ab = new QPushButton(QStringLiteral("abbrechen"), f);
    ab->setGeometry(35, 105, 110, 25);
    connect(ok, &QPushButton::clicked, f, &MyFrame::ok_radius);
    connect(ab, &QPushButton::clicked, f, &QWidget::close);
    f->show();
}

// Zero, negative sizes and NaN fail the comparison and leave the old size in place. Nothing is
// redrawn here.
void MyWidget::punktGroesseSetzen(double groesse)
{
    if (groesse > 0)
        punktGroesse = groesse;
}

void MyWidget::showhide_XYslider()
{
    // The Y limits are noted before the curve count is tested, so they are stored with several
    // curves too.
    sliderYMin = yMin;
    sliderYMax = yMax;
    if (kurvenAnzahl != 1)
        return;
    // One hidden slider is enough to show both, which brings the pair back into step if they ever
    // differ.
    if (slider_Xachse->isHidden() || slider_Yachse->isHidden()) {
        slider_Xachse->show();
        slider_Yachse->show();
        UrMesswerteHolen();     // also sets both sliders to 0
    } else {
        slider_Xachse->hide();
        slider_Yachse->hide();
        slider_Xachse->setValue(0);
        slider_Yachse->setValue(0);
    }
}

void MyWidget::in_list_click()
{
    // The pure line style has no markers to press, so the style changes before the marker is
    // looked up.
    if (rB_LinienKurve->isChecked())
        rB_PunkteLinienKurve->setChecked(true);
    // currentRow() is -1 without a selection. Rows count from 0 and markers from 1, so row 0
    // belongs to marker 1.
    const int zeile = listWidget->currentRow();
    if (zeile < 0 || zeile >= wertAnzahl)
        return;
    // Only the marker changes: repainting the whole window would draw
    // every marker again.
    if (MyPunkt *p = punkte->punktFuerWert(zeile + 1)) {
        p->gedrueckt = true;
        punkte->punktNeuZeichnen(*p);
    }
}

void MyWidget::alleWerteAnzeigen()
{
    if (listWidget->count() == 0)
        return;
    listWidget->show();
    label->setText(QStringLiteral("%1 Messwerte").arg(wertAnzahl));
    label->show();
    emit grenzenFensterSchliessen();
}

void MyWidget::alleWerteAusblenden()
{
    listWidget->hide();
    label->hide();
}

void MyWidget::kurven_infos()
{
    dialoge::information(this, QStringLiteral("Kurven-Infos"), kurvenInfosText());
}

void MyWidget::mousePressEvent(QMouseEvent *e)
{
    if (listWidget->count() == 0)
        return;
    if (e->button() == Qt::RightButton) {
        // The right button opens the axis change even while a selection is armed.
        KoorSystemVeraendern();
    } else if (e->button() == Qt::LeftButton && auswahlModus) {
        auswahlZiehen = true;
        auswahlStart = e->pos();
        auswahlUhr.start();
    }
}

void MyWidget::mouseMoveEvent(QMouseEvent *e)
{
    if (!auswahlZiehen)
        return;
    // Once the band has begun it stays valid until the button is released, even if the mouse
    // returns to its start.
    if (!auswahlGueltig && plot::bandBeginnt(auswahlUhr.elapsed(), auswahlStart, e->pos()))
        auswahlGueltig = true;
    if (auswahlGueltig) {
        auswahlEcke = e->pos();
        update();
    }
}

void MyWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Both results are taken before the flags are reset. Any release ends the selection mode, so
    // after a plain click without a band Bitmap() has to arm it again.
    const bool fertig = auswahlModus && auswahlGueltig;
    const QRect r = plot::bandRechteck(auswahlStart, auswahlEcke);
    // The band is cleared before the grab so that it is not part of the image.
    auswahlModus = false;
    auswahlZiehen = false;
    auswahlGueltig = false;
    update();
    if (fertig && !r.isEmpty())
        auswahlFertig(r);
    // Cleared last because auswahlFertig() still reads svgAuswahl and bitmapSW to choose the
    // format.
    bitmapFarbe = false;
    bitmapSW = false;
    svgAuswahl = false;
}

QVector<QPair<QWidget *, bool>> MyWidget::bitmapWidgetsVerbergen()
{
    QVector<QWidget *> liste{listWidget, label, rB_LinienKurve, rB_PunkteKurve, rB_PunkteLinienKurve};
    if (kurvenAnzahl == 1)
        liste << slider_Xachse << slider_Yachse;
    QVector<QPair<QWidget *, bool>> vorher;
    for (QWidget *w : liste) {
        // isHidden() reports a widget's own hide state, not that of its parents, so the caller can
        // restore exactly what was set before.
        vorher.append({w, !w->isHidden()});
        w->hide();
    }
    return vorher;
}

void MyWidget::auswahlFertig(const QRect &r)
{
    if (svgAuswahl) {
        svgSpeichern(r);
        return;
    }
    const QVector<QPair<QWidget *, bool>> vorher = bitmapWidgetsVerbergen();
    bitmapAufnahme = true;      // the paint event must not show the style buttons again
    QImage bild = grab(r).toImage();
    bitmapAufnahme = false;
    if (bitmapSW)
        bild = bild.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    const QString vorschlag = plot::bildVorschlag(QDateTime::currentDateTime(), QLocale::system(), bitmapSW);
    QString name = dialoge::dateiSpeichern(this, QStringLiteral("Dateinamen übernehmen oder überschreiben"),
                                           vorschlag, QString());
    // Restored before the name is tested, so that a cancelled dialog also brings the widgets back.
    for (const auto &w : vorher)
        w.first->setVisible(w.second);
    if (name.isEmpty())
        return;
    name = plot::pngName(name);
    // Encoded in memory and written like every other file, so that a full
    // disk cannot leave a cut-off picture in place of an older one.
    QByteArray png;
    QBuffer puffer(&png);
    // If the buffer cannot be opened, no encoding is tried. After a failed encoding no file is
    // written and fehler stays empty, so the message below appears without a detail.
    const bool kodiert = puffer.open(QIODevice::WriteOnly) && bild.save(&puffer, "PNG");
    const data::Meldung fehler = kodiert ? data::schreibeDatei(name, png, false) : data::Meldung();
    if (!kodiert || !fehler.text.isEmpty()) {
        meldung(QStringLiteral("Speichern der PNG-Bitmap"),
                QStringLiteral("Die Datei\n%1\nkonnte nicht geschrieben werden!").arg(name)
                    + (fehler.text.isEmpty() ? QString() : QStringLiteral("\n\n") + fehler.text));
        return;
    }
    // Only the part after the last slash is shown: "a/b.png" gives "b.png". Without a slash
    // lastIndexOf() returns -1 and the whole name remains.
    dialoge::information(this, QStringLiteral("Speichern der PNG-Bitmap"),
                         QStringLiteral("Die PNG-Bitmap wurde im aktuellen Pfad gespeichert!")
                             + QStringLiteral("\n\nDateiname: ") + name.mid(name.lastIndexOf(QLatin1Char('/')) + 1));
}

void MyWidget::Bitmap()
{
    if (!werteVorhanden())
        return;
    const int wahl = dialoge::frage(
        nullptr, QStringLiteral("Auswahlbereich der Bitmap"),
        QStringLiteral("<b>") + QStringLiteral("Den Bereich der Bitmap mit der Maus\n")
            + QStringLiteral("bei gedrückter linker Maustaste (LMT) aufziehen!") + QStringLiteral("</b>"),
        {{QStringLiteral("abbrechen"), QMessageBox::RejectRole},
         {QStringLiteral("Color-Grafik"), QMessageBox::YesRole},
         {QStringLiteral("SW-Grafik"), QMessageBox::NoRole}},
        0, QMessageBox::Question);
    // Answer 1 selects colour and 2 black and white; any other answer leaves auswahlModus false,
    // so the mouse draws no band. Clearing svgAuswahl sends auswahlFertig() down the bitmap path.
    bitmapFarbe = wahl == 1;
    bitmapSW = wahl == 2;
    auswahlModus = bitmapFarbe || bitmapSW;
    svgAuswahl = false;
}
