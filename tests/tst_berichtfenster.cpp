// The report and the SVG image through the main window: an example file is
// loaded and evaluated, the report is written as PDF (directly and through
// the print dialog) and read back with pdftotext and pdftoppm; the SVG of a
// dragged region is read back with Qt's XML reader.
#include "dateitest.h"

#include "bericht/berichtmaler.h"
#include "plot/achse.h"
#include "ui/wertliste.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace dateitest;

// Drives the main window with scripted dialogs and judges the files it writes. A GuiTest holds the
// window and the script: answers are queued first, then the window's method is called, then the
// recorded dialogs and the output are checked. Each test builds its own GuiTest, and the output
// goes to a temporary directory that vanishes with the test. Tests that read a PDF are skipped
// where the poppler tools are not installed. The last test needs no window and paints the report's
// plot straight into an image.
class TestBerichtfenster : public QObject
{
    Q_OBJECT
private slots:
    void pdfBericht_data();
    void pdfBericht();
    void zweiKurvenRechteAchse();
    void druckenInPdf();
    void druckenAbgebrochen();
    void svgBild_data();
    void svgBild();
    void stilWieAmSchirm_data();
    void stilWieAmSchirm();
};

namespace {

const char *const beispiel = QT_TESTCASE_SOURCEDIR "/../resources/beispiele/essigsaeure_natronlauge.vxl";
// Expected as the report's title and, after "Kurve 1: ", in the legend.
const QString titel = QStringLiteral("Essigsäure 0,1 mol/l (10 ml) mit Natronlauge 0,1 mol/l");
const QString blau = QStringLiteral("#000080");     // curve 1, Qt::darkBlue

// The output of a poppler tool; nothing when it failed.
std::optional<QByteArray> werkzeug(const QString &name, const QStringList &argumente)
{
    QProcess p;
    p.start(name, argumente);
    // Also false when the program could not be started. Exit status and code mean something only
    // after the process has finished, so they are asked last. After the 30 seconds the destructor
    // of QProcess kills what still runs.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

bool popplerDa()
{
    // Both are required, since a test may read the text as well as the rendered page.
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

QString pdfText(const QString &pdf, const QStringList &zusatz = {})
{
    // The "-" sends the text to standard output. A failed tool yields an empty string, on which
    // the callers' searches for expected text then fail.
    return QString::fromUtf8(werkzeug(QStringLiteral("pdftotext"), zusatz + QStringList{pdf, QStringLiteral("-")})
                                 .value_or(QByteArray()));
}

// The example loaded and evaluated by the slope method, as a user would.
void ladenUndAuswerten(GuiTest &t)
{
    lade(t, QString::fromUtf8(beispiel));
    // Forgets the dialogs of loading, so that the tests can count from here; the evaluation itself
    // is expected to ask nothing.
    t.skript.leeren();
    t.w->aep_steigung();
}

dialoge::Antwort optionen(bool wertetabelle, bool schwarzWeiss)
{
    dialoge::Antwort a;
    // The order has to match the check boxes of the options dialog: table of values first, black
    // and white second.
    a.haken = {wertetabelle, schwarzWeiss};
    return a;
}

// Coloured and dark pixels inside the plot frame of the rendered first page.
struct Flaeche
{
    // The counts may overlap: the dark blue #000080 has a grey value of 20, so such a pixel counts
    // as blue and as dark.
    int punkte = 0, blau = 0, gruen = 0, dunkel = 0;
};

Flaeche plotFlaeche(const QString &pdf, bool rechteAchse)
{
    Flaeche f;
    // About two pixels per millimetre, enough for counting colours.
    const int dpi = 50;
    QTemporaryDir dir;
    // With -singlefile the tool adds only ".png" to the given name and no page number, so the
    // image can be found as seite.png. If it fails, all counts stay 0.
    if (!werkzeug("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", pdf,
                               dir.path() + "/seite"}))
        return f;
    const QImage bild(dir.path() + "/seite.png");
    const QRectF mm = bericht::plotRahmenMm(rechteAchse);
    // Millimetres become pixels by dpi / 25.4. The three pixels taken off on every side keep the
    // frame line out of the count of dark pixels.
    const QRect r = QRectF(mm.topLeft() * dpi / 25.4, mm.size() * dpi / 25.4).toRect().adjusted(3, 3, -3, -3);
    // An image that could not be loaded skips the loop and leaves punkte at 0.
    for (int y = r.top(); y <= r.bottom() && !bild.isNull(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            ++f.punkte;
            // The margin of 60 still accepts a softened edge: dark blue half mixed with white is
            // about (128, 128, 192), and 192 is more than 188.
            f.blau += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
            f.gruen += c.green() > c.red() + 60 && c.green() > c.blue() + 40;
            f.dunkel += qGray(c.rgb()) < 90;
        }
    return f;
}

// A drag with the left button from @p von to @p bis on the main window.
void bandZiehen(MyWidget *w, QPoint von, QPoint bis)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, von);
    // Two moves, halfway and at the end, so the window sees the drag under way before the button
    // is released.
    for (const QPoint &p : {(von + bis) / 2, bis}) {
        // A move has no button of its own, hence NoButton; the left button that is held down goes
        // into the next argument. sendEvent() delivers at once, so the event may live on the
        // stack.
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, bis);
}

} // namespace

void TestBerichtfenster::pdfBericht_data()
{
    QTest::addColumn<bool>("schwarzWeiss");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<bool>("tabelle");
    QTest::newRow("farbig, mit Schritten und Wertetabelle") << false << QStringList{"Bereich 3–8 löschen", "Y-Werte umrechnen"} << true;
    QTest::newRow("schwarz-weiß, ohne Schritte") << true << QStringList() << false;
}

void TestBerichtfenster::pdfBericht()
{
    QFETCH(bool, schwarzWeiss);
    QFETCH(QStringList, schritte);
    QFETCH(bool, tabelle);
    // Stands before the window is built, so a skipped row costs nothing.
    if (!popplerDa())
        QSKIP("pdftotext/pdftoppm fehlen (Debian-Paket poppler-utils)");
    GuiTest t;
    MyWidget *w = t.w.get();
    ladenUndAuswerten(t);
    QCOMPARE(w->berichtErgebnisse.size(), 1);
    // Taken from the window, so the PDF is checked against the very line the evaluation stored and
    // no number is fixed here.
    const QString aep = w->berichtErgebnisse.first().zeilen.first();
    QVERIFY2(aep.startsWith("ÄP: X = "), qPrintable(aep));
    // The steps as given (the undo stack's own list is tested with undo).
    w->bearbeitungsSchritte = [schritte] { return schritte; };
    QTemporaryDir dir;
    t.skript.antworte(optionen(tabelle, schwarzWeiss));
    // Given without an ending: the report has to arrive as bericht.pdf, as checked below.
    t.skript.datei(dir.path() + "/bericht");
    w->berichtAlsPdf();
    // The options, the file dialog and the closing message.
    QCOMPARE(t.skript.anzahl(), 3);
    const dialoge::Aufruf wahl = t.skript.aufrufe()[0];
    QCOMPARE(int(wahl.art), int(dialoge::Art::Optionen));
    QCOMPARE(wahl.titel, QString("Bericht als PDF speichern"));
    QCOMPARE(wahl.optionen, (QStringList{"Wertetabelle anhängen", "schwarz-weiß (Linienmuster statt Farben)"}));
    QCOMPARE(int(t.skript.aufrufe()[1].art), int(dialoge::Art::DateiSpeichern));
    QVERIFY(t.skript.aufrufe()[1].verzeichnis.startsWith("bericht_"));
    QCOMPARE(t.skript.letzter().text, QString("Der Bericht wurde als PDF gespeichert!\n\nDateiname: bericht.pdf"));
    const QString pdf = dir.path() + "/bericht.pdf";
    QVERIFY(QFile::exists(pdf));

    // Kept raw as well, because simplified() turns the form feeds, which are needed to count
    // pages, into blanks.
    const QString roh = pdfText(pdf);
    const QString text = roh.simplified();
    QVERIFY2(text.contains(titel), qPrintable(text.left(300)));
    QVERIFY(text.contains("Datei: essigsaeure_natronlauge.vxl"));
    QVERIFY(text.contains("Kurve 1: " + titel));
    QVERIFY(text.contains("Äquivalenzpunkt: Steigungsmethode (Kurve 1)"));
    // The stored line has two blanks after its comma, which the simplified text no longer has.
    QVERIFY2(text.contains(aep.simplified()), qPrintable(aep));
    QCOMPARE(text.contains("Bearbeitungsschritte"), !schritte.isEmpty());
    for (int i = 0; i < schritte.size(); ++i)
        QVERIFY(text.contains(QString("%1. %2").arg(i + 1).arg(schritte[i])));
    QCOMPARE(text.contains("Wertetabelle"), tabelle);
    // 101 values do not fit below the plot: the table goes on to further pages.
    const int seiten = int(roh.count(QLatin1Char('\f')));
    QVERIFY2(tabelle ? seiten >= 2 : seiten == 1, qPrintable(QString::number(seiten)));
    // Looks for the last row: with one curve the X value directly follows the row number. The
    // closing blank prevents a match with a longer number that merely begins the same way.
    if (tabelle)
        QVERIFY(text.contains(QString("%1 %2 ").arg(w->wertAnzahl).arg(w->xWerte.last())));

    // The plot's box alone: axis labels and units are text of their own there.
    const int aufloesung = 72;
    // The frame is widened by 24 mm on the left and 16 mm at the bottom, where labels and units
    // stand, and less on the other two sides.
    const QRectF box = bericht::plotRahmenMm(false).adjusted(-24, -8, 4, 16);
    // The tool expects the box in pixels at the given resolution: 25.4 mm become 72.
    const auto px = [&](double mm) { return QString::number(qRound(mm * aufloesung / 25.4)); };
    const QString achsen = pdfText(pdf, {"-r", QString::number(aufloesung), "-f", "1", "-l", "1", "-x", px(box.x()),
                                         "-y", px(box.y()), "-W", px(box.width()), "-H", px(box.height())});
    // Compared as whole words, so that "ml" or a short number inside a longer word does not count.
    const QStringList woerter = achsen.simplified().split(' ');
    for (const QString &soll : {QString("ml"), QString("pH")})
        QVERIFY2(woerter.contains(soll), qPrintable(achsen));
    // The expected labels are computed from the window's current limits, so they follow the loaded
    // file.
    for (const plot::AchsenText &a : plot::xAchse(0, w->xMin, w->xMax, false).texte)
        QVERIFY2(woerter.contains(a.text), qPrintable(a.text + " / " + achsen));
    for (const plot::AchsenText &a : plot::yAchse(-91, 310, w->yMin, w->yMax, Qt::AlignRight, false).texte)
        QVERIFY2(woerter.contains(a.text), qPrintable(a.text + " / " + achsen));

    // The rendered page: the curve fills the plot area, in dark blue or in black.
    const Flaeche f = plotFlaeche(pdf, false);
    // Rules out a page that was not rendered, for which the blue count of 0 below would look
    // right.
    QVERIFY(f.punkte > 0);
    if (schwarzWeiss) {
        QCOMPARE(f.blau, 0);
        // More than one pixel in 200, half a percent, has to be dark.
        QVERIFY2(f.dunkel > f.punkte / 200, qPrintable(QString::number(f.dunkel)));
    } else {
        QVERIFY2(f.blau > f.punkte / 200, qPrintable(QString::number(f.blau)));
    }
}

void TestBerichtfenster::zweiKurvenRechteAchse()
{
    if (!popplerDa())
        QSKIP("pdftotext/pdftoppm fehlen (Debian-Paket poppler-utils)");
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, QString::fromUtf8(beispiel));
    // A second curve in other units, on the right axis.
    QVector<double> x, y;
    // 41 points: X runs from 0 to 200 and Y from 200 to 320, far from the units and range of the
    // titration.
    for (int i = 0; i <= 40; ++i) {
        x << i * 5.0;
        y << 200 + 3.0 * i;
    }
    w->kurveAnhaengen(x, y, "s", "mV", "Leitfähigkeit");
    w->listWidget->clear();
    w->listeNeuFuellen();
    w->kurveAbschliessen();
    w->daten_rechteY_Achse();
    // Has to hold before the report is written, since the plot is measured below with the frame
    // for a right axis.
    QVERIFY(w->rechteYAchse);
    t.skript.leeren();
    QTemporaryDir dir;
    t.skript.antworte(optionen(false, false));
    t.skript.datei(dir.path() + "/zwei.pdf");
    w->berichtAlsPdf();
    const QString pdf = dir.path() + "/zwei.pdf";
    const QString text = pdfText(pdf).simplified();
    QVERIFY2(text.contains("Kurve 2: Leitfähigkeit"), qPrintable(text));
    // Nothing was evaluated in this test, so the heading is directly followed by its placeholder.
    QVERIFY(text.contains("Auswertungen keine"));
    // The right axis is labelled with curve 2's limits and units.
    const QStringList woerter = text.split(' ');
    // 320.00 is the last Y value, 200 + 3 * 40.
    for (const QString &soll : {QString("mV"), QString("s"), QString("200.00"), QString("320.00")})
        QVERIFY2(woerter.contains(soll), qPrintable(soll + " / " + text));
    const Flaeche f = plotFlaeche(pdf, true);
    QVERIFY2(f.blau > f.punkte / 200, qPrintable(QString::number(f.blau)));
    // Curve 2 shows in green; a quarter of a percent of the area is enough for it.
    QVERIFY2(f.gruen > f.punkte / 400, qPrintable(QString::number(f.gruen)));
}

void TestBerichtfenster::druckenInPdf()
{
    if (!popplerDa())
        QSKIP("pdftotext/pdftoppm fehlen (Debian-Paket poppler-utils)");
    GuiTest t;
    ladenUndAuswerten(t);
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/druck.pdf";
    // The answers are queued in the order of the dialogs: first the options, then the printer.
    t.skript.antworte(optionen(false, false));
    t.skript.text(pdf);        // the print dialog prints into this file
    t.w->berichtDrucken();
    // The options and the print dialog; unlike saving, printing ends without a message.
    QCOMPARE(t.skript.anzahl(), 2);
    QCOMPARE(int(t.skript.letzter().art), int(dialoge::Art::Drucken));
    QCOMPARE(t.skript.letzter().titel, QString("Bericht drucken"));
    const QString text = pdfText(pdf).simplified();
    QVERIFY2(text.contains(titel), qPrintable(text.left(300)));
    QVERIFY(text.contains("Äquivalenzpunkt: Steigungsmethode (Kurve 1)"));
    QVERIFY(text.contains("Seite 1 von 1"));
}

void TestBerichtfenster::druckenAbgebrochen()
{
    GuiTest t;
    ladenUndAuswerten(t);
    QTemporaryDir dir;
    // Cancelling the options asks nothing more; cancelling the print dialog prints nothing.
    t.w->berichtDrucken();
    // With nothing queued, the script cancels the options dialog, and no second dialog follows.
    QCOMPARE(t.skript.anzahl(), 1);
    t.skript.leeren();
    t.skript.antworte(optionen(false, false));
    t.w->berichtDrucken();
    QCOMPARE(t.skript.anzahl(), 2);
    QCOMPARE(int(t.skript.letzter().art), int(dialoge::Art::Drucken));
    t.skript.leeren();
    t.skript.antworte(optionen(false, false));
    t.w->berichtAlsPdf();       // the file dialog is cancelled
    // The options and the file dialog. A saved report would have added its message as a third.
    QCOMPARE(t.skript.anzahl(), 2);
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestBerichtfenster::svgBild_data()
{
    QTest::addColumn<QString>("stil");
    // Names the attribute that carries the curve's colour: lines are stroked, points are filled.
    QTest::addColumn<QString>("form");
    QTest::newRow("Linien-Kurve") << "Linien-Kurve" << "stroke";
    QTest::newRow("Punkte-Kurve") << "Punkte-Kurve" << "fill";
}

void TestBerichtfenster::svgBild()
{
    QFETCH(QString, stil);
    QFETCH(QString, form);
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, QString::fromUtf8(beispiel));
    t.skript.leeren();
    // The buttons are found by their visible text, so the style names in the table have to match
    // the labels.
    for (QRadioButton *r : {w->rB_LinienKurve, w->rB_PunkteKurve})
        if (r->text() == stil)
            r->setChecked(true);
    QTemporaryDir dir;
    // Answers the prompt that asks for the region. The file name queued next is used only after
    // the drag.
    t.skript.knopf("weiter");
    t.skript.datei(dir.path() + "/grafik");
    w->bildAlsSvg();
    QCOMPARE(t.skript.letzter().titel, QString("Auswahlbereich der SVG-Grafik"));
    // bildAlsSvg() returns with the selection still open; releasing the mouse at the end of the
    // drag saves the image and resets both flags.
    QVERIFY(w->auswahlModus && w->svgAuswahl);
    bandZiehen(w, QPoint(200, 60), QPoint(920, 500));
    QVERIFY(!w->auswahlModus && !w->svgAuswahl);
    QCOMPARE(t.skript.anzahl(), 3);
    QCOMPARE(t.skript.letzter().titel, QString("Speichern der SVG-Grafik"));
    QVERIFY(t.skript.letzter().text.endsWith("Dateiname: grafik.svg"));

    QFile f(dir.path() + "/grafik.svg");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    // Stroke and fill are inherited from the enclosing groups.
    QVector<QPair<QString, QString>> stapel{{QString(), QString()}};
    int kurvenFormen = 0, bilder = 0;
    QStringList texte;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            // Starts with the colours of the parent; the element's own attributes then override
            // them.
            QPair<QString, QString> farbe = stapel.last();
            if (a.hasAttribute("stroke"))
                farbe.first = a.value("stroke").toString();
            if (a.hasAttribute("fill"))
                farbe.second = a.value("fill").toString();
            // Pushed for every element, coloured or not, so that each end element can remove
            // exactly one entry.
            stapel << farbe;
            const QString name = xml.name().toString();
            if ((name == "path" || name == "polyline" || name == "rect")
                && (form == "stroke" ? farbe.first : farbe.second).compare(blau, Qt::CaseInsensitive) == 0)
                ++kurvenFormen;
            bilder += name == "image";
            if (name == "text")
                texte << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (name == "text")
                stapel.removeLast();    // readElementText() consumed the end element
        } else if (xml.isEndElement()) {
            stapel.removeLast();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Points need a shape each, so more than half as many shapes as values are demanded, since the
    // region may cut some off; 101 values ask for at least 51. A line may be a single path.
    QVERIFY2(kurvenFormen > (form == "fill" ? w->wertAnzahl / 2 : 0), qPrintable(QString::number(kurvenFormen)));
    // An embedded image would mean that the drawing was stored as pixels.
    QCOMPARE(bilder, 0);
    for (const plot::AchsenText &a : plot::xAchse(0, w->xMin, w->xMax, false).texte)
        QVERIFY2(texte.contains(a.text), qPrintable(a.text + " / " + texte.join('|')));
    for (const QString &einheit : {QString("ml"), QString("pH")})
        QVERIFY2(texte.contains(einheit), qPrintable(texte.join('|')));
}


void TestBerichtfenster::stilWieAmSchirm_data()
{
    // The style travels as int, which the test table can store without registering the enum, and
    // is cast back in the test.
    QTest::addColumn<int>("stil");
    QTest::addColumn<bool>("linie");
    QTest::addColumn<bool>("marken");
    QTest::newRow("Punkte-Kurve") << int(bericht::Daten::Stil::Punkte) << false << true;
    QTest::newRow("Linien-Kurve") << int(bericht::Daten::Stil::Linien) << true << false;
    QTest::newRow("Punkte-Linien-Kurve") << int(bericht::Daten::Stil::PunkteLinien) << true << true;
}

// The report's plot draws the curve as the window does: in the point style
// two values with a deleted range between them are two markers and a gap,
// not a line across the range.
void TestBerichtfenster::stilWieAmSchirm()
{
    QFETCH(int, stil);
    QFETCH(bool, linie);
    QFETCH(bool, marken);
    bericht::Daten d;
    d.links = {0, 10, 0, 10};
    bericht::Kurve k;
    // Both values lie at Y = 5, so a joining line would run level through (5, 5).
    k.x = {2, 8};
    k.y = {5, 5};
    d.kurven << k;
    d.stil = bericht::Daten::Stil(stil);
    QImage bild(400, 300, QImage::Format_RGB32);
    // The memory of a new QImage is uninitialised, and leftovers could pass for a curve.
    bild.fill(Qt::white);
    const double mm = 4;
    const QRectF r(40, 20, 320, 240);
    {
        // The painter lives in a block of its own, so it has finished before the pixels are read.
        QPainter p(&bild);
        bericht::plotMalen(p, r, d, false, mm);
    }
    auto gefaerbt = [&](double x, double y) {
        // Y counts upwards in the plot but downwards in the image. The point (5, 5) lands on pixel
        // (200, 140).
        const QColor c = bild.pixelColor(QPointF(r.left() + r.width() * x / 10, r.top() + r.height() * (10 - y) / 10).toPoint());
        return c.blue() > 80 && c.red() < 80 && c.green() < 80;
    };
    QCOMPARE(gefaerbt(5, 5), linie);                // halfway between the values
    // Beside a value, off the line: only a marker reaches there.
    const double daneben = 0.4 * mm * 10 / r.height();
    QCOMPARE(gefaerbt(2, 5 + daneben), marken);
    QCOMPARE(gefaerbt(8, 5 - daneben), marken);
}

// Creates a QApplication, which the widgets need.
QTEST_MAIN(TestBerichtfenster)
#include "tst_berichtfenster.moc"
