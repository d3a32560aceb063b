// Calibration, the large display and the two-channel measurement in the main
// window, with fake ports whose readings the test feeds and ticks the test
// runs itself, so that the order of the meters' ticks is chosen by the test.
#include "messtest.h"
#include "kleinerdatentraeger.h"

#include "data/nativdatei.h"
#include "measurement/encoders.h"
#include "measurement/mykalibri.h"
#include "measurement/mytaste.h"
#include "ui/mylabel.h"

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

using dialoge::Art;
using namespace messtest;

namespace {

/// The calibration dialog of @p m, opened by "Kalibriermessung".
MyKalibri *kalibrierungOeffnen(MyWidget *w, MyMess *m)
{
    if (!klick(knopf(w, "Kalibriermessung")))
        return nullptr;
    MyKalibri *k = m->kalibrierDialog;
    return k && k->isVisible() && k->windowTitle() == "Kalibrierung der Messwerte " ? k : nullptr;
}

/// The reading @p anzeige frozen by Return in the "Anzeige" field, the true
/// value typed and taken by Return in the "Messwert" field.
void punktNehmen(FakeSerialPort *port, QLineEdit *anzeige, QLineEdit *messwert, double wert,
                 const QString &referenz)
{
    port->feed(vc820(wert));
    QTest::keyClick(anzeige, Qt::Key_Return);
    QTest::keyClicks(messwert, referenz);
    QTest::keyClick(messwert, Qt::Key_Return);
}

/// Calibrates @p m with the readings 4.0 and 7.0 for 4.01 and 6.86.
bool pufferKalibrierung(Messumgebung &u, MyMess *m)
{
    MyKalibri *k = kalibrierungOeffnen(u.w, m);
    if (!k)
        return false;
    punktNehmen(u.fake, k->anzeige1, k->messwert1, 4.0, "4.01");
    punktNehmen(u.fake, k->anzeige2, k->messwert2, 7.0, "6.86");
    return m->kalibriert && !k->isVisible();
}

/// Return as the user presses it: to the widget with the keyboard focus in
/// the main window (the main window itself when none has it).
void returnDruecken(MyWidget *w)
{
    QWidget *ziel = QApplication::focusWidget();
    if (!ziel || ziel->window() != w)
        ziel = w->focusWidget() ? w->focusWidget() : w;
    QTest::keyClick(ziel, Qt::Key_Return);
}

/// Stops the tick timers, so that only the test's own ticks record.
void ticksAnhalten(const QList<MyMess *> &ms)
{
    for (MyMess *m : ms)
        if (m->messTimer)
            m->messTimer->stop();
}

/// Sets up the two-channel measurement with two VC-820 on fake ports:
/// "ja" in "2-Kanalmessung:", "nein" at the calibration question.
struct ZweiFakes
{
    MyMess *m1 = nullptr, *m2 = nullptr;
    QPointer<FakeSerialPort> f1, f2;

    bool einrichten(Messumgebung &u, const QString &buerette = "ohne Volumenerfassung")
    {
        MyWidget *w = u.w;
        u.t->skript.knopf("weiter");
        if (!klick(w->pB_messen))
            return false;
        QWidget *b = fenster("Messung mit/ohne Bürette");
        if (!klick(knopf(b, buerette)))
            return false;
        if (QWidget *t = fenster("Return-Tastenmessung"))
            if (!klick(knopf(t, "ok")))
                return false;
        QWidget *auswahl = fenster("AD-Wandler-Auswahl");
        if (!ankreuzen(knopf<QRadioButton>(auswahl, "ja")))
            return false;
        m1 = u.waehlen("Voltcraft VC-820");
        if (!m1)
            return false;
        u.t->skript.knopf("nein");
        if (!u.portOeffnen("ttyFAKE0"))
            return false;
        f1 = u.fake;
        m2 = u.waehlen("Voltcraft VC-820");
        if (!m2 || m2 == m1 || !u.portEintippen("ttyFAKE1"))
            return false;
        f2 = u.fake;
        return f1 && f2 && f1 != f2 && w->messpanel.pB_messstart->isVisible();
    }

    /// One tick of each meter, meter 1 reading y1 and meter 2 reading y2.
    void tickBeide(double y1, double y2)
    {
        f1->feed(vc820(y1));
        m1->send2usb();
        f2->feed(vc820(y2));
        m2->send2usb();
    }
};

/// The channel files of the folder the end has made the working directory.
struct Kanaldateien
{
    data::NativDatei k1, k2;
    QString ordner;
    QStringList ersteZeilen;

    Kanaldateien()
    {
        ordner = QDir::current().dirName();
        k1 = data::ladeNativDatei("zweiKanal-1.vxl");
        k2 = data::ladeNativDatei("zweiKanal-2.vxl");
        for (const char *n : {"zweiKanal-1.vxl", "zweiKanal-2.vxl"}) {
            QFile f(n);
            f.open(QIODevice::ReadOnly);
            ersteZeilen << QString::fromLatin1(f.readLine()).trimmed();
        }
    }
};

} // namespace

class TestZweiKanalMessung : public QObject
{
    Q_OBJECT
private slots:
    void kalibrierung();
    void gleicheAnzeigenAbgelehnt();
    void kalibrierungAbbrechen();
    void kalibrierteTastenmessung();
    void grossanzeigeEinKanal();
    void grossanzeigeTastenmessung();
    void zweiKanaeleJederWertBeiSeinemGeraet_data();
    void zweiKanaeleJederWertBeiSeinemGeraet();
    void zweiKanalTastenmessung();
    void zweiKanalAbbrechenBeendetBeide();
    void zweiKanalMitKalibrierung();
    void kanaldateienNichtSchreibbar();
    void kanaldateienVollerDatentraeger();
};

void TestZweiKanalMessung::kalibrierung()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    MyKalibri *k = kalibrierungOeffnen(w, m);
    QVERIFY(k);
    QCOMPARE(k->size(), QSize(360, 320));
    QVERIFY(!knopf(w, "Kalibriermessung")->isVisible());
    QVERIFY(k->anzeige1->isEnabled() && k->eingeben->isEnabled() && k->abbrechen->isEnabled());
    QVERIFY(!k->messwert1->isEnabled() && !k->anzeige2->isEnabled() && !k->messwert2->isEnabled());
    QVERIFY(!k->uebernehmen->isEnabled());

    // Live readings go to "Anzeige 1", not to the live display.
    w->messpanel.tE_ADWwerte->clear();
    u.fake->feed(vc820(3.9));
    u.fake->feed(vc820(4.0));
    QCOMPARE(k->anzeige1->text(), QString("4"));
    QVERIFY(w->messpanel.tE_ADWwerte->toPlainText().isEmpty());
    // "Wert eingeben" freezes the field.
    QVERIFY(klick(k->eingeben));
    u.fake->feed(vc820(4.4));
    QCOMPARE(k->anzeige1->text(), QString("4"));
    QVERIFY(k->messwert1->isEnabled() && k->uebernehmen->isEnabled() && !k->eingeben->isEnabled());
    QTest::keyClicks(k->messwert1, "4.01");
    QVERIFY(klick(k->uebernehmen));
    QVERIFY(!k->anzeige1->isEnabled() && !k->messwert1->isEnabled() && k->anzeige2->isEnabled());
    QVERIFY(k->eingeben->isEnabled() && !k->uebernehmen->isEnabled());
    u.fake->feed(vc820(4.4));
    QCOMPARE(k->anzeige1->text(), QString("4"));     // stays with the first point

    // Second point by Return in the fields; a decimal comma becomes a point.
    punktNehmen(u.fake, k->anzeige2, k->messwert2, 7.0, "6,86");
    QCOMPARE(k->messwert2->text(), QString("6.86"));
    QVERIFY(!k->isVisible());
    QVERIFY(m->kalibriert);
    QCOMPARE(m->anzeigeWerte, (QVector<double>{4.0, 7.0}));
    QCOMPARE(m->referenzWerte, (QVector<double>{4.01, 6.86}));

    // Before the start the live display shows calibrated values only.
    w->messpanel.tE_ADWwerte->clear();
    u.fake->feed(vc820(5.0));
    QCOMPARE(textZeilen(w->messpanel.tE_ADWwerte), QStringList{"4.96"});
    m->send2usb();
    QVERIFY(w->xWerte.isEmpty());                   // ticks record nothing yet

    QVERIFY(klick(w->messpanel.pB_messstart));
    QVERIFY(!m->kalibrierDialog);
    QVERIFY(!m->kalibrierModus);
    ticksAnhalten({m});
    m->send2usb();
    QVERIFY(w->yWerte.size() >= 2);
    for (double y : w->yWerte)
        QCOMPARE(y, 4.96);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->yWerte.isEmpty());
    for (double y : w->yWerte)
        QCOMPARE(y, 4.96);
    QVERIFY(!w->messungLaeuft);
}

void TestZweiKanalMessung::gleicheAnzeigenAbgelehnt()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m && u.portOeffnen("ttyFAKE0"));
    MyKalibri *k = kalibrierungOeffnen(w, m);
    QVERIFY(k);
    punktNehmen(u.fake, k->anzeige1, k->messwert1, 7.0, "4.01");
    punktNehmen(u.fake, k->anzeige2, k->messwert2, 7.0, "6.86");

    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Warnung, "Kalibrierung der Messwerte", &text));
    QVERIFY2(text.contains("gleich"), qPrintable(text));
    QVERIFY(k->isVisible());
    QVERIFY(!m->kalibriert);
    QCOMPARE(m->anzeigeWerte.size(), 1);
    // The second point is measured again: the field follows the meter once more.
    QVERIFY(k->eingeben->isEnabled() && !k->uebernehmen->isEnabled());
    u.fake->feed(vc820(4.0));
    QCOMPARE(k->anzeige2->text(), QString("4"));
    QVERIFY(klick(k->eingeben));
    k->messwert2->setText("3,5");
    QVERIFY(klick(k->uebernehmen));
    QVERIFY(!k->isVisible());
    QVERIFY(m->kalibriert);
    QCOMPARE(m->kalibrierterWert(5.5), 4.01 + (5.5 - 7.0) * (3.5 - 4.01) / (4.0 - 7.0));
}

void TestZweiKanalMessung::kalibrierungAbbrechen()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m && u.portOeffnen("ttyFAKE0"));
    MyKalibri *k = kalibrierungOeffnen(w, m);
    QVERIFY(k);
    QPointer<MyKalibri> dialog = k;
    QVERIFY(klick(k->abbrechen));
    // "abbrechen" ends the whole setup.
    QTRY_VERIFY(!w->aktuelleMessung);
    QTRY_VERIFY(w->findChildren<MyMess *>().isEmpty());
    QVERIFY(!dialog || !dialog->isVisible());
    QVERIFY(w->pB_messen->isVisible());
}

void TestZweiKanalMessung::kalibrierteTastenmessung()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820", QString());
    QVERIFY(!m);   // the burette choice is still open
    QVERIFY(klick(knopf(fenster("Messung mit/ohne Bürette"), "gewöhnliche Bürette")));
    u.t->skript.knopf("weiter");
    QVERIFY(klick(knopf(fenster("Return-Tastenmessung"), "ok")));
    m = u.waehlen("Voltcraft VC-820");
    QVERIFY(m && u.portOeffnen("ttyFAKE0"));
    QVERIFY(pufferKalibrierung(u, m));

    u.fake->feed(vc820(5.0));
    QVERIFY(klick(w->messpanel.pB_messstart));
    ticksAnhalten({m});
    QCOMPARE(zeilen(w->listWidget), QStringList{"1. 0/4.96"});   // the starting point
    u.fake->feed(vc820(7.0));
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(w->yWerte, (QVector<double>{4.96, 6.86}));
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(w->yWerte, (QVector<double>{4.96, 6.86}));
}

void TestZweiKanalMessung::grossanzeigeEinKanal()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m && u.portOeffnen("ttyFAKE0"));
    u.fake->feed(vc820(7.01));
    QVERIFY(klick(w->messpanel.pB_messstart));
    ticksAnhalten({m});
    QVERIFY(w->messpanel.pB_grossanzeige->isVisible());
    QCOMPARE(w->messpanel.pB_grossanzeige->text(), QString("Großanzeige"));

    for (int runde = 0; runde < 2; ++runde) {
        QVERIFY(klick(w->messpanel.pB_grossanzeige));
        QWidget *g = fenster("Messwert - Großanzeige");
        QVERIFY(g);
        QCOMPARE(g->size(), QSize(681, 406));
        QCOMPARE(w->messpanel.pB_grossanzeige->text(), QString("Großanz. verbergen"));
        QVERIFY(!w->messpanel.lE_Yaktuell->isVisible() && !w->messpanel.lE_Xaktuell->isVisible() && !w->listWidget->isVisible());
        QVERIFY(m->lcdY1->isVisible() && m->lcdX1->isVisible() && !m->lcdY2->isVisible());
        QCOMPARE(m->lcdY1->geometry(), QRect(130, 60, 391, 171));

        u.fake->feed(vc820(12.34 + runde));
        m->send2usb();
        QCOMPARE(m->lcdY1->value(), 12.34 + runde);
        QCOMPARE(m->lcdX1->value(), w->xWerte.last());
        // The meter has no unit: the label shows what the curve's label shows.
        QCOMPARE(m->einheitY1->text(), w->yEinheitLabel->text());
        QCOMPARE(m->einheitX1->text(), QString("sec"));

        QVERIFY(klick(w->messpanel.pB_grossanzeige));
        QVERIFY(!fenster("Messwert - Großanzeige"));
        QCOMPARE(w->messpanel.pB_grossanzeige->text(), QString("Großanzeige"));
        QVERIFY(w->messpanel.lE_Yaktuell->isVisible() && w->messpanel.lE_Xaktuell->isVisible());
    }
    // Closed, the display keeps following the values.
    u.fake->feed(vc820(2.5));
    m->send2usb();
    QCOMPARE(m->lcdY1->value(), 2.5);
    // A placeholder unit is not shown.
    w->yEinheitLabel->setText("Y-Einh.");
    m->grossanzeigeKanal1("1", "2");
    QCOMPARE(m->einheitY1->text(), QString());
    // X as the list shows it, also past 1000 s: not rounded to whole seconds.
    m->grossanzeigeKanal1("1234.5", "2");
    QCOMPARE(m->lcdX1->value(), 1234.5);
    m->grossanzeigeKanal2("12345.6", "3");
    QCOMPARE(m->lcdX2->value(), 12345.6);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->messpanel.pB_grossanzeige->isVisible());
    QVERIFY(!fenster("Messwert - Großanzeige"));
}

void TestZweiKanalMessung::grossanzeigeTastenmessung()
{
    // One meter, Return key: the large display follows every press, open
    // or closed, as the fields and the list do.
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.tastenmessungEinrichten(6.89);
    QVERIFY(m);
    QVERIFY(klick(w->messpanel.pB_messstart));
    ticksAnhalten({m});
    u.fake->feed(vc820(6.95));
    returnDruecken(w);
    QVERIFY(klick(w->messpanel.pB_grossanzeige));
    QVERIFY(fenster("Messwert - Großanzeige"));
    QCOMPARE(m->lcdY1->value(), 6.95);
    QCOMPARE(m->lcdX1->value(), 1.0);

    const double werte[] = {7.19, 7.39, 7.5};
    for (int i = 0; i < 3; ++i) {
        if (i == 2)
            QVERIFY(klick(w->messpanel.pB_grossanzeige));   // closed, it keeps following
        u.fake->feed(vc820(werte[i]));
        returnDruecken(w);
        QCOMPARE(zeilen(w->listWidget).last(), QString("%1. %2/%3").arg(i + 3).arg(i + 2).arg(werte[i]));
        QCOMPARE(m->lcdY1->value(), werte[i]);
        QCOMPARE(m->lcdX1->value(), double(i + 2));
        QCOMPARE(m->einheitX1->text(), QString("ml"));
    }
    QVERIFY(!fenster("Messwert - Großanzeige"));
    QCOMPARE(w->yWerte, (QVector<double>{6.89, 6.95, 7.19, 7.39, 7.5}));
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->messungLaeuft);
}

void TestZweiKanalMessung::zweiKanaeleJederWertBeiSeinemGeraet_data()
{
    // The meters' ticks after the start (which ticks meter 1, then meter 2).
    QTest::addColumn<QString>("ticks");
    QTest::newRow("gleiche Intervalle") << "1212";
    QTest::newRow("Messgerät 2 zuerst") << "2121";
    QTest::newRow("Intervalle 1 s und 3 s") << "11211121";
    QTest::newRow("ein später Tick") << "1122";
    QTest::newRow("Messgerät 2 verstummt") << "1211111";
}

void TestZweiKanalMessung::zweiKanaeleJederWertBeiSeinemGeraet()
{
    QFETCH(QString, ticks);
    Messumgebung u(true);
    MyWidget *w = u.w;
    ZweiFakes z;
    QVERIFY(z.einrichten(u));
    QVERIFY(dialogGezeigt(u.t->skript, Art::Frage, "Kalibriermessung Messgerät 1"));
    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Information, "2-Kanalmessung", &text));
    QCOMPARE(text, QString("<b>'Voltcraft VC-820' wurde als erstes Gerät bestimmt. \nDas 2. Messgerät ist nun noch auszuwählen!</b>"));
    QCOMPARE(w->aktuelleMessung.data(), z.m2);
    QVERIFY(w->zweiKanalModus);

    // Meter 1 measures pH (values below 100), meter 2 conductivity (from 1000).
    double ph = 7.0, leitf = 1000;
    z.f1->feed(vc820(ph));
    z.f2->feed(vc820(leitf));
    QVERIFY(klick(w->messpanel.pB_messstart));
    ticksAnhalten({z.m1, z.m2});
    QVERIFY(w->zweiKanalModus && w->messungLaeuft);
    QCOMPARE(zeilen(w->listWidget), (QStringList{"1. 0/7", "2. 0/1000"}));
    QVERIFY(w->messpanel.lE_Y2aktuell && w->messpanel.lE_Y2aktuell->isVisible());
    QVERIFY(w->messListe && w->messListe->isVisible());
    int n1 = 1, n2 = 1;
    for (const QChar c : ticks) {
        const bool eins = c == '1';
        MyMess *m = eins ? z.m1 : z.m2;
        const double y = eins ? (ph += 0.5) : (leitf += 10);
        (eins ? z.f1 : z.f2)->feed(vc820(y));
        m->send2usb();
        ++(eins ? n1 : n2);
        // The value is shown at once: its row, its channel's fields and the
        // store; the other channel keeps showing its own latest value.
        const QString xText = QString::number(m->aktuellesX, 'g', 6);
        QCOMPARE(zeilen(w->listWidget).last(), QString("%1. %2/%3").arg(n1 + n2).arg(xText).arg(y));
        QCOMPARE(zeilen(w->messListe), zeilen(w->listWidget));
        QCOMPARE(w->label->text(), QString("%1 Messwerte").arg(n1 + n2));
        QCOMPARE(w->messpanel.lE_Yaktuell->text(), QString::number(ph));
        QCOMPARE(w->messpanel.lE_Y2aktuell->text(), QString::number(leitf));
        QCOMPARE((eins ? w->messpanel.lE_Xaktuell : w->messpanel.lE_X2aktuell.data())->text(), xText);
        QCOMPARE(w->kanal1Y.size(), n1);
        QCOMPARE(w->kanal2Y.size(), n2);
        QCOMPARE(w->kanal1Y.last(), ph);
        QCOMPARE(w->kanal2Y.last(), leitf);
        // Channel 1 is curve 1, channel 2 curve 2, each with all its values.
        QCOMPARE(w->yWerte, w->kanal1Y + w->kanal2Y);
        QCOMPARE(w->xWerte, w->kanal1X + w->kanal2X);
        QCOMPARE(w->kurvenBereiche, (QVector<int>{0, n1 - 1, n1, n1 + n2}));
        QCOMPARE(w->kurvenAnzahl, 2);
        QCOMPARE(w->yEinheiten, (QStringList{"---", "---"}));
        // Ranges rebuilt from the curve ends (as deleting values does) keep
        // the two curves.
        w->bereicheNeuBilden();
        QCOMPARE(w->kurvenBereiche, (QVector<int>{0, n1 - 1, n1, n1 + n2}));
    }
    // Rows in the order the values came, each with its own meter's value.
    const QStringList rows = zeilen(w->listWidget);
    const QString kanaele = "12" + ticks;
    QCOMPARE(rows.size(), kanaele.size());
    for (int i = 0; i < rows.size(); ++i) {
        const double y = rows[i].section('/', 1).toDouble();
        QVERIFY2((kanaele[i] == '1') == (y < 100), qPrintable(rows.join(" | ")));
        QVERIFY2(rows[i].startsWith(QString("%1. ").arg(i + 1)), qPrintable(rows[i]));
    }

    // The large display shows both channels.
    QVERIFY(klick(w->messpanel.pB_grossanzeige));
    QCOMPARE(z.m2->lcdY1->geometry(), QRect(130, 5, 450, 100));
    QVERIFY(z.m2->lcdY2->isVisible());
    QCOMPARE(z.m2->lcdY1->value(), ph);
    QCOMPARE(z.m2->lcdY2->value(), leitf);
    QVERIFY(!w->messpanel.lE_Y2aktuell->isVisible());
    // A value of channel 1 goes to its display at once, channel 2's stays.
    z.f1->feed(vc820(ph = 3.25));
    z.m1->send2usb();
    ++n1;
    QCOMPARE(z.m2->lcdY1->value(), 3.25);
    QCOMPARE(z.m2->lcdX1->value(), w->kanal1X.last());
    QCOMPARE(z.m2->lcdY2->value(), leitf);
    QCOMPARE(z.m2->lcdX2->value(), w->kanal2X.last());

    // Ending one meter ends both; the files are written once and loaded.
    const QString start = QDir::currentPath();
    QVERIFY(klick(z.m2->beendenKnopf));
    QVERIFY(!w->messungLaeuft);
    QCOMPARE(w->beendeteKanaele, 2);
    QVERIFY(dialogGezeigt(u.t->skript, Art::Information, "Ende der Messung", &text));
    QCOMPARE(text, QString("<b>Ende der 2-Kanalmessung und Anzeige der Messdaten!</b>"));
    QVERIFY(fenster("Speicherung der Messreihe"));
    QVERIFY(QDir::currentPath() != start);

    Kanaldateien d;
    QVERIFY(d.ordner.startsWith("zweiKanal_"));
    QCOMPARE(d.ordner.size(), QString("zweiKanal_dd.MM.yyyy_hh.mm").size());
    QVERIFY2(d.k1.ok() && d.k2.ok(), qPrintable(d.k1.fehler.text + d.k2.fehler.text));
    QCOMPARE(d.k1.y.size(), n1);
    QCOMPARE(d.k2.y.size(), n2);
    for (int i = 0; i < n1 - 1; ++i)
        QCOMPARE(d.k1.y[i], 7.0 + 0.5 * i);
    QCOMPARE(d.k1.y.last(), 3.25);
    for (int i = 0; i < n2; ++i)
        QCOMPARE(d.k2.y[i], 1000.0 + 10 * i);
    QVERIFY2(d.ersteZeilen[0].startsWith("2-Kanalmessung vom "), qPrintable(d.ersteZeilen[0]));
    QVERIFY(d.ersteZeilen[0].endsWith(QString(", %1 Messwerte: 1. Messreihe").arg(n1)));
    QVERIFY(d.ersteZeilen[1].endsWith(QString(", %1 Messwerte: 2. Messreihe").arg(n2)));
    QCOMPARE(d.k1.xEinheit, QString("sec"));

    // Loaded back as curves 1 and 2.
    QCOMPARE(w->kurvenAnzahl, 2);
    QCOMPARE(w->xWerte.size(), n1 + n2);
    QCOMPARE(w->yWerte.mid(0, n1), d.k1.y);
    QCOMPARE(w->yWerte.mid(n1), d.k2.y);
    QCOMPARE(w->label->text(), QString("%1 Messwerte").arg(n1 + n2));
    QVERIFY(!w->zweiKanalModus);
    QVERIFY(w->zweiKanalLaden);
    QTRY_VERIFY(w->findChildren<MyMess *>().isEmpty());
}

// A working folder that cannot take the channel folder and files must not
// cost the recorded values: they stay in the store and on screen.
void TestZweiKanalMessung::kanaldateienNichtSchreibbar()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    ZweiFakes z;
    QVERIFY(z.einrichten(u));
    z.f1->feed(vc820(3.0));
    z.f2->feed(vc820(800));
    QVERIFY(klick(w->messpanel.pB_messstart));
    ticksAnhalten({z.m1, z.m2});
    for (const double y : {4.0, 5.0}) {
        z.tickBeide(y, y * 200);
    }
    const QVector<double> vorherY = w->yWerte;
    QCOMPARE(vorherY.size(), 6);
    // The working folder disappears: neither a folder nor a file can be made there.
    const QString alt = QDir::currentPath();
    QTemporaryDir weg;
    QVERIFY(QDir(weg.path()).mkdir("weg"));
    QVERIFY(QDir::setCurrent(weg.filePath("weg")));
    QVERIFY(QDir(weg.path()).rmdir("weg"));
    u.t->skript.leeren();
    QTest::keyClick(w, Qt::Key_Escape);
    QDir::setCurrent(alt);
    QVERIFY(dialogGezeigt(u.t->skript, Art::Warnung, "2-Kanalmessung"));
    QCOMPARE(w->yWerte, vorherY);
    QCOMPARE(zeilen(w->listWidget).size(), 6);
    QVERIFY(!w->messungLaeuft);
}

// A full disk in the working folder: no channel file is written, nothing is
// lost, and "Datei speichern..." writes the set into another folder and
// loads it as two curves, each channel by itself.
void TestZweiKanalMessung::kanaldateienVollerDatentraeger()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    ZweiFakes z;
    QVERIFY(z.einrichten(u));
    z.f1->feed(vc820(3.0));
    z.f2->feed(vc820(800));
    QVERIFY(klick(w->messpanel.pB_messstart));
    ticksAnhalten({z.m1, z.m2});
    for (const double y : {4.0, 5.0, 6.0}) {
        z.tickBeide(y, y * 200);
    }
    const QVector<double> kanal1 = w->kanal1Y, kanal2 = w->kanal2Y;
    QCOMPARE(kanal1, (QVector<double>{3, 4, 5, 6}));
    QCOMPARE(kanal2, (QVector<double>{800, 800, 1000, 1200}));
    const QVector<double> vorherY = w->yWerte;

    KleinerDatentraeger d;
    QVERIFY(d.gueltig());
    const QString alt = QDir::currentPath();
    QVERIFY(QDir::setCurrent(d.pfad()));
    QVERIFY(d.fuellen(0));
    u.t->skript.leeren();
    QTest::keyClick(w, Qt::Key_Escape);
    d.freigeben();
    const QString nachher = QDir::currentPath();
    QDir::setCurrent(alt);

    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Warnung, "2-Kanalmessung", &text));
    if (d.echt())
        QVERIFY2(text.contains(QString::fromUtf8("Auf dem Datenträger ist nicht genug Platz")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("„Datei speichern...“")), qPrintable(text));
    QVERIFY(!dialogGezeigt(u.t->skript, Art::Warnung, "Recent Files"));
    // nothing written, no empty folder left, the values still there
    QCOMPARE(QDir(d.pfad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    QCOMPARE(nachher, d.pfad());
    QCOMPARE(w->yWerte, vorherY);
    QVERIFY(!w->messungLaeuft);
    QVERIFY(w->offenerZweiKanalSatz);

    // "Datei speichern...": the set goes into a folder the user chooses
    QTemporaryDir anderer;
    u.t->skript.leeren();
    u.t->skript.datei(anderer.path());
    w->infos_speichern();
    QCOMPARE(u.t->skript.aufrufe().value(0).art, Art::Verzeichnis);
    const QStringList ordner = QDir(anderer.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(ordner.size(), 1);
    QVERIFY(ordner[0].startsWith("zweiKanal_"));
    QCOMPARE(QDir::current().absolutePath(), QDir(anderer.filePath(ordner[0])).absolutePath());
    {
        Kanaldateien k;
        QVERIFY2(k.k1.ok() && k.k2.ok(), qPrintable(k.k1.fehler.text + k.k2.fehler.text));
        QCOMPARE(k.k1.y, kanal1);
        QCOMPARE(k.k2.y, kanal2);
        QVERIFY(k.ersteZeilen[0].endsWith(", 4 Messwerte: 1. Messreihe"));
        QVERIFY(k.ersteZeilen[1].endsWith(", 4 Messwerte: 2. Messreihe"));
        QVERIFY(QFile::exists("zweiKanal-Zusatzinfos.vxl"));
    }
    // loaded as the two curves, and the question for the additional info
    QCOMPARE(w->kurvenAnzahl, 2);
    QCOMPARE(w->yWerte, kanal1 + kanal2);
    QVERIFY(w->zweiKanalLaden);
    QVERIFY(!w->offenerZweiKanalSatz);
    QVERIFY(fenster("Speicherung der Messreihe"));
    QDir::setCurrent(alt);
}

void TestZweiKanalMessung::zweiKanalTastenmessung()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    ZweiFakes z;
    QVERIFY(z.einrichten(u, "gewöhnliche Bürette"));
    QVERIFY(w->taste && w->taste->zweiKanalTasten);
    QVERIFY(!w->tastenMessung);
    z.f1->feed(vc820(3.0));
    z.f2->feed(vc820(800));
    QVERIFY(klick(w->messpanel.pB_messstart));
    ticksAnhalten({z.m1, z.m2});
    QCOMPARE(zeilen(w->listWidget), (QStringList{"1. 0/3", "1. 0/800"}));
    // Both channels are shown as in the timed measurement: the live list
    // and the fields of channel 1 and channel 2.
    QVERIFY(w->messListe && w->messListe->isVisible());
    QCOMPARE(zeilen(w->messListe), zeilen(w->listWidget));
    QVERIFY(w->messpanel.lE_Y2aktuell && w->messpanel.lE_Y2aktuell->isVisible() && w->messpanel.lE_X2aktuell->isVisible());
    QVERIFY(w->messpanel.lE_Yaktuell->isVisible() && w->messpanel.lE_Xaktuell->isVisible());
    QCOMPARE(w->messpanel.lE_Yaktuell->text(), QString("3"));
    QCOMPARE(w->messpanel.lE_Y2aktuell->text(), QString("800"));
    QCOMPARE(w->messpanel.lE_X2aktuell->text(), QString("0"));

    const double y1[] = {4, 5.5, 9};
    const double y2[] = {900, 1000, 1200};
    for (int i = 0; i < 3; ++i) {
        z.tickBeide(y1[i], y2[i]);
        z.m2->send2usb();                   // ticks between presses record nothing
        QCOMPARE(zeilen(w->messListe).size(), 2 * (i + 1));
        returnDruecken(w);
        if (i == 0)
            QVERIFY(fenster("Tastenmessung"));
        if (i == 1)
            QVERIFY(!fenster("Tastenmessung"));
        const QString x = QString::number(i + 1);
        QCOMPARE(zeilen(w->messListe).mid(2 * (i + 1)),
                 (QStringList{QString("%1. %2/%3").arg(i + 2).arg(x).arg(y1[i]),
                              QString("%1. %2/%3").arg(i + 2).arg(x).arg(y2[i])}));
        QCOMPARE(w->messpanel.lE_Xaktuell->text(), x);
        QCOMPARE(w->messpanel.lE_Yaktuell->text(), QString::number(y1[i]));
        QCOMPARE(w->messpanel.lE_X2aktuell->text(), x);
        QCOMPARE(w->messpanel.lE_Y2aktuell->text(), QString::number(y2[i]));
        QVERIFY(w->messpanel.lE_Y2aktuell->isVisible());
        // The store: channel 1 as curve 1, channel 2 as curve 2.
        QCOMPARE(w->yWerte.mid(0, i + 2).last(), y1[i]);
        QCOMPARE(w->yWerte.last(), y2[i]);
        QCOMPARE(w->kurvenBereiche, (QVector<int>{0, i + 1, i + 2, 2 * (i + 2)}));
    }
    QCOMPARE(zeilen(w->listWidget), (QStringList{"1. 0/3", "1. 0/800", "2. 1/4", "2. 1/900", "3. 2/5.5",
                                                 "3. 2/1000", "4. 3/9", "4. 3/1200"}));
    QCOMPARE(zeilen(w->messListe), zeilen(w->listWidget));
    QCOMPARE(w->yWerte, (QVector<double>{3, 4, 5.5, 9, 800, 900, 1000, 1200}));
    QCOMPARE(w->messpanel.lE_X2aktuell->text(), QString("3"));
    QTest::keyClick(w, Qt::Key_Escape);

    Kanaldateien d;
    QCOMPARE(d.k1.x, (QVector<double>{0, 1, 2, 3}));
    QCOMPARE(d.k1.y, (QVector<double>{3, 4, 5.5, 9}));
    QCOMPARE(d.k2.x, (QVector<double>{0, 1, 2, 3}));
    QCOMPARE(d.k2.y, (QVector<double>{800, 900, 1000, 1200}));
    QCOMPARE(d.k1.xEinheit, QString("ml"));
    QCOMPARE(w->kurvenAnzahl, 2);
}

void TestZweiKanalMessung::zweiKanalAbbrechenBeendetBeide()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    ZweiFakes z;
    QVERIFY(z.einrichten(u));
    QPointer<FakeSerialPort> f1 = z.f1;
    QVERIFY(f1->isOpen());
    QVERIFY(klick(knopf(w, "abbrechen")));
    QTRY_VERIFY(w->findChildren<MyMess *>().isEmpty());
    QVERIFY(!f1 || !f1->isOpen());
    QVERIFY(!w->zweiKanalModus && !w->zweiKanalAngefordert);
    QVERIFY(w->pB_messen->isVisible());
}

void TestZweiKanalMessung::zweiKanalMitKalibrierung()
{
    // "Ja" calibrates meter 1; meter 2 is chosen after its second point.
    Messumgebung u(true);
    MyWidget *w = u.w;
    u.t->skript.knopf("weiter");
    QVERIFY(klick(w->pB_messen));
    QVERIFY(klick(knopf(fenster("Messung mit/ohne Bürette"), "ohne Volumenerfassung")));
    QVERIFY(ankreuzen(knopf<QRadioButton>(fenster("AD-Wandler-Auswahl"), "ja")));
    MyMess *m1 = u.waehlen("Voltcraft VC-820");
    QVERIFY(m1);
    u.t->skript.knopf("Ja");
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    QPointer<FakeSerialPort> f1 = u.fake;
    MyKalibri *k = m1->kalibrierDialog;
    QVERIFY(k && k->isVisible());
    punktNehmen(f1, k->anzeige1, k->messwert1, 4.0, "4.01");
    QVERIFY(!fenster("AD-Wandler-Auswahl"));
    punktNehmen(f1, k->anzeige2, k->messwert2, 7.0, "6.86");
    QVERIFY(m1->kalibriert);
    QVERIFY(!w->zweiKanalAngefordert);
    QVERIFY(fenster("AD-Wandler-Auswahl"));
    MyMess *m2 = u.waehlen("Voltcraft VC-820");
    QVERIFY(m2 && m2 != m1 && u.portEintippen("ttyFAKE1"));
    QPointer<FakeSerialPort> f2 = u.fake;

    f1->feed(vc820(5.0));
    f2->feed(vc820(5.0));
    QVERIFY(klick(w->messpanel.pB_messstart));
    ticksAnhalten({m1, m2});
    QVERIFY(klick(m1->beendenKnopf));
    Kanaldateien d;
    QCOMPARE(d.k1.y, QVector<double>{4.96});   // calibrated
    QCOMPARE(d.k2.y, QVector<double>{5.0});    // as measured
}

QTEST_MAIN(TestZweiKanalMessung)
#include "tst_zweikanalmessung.moc"
