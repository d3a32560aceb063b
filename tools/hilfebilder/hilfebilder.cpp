// Takes the screenshots of the help pages from the real program: builds the
// main window, loads the example files, opens each dialog the help describes
// and saves the window as a PNG. Message boxes and file dialogs are answered
// by a script, a measurement reads from a port fed by this program.
//
//   hilfebilder RESSOURCEN ZIELORDNER
//
// RESSOURCEN is the folder with datfiles/, icons/ and beispiele/; the program
// runs in it, as the installed program runs beside its data.
#include "app/mywidget.h"
#include "chemistry/calcgehalt.h"
#include "chemistry/simulation.h"
#include "measurement/encoders.h"
#include "measurement/mykalibri.h"
#include "measurement/mymess.h"
#include "measurement/serialport.h"
#include "plot/mypunkt.h"
#include "plot/punktlayer.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include "ui/wertliste.h"
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

QDir ziel;
int fehler = 0;

// ---- Answers for the dialog layer ----

QQueue<QString> knopfAntworten;     // question boxes: text of the button to press
QQueue<QString> textAntworten;      // file and input dialogs

dialoge::Antwort beantworte(const dialoge::Aufruf &a)
{
    dialoge::Antwort antw;
    if (qEnvironmentVariableIsSet("HILFEBILDER_DIALOGE"))
        std::fprintf(stderr, "Dialog: %s\n", qPrintable(a.titel));
    if (a.art == dialoge::Art::Frage) {
        const QString t = knopfAntworten.isEmpty() ? QString() : knopfAntworten.dequeue();
        for (int i = 0; i < a.knoepfe.size(); ++i)
            if (a.knoepfe[i].text == t)
                antw.knopf = i;
        return antw;
    }
    if (a.art == dialoge::Art::Warnung || a.art == dialoge::Art::Information || a.art == dialoge::Art::Ueber)
        return antw;
    if (textAntworten.isEmpty()) {
        antw.ok = false;
        return antw;
    }
    antw.text = textAntworten.dequeue();
    return antw;
}

// ---- A port whose readings this program sends ----

class Port : public measurement::SerialPort
{
public:
    using measurement::SerialPort::SerialPort;
    bool open(const Settings &) override { return m_offen = true; }
    void close() override { m_offen = false; }
    bool isOpen() const override { return m_offen; }
    qint64 write(const QByteArray &d) override { return d.size(); }
    QString errorString() const override { return QString(); }
    void sende(double wert) { emit bytesReceived(measurement::encodeFrame(measurement::ProtocolId::Vc820, wert)); }

private:
    bool m_offen = false;
};

// ---- Helpers ----

void warte()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QWidget *fenster(const QString &titel)
{
    QWidget *gefunden = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == titel)
            gefunden = w;
    if (!gefunden) {
        std::fprintf(stderr, "hilfebilder: Fenster \"%s\" fehlt\n", qPrintable(titel));
        ++fehler;
    }
    return gefunden;
}

template <typename T = QPushButton>
T *knopf(QWidget *in, const QString &text)
{
    if (in)
        for (T *k : in->findChildren<T *>())
            if (k->text() == text)
                return k;
    std::fprintf(stderr, "hilfebilder: Knopf \"%s\" fehlt\n", qPrintable(text));
    ++fehler;
    return nullptr;
}

void klick(QAbstractButton *b)
{
    if (b)
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
    warte();
}

void speichere(QWidget *w, const QString &name)
{
    warte();
    if (!w) {
        ++fehler;
        return;
    }
    if (!w->grab().save(ziel.filePath(name), "PNG")) {
        std::fprintf(stderr, "hilfebilder: %s nicht geschrieben\n", qPrintable(name));
        ++fehler;
    }
}

void lade(MyWidget *w, const QString &pfad)
{
    w->dateiOeffnen(pfad);
    w->alleWerteAnzeigen();
    warte();
}

/// A fresh main window for one picture, with @p datei loaded when given;
/// the last window and its frames go.
void neuesFenster(std::unique_ptr<MyWidget> &w, const QString &datei = QString())
{
    w.reset();
    for (QWidget *f : QApplication::topLevelWidgets())
        if (f->windowType() != Qt::Desktop)
            f->hide(), f->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    knopfAntworten.clear();
    textAntworten.clear();
    w.reset(new MyWidget);
    w->move(0, 0);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        ++fehler;
    warte();
    if (!datei.isEmpty())
        lade(w.get(), datei);
}

/// Scrolls the list of values to its last rows, where the results stand.
void listeAmEnde(MyWidget *w)
{
    warte();
    w->listWidget->scrollToBottom();
    warte();
}

/// A left click on the marker of value number @p nr (1-based).
void markerKlick(MyWidget *w, int nr)
{
    MyPunkt *p = w->punkte->punktFuerWert(nr);
    if (!p) {
        ++fehler;
        return;
    }
    const QRect r = p->rechteck();
    QTest::mouseClick(w->punkte, Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 1, r.center().y()));
    warte();
}

void maus(MyWidget *w, QEvent::Type art, QPoint p, Qt::MouseButtons tasten)
{
    QMouseEvent e(art, p, w->mapToGlobal(p), Qt::LeftButton, tasten, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

const QString titration = QStringLiteral("beispiele/essigsaeure_natronlauge.vxl");

// ---- The pictures, one function per help page ----

void hauptfenster()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, titration);
    speichere(w.get(), "hauptfenster.png");
}

/// Writes @p inhalt as @p datei into a temporary folder, opens it as a user
/// would and grabs the preview window into @p bild.
void vorschauBild(const QString &datei, const QString &inhalt, const QString &bild)
{
    QTemporaryDir tmp;
    QFile f(tmp.filePath(datei));
    f.open(QIODevice::WriteOnly);
    f.write(inhalt.toUtf8());
    f.close();
    std::unique_ptr<MyWidget> w;
    neuesFenster(w);
    w->dateiOeffnen(f.fileName());
    warte();
    speichere(fenster("Dateivorschau"), bild);
}

/// A number with a decimal comma and @p stellen decimals.
QString komma(double wert, int stellen)
{
    return QString::number(wert, 'f', stellen).replace('.', ',');
}

void laden()
{
    QString s = QStringLiteral("Leitfaehigkeitstitration Salzsaeure mit Natronlauge\n");
    for (int i = 0; i <= 20; ++i)
        s += komma(i * 0.5, 1) + "\t" + komma(i <= 10 ? 4.2 - 0.3 * i : 1.2 + 0.12 * (i - 10), 2) + "\n";
    vorschauBild(QStringLiteral("leitfaehigkeit.txt"), s, QStringLiteral("laden_vorschau.png"));
}

void csv()
{
    // A table as a German spreadsheet writes it: semicolons, decimal commas,
    // units in brackets in the heading row.
    QString s = QStringLiteral("Volumen (ml);pH-Wert (pH)\r\n");
    for (int i = 0; i <= 20; ++i)
        s += komma(i, 1) + ";" + komma(i < 10 ? 3.0 + 0.2 * i : (i == 10 ? 8.7 : 11.5 + 0.05 * (i - 10)), 2) + "\r\n";
    vorschauBild(QStringLiteral("titration.csv"), s, QStringLiteral("csv_vorschau.png"));
}

/// A logger's export with two runs side by side loads in one step: the
/// question "Tabelle laden" as the real dialog, then the two curves; and an
/// unsure file in the preview with the proposal marked.
void tabellen()
{
    QTemporaryDir tmp;
    QString s = QStringLiteral("Time (s) Run #1,Temperature (\u00b0C) Run #1,Time (s) Run #2,"
                               "Temperature (\u00b0C) Run #2\r\n");
    for (int i = 0; i <= 30; ++i)
        s += QString::number(i * 10) + "," + QString::number(20.0 + 0.9 * i - 0.012 * i * i, 'f', 2) + ","
             + QString::number(i * 10) + "," + QString::number(20.5 + 0.6 * i - 0.008 * i * i, 'f', 2) + "\r\n";
    QFile f(tmp.filePath(QStringLiteral("erwaermung.csv")));
    f.open(QIODevice::WriteOnly);
    f.write(s.toUtf8());
    f.close();

    std::unique_ptr<MyWidget> w;
    neuesFenster(w);
    // The question itself, as the user sees it: the script steps aside while
    // a timer grabs the dialog and answers "weiter".
    dialoge::setzeSkript({});
    bool gesehen = false;
    QTimer::singleShot(300, [&gesehen] {
        QWidget *dlg = QApplication::activeModalWidget();
        if (!dlg)
            return;
        gesehen = true;
        speichere(dlg, QStringLiteral("tabelle_laden.png"));
        klick(knopf(dlg, QStringLiteral("weiter")));
    });
    w->dateiOeffnen(f.fileName());
    dialoge::setzeSkript(beantworte);
    if (!gesehen)
        ++fehler;
    w->alleWerteAnzeigen();
    speichere(w.get(), QStringLiteral("tabelle_geladen.png"));
    w.reset();

    // A spreadsheet's text with one row that does not fit its heading.
    QString u = QStringLiteral("Zeit (s)\tTemperatur (\u00b0C)\tLeitf\u00e4higkeit (mS/cm)\n");
    for (int i = 0; i <= 20; ++i) {
        u += komma(i * 30, 0) + "\t" + komma(21.0 + 0.2 * i, 1) + "\t" + komma(1.2 + 0.05 * i, 2);
        u += i == 4 ? QStringLiteral("\t?\n") : QStringLiteral("\n");
    }
    vorschauBild(QStringLiteral("messung.txt"), u, QStringLiteral("tabelle_vorschau.png"));
}

void beispiele()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, "beispiele/gaschromatogramm.vxl");
    speichere(w.get(), "beispiel_gc.png");
}

void bild()
{
    for (const bool sw : {false, true}) {
        std::unique_ptr<MyWidget> w;
    neuesFenster(w, titration);
        knopfAntworten << (sw ? "SW-Grafik" : "Color-Grafik");
        w->Bitmap();
        const QPoint a(300, 80), b(965, 495);
        maus(w.get(), QEvent::MouseButtonPress, a, Qt::LeftButton);
        maus(w.get(), QEvent::MouseMove, a + QPoint(30, 30), Qt::LeftButton);
        maus(w.get(), QEvent::MouseMove, b, Qt::LeftButton);
        textAntworten << ziel.filePath(sw ? "bild_sw.png" : "bild_farbe.png");
        maus(w.get(), QEvent::MouseButtonRelease, b, Qt::NoButton);
        warte();
    }
}

void kurven()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, titration);
    w->listWidget->setCurrentRow(50);
    w->in_list_click();
    speichere(w.get(), "kurven_ablesen.png");
}

void bearbeiten()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, titration);
    w->Messwerte_umrechnen();
    speichere(fenster("Umrechnung der X- oder Y-Werte"), "bearbeiten_umrechnen.png");
    neuesFenster(w, titration);
    w->KoorSystemVeraendern();
    speichere(fenster("Änderung der Koordinaten-Grenzen"), "bearbeiten_grenzen.png");
    // smoothing with its preview, then the first derivative on the right axis
    neuesFenster(w, titration);
    w->kurve_glaetten();
    speichere(fenster("Glätten (Savitzky-Golay)"), "bearbeiten_glaetten.png");
    neuesFenster(w, titration);
    w->ableitung1_anzeigen();
    klick(knopf(fenster("1. Ableitung anzeigen"), "anzeigen"));
    speichere(w.get(), "bearbeiten_ableitung.png");
}

/// "Messparameter" with the unit pH, "übernehmen".
void einheitPh(MyWidget *w, bool bild = false)
{
    klick(w->messpanel.pB_messparam);
    QWidget *f = fenster("Messparameter");
    if (!f)
        return;
    f->findChildren<QLineEdit *>().at(1)->setText(QStringLiteral("pH"));
    if (bild)
        speichere(f, "messen_parameter.png");
    klick(knopf(f, "übernehmen"));
}

/// "Messen", the burette choice, the meter choice, the unit pH and the
/// opened port; null (counted as a fault) when a step failed. With the
/// ordinary burette each Return press adds 0.5 ml; its dialogs are saved.
MyMess *messungEinrichten(MyWidget *w, QPointer<Port> &port, const QString &buerette = "ohne Volumenerfassung")
{
    const bool taste = buerette == QStringLiteral("gewöhnliche Bürette");
    w->portFabrik = [&port](QObject *eltern) { return port = new Port(eltern); };
    w->portNamenQuelle = [] { return QStringList{QStringLiteral("/tmp/messgeraet")}; };
    knopfAntworten << "weiter";
    klick(w->pB_messen);
    klick(knopf(fenster("Messung mit/ohne Bürette"), buerette));
    if (taste) {
        if (w->tastenSpinBox)
            w->tastenSpinBox->setValue(0.5);
        speichere(fenster("Return-Tastenmessung"), "messen_taste.png");
        klick(knopf(fenster("Return-Tastenmessung"), "ok"));
    }
    QWidget *auswahl = fenster("AD-Wandler-Auswahl");
    if (auto *r = knopf<QRadioButton>(auswahl, "Voltcraft VC-820"))
        r->setChecked(true);
    klick(knopf(auswahl, "Ok"));
    einheitPh(w, taste);
    klick(w->messpanel.pB_zeigeUSB);
    klick(w->messpanel.pB_openttyusb);
    if (!w->aktuelleMessung || !port)
        ++fehler;
    return port ? w->aktuelleMessung.data() : nullptr;
}

/// What a VC-820 shows for @p ph: three decimals below 4, two above.
double anzeige(double ph)
{
    const double stufe = ph < 4 ? 1000 : 100;
    return std::round(ph * stufe) / stufe;
}

/// A titration with an ordinary burette in a fresh window: 10 ml acetic
/// acid (0.1 mol/l) with sodium hydroxide solution (0.1 mol/l), Return after
/// every 0.5 ml, @p zugaben times; false (counted as a fault) when the
/// measurement could not be set up.
bool titrieren(std::unique_ptr<MyWidget> &w, QPointer<Port> &port, int zugaben)
{
    neuesFenster(w);
    MyMess *m = messungEinrichten(w.get(), port, "gewöhnliche Bürette");
    if (!m)
        return false;
    chemistry::SimEingabe e;
    e.pK1 = 4.76;
    e.schrittMl = 0.5;
    const chemistry::SimKurve kurve = chemistry::simulieren(e);
    port->sende(anzeige(kurve.ph.value(0)));
    klick(w->messpanel.pB_messstart);
    if (m->messTimer)
        m->messTimer->stop();
    for (int i = 1; i <= zugaben && i < kurve.ph.size(); ++i) {
        port->sende(anzeige(kurve.ph[i]));
        warte();
        QTest::keyClick(w.get(), Qt::Key_Return);
    }
    warte();
    return true;
}

void messen()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w);
    klick(w->pB_messen);
    speichere(fenster("Messung mit/ohne Bürette"), "messen_buerette.png");
    knopfAntworten << "weiter";
    klick(knopf(fenster("Messung mit/ohne Bürette"), "ohne Volumenerfassung"));
    speichere(fenster("AD-Wandler-Auswahl"), "messen_geraet.png");
    // The libsigrok meters, searched for "UT61".
    if (auto *r = knopf<QRadioButton>(fenster("AD-Wandler-Auswahl"), "weiteres Messgerät (libsigrok) …"))
        r->setChecked(true);
    klick(knopf(fenster("AD-Wandler-Auswahl"), "Ok"));
    if (QWidget *sigrok = fenster("weiteres Messgerät (libsigrok)")) {
        sigrok->findChild<QLineEdit *>()->setText(QStringLiteral("UT61"));
        speichere(sigrok, "messen_sigrok.png");
        klick(knopf(sigrok, "abbrechen"));
    } else {
        ++fehler;
    }

    neuesFenster(w);
    QPointer<Port> port;
    if (!messungEinrichten(w.get(), port))
        return;
    port->sende(3.08);
    warte();
    speichere(w.get(), "metersim_bereit.png");

    if (!titrieren(w, port, 30))
        return;
    speichere(w.get(), "messen_laeuft.png");
    klick(w->messpanel.pB_grossanzeige);
    speichere(fenster("Messwert - Großanzeige"), "messen_grossanzeige.png");
}

/// The equivalence point estimated while titrating: the titration of
/// messen() stopped at 12 ml, past the jump; then the end's save question
/// with its "Methodenvergleich".
void messenAep()
{
    std::unique_ptr<MyWidget> w;
    QPointer<Port> port;
    if (!titrieren(w, port, 24))
        return;
    if (!w->messpanel.l_aepSchaetzung->isVisible())
        ++fehler;
    speichere(w.get(), "messen_aep.png");
    QTest::keyClick(w.get(), Qt::Key_Escape);
    speichere(fenster("Speicherung der Messreihe"), "messen_ende_vergleich.png");
}

void zweikanal()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, "beispiele/zweiKanal_05.12.2023_10.15/zweiKanal-1.vxl");
    w->daten_rechteY_Achse();
    warte();
    speichere(w.get(), "zweikanal.png");

    neuesFenster(w);
    QPointer<Port> port;
    MyMess *m = messungEinrichten(w.get(), port);
    if (!m)
        return;
    port->sende(4.07);
    warte();
    klick(knopf(w.get(), "Kalibriermessung"));
    if (MyKalibri *k = m->kalibrierDialog) {
        QTest::keyClick(k->anzeige1, Qt::Key_Return);
        QTest::keyClicks(k->messwert1, "4,01");
        QTest::keyClick(k->messwert1, Qt::Key_Return);
        port->sende(6.95);
        warte();
        speichere(k, "kalibrierung.png");
    } else {
        ++fehler;
    }
}

void dreigeraden()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, titration);
    w->dreigeraden_methode();
    speichere(w->auswertungsDialog, "dreigeraden_dialog.png");
    w->auswertungsDialog->eingabe1->setText("3");
    w->auswertungsDialog->auswahl1->setChecked(true);
    w->auswertungsDialog->auswahl3->setChecked(true);
    klick(knopf(w->auswertungsDialog, "weiter"));
    for (int nr : {11, 45, 49, 52, 56, 101})
        markerKlick(w.get(), nr);
    listeAmEnde(w.get());
    speichere(w.get(), "dreigeraden.png");
}

void steigung()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, titration);
    w->aep_steigung();
    listeAmEnde(w.get());
    speichere(w.get(), "steigung.png");
}

void aequivalenzVergleich()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, titration);
    w->aep_methodenvergleich();
    warte();
    speichere(w.get(), "aequivalenz_marken.png");
    if (w->vergleichsFenster)
        speichere(w->vergleichsFenster, "aequivalenz_vergleich.png");
    else
        ++fehler;
}

void gcflaechen()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, "beispiele/gaschromatogramm.vxl");
    w->Flaechen_Integration();
    w->auswertungsDialog->eingabe1->setText("4");
    klick(knopf(w->auswertungsDialog, "weiter"));
    for (int nr : {48, 78, 102, 138, 156, 192, 216, 270})
        markerKlick(w.get(), nr);
    listeAmEnde(w.get());
    speichere(w.get(), "gcflaechen.png");
    speichere(fenster("rel. Flächeneinheiten FE"), "gcflaechen_ergebnis.png");
}

void gcpeaks()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, "beispiele/gaschromatogramm.vxl");
    w->peaks_automatisch();
    speichere(w.get(), "gcpeaks.png");
    speichere(fenster("Peaks automatisch finden"), "gcpeaks_dialog.png");
}

void waehle(QWidget *f, const QString &name)
{
    auto *t = f ? f->findChild<QTableWidget *>() : nullptr;
    for (int r = 0; t && r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->text() == name) {
            emit t->cellClicked(r, 0);
            warte();
            return;
        }
    std::fprintf(stderr, "hilfebilder: Zeile \"%s\" fehlt\n", qPrintable(name));
    ++fehler;
}

void berechnungen(MyWidget *w, int wahl)
{
    w->pH_calc_auswahl();
    auto *f = qobject_cast<MyFrame *>(fenster("Berechnungen"));
    if (!f) {
        ++fehler;
        return;
    }
    QAbstractButton *b[] = {f->auswahl1, f->auswahl2, f->auswahl3, f->auswahl4};
    b[wahl]->setChecked(true);
    if (wahl == 0)
        speichere(f, "rechner_auswahl.png");
    klick(knopf(f, "weiter"));
}

void rechner()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w);
    berechnungen(w.get(), 0);
    waehle(fenster("Säuren und Basen"), "Essigsäure");
    klick(knopf(fenster("Auswahl: Essigsäure"), "übernehmen"));
    speichere(fenster("pH(Essigsäure)"), "rechner_ph.png");

    neuesFenster(w);
    berechnungen(w.get(), 2);
    if (CalcGehalt *g = w->gehaltFenster) {
        klick(knopf(g, "Maßlösung"));
        waehle(fenster("Säuren und Basen"), "Natronlauge (NaOH)");
        klick(knopf(g, "Probelösung"));
        waehle(fenster("Säuren und Basen"), "Essigsäure");
        g->verbrauch->setText("9,8");
        g->probeVolumen->setText("10");
        klick(knopf(g, "berechnen"));
        speichere(g, "rechner_gehalt.png");
    } else {
        ++fehler;
    }

    neuesFenster(w);
    berechnungen(w.get(), 3);
    if (QWidget *f = fenster("molare Masse: Berechung")) {
        f->findChild<QLineEdit *>()->setText("CuSO4");
        speichere(f, "rechner_molmasse.png");
    }
}

void simulation()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w);
    knopfAntworten << "Säure";
    w->pH_simulation();
    waehle(fenster("pH-Simulation: Neutralisation einer Säure"), "Essigsäure");
    speichere(fenster("Auswahl: Essigsäure"), "simulation_vorgabe.png");
    klick(knopf(fenster("Auswahl: Essigsäure"), "übernehmen"));
    speichere(w.get(), "simulation.png");
}

void simulationAnpassen()
{
    std::unique_ptr<MyWidget> w;
    neuesFenster(w, titration);
    w->simulation_anpassen();
    MyFrame *f = w->anpassungsDialog;
    if (!f) {
        ++fehler;
        return;
    }
    speichere(f, "anpassen_dialog.png");
    klick(knopf(f, "anpassen"));
    speichere(w.get(), "anpassen_kurve.png");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: hilfebilder RESSOURCEN ZIELORDNER\n");
        return 2;
    }
    ziel = QDir(QDir(argv[2]).absolutePath());
    ziel.mkpath(QStringLiteral("."));
    if (!QDir::setCurrent(argv[1])) {
        std::fprintf(stderr, "hilfebilder: Ordner %s fehlt\n", argv[1]);
        return 2;
    }
    dialoge::setzeSkript(beantworte);

    hauptfenster();
    laden();
    tabellen();
    csv();
    beispiele();
    kurven();
    bearbeiten();
    messen();
    messenAep();
    zweikanal();
    dreigeraden();
    steigung();
    aequivalenzVergleich();
    gcflaechen();
    gcpeaks();
    rechner();
    simulation();
    simulationAnpassen();
    bild();

    std::unique_ptr<MyWidget> w;
    neuesFenster(w);
    w.reset();
    dialoge::setzeSkript({});
    if (fehler)
        std::fprintf(stderr, "hilfebilder: %d Fehler\n", fehler);
    return fehler ? 1 : 0;
}
