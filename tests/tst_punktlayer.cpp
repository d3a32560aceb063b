// Markers and their layer: the looks of a marker by its flags, the click
// rules, and the layer's painting order, tool tips, clicks, mouse mask and
// lookup by value number.
#include "plot/mypunkt.h"
#include "plot/plotzeichner.h"
#include "plot/punktlayer.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

// One bit per flag, so that a test row can combine several in one int: Gedrueckt | Unsichtbar is
// 10.
enum Flag {
    Hervor = 1, Gedrueckt = 2, DreiG = 4, Unsichtbar = 8,
    Aequi = 16, Durchsichtig = 32, Gc = 64, Loesch = 128
};

// Writes all eight flags, so a bit that is not in f clears its flag. The masked int turns into
// true for any nonzero value, be it 1 or 128.
void flagsSetzen(MyPunkt &p, int f)
{
    p.hervorgehoben = f & Hervor;
    p.gedrueckt = f & Gedrueckt;
    p.dreiGeradenPick = f & DreiG;
    p.unsichtbar = f & Unsichtbar;
    p.aequivalenzPunkt = f & Aequi;
    p.durchsichtig = f & Durchsichtig;
    p.gcPick = f & Gc;
    p.loeschPick = f & Loesch;
}

// Value markers at @p ecken (index = value; an invalid point: no marker)
// for the curves @p bereiche, colours by curve.
PunktLayer::Wertmarken marken(const QVector<QPoint> &ecken, const QVector<int> &bereiche,
                              const QVector<double> &x, const QVector<double> &y, double d = 6)
{
    // A point with negative x becomes an unset corner instead of being dropped; otherwise the
    // later corners would move to the wrong value index.
    std::vector<plot::Ecke> e;
    for (const QPoint &p : ecken)
        e.push_back(p.x() < 0 ? plot::Ecke() : plot::Ecke{qint16(p.x()), qint16(p.y())});
    // bereiche holds two entries per curve, so {0, 3, 4, 7} yields two curves.
    return PunktLayer::Wertmarken(std::move(e), bereiche, x, y, d, bereiche.size() / 2);
}

// With the default diameter of 10 a marker covers 12 x 12 pixels from its corner, since its area
// is the diameter plus 2. The pixel positions in the tests below build on that.
MyPunkt punkt(int wertNr, QPoint ecke, const QColor &farbe = Qt::darkBlue, double d = 10)
{
    MyPunkt p(d, farbe);
    p.wertNr = wertNr;
    p.ecke = ecke;
    p.tip = QString("Tipp %1").arg(wertNr);
    return p;
}

// Stands in for the main window: records what reaches it.
class Fenster : public QWidget
{
public:
    // The fixed size keeps the marker positions used in the tests, which reach beyond (700, 400),
    // inside the window.
    Fenster() { setFixedSize(980, 616); }
    int druecke = 0, loslassen = 0, tipps = 0;

protected:
    // The handlers just count. An event arrives here when it is sent to the layer and the layer
    // does not accept it, because Qt then hands it on to the parent.
    void mousePressEvent(QMouseEvent *) override { ++druecke; }
    void mouseReleaseEvent(QMouseEvent *) override { ++loslassen; }
    bool event(QEvent *e) override
    {
        // Counted before the base class handles it, so the count shows that the layer passed the
        // tip request on.
        if (e->type() == QEvent::ToolTip)
            ++tipps;
        return QWidget::event(e);
    }
};

// Each call renders the window with its children anew, even if it was not shown. It is a real
// paint and uses up a pressed flag, so two calls in a row can give different colours.
QRgb farbeBei(QWidget &w, QPoint p)
{
    return w.grab().toImage().pixel(p);
}

} // namespace

class TestPunktLayer : public QObject
{
    Q_OBJECT
private slots:
    void aussehen_data();
    void aussehen();
    void klick_data();
    void klick();
    void layerMaltWieEinzelpunkt_data();
    void layerMaltWieEinzelpunkt();
    void spaeterePunkteLiegenOben();
    void gedruecktNurEinmal();
    void tooltip_data();
    void tooltip();
    void mausklick_data();
    void mausklick();
    void klickDarfPunkteErsetzen();
    void maskeLaesstNachbarnDurch();
    void punktFuerWert();
    void wertmarken();
    void wertmarkenMalenWieEinzeln_data();
    void wertmarkenMalenWieEinzeln();
    void wertmarkeKlick();
    void alleSetzenGiltFuerWertmarken();
};

void TestPunktLayer::aussehen_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QColor>("fuellung");     // invalid: nothing painted
    QTest::addColumn<QColor>("rand");
    QTest::addColumn<QColor>("danachFuellung"); // at the next paint
    // nichts is a default-constructed and therefore invalid colour; aussehen() then expects the
    // white background.
    const QColor eigene(Qt::darkGreen), rot(Qt::red), blau(Qt::blue), nichts;
    QTest::newRow("normal") << 0 << eigene << eigene << eigene;
    QTest::newRow("hervorgehoben: rot mit eigenem Rand") << int(Hervor) << rot << eigene << rot;
    QTest::newRow("gedrückt: rot, nur einmal") << int(Gedrueckt) << rot << rot << eigene;
    // The first paint shows the pressed look and clears that flag, so the second one falls back to
    // invisible and leaves the background white.
    QTest::newRow("gedrückt vor unsichtbar") << (Gedrueckt | Unsichtbar) << rot << rot << nichts;
    // Red both times, for two reasons: first because pressed, then because the highlight outlasts
    // the pressed flag. The red rim belongs to the pressed look.
    QTest::newRow("gedrückt und hervorgehoben") << (Gedrueckt | Hervor) << rot << rot << rot;
    QTest::newRow("unsichtbar") << int(Unsichtbar) << nichts << nichts << nichts;
    QTest::newRow("unsichtbar vor hervorgehoben") << (Unsichtbar | Hervor) << nichts << nichts << nichts;
    QTest::newRow("Äquivalenzpunkt: blau, roter Rand") << int(Aequi) << blau << rot << blau;
    QTest::newRow("Äquivalenzpunkt vor hervorgehoben") << (Aequi | Hervor) << blau << rot << blau;
    // Read with the rows around it, this gives the order in which the looks win: see-through
    // before equivalence point, and equivalence point before highlighted.
    QTest::newRow("Äquivalenzpunkt und durchsichtig") << (Aequi | Durchsichtig) << nichts << nichts << nichts;
    QTest::newRow("durchsichtig") << int(Durchsichtig) << nichts << nichts << nichts;
    QTest::newRow("durchsichtig vor hervorgehoben") << (Durchsichtig | Hervor) << nichts << nichts << nichts;
    // The three pick flags matter in klick() but must leave both paints in the marker's own
    // colour.
    QTest::newRow("Auswahlflags ändern das Aussehen nicht") << (DreiG | Gc | Loesch) << eigene << eigene << eigene;
}

void TestPunktLayer::aussehen()
{
    QFETCH(int, flags);
    QFETCH(QColor, fuellung);
    QFETCH(QColor, rand);
    QFETCH(QColor, danachFuellung);
    // Corner 3 and diameter 10 cover the pixels 3 to 14. So (8, 8) lies in the filling, (3, 8) on
    // the left rim, and x = 2 and x = 15 are the first pixels outside.
    MyPunkt p = punkt(1, QPoint(3, 3), Qt::darkGreen, 10);
    flagsSetzen(p, flags);
    const QColor weiss(Qt::white);
    // Every call starts from a fresh white picture. Painting twice onto one picture would let the
    // first look show through where the second paints nothing.
    auto malen = [&]() {
        QImage bild(20, 20, QImage::Format_ARGB32_Premultiplied);
        bild.fill(weiss);
        QPainter maler(&bild);
        p.paint(maler);
        return bild;
    };
    const QImage erstes = malen();
    QCOMPARE(QColor(erstes.pixel(8, 8)), fuellung.isValid() ? fuellung : weiss);
    QCOMPARE(QColor(erstes.pixel(3, 8)), rand.isValid() ? rand : weiss);
    // Nothing outside the marker's area (corner + diameter + 2).
    QCOMPARE(QColor(erstes.pixel(2, 8)), weiss);
    QCOMPARE(QColor(erstes.pixel(15, 8)), weiss);
    // Painting itself resets the pressed flag; this is what makes the second picture differ.
    QVERIFY(!p.gedrueckt);
    const QImage zweites = malen();
    QCOMPARE(QColor(zweites.pixel(8, 8)), danachFuellung.isValid() ? danachFuellung : weiss);
}

void TestPunktLayer::klick_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("aktion");
    // State after the click, not before it: a left click that leads to an action also highlights
    // the marker.
    QTest::addColumn<bool>("hervorgehoben");
    using A = MyPunkt::KlickAktion;
    QTest::newRow("gewöhnlicher Punkt: Infofenster") << 0 << int(Qt::LeftButton) << int(A::Info) << true;
    QTest::newRow("rechte Taste hebt Hervorhebung auf") << int(Hervor) << int(Qt::RightButton) << int(A::Keine) << false;
    // Buttons other than the left one remove the highlight and start no action, even while a pick
    // flag is set.
    QTest::newRow("mittlere Taste auf Auswahlpunkt") << (DreiG | Hervor) << int(Qt::MiddleButton) << int(A::Keine) << false;
    QTest::newRow("3-Geraden-Grenze") << int(DreiG) << int(Qt::LeftButton) << int(A::DreiGeradenGrenze) << true;
    // Both pick flags are set, and the limit for the three lines must win; otherwise choosing a
    // limit would delete the value.
    QTest::newRow("3-Geraden-Auswahl geht dem Löschen vor") << (DreiG | Loesch) << int(Qt::LeftButton) << int(A::DreiGeradenGrenze) << true;
    QTest::newRow("GC-Grenze") << int(Gc) << int(Qt::LeftButton) << int(A::GcGrenze) << true;
    QTest::newRow("Löschen per Klick") << int(Loesch) << int(Qt::LeftButton) << int(A::Loeschen) << true;
    QTest::newRow("unsichtbarer Punkt tut nichts") << int(Unsichtbar) << int(Qt::LeftButton) << int(A::Keine) << false;
    QTest::newRow("Äquivalenzpunkt tut nichts") << int(Aequi) << int(Qt::LeftButton) << int(A::Keine) << false;
    // Being invisible blocks the plain info click, as two rows above, but not a pick: the GC flag
    // is looked at first.
    QTest::newRow("unsichtbarer Punkt in GC-Auswahl") << (Unsichtbar | Gc) << int(Qt::LeftButton) << int(A::GcGrenze) << true;
}

void TestPunktLayer::klick()
{
    QFETCH(int, flags);
    QFETCH(int, taste);
    QFETCH(int, aktion);
    QFETCH(bool, hervorgehoben);
    MyPunkt p = punkt(1, QPoint());
    flagsSetzen(p, flags);
    // klick() reports what the caller has to do and changes the highlight on the marker itself, so
    // both are checked.
    QCOMPARE(int(p.klick(Qt::MouseButton(taste))), aktion);
    QCOMPARE(p.hervorgehoben, hervorgehoben);
}

// The layer paints copies of one rendering per kind of marker; they must be
// the very pixels the marker paints itself.
void TestPunktLayer::layerMaltWieEinzelpunkt_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("durchmesser");
    QTest::addColumn<QColor>("farbe");
    QTest::newRow("normal 6") << 0 << 6.0 << QColor(Qt::darkBlue);
    QTest::newRow("normal 5") << 0 << 5.0 << QColor(Qt::green);
    QTest::newRow("hervorgehoben 8") << int(Hervor) << 8.0 << QColor(Qt::darkGreen);
    QTest::newRow("gedrückt 4") << int(Gedrueckt) << 4.0 << QColor(Qt::blue);
    QTest::newRow("Äquivalenzpunkt 10") << int(Aequi) << 10.0 << QColor(Qt::darkBlue);
}

void TestPunktLayer::layerMaltWieEinzelpunkt()
{
    QFETCH(int, flags);
    QFETCH(double, durchmesser);
    QFETCH(QColor, farbe);
    Fenster f;
    f.setFixedSize(100, 100);
    // The window gets the same plain white as the expected picture, so that a difference can come
    // from the marker alone.
    f.setAutoFillBackground(true);
    f.setPalette(QPalette(Qt::white));
    PunktLayer layer(&f);
    MyPunkt p = punkt(1, QPoint(37, 41), farbe, durchmesser);
    // The flags are set before the marker is handed over, so the layer's marker and p start with
    // the same look.
    flagsSetzen(p, flags);
    layer.hinzufuegen(p);
    layer.fertigstellen();
    // QImage compares the format as well as the pixels, so both pictures are brought to RGB32.
    const QImage ist = f.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QImage soll(100, 100, QImage::Format_RGB32);
    soll.fill(Qt::white);
    {
        // The block ends the painter before the picture is compared.
        QPainter maler(&soll);
        p.paint(maler);
    }
    QCOMPARE(ist, soll);
}

void TestPunktLayer::spaeterePunkteLiegenOben()
{
    Fenster f;
    PunktLayer layer(&f);
    // The first marker covers 400 to 411 in x and the second 404 to 415. (403, 203) belongs to the
    // first alone, while (407, 207) lies in both and must go to the one added later.
    layer.hinzufuegen(punkt(1, QPoint(400, 200), Qt::darkBlue));
    layer.hinzufuegen(punkt(2, QPoint(404, 204), Qt::darkGreen));
    layer.fertigstellen();
    QCOMPARE(QColor(farbeBei(f, QPoint(403, 203))), QColor(Qt::darkBlue));
    QCOMPARE(QColor(farbeBei(f, QPoint(407, 207))), QColor(Qt::darkGreen));
    QCOMPARE(layer.punktBei(QPoint(407, 207))->wertNr, 2);
    QCOMPARE(layer.punktBei(QPoint(401, 201))->wertNr, 1);
    // x = 399 is one pixel left of the first marker, so the lookup finds nothing.
    QVERIFY(!layer.punktBei(QPoint(399, 201)));
}

void TestPunktLayer::gedruecktNurEinmal()
{
    Fenster f;
    PunktLayer layer(&f);
    layer.setzen({punkt(1, QPoint(300, 100)), punkt(2, QPoint(320, 100))});
    // The pointer leads to the layer's own marker: a flag set through it shows in the next paint
    // without another setzen().
    layer.punktFuerWert(2)->gedrueckt = true;
    layer.punktFuerWert(1)->hervorgehoben = true;
    // This grab paints marker 2 red and thereby clears its flag; the grab two lines further down
    // must already show the marker's own colour.
    QCOMPARE(QColor(farbeBei(f, QPoint(325, 105))), QColor(Qt::red));
    QVERIFY(!layer.punktFuerWert(2)->gedrueckt);
    QCOMPARE(QColor(farbeBei(f, QPoint(325, 105))), QColor(Qt::darkBlue));
    // The highlight stays.
    QCOMPARE(QColor(farbeBei(f, QPoint(305, 105))), QColor(Qt::red));
}

void TestPunktLayer::tooltip_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("soll");     // empty: no tip, the window gets the event
    QTest::newRow("auf Punkt 1") << QPoint(402, 202) << "Tipp 1";
    // The point lies in both markers, 400 to 411 and 404 to 415, and the later one answers.
    QTest::newRow("Überlappung: der obere Punkt") << QPoint(407, 207) << "Tipp 2";
    // A marker is hit here, but its tip is empty, so the request must go on to the window as if
    // there were none.
    QTest::newRow("Punkt ohne Tipp") << QPoint(605, 305) << "";
    QTest::newRow("neben allen Punkten") << QPoint(500, 100) << "";
    // A value marker carries no text; its tip is made when asked for.
    QTest::newRow("Wertpunkt: Tipp aus den Werten")
        << QPoint(702, 402) << "7. Messwert, Kurve 2, grün\n    X-Wert: 2.5\n    Y-Wert: -1";
}

void TestPunktLayer::tooltip()
{
    QFETCH(QPoint, pos);
    QFETCH(QString, soll);
    Fenster f;
    PunktLayer layer(&f);
    // A value marker carries no text: value 7 (index 6) of curve 2 at (700, 400).
    const QVector<double> x{0, 0, 0, 0, 0, 0, 2.5}, y{0, 0, 0, 0, 0, 0, -1};
    const QPoint keine(-1, -1);
    layer.wertmarkenSetzen(marken({keine, keine, keine, keine, keine, keine, QPoint(700, 400)},
                                      {0, 3, 4, 7}, x, y));
    MyPunkt ohneTipp = punkt(3, QPoint(600, 300));
    ohneTipp.tip.clear();
    // The order of adding is the stacking order: marker 2 has to come after marker 1 to win in the
    // overlap.
    for (const MyPunkt &p : {punkt(1, QPoint(400, 200)), punkt(2, QPoint(404, 204)), ohneTipp})
        layer.hinzufuegen(p);
    layer.fertigstellen();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    // The event is built by hand, which avoids waiting for the hover delay. pos is used for the
    // layer and the window alike, so the layer has to start at the window's origin.
    QHelpEvent e(QEvent::ToolTip, pos, f.mapToGlobal(pos));
    QApplication::sendEvent(&layer, &e);
    if (soll.isEmpty()) {
        QCOMPARE(f.tipps, 1);
    } else {
        QCOMPARE(f.tipps, 0);
        // The tip text is global to the application, which is also why the tip is hidden again at
        // the end of each row.
        QCOMPARE(QToolTip::text(), soll);
    }
    QToolTip::hideText();
}

void TestPunktLayer::mausklick_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("sollWert");      // 0: no marker, the window gets the press
    QTest::newRow("linke Taste auf Punkt 1") << QPoint(401, 201) << int(Qt::LeftButton) << 1;
    QTest::newRow("Überlappung: der obere Punkt gewinnt") << QPoint(406, 206) << int(Qt::LeftButton) << 2;
    // Marker 3 covers x 604 to 615 and y 300 to 311. The last corner pixel counts although the
    // disc does not reach it, so a hit is decided by the rectangle; x = 616 in a later row is just
    // outside.
    QTest::newRow("letztes Pixel des Punktbereichs") << QPoint(615, 311) << int(Qt::LeftButton) << 3;
    QTest::newRow("rechte Taste auf Punkt") << QPoint(605, 305) << int(Qt::RightButton) << 3;
    QTest::newRow("daneben: geht ans Fenster") << QPoint(616, 305) << int(Qt::LeftButton) << 0;
    QTest::newRow("rechts daneben: Achsendialog des Fensters") << QPoint(500, 100) << int(Qt::RightButton) << 0;
}

void TestPunktLayer::mausklick()
{
    QFETCH(QPoint, pos);
    QFETCH(int, taste);
    QFETCH(int, sollWert);
    Fenster f;
    PunktLayer layer(&f);
    layer.setzen({punkt(1, QPoint(400, 200)), punkt(2, QPoint(404, 204)), punkt(3, QPoint(604, 300))});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Value numbers start at 1, so 0 can stand for "no marker was clicked".
    int geklickt = 0;
    Qt::MouseButton gedrueckteTaste = Qt::NoButton;
    connect(&layer, &PunktLayer::punktGeklickt, this,
            [&](MyPunkt *p, Qt::MouseButton t, Qt::MouseButtons) {
                geklickt = p->wertNr;
                gedrueckteTaste = t;
            });
    // The click is sent to the layer itself, whatever its mask says. A press beside the markers
    // therefore reaches the window because the layer declines it.
    QTest::mouseClick(&layer, Qt::MouseButton(taste), Qt::NoModifier, pos);
    QCOMPARE(geklickt, sollWert);
    // A press goes either to a marker or to the window, not to both.
    QCOMPARE(f.druecke, sollWert == 0 ? 1 : 0);
    if (sollWert)
        QCOMPARE(int(gedrueckteTaste), taste);
    // Releases always reach the window, as with a marker widget that does
    // not handle them.
    QCOMPARE(f.loslassen, 1);
}

// A click that deletes a value redraws and so replaces every marker while
// the layer is still handling the press.
void TestPunktLayer::klickDarfPunkteErsetzen()
{
    Fenster f;
    PunktLayer layer(&f);
    layer.setzen({punkt(1, QPoint(400, 200)), punkt(2, QPoint(420, 200))});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    connect(&layer, &PunktLayer::punktGeklickt, this, [&](MyPunkt *p, Qt::MouseButton, Qt::MouseButtons) {
        // p points to a marker that setzen() replaces, so nothing may use it after that call.
        if (p->klick(Qt::LeftButton) == MyPunkt::KlickAktion::Loeschen)
            layer.setzen({punkt(1, QPoint(420, 200))});
    });
    // Without this flag the click would be a plain info click and the markers would stay as they
    // are.
    layer.punktFuerWert(1)->loeschPick = true;
    QTest::mouseClick(&layer, Qt::LeftButton, Qt::NoModifier, QPoint(402, 202));
    QCOMPARE(layer.anzahl(), 1);
    // The new marker 1 starts at x = 420, so the clicked position must be empty now, for the
    // lookup as well as for the count above.
    QVERIFY(!layer.punktBei(QPoint(402, 202)));
    QCOMPARE(QColor(farbeBei(f, QPoint(425, 205))), QColor(Qt::darkBlue));
}

// Where there is no marker the layer must not exist for the mouse: widgets
// below it (made before the markers) get their clicks, as they would next to
// marker widgets.
void TestPunktLayer::maskeLaesstNachbarnDurch()
{
    Fenster f;
    // The button is made before the layer and thus lies below it; in the other order it would
    // cover the marker and the test would show nothing.
    auto *knopf = new QPushButton(QStringLiteral("Knopf"), &f);
    knopf->setGeometry(600, 350, 100, 30);
    PunktLayer layer(&f);
    layer.setzen({punkt(7, QPoint(600, 350))});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The marker covers 600 to 611 and 350 to 361 on top of the button's corner. (603, 353) is in
    // both, (650, 365) on the button alone, and (200, 200) on neither.
    QCOMPARE(f.childAt(QPoint(603, 353)), &layer);
    QCOMPARE(f.childAt(QPoint(650, 365)), knopf);
    QCOMPARE(f.childAt(QPoint(200, 200)), nullptr);

    QSignalSpy knopfSpion(knopf, &QPushButton::clicked);
    int punktKlicks = 0;
    connect(&layer, &PunktLayer::punktGeklickt, this, [&]() { ++punktKlicks; });
    // Clicks sent to the window handle let Qt find the widget under the position, which takes the
    // mask into account; a click sent to the layer directly would bypass it.
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(650, 365));
    QCOMPARE(knopfSpion.count(), 1);
    QCOMPARE(punktKlicks, 0);
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(603, 353));
    QCOMPARE(knopfSpion.count(), 1);
    QCOMPARE(punktKlicks, 1);
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QCOMPARE(f.druecke, 1);

    // Without markers nothing of the layer is left.
    layer.leeren();
    QCOMPARE(f.childAt(QPoint(603, 353)), knopf);
    // Qt treats an empty mask as no mask at all, so a visible layer without markers would catch
    // the clicks of the whole area. It has to be hidden.
    QVERIFY(!layer.isVisible());
}

void TestPunktLayer::punktFuerWert()
{
    Fenster f;
    PunktLayer layer(&f);
    // The numbers have gaps, so the lookup must go by value number and not by position: value 4 is
    // the second marker.
    layer.setzen({punkt(1, QPoint(10, 10)), punkt(4, QPoint(30, 10)), punkt(9, QPoint(50, 10))});
    QCOMPARE(layer.punktFuerWert(4)->ecke, QPoint(30, 10));
    QCOMPARE(layer.punktFuerWert(9)->ecke, QPoint(50, 10));
    QVERIFY(!layer.punktFuerWert(2));       // value without marker
    QVERIFY(!layer.punktFuerWert(10));
    QVERIFY(!layer.punktFuerWert(0));
    // Value 2 is added after value 9, so the lookup cannot rely on ascending numbers. It has to
    // work before fertigstellen() and return the very object that was added.
    MyPunkt &neu = layer.hinzufuegen(punkt(2, QPoint(70, 10)));
    QCOMPARE(layer.punktFuerWert(2), &neu);
    layer.leeren();
    QVERIFY(!layer.punktFuerWert(4));
}

void TestPunktLayer::wertmarken()
{
    Fenster f;
    PunktLayer layer(&f);
    const QVector<double> x{0, 1, 2, 3, 4, 5};
    const QVector<double> y{10, 11, 12, 13, 14, 15.5};
    const QPoint keine(-1, -1);
    // Curve 1: values 0..2, curve 2: 3..5; value 1 lies outside the area.
    layer.wertmarkenSetzen(marken({QPoint(307, 83), keine, QPoint(320, 90), QPoint(330, 90),
                                       QPoint(340, 90), QPoint(500, 200)},
                                      {0, 2, 3, 6}, x, y, 8.0));
    // Six values, one of them with an unset corner, leave five markers.
    QCOMPARE(layer.anzahl(), 5);
    // Value numbers are the index plus 1: number 2 is the value at index 1, the one without a
    // corner, and 7 is past the end.
    QVERIFY(!layer.punktFuerWert(2));
    QVERIFY(!layer.punktFuerWert(7));
    const MyPunkt *p = layer.punktFuerWert(6);
    QVERIFY(p);
    QCOMPARE(p->wertNr, 6);
    QCOMPARE(p->x, 5.0);
    QCOMPARE(p->y, 15.5);
    QCOMPARE(p->ecke, QPoint(500, 200));
    QCOMPARE(p->durchmesser, 8.0);
    // Value 6 belongs to the second curve, which is dark green; value 1 below takes the dark blue
    // of the first.
    QCOMPARE(p->farbe, QColor(Qt::darkGreen));
    QCOMPARE(p->tipText(), plot::punktTooltip(6, 1, 2, 5.0, 15.5));
    // The area is the diameter plus 2 on each side, here 8 + 2 = 10.
    QCOMPARE(p->rechteck(), QRect(500, 200, 10, 10));
    QCOMPARE(layer.punktFuerWert(1)->farbe, QColor(Qt::darkBlue));
    QCOMPARE(layer.punktFuerWert(1)->tipText(), plot::punktTooltip(1, 0, 2, 0.0, 10.0));
    // The record stays the marker's own: asked for again, it is the same.
    QCOMPARE(layer.punktFuerWert(6), p);
    QVector<int> nummern;
    for (const MyPunkt &m : layer.alle())
        nummern << m.wertNr;
    // Ascending value numbers with the gap at 2. The parentheses keep the commas of the list from
    // splitting the macro's arguments.
    QCOMPARE(nummern, (QVector<int>{1, 3, 4, 5, 6}));
    layer.leeren();
    QCOMPARE(layer.anzahl(), 0);
    QVERIFY(!layer.punktFuerWert(6));
}

// Value markers are painted once per position and look; the picture must be
// the one of painting every marker in value order, topmost last.
void TestPunktLayer::wertmarkenMalenWieEinzeln_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("streuung");      // corners spread over that many pixels
    // A few markers with flags of their own: 0 none, 1 red ones (same shape
    // as the others), 2 also an equivalence point and a see-through one.
    QTest::addColumn<int>("eigeneFlags");
    // The corners fall on at most 139 x 40 = 5560 positions, far fewer than the nearly 20000
    // markers, so many share one. This is where painting each position once can go wrong.
    QTest::newRow("dicht, zwei Kurven") << 20000 << 40 << 0;
    QTest::newRow("dicht, mit roten") << 20000 << 40 << 1;
    QTest::newRow("dicht, mit roten und Äquivalenzpunkt") << 20000 << 40 << 2;
    QTest::newRow("locker") << 300 << 300 << 2;
}

void TestPunktLayer::wertmarkenMalenWieEinzeln()
{
    QFETCH(int, anzahl);
    QFETCH(int, streuung);
    QFETCH(int, eigeneFlags);
    Fenster f;
    f.setAutoFillBackground(true);
    f.setPalette(QPalette(Qt::white));
    PunktLayer layer(&f);
    QVector<QPoint> ecken;
    QVector<double> x, y;
    // A fixed start value gives the same cloud in every run, so a failure can be repeated.
    unsigned zufall = 4711;
    auto naechste = [&]() {
        // Unsigned arithmetic wraps around by definition. The upper bits are used because the low
        // bits of such a generator repeat after a short period.
        zufall = zufall * 1103515245u + 12345u;
        return int((zufall >> 16) % unsigned(streuung));
    };
    for (int i = 0; i < anzahl; ++i) {
        // A wandering cloud, so that later values cover earlier ones in part.
        ecken << (i % 97 == 0 ? QPoint(-1, -1) : QPoint(400 + i * 100 / anzahl + naechste(), 200 + naechste()));
        x << i;
        y << -i;
    }
    // The first curve ends at haelfte - 1 because its end index is inclusive; the last end is the
    // number of values.
    const int haelfte = anzahl / 2;
    layer.wertmarkenSetzen(marken(ecken, {0, haelfte - 1, haelfte, anzahl}, x, y, 6));
    if (eigeneFlags >= 1) {
        // The value numbers picked here must have a marker, or the lookup returns null. Index i
        // has none if 97 divides it; for 20000 values, number 6666 is index 6665, which leaves a
        // remainder of 69.
        layer.punktFuerWert(anzahl / 3)->hervorgehoben = true;
        layer.punktFuerWert(anzahl - 2)->gedrueckt = true;
    }
    if (eigeneFlags >= 2) {
        layer.punktFuerWert(anzahl / 2 + 1)->aequivalenzPunkt = true;
        layer.punktFuerWert(2 * anzahl / 3)->durchsichtig = true;
    }
    // The expected picture has to be painted before the grab: the grab clears the pressed flag in
    // the layer, and the red marker would then be missing here.
    QImage soll(f.size(), QImage::Format_RGB32);
    soll.fill(Qt::white);
    {
        QPainter maler(&soll);
        // p is a copy on purpose, since paint() resets the pressed flag and the layer still needs
        // it for its own painting.
        for (MyPunkt p : layer.alle())
            p.paint(maler);
    }
    const QImage ist = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ist, soll);
    // The layer paints from shared renderings, but it must still reset the pressed flag of the
    // marker itself.
    if (eigeneFlags >= 1)
        QVERIFY(!layer.punktFuerWert(anzahl - 2)->gedrueckt);
}

void TestPunktLayer::wertmarkeKlick()
{
    Fenster f;
    PunktLayer layer(&f);
    const QVector<double> x{1, 2, 3}, y{4, 5, 6};
    // Values 1 and 2 overlap; a record lies over value 3.
    layer.wertmarkenSetzen(marken({QPoint(400, 200), QPoint(404, 204), QPoint(600, 300)}, {0, 3}, x, y));
    // The record covers the same corner as value 3 and has to win there, so the last click below
    // expects 9 and not 3.
    layer.hinzufuegen(punkt(9, QPoint(600, 300)));
    layer.fertigstellen();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVector<int> geklickt;
    connect(&layer, &PunktLayer::punktGeklickt, this,
            [&](MyPunkt *p, Qt::MouseButton, Qt::MouseButtons) { geklickt << p->wertNr; });
    // Diameter 6 gives areas of 8 pixels: 400 to 407 and 404 to 411. (406, 206) lies in both and
    // goes to value 2, and (411, 211) is the last pixel of value 2.
    for (const QPoint pos : {QPoint(401, 201), QPoint(406, 206), QPoint(411, 211), QPoint(603, 303)})
        QTest::mouseClick(&layer, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(geklickt, (QVector<int>{1, 2, 2, 9}));
    // Between the markers the window gets the press.
    QTest::mouseClick(&layer, Qt::LeftButton, Qt::NoModifier, QPoint(412, 212));
    QCOMPARE(f.druecke, 1);
    QCOMPARE(f.childAt(QPoint(405, 205)), &layer);
    QCOMPARE(f.childAt(QPoint(500, 250)), nullptr);
}

// The flags set for all markers reach value markers with and without a
// record of their own, and the ones made later.
void TestPunktLayer::alleSetzenGiltFuerWertmarken()
{
    Fenster f;
    PunktLayer layer(&f);
    const QVector<double> x{1, 2, 3}, y{4, 5, 6};
    layer.wertmarkenSetzen(marken({QPoint(400, 200), QPoint(420, 200), QPoint(440, 200)}, {0, 3}, x, y));
    // Asking for value 1 gives it a record before the flag is set for all; value 3 is first asked
    // for afterwards. The two checks below cover both cases.
    MyPunkt *erster = layer.punktFuerWert(1);
    layer.alleSetzen(&MyPunkt::loeschPick, true);
    QVERIFY(erster->loeschPick);
    QVERIFY(layer.punktFuerWert(3)->loeschPick);
    for (const MyPunkt &p : layer.alle())
        QVERIFY(p.loeschPick);
    layer.alleSetzen(&MyPunkt::loeschPick, false);
    for (const MyPunkt &p : layer.alle())
        QVERIFY(!p.loeschPick);
    // All highlighted: painted red.
    layer.alleSetzen(&MyPunkt::hervorgehoben, true);
    // Value 2 covers 420 to 427, so (424, 204) lies in its middle. It was not looked up singly
    // before, so its red comes from the flag set for all.
    QCOMPARE(QColor(farbeBei(f, QPoint(424, 204))), QColor(Qt::red));
    // New value markers start without flags.
    layer.wertmarkenSetzen(marken({QPoint(400, 200)}, {0, 1}, x, y));
    // The highlight set for all must not carry over to the new set. erster belongs to the replaced
    // markers and is not used any more.
    QVERIFY(!layer.punktFuerWert(1)->hervorgehoben);
}

// Widgets, tool tips and grabs need a full QApplication, which this macro sets up.
QTEST_MAIN(TestPunktLayer)
#include "tst_punktlayer.moc"
