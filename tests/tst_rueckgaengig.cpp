// Undo and redo through the main window: every editing action, alone and
// all in a row, is taken back to the exact store and saved file of the
// start and done again to the exact state of the end.
#include "bearbeitungstest.h"

#include <QAction>
#include <QDir>
#include <QSlider>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>

#include <functional>

using namespace dateitest;
using namespace bearbeitungstest;

namespace {

using Aktion = std::function<void(GuiTest &)>;

// Hex of the raw bytes, so that comparing the text is stricter than comparing the numbers: 0.0 and
// -0.0 differ, and a NaN equals a NaN with the same bits. An empty vector gives an empty string.
QString bits(const QVector<double> &v)
{
    return QByteArray(reinterpret_cast<const char *>(v.constData()), int(sizeof(double)) * v.size()).toHex();
}

// Goes through the vector version, so single limits and whole series are written in the same form.
QString bits(double d)
{
    return bits(QVector<double>{d});
}

/// Everything the store holds and the window shows of it, as text: the
/// values bit for bit, units, limits, hidden flags, curve ends and infos.
QStringList speicher(MyWidget *w)
{
    QStringList t;
    // The x values have to stay the first entry: zurueckUndVor() recognises an empty store by a
    // first line that is just "x ".
    t << "x " + bits(w->xWerte) << "y " + bits(w->yWerte) << "urX " + bits(w->urXWerte)
      << "urY " + bits(w->urYWerte);
    t << QString("anzahl %1 %2").arg(w->wertAnzahl).arg(w->kurvenAnzahl);
    QStringList enden, bereiche;
    for (int e : w->kurvenEnden)
        enden << QString::number(e);
    for (int b : w->kurvenBereiche)
        bereiche << QString::number(b);
    t << "enden " + enden.join(',') << "bereiche " + bereiche.join(',');
    t << QString("split %1 %2").arg(w->kurve1Ende).arg(w->kurve2Start);
    t << QString("verborgen %1%2%3%4 %5")
             .arg(w->kurveVerborgen[0]).arg(w->kurveVerborgen[1]).arg(w->kurveVerborgen[2])
             .arg(w->kurveVerborgen[3]).arg(w->verborgenAnzahl);
    t << "xE " + w->xEinheiten.join('|') << "yE " + w->yEinheiten.join('|') << "infos " + w->kurvenInfos.join('|');
    t << "messInfos " + w->messInfos;
    // The limits of both axis pairs are compared by their bits too, so a limit that is
    // recalculated on undo with another rounding is noticed.
    for (double g : {w->xMin, w->xMax, w->yMin, w->yMax, w->x2Min, w->x2Max, w->y2Min, w->y2Max})
        t << "grenze " + bits(g);
    // A label that does not exist and one that is hidden and empty give the same line, so creating
    // a label does not count as a change. A hidden label that still has text does count.
    for (MyLabel *l : {w->xEinheitLabel, w->yEinheitLabel, w->x2EinheitLabel, w->y2EinheitLabel})
        t << (l && (!l->isHidden() || !l->text().isEmpty()) ? QString("label %1 %2").arg(l->text()).arg(!l->isHidden())
                                                             : QString("kein label"));
    // Unlike the unit labels, a hidden formula label counts as empty, whatever text it still has.
    t << "formel " + (w->yFormelLabel && !w->yFormelLabel->isHidden() ? w->yFormelLabel->text() : QString());
    // Only the number of list rows is compared, not their text.
    t << QString("liste %1").arg(w->listWidget->count());
    return t;
}

/// Saves the series through "Datei speichern" into a new folder and returns
/// every file written there, in name order.
QByteArray gespeichert(GuiTest &t)
{
    // The folder is removed with its contents when this function returns, so the files have to be
    // read before that. The file name is the same in each call, which makes the results of two
    // calls comparable.
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("reihe.vxl");
    t.w->infos_speichern();
    MyFrame *frage = rahmen("Speicherung der Messreihe");
    if (!frage)
        return "keine Frage";
    knopf(frage, "weiter")->click();
    MyFrame *info = rahmen("Messreihen-Infos");
    if (!info)
        return "keine Infos";
    // The path is handed to the script before the click that leads to the file question, so that
    // the answer is ready when it is asked.
    t.skript.datei(ziel);
    knopf(info, "weiter")->click();
    aufraeumen();
    QByteArray alles;
    // Sorting by name makes the order of the joined contents repeatable, and putting each name
    // before its content makes a missing or additional file show as a difference.
    for (const QString &name : QDir(ordner.path()).entryList(QDir::Files, QDir::Name)) {
        QFile f(ordner.filePath(name));
        f.open(QIODevice::ReadOnly);
        alles += name.toUtf8() + ":\n" + f.readAll();
    }
    return alles;
}

// QFINDTESTDATA also searches relative to the source file it is used in, so the test does not
// depend on the directory it is started from.
QString beispiel(const QString &name)
{
    return QFINDTESTDATA("data/" + name);
}

// Table from a step name to the code that performs it. The data rows name their steps by these
// keys, and the spelling has to match exactly: value() gives an empty function for an unknown
// name, and calling that throws. The entries capture nothing and get the window as argument, so
// one entry can run several times in a row.
const QMap<QString, Aktion> &aktionen()
{
    static const QMap<QString, Aktion> a = {
        {"Wert löschen", [](GuiTest &t) { t.skript.knopf("ja"); t.w->messwertLoeschen(2); }},
        {"Bereich löschen", [](GuiTest &t) {
             // The button is looked up by the text Qt itself uses for it, so the answer also fits
             // when a translation of Qt is loaded.
             t.skript.knopf(QCoreApplication::translate("QPlatformTheme", "OK"));
             t.w->bereichLoeschen("3", "8");
         }},
        {"vertauschen", [](GuiTest &t) { t.w->vertauscheMesswerte(); }},
        {"Faktor", [](GuiTest &t) { t.w->umrechnungAnwenden("f_mal_y", "2,5"); }},
        {"Kehrwert", [](GuiTest &t) { t.w->umrechnungAnwenden("Kehrwert_Y", QString()); }},
        {"Formel", [](GuiTest &t) { t.w->umrechnungAnwenden("YFormel", "^2*(+3)+(-4)"); }},
        {"Grenze", [](GuiTest &t) {
             // Two limits are changed in one go, and each text is scripted just before the call
             // that asks for it.
             t.w->KoorSystemVeraendern();
             t.skript.text("40");
             t.w->new_Xog_Koorsys();
             t.skript.text("-1");
             t.w->new_Yug_Koorsys();
             aufraeumen();
         }},
        {"ursprüngliche Grenzen", [](GuiTest &t) { t.w->alteKoorSysGrenzen(); }},
        {"Schieber", [](GuiTest &t) {
             // Pressing, moving over five positions and releasing imitates a drag with the mouse.
             // schieberEinSchritt() relies on this making one step for each slider, not one for
             // each position.
             t.w->showhide_XYslider();
             for (QSlider *s : {t.w->slider_Xachse, t.w->slider_Yachse}) {
                 s->setSliderDown(true);
                 for (int v = 1; v <= 5; ++v)
                     s->setValue(v);
                 s->setSliderDown(false);
             }
         }},
        {"Einheiten", [](GuiTest &t) { t.w->einheitenKurve = 1; t.w->einheitenSetzen("min", "mS"); }},
        {"sec in ml", [](GuiTest &t) {
             // The amount goes into the frame's field after sec2ml() and before xwerte2ml() does
             // the conversion.
             t.w->sec2ml();
             t.w->mlRahmen->eingabe1->setText("250");
             t.w->xwerte2ml();
             aufraeumen();
         }},
        {"ursprüngliche Werte", [](GuiTest &t) { t.w->UrMesswerteHolen(); }},
        {"glätten", [](GuiTest &t) {
             // This entry sets ersetzen to replace the values; the two entries after it pass the
             // default input instead. The second argument is 0 for smoothing and 1 for the first
             // derivative.
             MyWidget::GlaettungsEingabe e;
             e.ersetzen = true;
             t.w->glaettungAnwenden(e, 0, t.w.get());
         }},
        {"geglättet hinzufügen", [](GuiTest &t) { t.w->glaettungAnwenden({}, 0, t.w.get()); }},
        {"1. Ableitung", [](GuiTest &t) { t.w->glaettungAnwenden({}, 1, t.w.get()); }},
        {"Datei laden", [](GuiTest &t) { lade(t, beispiel("titration.vxl"), "nein"); }},
        {"Kurve verbergen", [](GuiTest &t) { t.w->kurveVerbergen(1); }},
        {"Kurven anzeigen", [](GuiTest &t) { t.w->kurve_anzeigen(); }},
        {"Kurve löschen", [](GuiTest &t) { t.w->kurveLoeschen(1); }},
        {"alle löschen", [](GuiTest &t) { t.w->kurvenLoeschenBestaetigt(false); }},
    };
    return a;
}

} // namespace

// The tests drive the window through the entries of aktionen() and compare snapshots from
// speicher() before and after undo and redo. zurueckUndVor() covers the actions and their
// combinations; the others look at the step names and keys, the merging of slider moves, the list
// of steps and the lock during a measurement.
class TestRueckgaengig : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this after each data row, even when a failed check has left the test function
    // early.
    void cleanup() { aufraeumen(); }
    void zurueckUndVor_data();
    void zurueckUndVor();
    void schrittName();
    void schieberEinSchritt();
    void schritteFenster();
    void waehrendMessungAus();
};

void TestRueckgaengig::zurueckUndVor_data()
{
    QTest::addColumn<QStringList>("schritte");
    // Actions that work on the one loaded curve without preparation. The names contain umlauts, so
    // they are read as UTF-8 to match the keys of aktionen().
    for (const char *name : {"Wert löschen", "Bereich löschen", "vertauschen", "Faktor", "Kehrwert", "Formel",
                                "Grenze", "Schieber", "Einheiten", "sec in ml", "Datei laden", "alle löschen"})
        QTest::newRow(name) << QStringList{QString::fromUtf8(name)};
    // From here on the rows need a sequence, because the later action depends on an earlier one:
    // original values can only be seen to return after a change, and hiding one of two curves
    // needs a second file.
    QTest::newRow("Bereich, dann ursprüngliche Werte") << QStringList{"Bereich löschen", "ursprüngliche Werte"};
    QTest::newRow("Grenze, dann ursprüngliche Grenzen") << QStringList{"Grenze", "Bereich löschen", "ursprüngliche Grenzen"};
    QTest::newRow("zweite Kurve verbergen und zeigen")
        << QStringList{"Datei laden", "Kurve verbergen", "Kurven anzeigen"};
    QTest::newRow("zweite Kurve, erste löschen") << QStringList{"Datei laden", "Kurve löschen"};
    QTest::newRow("glätten") << QStringList{"glätten"};
    QTest::newRow("Bereich löschen, dann glätten") << QStringList{"Bereich löschen", "glätten"};
    QTest::newRow("geglättet hinzufügen, 1. Ableitung, erste Kurve löschen")
        << QStringList{"geglättet hinzufügen", "1. Ableitung", "Kurve löschen"};
    QTest::newRow("1. Ableitung an der rechten Achse, dann glätten") << QStringList{"1. Ableitung", "glätten"};
    // Twenty steps in one run. The second "vertauschen" swaps the axes back before "sec in ml"
    // converts the x values, and the last load goes into a store that "alle löschen" has emptied.
    QTest::newRow("alles nacheinander")
        << QStringList{"Wert löschen", "Bereich löschen", "Faktor", "Formel", "Kehrwert", "vertauschen",
                       "Grenze", "Schieber", "Einheiten", "vertauschen", "sec in ml", "ursprüngliche Werte",
                       "Bereich löschen", "Datei laden", "Kurve verbergen", "Kurven anzeigen", "Kurve löschen",
                       "Datei laden", "alle löschen", "Datei laden"};
}

void TestRueckgaengig::zurueckUndVor()
{
    QFETCH(QStringList, schritte);
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, beispiel("essigsaeure.vxl"));
    QCOMPARE(w->kurvenAnzahl, 1);
    // Undo below stops at this index, not at 0, which would take back the load as well.
    const int anfang = w->schritte->index();
    QCOMPARE(anfang, 1);    // the load is a step
    const QStringList speicherAnfang = speicher(w);
    const QByteArray dateiAnfang = gespeichert(t);

    for (const QString &s : schritte)
        aktionen().value(s)(t);
    aufraeumen();
    const QStringList speicherEnde = speicher(w);
    // After "alle löschen" there are no values to save, so the file stays empty here and its
    // comparison at the end is left out.
    const QByteArray dateiEnde = speicherEnde.first() == "x " ? QByteArray() : gespeichert(t);
    // Without these two checks an action that does nothing would pass, since undoing nothing also
    // leads back to the start.
    QVERIFY(speicherEnde != speicherAnfang);
    QVERIFY(w->schritte->index() > anfang);

    // Back through the menu entry, step by step.
    const int ende = w->schritte->index();
    // Counts stack steps, not names in the row, because one action can make several: "Schieber"
    // moves the index from 1 to 3 and needs two undos.
    for (int i = ende; i > anfang; --i)
        w->rueckgaengigAktion->trigger();
    // A disabled action ignores trigger(), so the index shows whether each undo really happened.
    QCOMPARE(w->schritte->index(), anfang);
    QCOMPARE(speicher(w), speicherAnfang);
    QCOMPARE(gespeichert(t), dateiAnfang);

    for (int i = anfang; i < ende; ++i)
        w->wiederholenAktion->trigger();
    QCOMPARE(w->schritte->index(), ende);
    QCOMPARE(speicher(w), speicherEnde);
    if (!dateiEnde.isEmpty())
        QCOMPARE(gespeichert(t), dateiEnde);
}

void TestRueckgaengig::schrittName()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    // With an empty stack the entry carries no step name.
    QCOMPARE(w->rueckgaengigAktion->text(), QString("Rückgängig"));
    QCOMPARE(w->rueckgaengigAktion->shortcut(), QKeySequence(Qt::ALT + Qt::Key_Backspace));
    QCOMPARE(w->wiederholenAktion->shortcut(), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z));
    lade(t, beispiel("essigsaeure.vxl"));
    aktionen().value("Bereich löschen")(t);
    QCOMPARE(w->rueckgaengigAktion->text(), QString("Rückgängig: Bereich 3–8 löschen"));
    QVERIFY(!w->wiederholenAktion->isEnabled());
    // The entries sit in the menu of the editing entries and react to their keys.
    QAction *vertauschen = t.aktion("Messwerte ver&tauschen");
    QVERIFY(vertauschen);
    QVERIFY(vertauschen->associatedWidgets().value(0)->actions().contains(w->rueckgaengigAktion));
    t.druecke(QKeySequence(Qt::ALT + Qt::Key_Backspace));
    // The sample has 41 values; deleting 3 to 8, both included, removes six and leaves 35, which
    // the redo below must reach again.
    QCOMPARE(w->wertAnzahl, 41);
    QCOMPARE(w->wiederholenAktion->text(), QString("Wiederholen: Bereich 3–8 löschen"));
    t.druecke(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z));
    QCOMPARE(w->wertAnzahl, 35);
}

void TestRueckgaengig::schieberEinSchritt()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, beispiel("essigsaeure.vxl"));
    const int vorher = w->schritte->index();
    const double xMax = w->xMax;
    aktionen().value("Schieber")(t);
    // One drag of each slider, five positions each: two steps.
    QCOMPARE(w->schritte->index(), vorher + 2);
    QVERIFY(w->xMax != xMax);
    // Steps are undone in reverse order: the y slider was dragged last, so xMax is back only after
    // the second undo.
    w->rueckgaengigAktion->trigger();
    w->rueckgaengigAktion->trigger();
    QCOMPARE(w->xMax, xMax);
}

void TestRueckgaengig::schritteFenster()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, beispiel("essigsaeure.vxl"));
    const QStringList geladen = speicher(w);
    aktionen().value("Wert löschen")(t);
    aktionen().value("Faktor")(t);
    const QStringList ende = speicher(w);
    w->bearbeitungsschritte();
    MyFrame *f = rahmen("Bearbeitungsschritte");
    QVERIFY(f);
    // The rows of the view correspond to stack indices, row 0 being the state before the first
    // step. Selecting a row undoes or redoes up to it.
    auto *ansicht = f->findChild<QUndoView *>();
    QVERIFY(ansicht);
    QCOMPARE(ansicht->model()->rowCount(), 4);     // the start and three steps
    QCOMPARE(ansicht->model()->index(1, 0).data().toString(), QString("Datei laden: essigsaeure.vxl"));
    // messwertLoeschen(2) counts from zero, while the step name counts from one.
    QCOMPARE(ansicht->model()->index(2, 0).data().toString(), QString("Messwert 3 löschen"));
    // Back before the load the window says there are no values; a click on
    // the load goes back to it, and that word goes with the empty window.
    ansicht->setCurrentIndex(ansicht->model()->index(0, 0));
    QCOMPARE(t.status(), QString("Es sind keine Messwerte geladen"));
    ansicht->setCurrentIndex(ansicht->model()->index(1, 0));
    QCOMPARE(speicher(w), geladen);
    QCOMPARE(t.status(), QString());
    // Going from row 1 to row 3 redoes two steps with one selection.
    ansicht->setCurrentIndex(ansicht->model()->index(3, 0));
    QCOMPARE(speicher(w), ende);
}

void TestRueckgaengig::waehrendMessungAus()
{
    GuiTest t;
    MyWidget *w = t.w.get();
    lade(t, beispiel("essigsaeure.vxl"));
    aktionen().value("Wert löschen")(t);
    const QStringList vorher = speicher(w);
    // Undo is tried by menu entry and by key, since both have to be blocked while a measurement
    // runs.
    w->messungLaeuft = true;
    w->fuerMessungSperren();
    w->rueckgaengigAktion->trigger();
    t.druecke(QKeySequence(Qt::ALT + Qt::Key_Backspace));
    QCOMPARE(speicher(w), vorher);
    w->messungLaeuft = false;
    w->messsperreAufheben();
    // Shows that the lock is lifted again; without it the test would also pass if undo did nothing
    // at all.
    w->rueckgaengigAktion->trigger();
    QVERIFY(speicher(w) != vorher);
}

// The tests need widgets, hence a full QApplication.
QTEST_MAIN(TestRueckgaengig)
#include "tst_rueckgaengig.moc"
