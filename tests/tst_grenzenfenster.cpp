// Axis limits, units and seconds to ml in the main window: the limits
// dialog, limits from the data, the scaling sliders, the units dialog from
// the menu and the unit labels, the conversion window; and one session as a
// new user would have it, from loading to saving.
#include "bearbeitungstest.h"

#include "data/textdatei.h"
#include "plot/punktlayer.h"
#include "plot/scalemap.h"
#include "ui/mylabel.h"

#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using namespace bearbeitungstest;
using namespace dateitest;
using dialoge::Art;

// Works the main window as a user would, by slots, clicks and key strokes, and compares limits,
// labels, list rows and messages with expected ones. Message and input boxes are answered by the
// script in GuiTest: an answer is queued before the click that needs it, and the recorded calls
// are checked afterwards. Dialogs of the program itself are found by title. A thread through the
// tests is what counts as the loaded values: restoring goes back to them, and a deletion redefines
// them. The last test joins these operations into one session and ends at the saved file.
class TestGrenzenfenster : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every row as well, so windows left by a failed check do not disturb the next
    // search by title.
    void cleanup() { aufraeumen(); }
    void grenzenDialog();
    void grenzeSetzen_data();
    void grenzeSetzen();
    void rechtsklickOeffnetDialog();
    void grenzenAusDaten();
    void schieber();
    void schieberZweiKurven();
    void schieberNachVerbergen();
    void einheitenDialog_data();
    void einheitenDialog();
    void einheitenOhneWerte();
    void einheitenNachKurve2Geloescht();
    void sekundenInMl_data();
    void sekundenInMl();
    void sekundenInMlMehrereKurven();
    void sekundenInMlUeberlauf();
    void zurueckMitEinheiten_data();
    void zurueckMitEinheiten();
    void alsNeuerNutzer();
};

static const QString grenzenTitel = QStringLiteral("Änderung der Koordinaten-Grenzen");

void TestGrenzenfenster::grenzenDialog()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {0, 10, 20}, {1.5, 2, 3.25});
    w->KoorSystemVeraendern();
    MyFrame *f = rahmen(grenzenTitel);
    QVERIFY(f);
    // Size and position belong together: the dialog is centred for exactly this size.
    QCOMPARE(f->size(), QSize(440, 260));
    QCOMPARE(f->pos(), w->zentriertFuer(440, 260));
    // The labels show the limits taken from the smallest and largest values, with a decimal point.
    QCOMPARE(labelTexte(f), (QStringList{"X-Untergrenze: 0", "X-Obergrenze : 20", "Y-Untergrenze: 1.5",
                                         "Y-Obergrenze : 3.25"}));
    QCOMPARE(knopfTexte(f), (QStringList{"neue X-Untergrenze", "neue X-Obergrenze ", "neue Y-Untergrenze",
                                         "neue Y-Obergrenze ", "abbrechen", "Ok"}));
    QVERIFY(knopf(f, "abbrechen")->x() < knopf(f, "Ok")->x());
    // Once the dialog is open, the upper Y limit is also the remembered one from which the Y
    // slider takes its step.
    QCOMPARE(w->sliderYMax, 3.25);
    knopf(f, "Ok")->click();
    QVERIFY(!rahmen(grenzenTitel));
    QCOMPARE(t.skript.anzahl(), 0);
}

void TestGrenzenfenster::grenzeSetzen_data()
{
    QTest::addColumn<QString>("knopfText");
    // A null string is not the same as an empty one: the test turns null into a cancelled input
    // box.
    QTest::addColumn<QString>("antwort");   // null: cancelled
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("frage");
    QTest::addColumn<QVector<double>>("grenzen");   // xMin, xMax, yMin, yMax afterwards
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("warnung");
    // values X 0..20, Y 1..3
    QTest::newRow("new X lower") << "neue X-Untergrenze" << "-5" << "X-Grenzwert" << "X-Untergrenze :"
                                 << QVector<double>{-5, 20, 1, 3} << "X-Untergrenze: -5" << false;
    // The answer may use a comma, while the label shows a point.
    QTest::newRow("new X upper with comma") << "neue X-Obergrenze " << "12,5" << "X-Grenzwert" << "X-Obergrenze :"
                                            << QVector<double>{0, 12.5, 1, 3} << "X-Obergrenze: 12.5" << false;
    QTest::newRow("new Y lower") << "neue Y-Untergrenze" << "0" << "Y-Grenzwert" << "Y-Untergrenze :"
                                 << QVector<double>{0, 20, 0, 3} << "Y-Untergrenze: 0" << false;
    QTest::newRow("new Y upper") << "neue Y-Obergrenze " << "100" << "Y-Grenzwert" << "Y-Obergrenze :"
                                 << QVector<double>{0, 20, 1, 100} << "Y-Obergrenze: 100" << false;
    QTest::newRow("cancelled") << "neue X-Obergrenze " << QString() << "X-Grenzwert" << "X-Obergrenze :"
                               << QVector<double>{0, 20, 1, 3} << "X-Obergrenze: 20" << false;
    // The answer is cut to the maximum of the input box, 2000000. With six significant digits this
    // is shown as 2e+06.
    QTest::newRow("beyond the range") << "neue Y-Obergrenze " << "5e7" << "Y-Grenzwert" << "Y-Obergrenze :"
                                      << QVector<double>{0, 20, 1, 2000000} << "Y-Obergrenze: 2e+06" << false;
    // Equal limits would give an axis without width, so the answer 0 is refused, the old limit
    // stays and a warning follows.
    QTest::newRow("upper equal to lower refused") << "neue X-Obergrenze " << "0" << "X-Grenzwert"
                                                  << "X-Obergrenze :" << QVector<double>{0, 20, 1, 3}
                                                  << "X-Obergrenze: 20" << true;
    QTest::newRow("lower above upper refused") << "neue Y-Untergrenze" << "7" << "Y-Grenzwert" << "Y-Untergrenze :"
                                               << QVector<double>{0, 20, 1, 3} << "Y-Untergrenze: 1" << true;
}

void TestGrenzenfenster::grenzeSetzen()
{
    QFETCH(QString, knopfText);
    QFETCH(QString, antwort);
    QFETCH(QString, titel);
    QFETCH(QString, frage);
    QFETCH(QVector<double>, grenzen);
    QFETCH(QString, label);
    QFETCH(bool, warnung);
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {0, 10, 20}, {1, 2, 3});
    w->KoorSystemVeraendern();
    MyFrame *f = rahmen(grenzenTitel);
    QVERIFY(f);
    // The answer has to be queued before the click, because the input box is asked for and
    // answered within it.
    t.skript.text(antwort, !antwort.isNull());
    knopf(f, knopfText)->click();
    // value(0) gives an empty record if nothing was asked, so the comparisons below fail cleanly
    // instead of reading past the end. The input box is the first call even where a warning
    // follows.
    const dialoge::Aufruf a = t.skript.aufrufe().value(0);
    QCOMPARE(a.art, Art::ZahlEingabe);
    QCOMPARE(a.titel, titel);
    QCOMPARE(a.text, frage);
    QCOMPARE(a.minimum, -1000000.0);
    QCOMPARE(a.maximum, 2000000.0);
    QCOMPARE(a.dezimalen, 3);
    QCOMPARE(a.eltern, static_cast<QWidget *>(f));
    QCOMPARE(QVector<double>({w->xMin, w->xMax, w->yMin, w->yMax}), grenzen);
    QVERIFY(labelTexte(f).contains(label));
    // A refused limit causes a second call, the warning; a cancelled input causes none.
    QCOMPARE(t.skript.anzahl(), warnung ? 2 : 1);
    if (warnung) {
        QCOMPARE(t.skript.letzter().art, Art::Warnung);
        QCOMPARE(t.skript.letzter().titel, QString("Koordinaten-Grenzen"));
    }
    // the markers follow the limits at once
    QCOMPARE(w->punkte->anzahl(), int(std::count_if(w->xWerte.begin(), w->xWerte.end(), [&](double x) {
                 // Testing X is enough, because the Y limits of every row still take in the values
                 // 1 to 3. With an upper X limit of 12.5 the value at 20 drops out and two markers
                 // remain.
                 return x >= w->xMin && x <= w->xMax;
             })));
}

void TestGrenzenfenster::rechtsklickOeffnetDialog()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {0, 10, 20}, {1, 2, 3});
    QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, QPoint(600, 300));
    QVERIFY(rahmen(grenzenTitel));
}

void TestGrenzenfenster::grenzenAusDaten()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {2, 10, 20}, {-1, 2, 3});
    // Two limits are put far outside the data, so the next call has to derive them again from the
    // values to get 2..20 and -1..3.
    w->xMin = -50;
    w->yMax = 70;
    w->alteKoorSysGrenzen();
    QCOMPARE(QVector<double>({w->xMin, w->xMax, w->yMin, w->yMax}), (QVector<double>{2, 20, -1, 3}));
    // Uses the limits just restored: the smallest X falls on pixel 0 and the largest on 581.
    w->pixelCacheFuellen();
    QCOMPARE(w->pixelX.first(), 0.0);
    QCOMPARE(w->pixelX.last(), 581.0);
}

void TestGrenzenfenster::schieber()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {0, 10, 20}, {0, 7, 14});
    // Starts with the line curve so that the first slider move can be seen to switch to points.
    w->rB_LinienKurve->setChecked(true);
    QTest::mouseClick(w->skalierLabel, Qt::LeftButton);
    QVERIFY(w->slider_Xachse->isVisible());
    QVERIFY(w->slider_Yachse->isVisible());
    // The Y step is a tenth of this remembered limit, here 1.4; the X axis moves by 1.
    QCOMPARE(w->sliderYMax, 14.0);
    w->slider_Xachse->setValue(1);
    QVERIFY(w->rB_PunkteKurve->isChecked());
    QCOMPARE(w->xMin, 1.0);
    QCOMPARE(w->xMax, 19.0);
    // From 1 to 5 is a single step, however far the slider jumps.
    w->slider_Xachse->setValue(5);
    QCOMPARE(w->xMin, 2.0);
    QCOMPARE(w->xMax, 18.0);
    // Position 0 changes nothing and is not remembered either.
    w->slider_Xachse->setValue(0);
    QCOMPARE(w->xMin, 2.0);
    QCOMPARE(w->xMax, 18.0);
    // Compared with 5, the last position that counted, -3 is lower and widens the range by one
    // step.
    w->slider_Xachse->setValue(-3);
    QCOMPARE(w->xMin, 1.0);
    QCOMPARE(w->xMax, 19.0);
    w->slider_Yachse->setValue(2);
    // One step up on the Y slider: 0 + 1.4 and 14 - 1.4, with a tolerance for rounding.
    QVERIFY(qAbs(w->yMin - 1.4) < 1e-12);
    QVERIFY(qAbs(w->yMax - 12.6) < 1e-12);
    // the markers follow the new limits
    QVERIFY(w->punkte->punktFuerWert(2));
    // Value number 2 is the one with X = 10, as numbers count from 1. It lies in the middle of the
    // axis for 2..18 and for 1..19 alike. The 3 pixels lead from the centre of the marker to its
    // corner, and 310 is the offset of the plot.
    QCOMPARE(w->punkte->punktFuerWert(2)->ecke.x(), int(plot::ScaleMap::xAchse(2, 18).toPixel(10) - 3) + 310);
    // hiding the sliders and showing them again starts from position 0
    QTest::mouseClick(w->skalierLabel, Qt::LeftButton);
    QVERIFY(!w->slider_Xachse->isVisible());
    QTest::mouseClick(w->skalierLabel, Qt::LeftButton);
    // Showing the sliders takes the limits from the data again, so the steps made before are gone
    // and the next move starts from 0..20.
    QCOMPARE(w->xMin, 0.0);
    QCOMPARE(w->xMax, 20.0);
    w->slider_Xachse->setValue(2);
    QCOMPARE(w->xMin, 1.0);
    QCOMPARE(w->xMax, 19.0);
}

void TestGrenzenfenster::schieberZweiKurven()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {3, 3});
    // The limits are noted because with two curves slider moves must leave them as they are.
    const double xMin = w->xMin, xMax = w->xMax;
    w->slider_Xachse->setValue(4);
    w->slider_Yachse->setValue(4);
    QCOMPARE(w->xMin, xMin);
    QCOMPARE(w->xMax, xMax);
}

void TestGrenzenfenster::schieberNachVerbergen()
{
    // narrowing never crosses the limits
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {0, 1, 2}, {0, 1, 2});
    QTest::mouseClick(w->skalierLabel, Qt::LeftButton);
    // Each of the five moves is a step up and is refused in the same way, since both limits would
    // meet at 1.
    for (int v = 1; v <= 5; ++v)
        w->slider_Xachse->setValue(v);
    QVERIFY(w->xMin < w->xMax);
    QCOMPARE(w->xMin, 0.0);     // 0..2 narrowed by 1 would have no width
    QCOMPARE(w->xMax, 2.0);
}

void TestGrenzenfenster::einheitenDialog_data()
{
    QTest::addColumn<QString>("label");     // "x", "y", "x2", "y2" or "" (menu without a click)
    // The presets show which curve the dialog is for; the focus shows which of its two labels was
    // clicked.
    QTest::addColumn<QString>("xVorgabe");
    QTest::addColumn<QString>("yVorgabe");
    QTest::addColumn<bool>("xFokus");
    QTest::addColumn<QString>("farbe");
    // Without a click beforehand the menu acts as if the Y label of curve 1 had been clicked.
    QTest::newRow("menu: Y label of curve 1") << "" << "ml" << "mol/l" << false << "darkblue";
    QTest::newRow("X label of curve 1") << "x" << "ml" << "mol/l" << true << "darkblue";
    QTest::newRow("Y label of curve 1") << "y" << "ml" << "mol/l" << false << "darkblue";
    QTest::newRow("X label of curve 2") << "x2" << "sec" << "mS/cm" << true << "darkgreen";
    QTest::newRow("Y label of curve 2") << "y2" << "sec" << "mS/cm" << false << "darkgreen";
}

void TestGrenzenfenster::einheitenDialog()
{
    QFETCH(QString, label);
    QFETCH(QString, xVorgabe);
    QFETCH(QString, yVorgabe);
    QFETCH(bool, xFokus);
    QFETCH(QString, farbe);
    GuiTest t;
    MyWidget *w = t.w.get();
    w->kurveAnhaengen({1, 2}, {3, 4}, "ml", "mol/l", "eins");
    w->kurveAnhaengen({5, 6}, {7, 8}, "sec", "mS/cm", "zwei");
    // The curves are appended directly to the data, so list, labels of the second curve and
    // drawing have to be brought up to date here. The labels must exist before they can be
    // clicked.
    w->listeNeuFuellen();
    w->kurve2LabelsAnlegen();
    w->pB_zeichnenClicked();
    QCOMPARE(w->yEinheitLabel->text(), QString("<font color=darkBlue>mol/l</font>"));
    // For the menu row this ends at the last label, but the pointer is not used there.
    MyLabel *l = label == "x" ? w->xEinheitLabel : label == "y" ? w->yEinheitLabel
               : label == "x2" ? w->x2EinheitLabel : w->y2EinheitLabel;
    if (label.isEmpty())
        w->XYeinheit_label();
    else
        QTest::mouseClick(l, Qt::LeftButton);
    MyFrame *f = rahmen("Einheiten der Messwerte");
    QVERIFY(f);
    QCOMPARE(f->size(), QSize(300, 200));
    QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(labelTexte(f), (QStringList{"Einheit X-Werte:", "Einheit Y-Werte:"}));
    QCOMPARE(knopfTexte(f), (QStringList{"abbrechen", "Ok"}));
    QVERIFY(knopf(f, "Ok")->autoDefault());
    QCOMPARE(f->eingabe1->text(), xVorgabe);
    QCOMPARE(f->eingabe2->text(), yVorgabe);
    // QApplication reports a focus widget for the active window alone, so the dialog is activated
    // before the check.
    QApplication::setActiveWindow(f);
    QCOMPARE(QApplication::focusWidget(), xFokus ? f->eingabe1 : f->eingabe2);
    f->eingabe1->setText("min");
    f->eingabe2->setText("g/l");
    knopf(f, "Ok")->click();
    QVERIFY(!rahmen("Einheiten der Messwerte"));
    // The colour in the row tells which curve's labels must change. The dialog writes it in lower
    // case, while drawing writes darkBlue and darkGreen, so the spelling also shows who set the
    // text last.
    const bool kurve2 = farbe == "darkgreen";
    QCOMPARE((kurve2 ? w->x2EinheitLabel : w->xEinheitLabel)->text(), "<font color=" + farbe + ">min</font>");
    QCOMPARE((kurve2 ? w->y2EinheitLabel : w->yEinheitLabel)->text(), "<font color=" + farbe + ">g/l</font>");
    // the other curve's labels and the stored units stay
    QCOMPARE((kurve2 ? w->xEinheitLabel : w->x2EinheitLabel)->text(),
             kurve2 ? QString("<font color=darkBlue>ml</font>") : QString("<font color=darkGreen>sec</font>"));
    // The dialog changes what the labels show; the units stored with the curves stay as appended.
    QCOMPARE(w->xEinheiten, (QStringList{"ml", "sec"}));
    QCOMPARE(t.skript.anzahl(), 0);
}

void TestGrenzenfenster::einheitenOhneWerte()
{
    GuiTest t;
    // Without values both ways to the dialog, label and menu, do nothing and give no message.
    QTest::mouseClick(t.w->yEinheitLabel, Qt::LeftButton);
    t.w->XYeinheit_label();
    QVERIFY(!rahmen("Einheiten der Messwerte"));
    QCOMPARE(t.skript.anzahl(), 0);
}

void TestGrenzenfenster::einheitenNachKurve2Geloescht()
{
    // the last label clicked belonged to a curve that is gone: the dialog
    // edits the units that are still shown
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {3, 3});
    // This makes the X label of curve 2 the last one clicked, which the window remembers beyond
    // the closing of the dialog.
    QTest::mouseClick(w->x2EinheitLabel, Qt::LeftButton);
    rahmen("Einheiten der Messwerte")->close();
    t.skript.knopf("eine Kurve");
    w->pB_loeschenClicked();
    // The radio buttons follow the order of the curves, so index 1 deletes the second one.
    radios(rahmen("Kurve löschen"))[1]->setChecked(true);
    knopf(rahmen("Kurve löschen"), "löschen")->click();
    QCOMPARE(w->kurvenAnzahl, 1);
    w->XYeinheit_label();
    MyFrame *f = rahmen("Einheiten der Messwerte");
    QVERIFY(f);
    // The preset "ml" and the label changed below both belong to the remaining curve.
    QCOMPARE(f->eingabe1->text(), QString("ml"));
    f->eingabe1->setText("l");
    knopf(f, "Ok")->click();
    QCOMPARE(w->xEinheitLabel->text(), QString("<font color=darkblue>l</font>"));
}

void TestGrenzenfenster::sekundenInMl_data()
{
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<double>("sekunden");     // 0: refused
    QTest::newRow("40 whole seconds") << "40" << 40.0;
    QTest::newRow("40,5 with its decimals") << "40,5" << 40.5;
    QTest::newRow("40.5 with its decimals") << "40.5" << 40.5;
    QTest::newRow("0") << "0" << 0.0;
    QTest::newRow("-5") << "-5" << 0.0;
    QTest::newRow("letters") << "vierzig" << 0.0;
    // A null string means that nothing is typed and the preset text is sent as it stands; it is no
    // number and is refused.
    QTest::newRow("preset left") << QString() << 0.0;
}

void TestGrenzenfenster::sekundenInMl()
{
    QFETCH(QString, zeit);
    QFETCH(double, sekunden);
    const bool ok = sekunden > 0;
    GuiTest t;
    MyWidget *w = t.w.get();
    werteLaden(w, {0, 20, 40}, {1, 2, 3});
    // Sets the starting unit by hand so that the change to "ml", or its absence after a refusal,
    // can be seen.
    w->xEinheitLabel->setText("sec");
    w->sec2ml();
    MyFrame *f = rahmen("X-Werte in ml-Werte umrechnen");
    QVERIFY(f);
    QCOMPARE(f->parentWidget(), static_cast<QWidget *>(w));
    QCOMPARE(f->size(), QSize(400, 190));
    QCOMPARE(labelTexte(f), (QStringList{"Dieselbe Gleichlaufbürette für die Messung und\ndie Bestimmung der "
                                         "Austropfdauer verwenden!",
                                         "Austropfdauer von 100 ml Maßlösung\naus der Gleichlaufbürette [sec]:"}));
    QCOMPARE(f->eingabe1->text(), QString("Zeit in sec"));
    // The preset is selected, so the first key typed replaces it.
    QCOMPARE(f->eingabe1->selectedText(), QString("Zeit in sec"));
    QCOMPARE(knopfTexte(f), (QStringList{"abbrechen", "umrechnen"}));
    QVERIFY(knopf(f, "umrechnen")->isDefault());
    // The tab key leads from the confirming button to the cancelling one, although the latter
    // comes first in the window.
    QCOMPARE(knopf(f, "umrechnen")->nextInFocusChain(), knopf(f, "abbrechen"));
    if (!zeit.isNull())
        f->eingabe1->setText(zeit);
    QTest::keyClick(f->eingabe1, Qt::Key_Return);      // Return clicks "umrechnen"
    // The window closes in both cases. After a refusal it has to be opened again, as the message
    // asks.
    QVERIFY(!rahmen("X-Werte in ml-Werte umrechnen"));
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, Art::Information);
    QCOMPARE(t.skript.letzter().titel, QString("X-Werte in ml-Werte umrechnen"));
    // A refused time leaves both values and unit untouched.
    if (!ok) {
        QCOMPARE(t.skript.letzter().text, QString("<b>Eingabe nicht korrekt.\nVorgang wiederholen!</b>"));
        QCOMPARE(w->xWerte, (QVector<double>{0, 20, 40}));
        QCOMPARE(w->xEinheitLabel->text(), QString("sec"));
        return;
    }
    QCOMPARE(t.skript.letzter().text, QString("Die Umrechnung der X-Werte \nin ml-Werte ist abgeschlossen!"));
    // 20 s with 40.5 s per 100 ml are 49.38 ml, not the 50 ml of 40 s
    const QVector<double> ml{0, 20 * 100 / sekunden, 40 * 100 / sekunden};
    QCOMPARE(w->xWerte.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(qAbs(w->xWerte[i] - ml[i]) < 1e-12, qPrintable(QString::number(w->xWerte[i], 'g', 17)));
    QCOMPARE(w->xEinheitLabel->text(), QString("ml"));
    // The upper limit has to follow the converted values, or the axis would still end at 40.
    QCOMPARE(w->xMax, w->xWerte[2]);
    // arg writes a double with six significant digits, the same form as the list rows, hence
    // 49.3827.
    QCOMPARE(t.listenZeilen(), (QStringList{"1.  0/1", QString("2.  %1/2").arg(ml[1]), QString("3.  %1/3").arg(ml[2])}));
    if (sekunden == 40.5)
        QCOMPARE(t.listenZeilen()[1], QString("2.  49.3827/2"));
    // the values as first loaded stay: restoring undoes the conversion
    QCOMPARE(w->urXWerte, (QVector<double>{0, 20, 40}));
    w->UrMesswerteHolen();
    QCOMPARE(w->xWerte, (QVector<double>{0, 20, 40}));
}

void TestGrenzenfenster::sekundenInMlUeberlauf()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    // 1e307 * 100 / 1 exceeds the largest double, about 1.8e308.
    werteLaden(w, {0, 1e307, 40}, {1, 2, 3});
    w->xEinheitLabel->setText("sec");
    w->sec2ml();
    MyFrame *f = rahmen("X-Werte in ml-Werte umrechnen");
    QVERIFY(f);
    f->eingabe1->setText("1");
    QTest::keyClick(f->eingabe1, Qt::Key_Return);
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().titel, QString("Wert zu groß"));
    QVERIFY(t.skript.letzter().text.startsWith("Abbruch, da die Umrechnung für den X-Wert 1e+307 "));
    // The conversion is all or nothing: although just one value overflows, the 40 after it stays
    // as well, and so does the unit.
    QCOMPARE(w->xWerte, (QVector<double>{0, 1e307, 40}));
    QCOMPARE(w->xEinheitLabel->text(), QString("sec"));
}

void TestGrenzenfenster::zurueckMitEinheiten_data()
{
    QTest::addColumn<bool>("tauschen");       // swap X and Y instead of seconds to ml
    QTest::addColumn<QString>("weg");         // how the values as loaded come back
    QTest::addColumn<bool>("zurueck");        // false: a deletion made the current values the loaded ones
    // Builds eight rows, two changes times four ways back. The row names are temporary strings,
    // which is fine because newRow copies them.
    for (const bool tauschen : {false, true}) {
        const QString was = tauschen ? QStringLiteral("swapped, ") : QStringLiteral("ml, ");
        QTest::newRow(qPrintable(was + "menu")) << tauschen << "Menue" << true;
        QTest::newRow(qPrintable(was + "showing the sliders")) << tauschen << "Schieber" << true;
        QTest::newRow(qPrintable(was + "stopped transformation")) << tauschen << "ln" << true;
        QTest::newRow(qPrintable(was + "after deleting a value")) << tauschen << "Loeschen" << false;
    }
}

void TestGrenzenfenster::zurueckMitEinheiten()
{
    QFETCH(bool, tauschen);
    QFETCH(QString, weg);
    QFETCH(bool, zurueck);
    GuiTest t;
    MyWidget *w = t.w.get();
    // The negative Y value is there for the ln row, where it makes the transformation stop.
    // Swapping moves it to X.
    werteLaden(w, {0, 20, 40, 60}, {-1, 2, 3, 4});
    w->xEinheitLabel->setText("sec");
    w->yEinheitLabel->setText("pH");
    if (tauschen) {
        w->vertauscheMesswerte();
    } else {
        w->sec2ml();
        MyFrame *f = rahmen("X-Werte in ml-Werte umrechnen");
        QVERIFY(f);
        // 40 s per 100 ml multiplies X by 2.5: 0, 50, 100, 150.
        f->eingabe1->setText("40");
        QTest::keyClick(f->eingabe1, Qt::Key_Return);
    }
    // Keeps the changed values and units, which are the expected ones after a deletion.
    const QVector<double> x = w->xWerte, y = w->yWerte;
    const QString xEinheit = w->xEinheitLabel->text(), yEinheit = w->yEinheitLabel->text();
    QCOMPARE(xEinheit, tauschen ? QString("pH") : QString("ml"));
    t.skript.leeren();
    if (weg == "Menue") {
        w->UrMesswerteHolen();
    } else if (weg == "Schieber") {
        // Showing the sliders starts from the loaded values, so the units have to come back along
        // with them.
        w->showhide_XYslider();
        QVERIFY(w->slider_Xachse->isVisible());
    } else if (weg == "ln") {
        // ln of the Y value -1 (or of the swapped X value -1) stops and restores
        w->Messwerte_umrechnen();
        w->umrechnungAnwenden(tauschen ? "ln_Xwert" : "ln_Ywert", QString());
        QCOMPARE(t.skript.letzter().titel, QString("Messwert <= 0"));
    } else {
        // The button is named by Qt's own translation of "OK", so the answer fits whatever
        // language is installed.
        t.skript.knopf(QCoreApplication::translate("QPlatformTheme", "OK"));
        // Deletes value number 4 alone, as first and last number are the same. The restoring that
        // follows must then not bring back the old unit.
        w->bereichLoeschen("4", "4");
        QCOMPARE(w->wertAnzahl, 3);
        w->UrMesswerteHolen();
    }
    if (zurueck) {
        // Values and units must return together: the old numbers under the new unit would be wrong
        // readings.
        QCOMPARE(w->xWerte, (QVector<double>{0, 20, 40, 60}));
        QCOMPARE(w->yWerte, (QVector<double>{-1, 2, 3, 4}));
        QCOMPARE(w->xEinheitLabel->text(), QString("sec"));
        QCOMPARE(w->yEinheitLabel->text(), QString("pH"));
    } else {
        // the remaining values were made the loaded ones in their new units
        QCOMPARE(w->xWerte, x.mid(0, 3));
        QCOMPARE(w->yWerte, y.mid(0, 3));
        QCOMPARE(w->xEinheitLabel->text(), xEinheit);
        QCOMPARE(w->yEinheitLabel->text(), yEinheit);
    }
}

void TestGrenzenfenster::sekundenInMlMehrereKurven()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    // Three separate curves are refused before the window opens.
    kurvenLaden(w, {3, 3, 3});
    w->sec2ml();
    QVERIFY(!rahmen("X-Werte in ml-Werte umrechnen"));
    QCOMPARE(t.skript.letzter().titel, QString("X-Werte umrechnen"));
    QCOMPARE(t.skript.letzter().text,
             QString("<b>Es liegen 3 Messkurven vor. Die Umrechnung der 'X-Werte' ist nur mit <u>einer</u> "
                     "Messkurve oder bei einer <u>2-Kanalmessung</u> möglich!</b>"));
    // a two-channel pair converts both curves
    GuiTest t2;
    lade(t2, QFINDTESTDATA("data/zweiKanal_04.09.2023_10.15/zweiKanal-1.vxl"));
    // Copied before the conversion, which overwrites the values in place.
    const QVector<double> x = t2.w->xWerte;
    t2.w->sec2ml();
    MyFrame *f = rahmen("X-Werte in ml-Werte umrechnen");
    QVERIFY(f);
    // 50 s per 100 ml doubles X. The loop runs over the values of both channels, so a conversion
    // of the first alone would fail.
    f->eingabe1->setText("50");
    knopf(f, "umrechnen")->click();
    for (int i = 0; i < x.size(); ++i)
        QCOMPARE(t2.w->xWerte[i], x[i] * 2);
    QVERIFY(t2.w->rechteYAchse);
}

// Reads a saved file back as decoded lines. If it cannot be opened the list is empty, and the
// check of the line count reports it.
static QStringList dateiZeilen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return data::textZeilen(data::dekodiere(f.readAll(), data::Kodierung::Windows1250));
}

void TestGrenzenfenster::alsNeuerNutzer()
{
    // load, transform by a formula, delete a range, hide and show a curve,
    // change the limits by the dialog and the sliders, restore, save: the
    // file holds exactly the values on the screen
    QTemporaryDir ordner;
    QByteArray inhalt = "Titration Essigsäure\r\nml\tpH\r\n";
    // Twelve rows below two heading lines: X from 0 to 5.5 with a comma, Y from 3 to 5.75 with a
    // point, so both separators have to be read.
    for (int i = 0; i < 12; ++i)
        inhalt += QByteArray::number(i * 0.5).replace('.', ',') + '\t' + QByteArray::number(3 + i * 0.25) + "\r\n";
    const QString quelle = ordner.filePath("reihe.vxl");
    schreibe(quelle, inhalt);
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, quelle);
    QCOMPARE(w->wertAnzahl, 12);

    w->Messwerte_umrechnen();
    MyFrame *wahl = rahmen("Umrechnung der X- oder Y-Werte");
    QVERIFY(wahl);
    radios(wahl)[7]->setChecked(true);
    knopf(wahl, "Y-Werte umrechnen")->click();
    MyFrame *formel = rahmen("Y-Werte: Y^a + b*Y + c ");
    QVERIFY(formel);
    // The keys are added to the text already in the field, and the numbers in brackets again use a
    // comma.
    QTest::keyClicks(formel->eingabe1, "^2*(-1)+(0,5)");
    QTest::keyClick(formel->eingabe1, Qt::Key_Return);
    // The first Y value was 3: 9 - 3 + 0.5 = 6.5.
    QCOMPARE(w->yWerte.first(), 9 - 3 + 0.5);
    QCOMPARE(w->yFormelLabel->text(), QString("<font color=red>Y = Y^2-(1)*Y+(0,5)</font>"));

    w->delete_messwerte();
    MyFrame *bereich = rahmen("Messwertbereich löschen");
    QVERIFY(bereich);
    // Values number 3 to 5, both included, so 12 becomes 9 and the first value stays.
    bereich->eingabe2->setText("3");
    bereich->eingabe3->setText("5");
    t.skript.knopf(QCoreApplication::translate("QPlatformTheme", "OK"));
    knopf(bereich, "Ok")->click();
    QCOMPARE(w->wertAnzahl, 9);

    // Loads a second curve beside the first; the count of 2 shows that the first was kept.
    lade(t, QFINDTESTDATA("data/titration.vxl"), "nein");
    QCOMPARE(w->kurvenAnzahl, 2);
    w->kurve_verbergen_0();
    MyFrame *verbergen = rahmen("Kurve verbergen");
    QVERIFY(verbergen);
    radios(verbergen)[1]->setChecked(true);
    knopf(verbergen, "verbergen")->click();
    // The list shows the 9 values of the first curve while the second is hidden, and 14 once its 5
    // values are back.
    QCOMPARE(w->listWidget->count(), 9);
    w->kurve_anzeigen();
    QCOMPARE(w->listWidget->count(), 14);
    t.skript.knopf("eine Kurve");
    w->pB_loeschenClicked();
    MyFrame *loeschen = rahmen("Kurve löschen");
    QVERIFY(loeschen);
    radios(loeschen)[1]->setChecked(true);
    knopf(loeschen, "löschen")->click();
    QCOMPARE(w->kurvenAnzahl, 1);
    // Deleting the second curve must leave the transformed and shortened first one as it was.
    QCOMPARE(w->wertAnzahl, 9);

    w->KoorSystemVeraendern();
    t.skript.text("4");
    knopf(rahmen(grenzenTitel), "neue X-Obergrenze ")->click();
    QCOMPARE(w->xMax, 4.0);
    QTest::mouseClick(w->skalierLabel, Qt::LeftButton);    // restores the values as well
    // One step narrower in X and one wider in Y. This moves the limits and must not reach the
    // saved values.
    w->slider_Xachse->setValue(1);
    w->slider_Yachse->setValue(-1);
    const QVector<double> yGeloescht = w->yWerte;
    w->UrMesswerteHolen();
    QCOMPARE(w->yWerte, yGeloescht);    // the deletion made these the values as first loaded

    const QString ziel = ordner.filePath("ergebnis.vxl");
    t.skript.datei(ziel);
    w->dateiSpeichern();
    const QStringList zeilen = dateiZeilen(ziel);
    // Two heading lines and the nine values left, with nothing after them.
    QCOMPARE(zeilen.size(), 2 + 9);
    const QStringList liste = t.listenZeilen();
    for (int i = 0; i < 9; ++i) {
        const QStringList feld = zeilen[2 + i].split('\t');
        QCOMPARE(feld.size(), 2);
        QCOMPARE(feld[0].toDouble(), w->xWerte[i]);
        QCOMPARE(feld[1].toDouble(), w->yWerte[i]);
        // The list row is rebuilt from the numbers in the file, which ties screen, memory and file
        // together.
        QCOMPARE(liste[i], QString("%1.  %2/%3").arg(i + 1).arg(feld[0].toDouble(), 0, 'g')
                               .arg(feld[1].toDouble(), 0, 'g'));
    }
    // The transformed first value, 6.5 instead of 3, has come through deletion, hiding, scaling
    // and restoring into the file.
    QCOMPARE(zeilen[2].split('\t').value(1).toDouble(), 9 - 3 + 0.5);
}

QTEST_MAIN(TestGrenzenfenster)
#include "tst_grenzenfenster.moc"
