// The program's folders: the shipped data found from any working folder,
// the working folder kept for the user's files, parameter files read from
// the user's data folder before the shipped ones.
#include "app/programmordner.h"
#include "guitest.h"

#include <QDir>
#include <QFile>
#include "ui/wertliste.h"
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "ui/myonlinehelp.h"

// Working folder and MyWidget::datenBasis belong to the whole process, so QtTest's init() and
// cleanup(), run around each test and data row, keep one row from affecting the next.
class TestProgrammordner : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void basisSuchen_data();
    void basisSuchen();
    void parameterdateiLesen_data();
    void parameterdateiLesen();
    void installiertAusFremdemOrdner();
    void ersterLadeDialog_data();
    void ersterLadeDialog();
    void ladeDialogNachDemErstenLaden();

private:
    // Lives as long as the test object and serves installiertAusFremdemOrdner; the other tests
    // make their own root so that no files carry over between rows.
    QTemporaryDir m_wurzel;
    QString m_altesVerzeichnis;
};

// Creates missing parent folders first, as QFile does not. The file is closed when f goes out of
// scope, so it is complete on return. QVERIFY needs a void function and on failure returns from
// here, not from the calling test.
static void anlegen(const QString &pfad, const QByteArray &inhalt = QByteArray("x"))
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

void TestProgrammordner::init()
{
    m_altesVerzeichnis = QDir::currentPath();
}

void TestProgrammordner::cleanup()
{
    // Runs after a failed test too, so the next one does not start in a temporary folder.
    QDir::setCurrent(m_altesVerzeichnis);
    MyWidget::datenBasis.clear();
}

void TestProgrammordner::basisSuchen_data()
{
    QTest::addColumn<QStringList>("datfilesIn");   // folders below the root that hold datfiles/
    QTest::addColumn<QString>("erwartet");
    // Working folder "arbeit", executable in "bin": as installed under a prefix.
    QTest::newRow("Arbeitsordner gewinnt") << QStringList{"arbeit", "bin", "share/vexolab"} << "arbeit";
    // Each row drops the previous winner, which fixes the order: working folder, program folder,
    // then ../share/vexolab seen from bin.
    QTest::newRow("neben dem Programm") << QStringList{"bin", "share/vexolab"} << "bin";
    QTest::newRow("installiert unter share") << QStringList{"share/vexolab"} << "share/vexolab";
    // With no datfiles anywhere the result is still a usable path and not an empty string.
    QTest::newRow("nirgends: Arbeitsordner") << QStringList{} << "arbeit";
}

void TestProgrammordner::basisSuchen()
{
    QFETCH(QStringList, datfilesIn);
    QFETCH(QString, erwartet);
    QTemporaryDir wurzel;
    const QDir w(wurzel.path());
    w.mkpath("arbeit");
    w.mkpath("bin");
    for (const QString &o : datfilesIn)
        w.mkpath(o + "/datfiles");
    // The expected path is cleaned, so a result that still contained "bin/.." would fail the
    // comparison.
    QCOMPARE(programmordner::basisSuchen(w.filePath("arbeit"), w.filePath("bin")),
             QDir::cleanPath(w.filePath(erwartet)));
}

void TestProgrammordner::parameterdateiLesen_data()
{
    QTest::addColumn<bool>("eigeneKopie");
    QTest::addColumn<bool>("mitgeliefert");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("eigene Kopie vor der mitgelieferten") << true << true << "benutzer";
    QTest::newRow("nur mitgeliefert") << false << true << "basis";
    // Neither file exists here, yet a path comes back, so callers can't take a returned path as
    // proof that the file is there.
    QTest::newRow("keine: der mitgelieferte Pfad") << false << false << "basis";
}

void TestProgrammordner::parameterdateiLesen()
{
    QFETCH(bool, eigeneKopie);
    QFETCH(bool, mitgeliefert);
    QFETCH(QString, erwartet);
    QTemporaryDir wurzel;
    const QDir w(wurzel.path());
    if (eigeneKopie)
        anlegen(w.filePath("benutzer/datfiles/vc820.dat"));
    if (mitgeliefert)
        anlegen(w.filePath("basis/datfiles/vc820.dat"));
    QCOMPARE(programmordner::parameterdateiLesen(w.filePath("basis"), w.filePath("benutzer"), "vc820"),
             w.filePath(erwartet + "/datfiles/vc820.dat"));
    // Writing goes to the user's folder in each row, even where its datfiles folder was never
    // created: the path is worked out without looking at the disk.
    QCOMPARE(programmordner::parameterdateiSchreiben(w.filePath("benutzer"), "myadw"),
             w.filePath("benutzer/datfiles/myadw.dat"));
}

// An installation under a prefix, started from the user's own folder: the
// tool bar icons, the help and the substance tables come from
// share/vexolab, a relative file argument means the user's folder, and the
// user's folder stays the working folder.
void TestProgrammordner::installiertAusFremdemOrdner()
{
    const QDir w(m_wurzel.path());
    const QString quelle = QFINDTESTDATA("../resources");
    QVERIFY(!quelle.isEmpty());
    // Copies the files directly inside each folder; subfolders are left out. The lambda is called
    // on the spot and hands the bytes to anlegen.
    for (const QString ordner : {"datfiles", "icons", "hilfe"}) {
        QDir q(quelle + "/" + ordner);
        for (const QString &n : q.entryList(QDir::Files))
            anlegen(w.filePath("share/vexolab/" + ordner + "/" + n), [&] {
                QFile f(q.filePath(n));
                f.open(QIODevice::ReadOnly);
                return f.readAll();
            }());
    }
    w.mkpath("bin");
    // A name line, a heading line and three pairs separated by tabs, which give the 3 values and
    // the last y of 5 checked at the end.
    anlegen(w.filePath("arbeit/kurve.vxl"), "Probe\nml\tpH\n0\t3\n1\t4\n2\t5\n");
    QVERIFY(QDir::setCurrent(w.filePath("arbeit")));

    // Neither arbeit nor bin holds datfiles, so the search has to get as far as share/vexolab. The
    // base is set before GuiTest is created, because the icon and help checks follow with no
    // further loading call between.
    MyWidget::datenBasis = programmordner::basisSuchen(QDir::currentPath(), w.filePath("bin"));
    QCOMPARE(MyWidget::datenBasis, w.filePath("share/vexolab"));
    GuiTest t;

    // The button is found by its visible text, so renaming it in the interface breaks this search
    // and not the icon check.
    QToolButton *laden = nullptr;
    for (QToolButton *b : t.w->findChildren<QToolButton *>())
        if (b->text() == "Datei laden")
            laden = b;
    QVERIFY(laden);
    QVERIFY(!laden->icon().isNull());

    const MyOnlineHelp *fenster = t.w->hilfeFenster;
    QCOMPARE(fenster->browser->source().toLocalFile(), w.filePath("share/vexolab/hilfe/index.html"));
    // The address alone does not show that the page could be read, hence the look at its text.
    QVERIFY(!fenster->browser->toPlainText().isEmpty());

    QTableWidget tabelle(3, 3);
    QVERIFY(t.w->tabelleLaden("Elemente.dat", &tabelle, "molareMasse"));
    // item() returns null for a cell that was never filled, so the pointer is tested before the
    // text.
    QVERIFY(tabelle.item(0, 0) && !tabelle.item(0, 0)->text().isEmpty());

    // The first entry stands for the program name, as in argv. The second is relative and is found
    // in arbeit, not below datenBasis.
    t.w->startArgumente({"vexolab", "kurve.vxl"});
    QCOMPARE(t.w->wertAnzahl, 3);
    QCOMPARE(t.w->yWerte.last(), 5.0);
    QCOMPARE(QDir::currentPath(), w.filePath("arbeit"));
}

// The folder the file dialog of "Messwerte laden" is given on the first
// load of a session: the shipped examples when the working folder holds no
// measurement file, else the usual home folder ("~/").
void TestProgrammordner::ersterLadeDialog_data()
{
    QTest::addColumn<QStringList>("imArbeitsordner");   // "name/" is a folder
    QTest::addColumn<bool>("beispieleDa");
    QTest::addColumn<bool>("beispieleErwartet");
    QTest::newRow("leerer Arbeitsordner") << QStringList{} << true << true;
    // None of these may count as a measurement: other endings, no ending, a hidden file, and a
    // folder that merely ends in .vxl.
    QTest::newRow("nur fremde Dateien und versteckte") << QStringList{"brief.odt", "bild.png", "README", ".kurve.vxl", "alt.vxl/"}
                                                       << true << true;
    QTest::newRow("eine eigene Messwertdatei") << QStringList{"brief.odt", "titration.vxl"} << true << false;
    QTest::newRow("Endung groß geschrieben") << QStringList{"TITRATION.VXL"} << true << false;
    QTest::newRow("Gerätedatei .PHA") << QStringList{"messung.PHA"} << true << false;
    QTest::newRow("Textdatei") << QStringList{"werte.txt"} << true << false;
    QTest::newRow("CSV-Tabelle") << QStringList{"tabelle.csv"} << true << false;
    QTest::newRow("WER-Datei") << QStringList{"abkuehlung.WER"} << true << false;
    // Here a folder does count, by its name, unlike alt.vxl/ above.
    QTest::newRow("Ordner einer 2-Kanalmessung") << QStringList{"zweiKanal_05.12.2023_10.15/"} << true << false;
    // The working folder is empty as in the first row, but without shipped examples the dialog
    // falls back to the home folder.
    QTest::newRow("ohne Beispielordner") << QStringList{} << false << false;
}

void TestProgrammordner::ersterLadeDialog()
{
    QFETCH(QStringList, imArbeitsordner);
    QFETCH(bool, beispieleDa);
    QFETCH(bool, beispieleErwartet);
    QTemporaryDir wurzel;   // each row its own folders
    const QDir w(wurzel.path());
    w.mkpath("share/vexolab/datfiles");
    if (beispieleDa)
        anlegen(w.filePath("share/vexolab/beispiele/essigsaeure_natronlauge.vxl"), "Probe\nml\tpH\n0\t3\n");
    w.mkpath("arbeit");
    // A trailing slash makes a folder. Files get the content "x", which is no measurement data, so
    // the rows expect recognition by name.
    for (const QString &name : imArbeitsordner) {
        if (name.endsWith('/'))
            w.mkpath("arbeit/" + name);
        else
            anlegen(w.filePath("arbeit/" + name));
    }
    QVERIFY(QDir::setCurrent(w.filePath("arbeit")));
    MyWidget::datenBasis = w.filePath("share/vexolab");
    GuiTest t;

    t.w->pB_einlesenClicked();   // the dialog is cancelled: no answer queued
    // Exactly one dialog: a cancelled choice must not lead to a message or a second question.
    QCOMPARE(t.skript.anzahl(), 1);
    QCOMPARE(t.skript.letzter().art, dialoge::Art::DateiOeffnen);
    // QDir::filePath() and homePath() give no trailing slash here, while the dialog is expected to
    // be given one.
    const QString erwartet = beispieleErwartet ? w.filePath("share/vexolab/beispiele") + '/' : QDir::homePath() + '/';
    QCOMPARE(t.skript.letzter().verzeichnis, erwartet);
    // The suggested folder is not stored: after cancelling, dateiPfad still holds its starting
    // value, though the dialog was given a full path.
    QCOMPARE(t.w->dateiPfad, QString("~/"));
}

// Once a file is loaded its folder wins, as before.
void TestProgrammordner::ladeDialogNachDemErstenLaden()
{
    QTemporaryDir wurzel;
    const QDir w(wurzel.path());
    w.mkpath("share/vexolab/datfiles");
    anlegen(w.filePath("share/vexolab/beispiele/essigsaeure_natronlauge.vxl"), "Probe\nml\tpH\n0\t3\n1\t4\n");
    anlegen(w.filePath("eigene/kurve.vxl"), "Probe\nml\tpH\n0\t3\n1\t4\n");
    w.mkpath("arbeit");
    QVERIFY(QDir::setCurrent(w.filePath("arbeit")));
    MyWidget::datenBasis = w.filePath("share/vexolab");
    GuiTest t;

    // Answers are queued before the click, since the dialog is answered while pB_einlesenClicked()
    // is still running.
    t.skript.datei(w.filePath("eigene/kurve.vxl"));
    t.w->pB_einlesenClicked();
    QCOMPARE(t.w->wertAnzahl, 2);
    // The working folder is empty, so this first load starts at the examples although the chosen
    // file lies in eigene.
    QCOMPARE(t.skript.aufrufe().first().verzeichnis, w.filePath("share/vexolab/beispiele") + '/');
    // Clears the recorded calls, so that letzter() below can only refer to the second load.
    t.skript.leeren();
    // Just the question is answered; with no file queued the dialog after it is cancelled, and the
    // folder it was given is what counts.
    t.skript.knopf("ja");   // replace the loaded curve
    t.w->pB_einlesenClicked();
    QCOMPARE(t.skript.letzter().art, dialoge::Art::DateiOeffnen);
    // The examples still exist and arbeit is still empty, so the folder of the loaded file has to
    // take precedence over both.
    QCOMPARE(t.skript.letzter().verzeichnis, w.filePath("eigene") + '/');
}

// The tests build real windows, so they need the application object that QTEST_MAIN creates before
// the first slot runs.
QTEST_MAIN(TestProgrammordner)
#include "tst_programmordner.moc"
