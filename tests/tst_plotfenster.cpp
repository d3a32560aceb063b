// The plot in the main window: redraw, markers with tool tips and clicks,
// list clicks, the right Y axis, marker size and the value list commands.
#include "guitest.h"
#include "kleinerdatentraeger.h"
#include "plot/mypunkt.h"
#include "plot/punktlayer.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QSlider>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <tuple>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// Drives the main window from outside and checks the plot by its markers, its pixel cache and
// grabbed images. A test creates its own GuiTest, which holds the window and a script that answers
// dialogs and records them, so tests do not influence each other. kurvenLaden fills the window
// with known curves; bewege and ziehen imitate the mouse. The image export runs in two stages:
// Bitmap() asks for the format and switches on the selection mode, and releasing a dragged band
// then saves the picture. The number of recorded dialogs shows whether a step spoke up or stayed
// silent.
class TestPlotfenster : public QObject
{
    Q_OBJECT
private slots:
    void berechneteKurveAlsLinie_data();
    void berechneteKurveAlsLinie();
    void markerJeWert_data();
    void markerJeWert();
    void listenKlickMarkiertPunkt();
    void punktKlickZeigtWert();
    void rechteAchse();
    void rechteAchseNurBeiZweiKurven_data();
    void rechteAchseNurBeiZweiKurven();
    void punktGroesse();
    void werteAnzeigenUndAusblenden();
    void flacheKurveWirdGezeichnet();
    void extremeWerte();
    void stilKnopfZeichnetSofort();
    void rechtsklickOhneWerte();
    void kurzerKlickOhneRechteck();
    void bild_data();
    void bild();
    void bildExport_data();
    void bildExport();
    void bildExportOhneBand_data();
    void bildExportOhneBand();
    void bildOhneSchieberegler_data();
    void bildOhneSchieberegler();
    void bildNichtSchreibbar();
    void bildVollerDatentraeger_data();
    void bildVollerDatentraeger();
    void bildOhneWerte();
};

// Appends one curve for each entry of groessen, with that many values. X runs on across the
// curves: {5, 3} gives X 0 to 4 and 5 to 7, which the tests of the right axis rely on.
static void kurvenLaden(MyWidget *w, const QVector<int> &groessen)
{
    double v = 0;
    int k = 0;
    for (int n : groessen) {
        QVector<double> xs, ys;
        for (int i = 0; i < n; ++i) {
            xs << v;
            // Curve k swings around (k + 1) · 2, so the curves lie at different heights and none
            // is flat.
            ys << (k + 1) * 2.0 + std::sin(v / 3.0);
            v += 1;
        }
        // Only the second curve is in mV; with two curves that gives the right axis a unit of its
        // own.
        w->kurveAnhaengen(xs, ys, "ml", k == 1 ? "mV" : "pH", QString("Kurve %1").arg(k + 1));
        ++k;
    }
    w->listWidget->clear();
    w->listeNeuFuellen();
    w->rB_PunkteKurve->setChecked(true);    // redraws
}

// A move with the left button held (QTest::mouseMove only moves the cursor).
static void bewege(MyWidget *w, QPoint p)
{
    // A move has no button that triggers it, hence NoButton; the held one belongs in the button
    // state after it. The position is in window coordinates.
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the window has handled the move when this returns.
    QApplication::sendEvent(w, &e);
}

void TestPlotfenster::markerJeWert_data()
{
    QTest::addColumn<QVector<int>>("groessen");
    QTest::addColumn<int>("kurven");
    QTest::newRow("eine Kurve") << QVector<int>{12} << 1;
    QTest::newRow("zwei Kurven") << QVector<int>{5, 3} << 2;
    QTest::newRow("vier Kurven") << QVector<int>{4, 4, 4, 4} << 4;
}

// The same function serves one, two and four curves; kurven > 1 and kurven == 2 below derive what
// each row expects.
void TestPlotfenster::markerJeWert()
{
    QFETCH(QVector<int>, groessen);
    QFETCH(int, kurven);
    GuiTest t;
    kurvenLaden(t.w.get(), groessen);
    MyWidget *w = t.w.get();
    QCOMPARE(w->kurvenAnzahl, kurven);
    QCOMPARE(w->punkte->anzahl(), w->wertAnzahl);
    QVERIFY(w->werteAngezeigt);
    // every marker sits where its value maps to
    const plot::PixelCache c = plot::pixelVersatz(w->xWerte, w->yWerte, w->kurvenBereiche, w->abbildung());
    // wertNr counts from 1 through all curves, the pixel cache from 0, hence the − 1. With {5, 3}
    // the first value of curve 2 is number 6 and index 5.
    for (const MyPunkt &p : w->punkte->alle())
        QCOMPARE(p.ecke, *plot::punktEcke(c.x[p.wertNr - 1], c.y[p.wertNr - 1], w->punktGroesse));
    // tool tip names the curve when several are loaded
    MyPunkt *letzter = w->punkte->punktFuerWert(w->wertAnzahl);
    // Guards the calls through the pointer below: there may be no marker for a value.
    QVERIFY(letzter);
    QVERIFY(letzter->tipText().startsWith(QString("%1. Messwert").arg(w->wertAnzahl)));
    QCOMPARE(letzter->tipText().contains(", Kurve"), kurven > 1);
    QCOMPARE(w->infosKnopf->toolTip(), w->kurvenInfosText());
    // The right axis is for exactly two curves, so its button must be hidden with one and with
    // four.
    QCOMPARE(w->pB_rechteYachse->isVisible(), kurven == 2);
    // "Linien-Kurve" removes the markers, "Punkte-Linien-Kurve" brings them back
    w->rB_LinienKurve->setChecked(true);
    w->pB_zeichnenClicked();
    QCOMPARE(w->punkte->anzahl(), 0);
    // Setting the button is enough to redraw here; no call of pB_zeichnenClicked follows.
    w->rB_PunkteLinienKurve->setChecked(true);
    QCOMPARE(w->punkte->anzahl(), w->wertAnzahl);
}

void TestPlotfenster::listenKlickMarkiertPunkt()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {6});
    w->rB_LinienKurve->setChecked(true);
    w->pB_zeichnenClicked();
    // Row 2 is the third value, because rows count from 0 and value numbers from 1. Setting the
    // row sends no click, so the handler is called directly.
    w->listWidget->setCurrentRow(2);
    w->in_list_click();
    // a click in line mode switches to points and lines
    QVERIFY(w->rB_PunkteLinienKurve->isChecked());
    // The marker is looked up only now: in line mode there were none, and the click had to create
    // them first.
    MyPunkt *p = w->punkte->punktFuerWert(3);
    QVERIFY(p);
    QVERIFY(p->gedrueckt);
    QCOMPARE(p->aussehen(), MyPunkt::Aussehen::Gedrueckt);
}

// Value 4 of the curve has X = 3 and Y = 2 + sin(3 / 3), which the message shows with six digits
// as 2.84147.
void TestPlotfenster::punktKlickZeigtWert()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {6});
    MyPunkt *p = w->punkte->punktFuerWert(4);
    QVERIFY(p);
    const QPoint mitte = p->rechteck().center();
    // The click goes to the marker layer and not to the window, in the same coordinates that
    // rechteck() uses.
    QTest::mouseClick(w->punkte, Qt::LeftButton, Qt::NoModifier, mitte);
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(int(t.skript.letzter().art), int(dialoge::Art::Ueber));
    QCOMPARE(t.skript.letzter().titel, QString("Messwerte: "));
    QCOMPARE(t.skript.letzter().text, QString("4. Messwert\n\nX: 3  Y: %1").arg(2.0 + std::sin(1.0), 0, 'g'));
    // The marker is fetched anew instead of using p, as the click may have rebuilt the markers.
    QVERIFY(w->punkte->punktFuerWert(4)->hervorgehoben);
    // while a measurement runs a click does nothing
    w->messungLaeuft = true;
    QTest::mouseClick(w->punkte, Qt::LeftButton, Qt::NoModifier, mitte);
    // The count is still 1, so the second click on the same spot opened no further message.
    QCOMPARE(t.skript.anzahl(), 1);
}

void TestPlotfenster::rechteAchse()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {5, 3});
    // Gives each of the two curves an X range of its own; before that they share 0 to 7.
    w->daten_rechteY_Achse();
    QVERIFY(w->rechteYAchse);
    // The button has done its work once the axis is there, so it must disappear.
    QVERIFY(!w->pB_rechteYachse->isVisible());
    QCOMPARE(w->k1XMin, 0.0);
    QCOMPARE(w->k1XMax, 4.0);
    QCOMPARE(w->x2Min, 5.0);
    QCOMPARE(w->x2Max, 7.0);
    // both curves fill the full width with their own X range
    w->pixelCacheFuellen();
    QCOMPARE(w->pixelX.first(), 0.0);
    // Index 4 is the last value of curve 1 and index 5 the first of curve 2. Both curves run from
    // 0 to 581, the width of the plot area in pixels.
    QCOMPARE(w->pixelX[4], 581.0);
    QCOMPARE(w->pixelX[5], 0.0);
    QCOMPARE(w->pixelX[7], 581.0);
    // Back to a common X range. Curve 1 then ends at 4/7 of the width, 581 · 4 / 7 = 332, and only
    // curve 2 reaches the right edge.
    w->hide_rechteYachse();
    QVERIFY(!w->rechteYAchse);
    QCOMPARE(w->xMin, 0.0);
    QCOMPARE(w->xMax, 7.0);
    w->pixelCacheFuellen();
    QCOMPARE(w->pixelX[7], 581.0);
    QCOMPARE(w->pixelX[4], 581.0 * 4 / 7);
}

void TestPlotfenster::rechteAchseNurBeiZweiKurven_data()
{
    QTest::addColumn<QVector<int>>("groessen");
    QTest::newRow("eine Kurve") << QVector<int>{5};
    QTest::newRow("drei Kurven") << QVector<int>{3, 3, 3};
}

void TestPlotfenster::rechteAchseNurBeiZweiKurven()
{
    QFETCH(QVector<int>, groessen);
    GuiTest t;
    kurvenLaden(t.w.get(), groessen);
    // The command is called directly, past the hidden button; it must do nothing and open no
    // dialog.
    t.w->daten_rechteY_Achse();
    QVERIFY(!t.w->rechteYAchse);
    QCOMPARE(t.skript.anzahl(), 0);
}

void TestPlotfenster::punktGroesse()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {4});
    w->radius_groesse();
    // The size dialog is a window of its own and is not returned, so it is searched for by its
    // title among the visible top-level windows.
    MyFrame *f = nullptr;
    for (QWidget *tl : QApplication::topLevelWidgets())
        if (tl->windowTitle() == QString("Messpunktgröße") && tl->isVisible())
            f = qobject_cast<MyFrame *>(tl);
    QVERIFY(f);
    QCOMPARE(f->size(), QSize(320, 160));
    QCOMPARE(f->findChild<QLabel *>()->text(), QString("aktuelle Messpunktgröße: 6\n\nneue Größe auswählen: "));
    QCOMPARE(f->auswahlBox->count(), 5);
    f->auswahlBox->setCurrentText("10");
    // The button is found by its label, so changing that text breaks this test at the comparison
    // below.
    for (QPushButton *b : f->findChildren<QPushButton *>())
        if (b->text() == QString("übernehmen"))
            b->click();
    QCOMPARE(w->punktGroesse, 10.0);
    // The new size is stored first and reaches the markers with the next drawing, so the plot is
    // redrawn before the diameter is read.
    w->pB_zeichnenClicked();
    QCOMPARE(w->punkte->punktFuerWert(1)->durchmesser, 10.0);
}

void TestPlotfenster::werteAnzeigenUndAusblenden()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    // Without values the command must leave the list hidden.
    w->alleWerteAnzeigen();
    QVERIFY(!w->listWidget->isVisible());
    kurvenLaden(w, {12});
    w->alleWerteAnzeigen();
    QVERIFY(w->listWidget->isVisible());
    QCOMPARE(w->label->text(), QString("12 Messwerte"));
    QVERIFY(w->label->isVisible());
    w->alleWerteAusblenden();
    QVERIFY(!w->listWidget->isVisible());
    // Hiding the list concerns the display only; the values stay loaded.
    QCOMPARE(w->wertAnzahl, 12);
}

void TestPlotfenster::flacheKurveWirdGezeichnet()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    // Y has a range of 0 here, by which a plain scaling would divide. kurvenLaden cannot produce
    // this, as its curves follow a sine.
    w->kurveAnhaengen({1, 2, 3}, {5, 5, 5}, "sec", "pH", "flach");
    w->listeNeuFuellen();
    w->rB_PunkteLinienKurve->setChecked(true);
    QCOMPARE(w->punkte->anzahl(), 3);
    w->alleKurvenLoeschen();
    // With a single value the X range is 0 as well.
    w->kurveAnhaengen({2}, {7}, "sec", "pH", "ein Wert");
    w->listeNeuFuellen();
    w->pB_zeichnenClicked();
    QCOMPARE(w->punkte->anzahl(), 1);
}

void TestPlotfenster::extremeWerte()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    // The span from −1e308 to 1e308 is 2e308, more than a double can hold (about 1.8e308). A plain
    // maximum minus minimum would be infinite and spoil the pixel positions.
    w->kurveAnhaengen({1, 2, 3}, {-1e308, 0, 1e308}, "sec", "pH", "extrem");
    w->listeNeuFuellen();
    w->pB_zeichnenClicked();
    QCOMPARE(w->punkte->anzahl(), 3);
    // Pixels count from the top: the smallest value lies at 362, the height of the plot area, 0 in
    // the middle at 181 and the largest at 0.
    const QVector<double> soll{362, 181, 0};
    w->pixelCacheFuellen();
    QCOMPARE(w->pixelY.size(), soll.size());
    // A NaN position fails this test too, because comparisons with NaN are false.
    for (int i = 0; i < soll.size(); ++i)
        QVERIFY2(std::abs(w->pixelY[i] - soll[i]) < 1e-6, qPrintable(QString::number(w->pixelY[i])));
}

// Each style button shows its style as soon as it is clicked; "Linien-Kurve"
// has no signal of its own, the other button's toggle redraws.
void TestPlotfenster::stilKnopfZeichnetSofort()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {10});
    QCOMPARE(w->punkte->anzahl(), 10);
    // A real click instead of setChecked, so that the way from the button to the redraw is tested
    // as the user takes it.
    QTest::mouseClick(w->rB_LinienKurve, Qt::LeftButton);
    QVERIFY(w->rB_LinienKurve->isChecked());
    QCOMPARE(w->punkte->anzahl(), 0);
    QTest::mouseClick(w->rB_PunkteLinienKurve, Qt::LeftButton);
    QCOMPARE(w->punkte->anzahl(), 10);
    QTest::mouseClick(w->rB_LinienKurve, Qt::LeftButton);
    QCOMPARE(w->punkte->anzahl(), 0);
    QTest::mouseClick(w->rB_PunkteKurve, Qt::LeftButton);
    QCOMPARE(w->punkte->anzahl(), 10);
    QCOMPARE(t.skript.anzahl(), 0);
}

void TestPlotfenster::rechtsklickOhneWerte()
{
    GuiTest t;
    // The point lies inside the empty plot area; there is nothing to offer a menu or a message
    // for.
    QTest::mouseClick(t.w.get(), Qt::RightButton, Qt::NoModifier, QPoint(500, 250));
    QCOMPARE(t.skript.anzahl(), 0);
}

void TestPlotfenster::kurzerKlickOhneRechteck()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {4});
    // Switches the selection on by hand, without the question of Bitmap().
    w->auswahlModus = true;
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
    // Five pixels each way are too few for a band, so it must not become valid.
    bewege(w, QPoint(405, 205));
    QVERIFY(!w->auswahlGueltig);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(405, 205));
    // The release ends the selection even though no band came about; otherwise the next click
    // would still belong to it.
    QVERIFY(!w->auswahlModus && !w->auswahlZiehen);
}

void TestPlotfenster::bild_data()
{
    QTest::addColumn<QVector<int>>("groessen");
    QTest::addColumn<bool>("rechts");
    QTest::newRow("eine Kurve") << QVector<int>{40} << false;
    QTest::newRow("zwei Kurven rechte Achse") << QVector<int>{30, 20} << true;
    QTest::newRow("vier Kurven") << QVector<int>{10, 10, 10, 10} << false;
}

void TestPlotfenster::bild()
{
    QFETCH(QVector<int>, groessen);
    QFETCH(bool, rechts);
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, groessen);
    w->rB_PunkteLinienKurve->setChecked(true);
    if (rechts)
        w->daten_rechteY_Achse();
    const QImage bild = w->grab().toImage();
    // the frame's corner is black, each curve's colour appears in the plot area
    QCOMPARE(bild.pixelColor(310, 86), QColor(Qt::black));
    // The colours of curves 1 to 4 in this order; a row with fewer curves uses the first ones.
    const QColor farben[] = {Qt::darkBlue, Qt::darkGreen, Qt::blue, Qt::green};
    for (int k = 0; k < groessen.size(); ++k) {
        bool gefunden = false;
        // Searches inside the frame, so that axes and labels cannot supply the colour. The loops
        // stop at the first match.
        for (int y = 86; y < 448 && !gefunden; ++y)
            for (int x = 311; x < 891 && !gefunden; ++x)
                gefunden = bild.pixelColor(x, y) == farben[k];
        QVERIFY2(gefunden, qPrintable(QString("Kurve %1").arg(k + 1)));
    }
    // When this environment variable names a folder, the pictures are also stored there under the
    // row's name for a look by eye. Otherwise nothing is written.
    const QByteArray ziel = qgetenv("VEXOLAB_BILDER");
    if (!ziel.isEmpty())
        bild.save(QString::fromLocal8Bit(ziel) + "/" + QTest::currentDataTag() + ".png");
}

// Drags the band of the image export from @p von to @p bis.
static void ziehen(MyWidget *w, QPoint von, QPoint bis)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, von);
    // Two moves, halfway and to the end, so that the band is also resized on the way, as with a
    // real drag.
    bewege(w, (von + bis) / 2);
    bewege(w, bis);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, bis);
}

static QVector<bool> sichtbar(MyWidget *w)
{
    QVector<bool> v;
    // isHidden asks for the state of the widget itself; isVisible would also depend on whether its
    // window is shown.
    for (QWidget *k : {static_cast<QWidget *>(w->listWidget), static_cast<QWidget *>(w->label),
                       static_cast<QWidget *>(w->rB_LinienKurve), static_cast<QWidget *>(w->rB_PunkteKurve),
                       static_cast<QWidget *>(w->rB_PunkteLinienKurve)})
        v << !k->isHidden();
    return v;
}

static int farbAnzahl(const QImage &bild)
{
    // A set keeps each colour once. QRgb includes the alpha value, so pictures that differ in it
    // should be converted before counting.
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            farben.insert(bild.pixel(x, y));
    return farben.size();
}

void TestPlotfenster::bildExport_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QPoint>("von");
    QTest::addColumn<QPoint>("bis");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("datei");
    QTest::newRow("Farbe, Plotfläche") << "Color-Grafik" << QPoint(310, 86) << QPoint(891, 448) << "kurve" << "kurve.png";
    // Dragged from the lower right to the upper left: the picture must be the same size as in the
    // row above. An ending in capitals counts as present, so no second one is added.
    QTest::newRow("Farbe, nach links oben") << "Color-Grafik" << QPoint(891, 448) << QPoint(310, 86) << "kurve.PNG" << "kurve.PNG";
    // A name that contains "png" is expected unchanged, even without a dot before it.
    QTest::newRow("SW") << "SW-Grafik" << QPoint(300, 80) << QPoint(700, 400) << "meinpngbild" << "meinpngbild";
    // The band is 900 pixels wide and covers the list and the style buttons, which must not get
    // into the picture. The check for the width 900 below applies to this row alone.
    QTest::newRow("Farbe mit Liste und Knöpfen") << "Color-Grafik" << QPoint(0, 60) << QPoint(900, 560) << "alles" << "alles.png";
}

void TestPlotfenster::bildExport()
{
    QFETCH(QString, format);
    QFETCH(QPoint, von);
    QFETCH(QPoint, bis);
    QFETCH(QString, eingabe);
    QFETCH(QString, datei);
    QTemporaryDir dir;
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {40});
    w->alleWerteAnzeigen();
    w->repaint();
    const QVector<bool> vorher = sichtbar(w);
    QVERIFY(vorher.contains(true));
    // Both answers are laid down before Bitmap(): the button for the question and the path for the
    // file dialog that opens at the end of the drag.
    t.skript.knopf(format);
    t.skript.datei(dir.path() + "/" + eingabe);
    w->Bitmap();
    // Up to here only the question has been asked, so the last recorded call is that one.
    // Cancelling must be its default button.
    const dialoge::Aufruf frage = t.skript.letzter();
    QCOMPARE(frage.titel, QString("Auswahlbereich der Bitmap"));
    QCOMPARE(frage.knoepfe[frage.standardKnopf].text, QString("abbrechen"));
    QVERIFY(w->auswahlModus);
    ziehen(w, von, bis);
    QVERIFY(!w->auswahlModus && !w->auswahlGueltig);
    const bool sw = format == "SW-Grafik";
    // Question, file dialog, success message. The file dialog is therefore at index 1.
    QCOMPARE(t.skript.anzahl(), 3);
    const dialoge::Aufruf speichern = t.skript.aufrufe()[1];
    QCOMPARE(speichern.art, dialoge::Art::DateiSpeichern);
    QCOMPARE(speichern.titel, QString("Dateinamen übernehmen oder überschreiben"));
    // The suggested file name is recorded in the field verzeichnis; its beginning tells the two
    // formats apart.
    QVERIFY2(speichern.verzeichnis.startsWith(sw ? "SW-bitmap_" : "bitmap_"), qPrintable(speichern.verzeichnis));
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Information);
    QCOMPARE(t.skript.letzter().text,
             "Die PNG-Bitmap wurde im aktuellen Pfad gespeichert!\n\nDateiname: " + datei);

    // The format is named because one of the files has no ending to tell it by.
    QImage bild(dir.path() + "/" + datei, "PNG");
    QVERIFY(!bild.isNull());
    // The end point of the band does not belong to the picture: 310 to 891 gives 581 pixels, 86 to
    // 448 gives 362.
    QCOMPARE(bild.size(), QSize(qAbs(bis.x() - von.x()), qAbs(bis.y() - von.y())));
    if (sw) {
        QCOMPARE(farbAnzahl(bild.convertToFormat(QImage::Format_RGB32)), 2);
    } else {
        // the curve's own colour is in the image, the frame's corner at its origin
        QVERIFY(farbAnzahl(bild) > 2);
        // The upper left corner of the band, whichever way it was dragged; it turns window
        // positions into picture positions.
        const QPoint links(qMin(von.x(), bis.x()), qMin(von.y(), bis.y()));
        QCOMPARE(bild.pixelColor(QPoint(310, 86) - links), QColor(Qt::black));
        bool blau = false;
        for (int y = 0; y < bild.height() && !blau; ++y)
            for (int x = 0; x < bild.width() && !blau; ++x)
                blau = bild.pixelColor(x, y) == QColor(Qt::darkBlue);
        QVERIFY(blau);
    }
    if (bild.width() == 900) {
        // neither the list nor the style buttons are in the image: their
        // places show the window's plain background
        const QColor grund = bild.pixelColor(5, 5);
        // Both edges of a QRect are inclusive, hence <= in the loops. Subtracting von is correct
        // because this row drags from the upper left.
        for (const QRect &r : {w->listWidget->geometry(), w->rB_PunkteKurve->geometry(),
                               w->rB_PunkteLinienKurve->geometry()})
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    QCOMPARE(bild.pixelColor(QPoint(x, y) - von), grund);
    }
    // the list, its label and the style buttons are as before
    QCOMPARE(sichtbar(w), vorher);
}

// Three ways to end without a picture: the question is cancelled, the mouse does not move, or the
// drag covers just 10 pixels each way.
void TestPlotfenster::bildExportOhneBand_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("bewegen");
    QTest::newRow("abbrechen") << "abbrechen" << true;
    QTest::newRow("Klick ohne Bewegung") << "Color-Grafik" << false;
    QTest::newRow("kurzer Zug") << "SW-Grafik" << true;
}

void TestPlotfenster::bildExportOhneBand()
{
    QFETCH(QString, antwort);
    QFETCH(bool, bewegen);
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {10});
    t.skript.knopf(antwort);
    w->Bitmap();
    // Cancelling must not switch the selection on. The mouse events below are sent all the same
    // and must then have no effect.
    QCOMPARE(w->auswahlModus, antwort != "abbrechen");
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
    if (bewegen)
        bewege(w, QPoint(410, 210));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(410, 210));
    // no file dialog, no message; the mode and the format are gone
    QCOMPARE(t.skript.anzahl(), 1);
    // A format left set would make a later selection produce a picture that nobody asked for.
    QVERIFY(!w->auswahlModus && !w->bitmapFarbe && !w->bitmapSW);
}

void TestPlotfenster::bildOhneSchieberegler_data()
{
    QTest::addColumn<bool>("vorher");
    QTest::newRow("Schieberegler gezeigt") << true;
    QTest::newRow("Schieberegler verborgen") << false;
}

void TestPlotfenster::bildOhneSchieberegler()
{
    QFETCH(bool, vorher);
    QTemporaryDir dir;
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {20});
    w->slider_Xachse->setVisible(vorher);
    w->slider_Yachse->setVisible(vorher);
    const QRect r(800, 240, 180, 290);   // covers both sliders
    // Makes sure that the band covers both sliders; otherwise the picture would lack them anyway
    // and prove nothing.
    QVERIFY(r.contains(w->slider_Xachse->geometry()) && r.contains(w->slider_Yachse->geometry()));
    bool waehrendVerborgen = false;
    // Replaces the usual script, because the sliders have to be looked at while the file dialog is
    // open. The function refers to local variables, so it is valid only within this test.
    dialoge::setzeSkript([&](const dialoge::Aufruf &a) {
        dialoge::Antwort antw;
        if (a.art == dialoge::Art::Frage)
            antw.knopf = 1;
        if (a.art == dialoge::Art::DateiSpeichern) {
            waehrendVerborgen = w->slider_Xachse->isHidden() && w->slider_Yachse->isHidden();
            antw.text = dir.path() + "/regler";
        }
        return antw;
    });
    w->Bitmap();
    // Width and height are added to the corner because QRect::bottomRight() lies one pixel further
    // in. The picture then has exactly the size of r.
    ziehen(w, r.topLeft(), r.topLeft() + QPoint(r.width(), r.height()));
    QVERIFY(waehrendVerborgen);
    // Sliders that were hidden before must stay hidden; showing both after the export would be
    // wrong for the second row.
    QCOMPARE(!w->slider_Xachse->isHidden(), vorher);
    QCOMPARE(!w->slider_Yachse->isHidden(), vorher);

    // the image is what the window shows without the sliders
    w->slider_Xachse->hide();
    w->slider_Yachse->hide();
    const QImage ohne = w->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    // Both sides are brought to RGB32, since comparing pictures of different formats would report
    // a difference despite equal colours.
    const QImage bild = QImage(dir.path() + "/regler.png").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(bild, ohne);
    w->slider_Xachse->show();
    w->slider_Yachse->show();
    // The counter-check: with the sliders shown the same area looks different, so the equality
    // above really says something.
    QVERIFY(w->grab(r).toImage().convertToFormat(QImage::Format_RGB32) != bild);
}

void TestPlotfenster::bildNichtSchreibbar()
{
    QTemporaryDir dir;
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {10});
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    const QString ziel = dir.path() + "/fehlt/kurve";
    t.skript.knopf("Color-Grafik");
    t.skript.datei(ziel);
    w->Bitmap();
    ziehen(w, QPoint(310, 86), QPoint(600, 300));
    QCOMPARE(t.skript.anzahl(), 3);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    // The warning has to name the complete path with the ending that was added.
    QVERIFY(t.skript.letzter().text.contains(ziel + ".png"));
    QVERIFY(!QFile::exists(ziel + ".png"));
}

void TestPlotfenster::bildVollerDatentraeger_data()
{
    QTest::addColumn<bool>("altesBild");
    QTest::newRow("über ein älteres Bild") << true;
    QTest::newRow("neues Bild") << false;
}

// A full disk: no cut-off picture, an older one stays, and the warning says why.
void TestPlotfenster::bildVollerDatentraeger()
{
    QFETCH(bool, altesBild);
    KleinerDatentraeger d;
    QVERIFY(d.gueltig());
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {40});
    const QString ziel = d.datei("kurve.png");
    const QByteArray alt = "altes Bild";
    // Written while there is still room, so that the failing save has an existing file it could
    // damage.
    if (altesBild) {
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(alt) == alt.size());
    }
    t.skript.knopf("Color-Grafik");
    t.skript.datei(d.datei("kurve"));
    w->Bitmap();
    // Filled only now, after the old file is written and before the drag, because releasing the
    // mouse is what saves the picture.
    QVERIFY(d.fuellen(0));
    ziehen(w, QPoint(310, 86), QPoint(891, 448));
    // Gives the space back before the checks, which may leave the function early.
    d.freigeben();
    QCOMPARE(t.skript.anzahl(), 3);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, QString("Speichern der PNG-Bitmap"));
    const QString text = t.skript.letzter().text;
    QVERIFY2(text.contains(ziel), qPrintable(text));
    // The exact reason can be expected only if echt() reports true; the path in the warning is
    // required either way.
    if (d.echt())
        QVERIFY2(text.contains(QString::fromUtf8("Auf dem Datenträger ist nicht genug Platz für die Datei 'kurve.png'")),
                 qPrintable(text));
    if (altesBild) {
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The old content must be there byte for byte, neither shortened nor replaced by part of a
        // picture.
        QCOMPARE(f.readAll(), alt);
    } else {
        QVERIFY(!QFile::exists(ziel));
    }
}

void TestPlotfenster::bildOhneWerte()
{
    GuiTest t;
    t.w->Bitmap();
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().titel, QString("Es liegen keine Messwerte vor!"));
    // With no values the message is the end of it; a selection left on would take over the next
    // mouse click.
    QVERIFY(!t.w->auswahlModus);
}

// The two curves have the same numbers in all rows. Only the info text differs, so it alone
// decides whether curve 2 counts as computed.
void TestPlotfenster::berechneteKurveAlsLinie_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("linie");
    QTest::newRow("angepasste Simulation") << "angepasste Simulation: pKS = 4.75, c = 0.1000 mol/l (Kurve 1)" << true;
    QTest::newRow("simulierte Kurve") << "Neutralis. von 10 ml HA (0.1 M) mit 0.1 M NaOHaq (simul. Werte)" << true;
    QTest::newRow("zweite Messung") << "Messung 2" << false;
}

// 11 measured values and a curve of 21 beside them in "Punkte-Kurve": a
// computed curve is a line under the measured markers, a measured one keeps
// its markers; the count below the list follows the added curve.
void TestPlotfenster::berechneteKurveAlsLinie()
{
    QFETCH(QString, info);
    QFETCH(bool, linie);
    GuiTest t;
    MyWidget *w = t.w.get();
    QVector<double> x1, y1, x2, y2;
    for (int i = 0; i <= 10; ++i) {
        x1 << i;
        // The measured values jump from 3 to 11 at X = 5, like a titration at its end point.
        y1 << (i < 5 ? 3 : 11);
    }
    for (int i = 0; i <= 20; ++i) {
        x2 << i * 0.5;
        // A smooth step between the same levels with its middle at X = 5: for i = 10 the exponent
        // is 0 and Y = 3 + 8 / 2 = 7.
        y2 << 3 + 8.0 / (1 + std::exp(-(i * 0.5 - 5) * 4));
    }
    for (auto [x, y, text] : {std::tuple{x1, y1, QString("Messung 1")}, std::tuple{x2, y2, info}}) {
        w->kurveAnhaengen(x, y, "ml", "pH", text);
        w->listWidget->clear();
        w->listeNeuFuellen();
        w->kurveAbschliessen();
    }
    QVERIFY(w->rB_PunkteKurve->isChecked());
    QCOMPARE(w->kurvenAnzahl, 2);
    // 11 + 21 = 32: values drawn as a line are counted like those with markers.
    QCOMPARE(w->label->text(), QString("32 Messwerte"));
    // Values are numbered through, so curve 2 has the numbers 12 to 32, and a marker above 11
    // belongs to it.
    int marker2 = 0;
    for (const MyPunkt &p : w->punkte->alle())
        marker2 += p.wertNr > 11;
    QCOMPARE(marker2, linie ? 0 : 21);
    QVERIFY(w->punkte->punktFuerWert(1));
    // The measured curve has markers of its own, so green pixels would not prove a line there.
    if (!linie)
        return;
    // the line of curve 2 in dark green, though it has no markers
    const QImage bild = w->grab().toImage();
    int gruen = 0;
    for (int y = 86; y < 448; ++y)
        for (int x = 310; x < 891; ++x)
            gruen += bild.pixelColor(x, y) == QColor(Qt::darkGreen);
    // More than 100 pixels, so that a few stray ones cannot pass for a curve across the plot.
    QVERIFY2(gruen > 100, qPrintable(QString::number(gruen)));
}

// The tests create widgets and grab them, so they need a full QApplication.
QTEST_MAIN(TestPlotfenster)
#include "tst_plotfenster.moc"
