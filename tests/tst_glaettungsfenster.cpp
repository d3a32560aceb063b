// Smoothing and derivatives in the main window, through their dialogs: the
// dialog with its preview, a smoothed curve added or in place of the curve,
// the derivative on the right Y axis with its unit, each one undo step; a
// curve too short for the window and a full set of curves get a message.
#include "bearbeitungstest.h"

#include "editing/glaettungsvorschau.h"
#include "evaluation/glaettung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include <cmath>

using namespace bearbeitungstest;
using namespace dateitest;
using dialoge::Art;

// Opens a new main window in each test, fills it with values and calls the slot of a menu command
// directly. The dialog that appears is looked up by its title, worked through child widgets found
// by object name, and confirmed or cancelled. The outcome is then read back from the window:
// curves, units, labels, messages and undo stack. Expected values come from calling
// evaluation::savitzkyGolay on a copy of the curve, so the tests check how dialog and window use
// the calculation, not the calculation itself. Tests with a _data slot run once per row.
class TestGlaettungsfenster : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, also when a failed check
    // has returned early, so an open dialog does not depend on the test reaching its end.
    void cleanup() { aufraeumen(); }
    void dialogMitVorschau();
    void glaetten_data();
    void glaetten();
    void ableitung_data();
    void ableitung();
    void zuKurz_data();
    void zuKurz();
    void keineFreieKurve();
    void waehrendMessungGesperrt();
};

namespace {

// Serves as the search key for the dialog; a null result under this title is also how the tests
// see that the dialog has closed.
const QString glaettenTitel = QStringLiteral("Glätten (Savitzky-Golay)");

// A noisy titration-like curve: 30 values, 0 to 14,5 ml, jump at 7,25 ml.
void titrationLaden(MyWidget *w, int anzahl = 30)
{
    // With 30 values X ends at 14.5; with 8 values it ends at 3.5, well before the jump, but all X
    // values are still distinct.
    QVector<double> x, y;
    for (int i = 0; i < anzahl; ++i) {
        x << i * 0.5;
        // The tanh term lifts Y from about 4 to about 10, the sine adds a ripple of at most 0.05.
        // Both are computed, not random, so every run sees the same values: about 5.93 at 7 ml and
        // 8.09 at 7.5 ml.
        y << 7 + 3 * std::tanh((x.last() - 7.25) * 1.5) + 0.05 * std::sin(i * 2.7);
    }
    werteLaden(w, x, y);
}

// Finds a descendant by type and object name. A missing dialog, an unknown name or a widget of
// another type gives null, so callers can check several results in one QVERIFY.
template<typename T>
T *feld(QWidget *f, const char *name)
{
    return f ? f->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

// The index counts from 0, while the texts of the window count from 1: index 0 is "Kurve 1".
QVector<double> kurveY(MyWidget *w, int kurve)
{
    QVector<double> x, y;
    w->kurvenWerte(kurve, x, y);
    return y;
}

// Compares calculated values. The tolerance is relative to b but never below 1e-12: for b = 10 a
// difference of 1e-11 passes, for b = 0.01 still 1e-12, so values near zero do not fail on
// rounding.
bool gleich(const QVector<double> &a, const QVector<double> &b)
{
    // Must come first, because the loop indexes b with the length of a.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-12 * std::max(1.0, std::abs(b[i])))
            return false;
    return true;
}

} // namespace

void TestGlaettungsfenster::dialogMitVorschau()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    titrationLaden(w);
    w->kurve_glaetten();
    MyFrame *f = rahmen(glaettenTitel);
    QVERIFY(f);
    auto *fenster = feld<QSpinBox>(f, "fenster");
    auto *ordnung = feld<QSpinBox>(f, "ordnung");
    auto *vorschau = feld<GlaettungsVorschau>(f, "vorschau");
    // QVERIFY leaves the test when it fails, so the pointers are valid in all lines below.
    QVERIFY(fenster && ordnung && vorschau);
    QCOMPARE(fenster->value(), 11);
    QCOMPARE(fenster->minimum(), 5);
    QCOMPARE(fenster->maximum(), 51);
    QCOMPARE(ordnung->value(), 2);
    QCOMPARE(ordnung->maximum(), 3);
    QVERIFY(feld<QRadioButton>(f, "hinzufuegen")->isChecked());
    QVERIFY(!feld<QRadioButton>(f, "ersetzen")->isChecked());
    QCOMPARE(knopfTexte(f), (QStringList{"abbrechen", "glätten"}));

    QVector<double> x, y;
    w->kurvenWerte(0, x, y);
    // The window stands before the order in the call: 11 and 2 are the presets checked above, so
    // the preview is already calculated when the dialog opens.
    QVERIFY(gleich(vorschau->geglaettet(), evaluation::savitzkyGolay(x, y, 11, 2).werte));
    // an even window becomes the next odd one, and the preview follows
    fenster->setValue(14);
    QCOMPARE(fenster->value(), 15);
    ordnung->setValue(3);
    QVERIFY(gleich(vorschau->geglaettet(), evaluation::savitzkyGolay(x, y, 15, 3).werte));
    // Shows that the preview was really calculated anew and does not still hold the result of the
    // presets.
    QVERIFY(!gleich(vorschau->geglaettet(), evaluation::savitzkyGolay(x, y, 11, 2).werte));
    QVERIFY(vorschau->hinweis().isEmpty());
    // nothing changes until confirmed
    QCOMPARE(w->kurvenAnzahl, 1);
    // y was read before the settings changed, so this shows that the preview works on the side and
    // leaves the curve alone.
    QCOMPARE(kurveY(w, 0), y);
    knopf(f, "abbrechen")->click();
    QVERIFY(!rahmen(glaettenTitel));
    // The stack stays empty even though values were loaded, since they become a step only ahead of
    // the first real change.
    QCOMPARE(w->schritte->count(), 0);
}

void TestGlaettungsfenster::glaetten_data()
{
    // "kurven" is the number of curves afterwards. It also locates the result, which is the last
    // curve in both rows: index 1 when added, index 0 when replaced.
    QTest::addColumn<bool>("ersetzen");
    QTest::addColumn<int>("kurven");
    QTest::addColumn<QString>("schritt");
    QTest::newRow("als neue Kurve") << false << 2 << "geglättete Kurve 1 hinzufügen";
    QTest::newRow("Kurve ersetzen") << true << 1 << "Kurve 1 glätten";
}

void TestGlaettungsfenster::glaetten()
{
    QFETCH(bool, ersetzen);
    QFETCH(int, kurven);
    QFETCH(QString, schritt);
    GuiTest t;
    MyWidget *w = t.w.get();
    titrationLaden(w);
    // Copies are needed here because replacing overwrites the readings that the expected result
    // and the undo check are based on.
    const QVector<double> roh = kurveY(w, 0), xRoh = w->xWerte;
    const int stufen = w->schritte->index();
    w->kurve_glaetten();
    MyFrame *f = rahmen(glaettenTitel);
    QVERIFY(f);
    feld<QSpinBox>(f, "fenster")->setValue(7);
    feld<QRadioButton>(f, ersetzen ? "ersetzen" : "hinzufuegen")->setChecked(true);
    knopf(f, "glätten")->click();
    QVERIFY(!rahmen(glaettenTitel));

    const QVector<double> soll = evaluation::savitzkyGolay(xRoh, roh, 7, 2).werte;
    QCOMPARE(w->kurvenAnzahl, kurven);
    // Calculated values go through gleich with its tolerance, whereas untouched readings are
    // compared directly.
    QVERIFY(gleich(kurveY(w, kurven - 1), soll));
    if (!ersetzen) {
        QCOMPARE(kurveY(w, 0), roh);    // the readings stay
        QCOMPARE(w->yEinheiten.value(1), QString("pH"));
        QVERIFY(w->kurvenInfos.value(1).startsWith("geglättet (Savitzky-Golay, Fenster 7, Ordnung 2)"));
    }
    // The list on the screen has to follow the stored values whether a curve was added or
    // replaced.
    QCOMPARE(w->listWidget->count(), w->wertAnzahl);
    // (the values put in without a step become one of their own first)
    QVERIFY(w->schritte->index() > stufen);
    // The index of a QUndoStack points behind the last step done, so the text of that step is at
    // index - 1.
    QCOMPARE(w->schritte->text(w->schritte->index() - 1), schritt);

    // One undo must bring back values, curve count and list together. The step for the loaded
    // values lies below it and stays done, otherwise the curve would be gone too.
    w->rueckgaengigAktion->trigger();
    QCOMPARE(w->kurvenAnzahl, 1);
    QCOMPARE(w->xWerte, xRoh);
    QCOMPARE(w->yWerte, roh);
    QCOMPARE(w->listWidget->count(), roh.size());
    w->wiederholenAktion->trigger();
    QCOMPARE(w->kurvenAnzahl, kurven);
    QVERIFY(gleich(kurveY(w, kurven - 1), soll));
}

void TestGlaettungsfenster::ableitung_data()
{
    // "stufe" is the order of the derivative and picks slot, title and unit; "geglaettet" is the
    // state given to the check box. The last row starts with two curves, so the derivative becomes
    // the third.
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("geglaettet");
    QTest::addColumn<bool>("zweiKurven");
    QTest::addColumn<QString>("einheit");
    QTest::newRow("1. Ableitung der geglätteten Kurve") << 1 << true << false << "pH/ml";
    QTest::newRow("1. Ableitung der Messwerte") << 1 << false << false << "pH/ml";
    QTest::newRow("2. Ableitung") << 2 << true << false << "pH/ml²";
    QTest::newRow("neben zwei Kurven: keine rechte Achse") << 1 << true << true << "pH/ml";
}

void TestGlaettungsfenster::ableitung()
{
    QFETCH(int, stufe);
    QFETCH(bool, geglaettet);
    QFETCH(bool, zweiKurven);
    QFETCH(QString, einheit);
    GuiTest t;
    MyWidget *w = t.w.get();
    if (zweiKurven)
        kurvenLaden(w, {20, 20});
    else
        titrationLaden(w);
    // The number of curves before the command is also the index of the new curve, since it is
    // appended.
    const int vorher = w->kurvenAnzahl;
    QVector<double> x, y;
    w->kurvenWerte(0, x, y);
    const QString titel = QString("%1. Ableitung anzeigen").arg(stufe);
    stufe == 1 ? w->ableitung1_anzeigen() : w->ableitung2_anzeigen();
    MyFrame *f = rahmen(titel);
    QVERIFY(f);
    auto *haken = feld<QCheckBox>(f, "geglaettet");
    QVERIFY(haken);
    QCOMPARE(haken->text(), QString("geglättete Kurve ableiten"));
    QVERIFY(haken->isChecked());
    haken->setChecked(geglaettet);
    knopf(f, "anzeigen")->click();
    QVERIFY(!rahmen(titel));

    // Window 11 and order 2 are the presets of the dialog, which this test leaves alone. The last
    // argument carries the check box: false derives the readings themselves.
    const evaluation::Glaettung g = evaluation::savitzkyGolay(x, y, 11, 2, geglaettet);
    QCOMPARE(w->kurvenAnzahl, vorher + 1);
    // One call delivers both derivatives, so the row just picks the one that was asked for.
    QVERIFY(gleich(kurveY(w, vorher), stufe == 1 ? g.ersteAbleitung : g.zweiteAbleitung));
    QCOMPARE(w->yEinheiten.value(vorher), einheit);
    QCOMPARE(w->xEinheiten.value(vorher), QString("ml"));
    // The right axis belongs to the second curve. A derivative that comes third gets none, and the
    // status line has to say so instead.
    QCOMPARE(w->rechteYAchse, !zweiKurven);
    if (!zweiKurven) {
        QVERIFY(w->y2EinheitLabel);
        QVERIFY(w->y2EinheitLabel->text().contains(einheit));
        QVERIFY(w->y2EinheitLabel->isVisible());
    } else {
        QVERIFY(t.status().endsWith("(rechte Y-Achse nur bei zwei Kurven)"));
    }
    QCOMPARE(w->schritte->text(w->schritte->index() - 1), QString("%1. Ableitung von Kurve 1 anzeigen").arg(stufe));

    w->rueckgaengigAktion->trigger();
    QCOMPARE(w->kurvenAnzahl, vorher);
    // The axis was switched on by the same step that added the curve, so a single undo has to take
    // back both.
    QVERIFY(!w->rechteYAchse);
    QCOMPARE(kurveY(w, 0), y);
}

void TestGlaettungsfenster::zuKurz_data()
{
    QTest::addColumn<int>("ableitung");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("knopfText");
    QTest::newRow("glätten") << 0 << glaettenTitel << "glätten";
    QTest::newRow("1. Ableitung") << 1 << "1. Ableitung anzeigen" << "anzeigen";
}

// Eight values and the preset window of 11: the German message over the
// dialog, which stays open for a smaller window; then window 5 works.
void TestGlaettungsfenster::zuKurz()
{
    QFETCH(int, ableitung);
    QFETCH(QString, titel);
    QFETCH(QString, knopfText);
    GuiTest t;
    MyWidget *w = t.w.get();
    titrationLaden(w, 8);
    // Drops what was recorded while loading, so that the counts below start at zero.
    t.skript.leeren();
    ableitung == 0 ? w->kurve_glaetten() : w->ableitung1_anzeigen();
    MyFrame *f = rahmen(titel);
    QVERIFY(f);
    const QString text = "Zu wenige Messwerte: Die Kurve hat 8 verschiedene X-Werte, das Fenster umfasst aber 11 "
                         "Werte. Ein kleineres Fenster wählen.";
    // The smoothing dialog shows the same text in its preview before anything is confirmed; for
    // the derivative the message alone is checked.
    if (ableitung == 0)
        QCOMPARE(feld<GlaettungsVorschau>(f, "vorschau")->hinweis(), text);
    knopf(f, knopfText)->click();
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, Art::Warnung);
    QCOMPARE(t.skript.letzter().titel, titel);
    QCOMPARE(t.skript.letzter().text, text);
    // With the dialog as its parent the message appears over it and not behind it.
    QCOMPARE(t.skript.letzter().eltern, static_cast<QWidget *>(f));
    QVERIFY(rahmen(titel));
    QCOMPARE(w->kurvenAnzahl, 1);
    // A refused attempt leaves no trace on the undo stack, not even the step for the loaded
    // values.
    QCOMPARE(w->schritte->index(), 0);

    // Five values fit into the eight, so the same open dialog now succeeds without another
    // message.
    feld<QSpinBox>(f, "fenster")->setValue(5);
    knopf(f, knopfText)->click();
    QVERIFY(!rahmen(titel));
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(w->kurvenAnzahl, 2);    // both add a curve
}

// Four curves: a derivative has no place, nor has a smoothed curve added;
// replacing a curve still works.
void TestGlaettungsfenster::keineFreieKurve()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    kurvenLaden(w, {12, 12, 12, 12});
    t.skript.leeren();
    // A derivative always needs a new curve, so it is refused before a dialog opens. Smoothing can
    // still replace a curve, so its dialog opens and the limit is checked on confirming.
    w->ableitung2_anzeigen();
    QVERIFY(!rahmen("2. Ableitung anzeigen"));
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, Art::Information);
    QCOMPARE(t.skript.letzter().text, QString("Die maximale Anzahl von 4 Messkurven ist erreicht!"));

    w->kurve_glaetten();
    MyFrame *f = rahmen(glaettenTitel);
    QVERIFY(f);
    auto *kurve = feld<QComboBox>(f, "kurve");
    QCOMPARE(kurve->count(), 4);
    QCOMPARE(kurve->itemText(2), QString("Kurve 3: Kurve 3"));
    kurve->setCurrentIndex(2);
    feld<QSpinBox>(f, "fenster")->setValue(5);
    knopf(f, "glätten")->click();
    // Adding is the preset, so this click runs into the limit. The dialog stays open, and the
    // choice can be changed to replacing.
    QCOMPARE(t.skript.anzahl(), 2);
    QCOMPARE(t.skript.letzter().titel, QString("maximal 4 Messkurven"));
    QVERIFY(rahmen(glaettenTitel));
    QCOMPARE(w->kurvenAnzahl, 4);

    QVector<double> x, y;
    w->kurvenWerte(2, x, y);
    // yWerte holds the curves one after another, 12 values each: curve 2 is at 12 to 23, curve 4
    // at 36 to 47.
    const QVector<double> vorher = w->yWerte;
    feld<QRadioButton>(f, "ersetzen")->setChecked(true);
    knopf(f, "glätten")->click();
    QVERIFY(!rahmen(glaettenTitel));
    QCOMPARE(w->kurvenAnzahl, 4);
    QVERIFY(gleich(kurveY(w, 2), evaluation::savitzkyGolay(x, y, 5, 2).werte));
    QCOMPARE(kurveY(w, 1), vorher.mid(12, 12));     // the other curves stay
    QCOMPARE(kurveY(w, 3), vorher.mid(36, 12));
    QCOMPARE(w->schritte->text(w->schritte->index() - 1), QString("Kurve 3 glätten"));
}

void TestGlaettungsfenster::waehrendMessungGesperrt()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    // The entries must be in the list of actions locked during a measurement; the calls further
    // down test the slots themselves.
    for (const char *text : {"Glätten (Savitzky-Golay)", "1. Ableitung anzeigen", "2. Ableitung anzeigen"}) {
        QAction *a = t.aktion(QString::fromUtf8(text));
        QVERIFY2(a, text);
        QVERIFY2(w->messGesperrteAktionen.contains(a), text);
    }
    titrationLaden(w);
    // Setting the flag directly stands in for a running measurement. The slots are called past the
    // menu and have to refuse on their own.
    w->messungLaeuft = true;
    w->kurve_glaetten();
    w->ableitung1_anzeigen();
    QVERIFY(!rahmen(glaettenTitel));
    QVERIFY(!rahmen("1. Ableitung anzeigen"));
    w->messungLaeuft = false;
}

// The tests need widgets, so this main function creates a full QApplication. The moc file is
// included because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestGlaettungsfenster)
#include "tst_glaettungsfenster.moc"
