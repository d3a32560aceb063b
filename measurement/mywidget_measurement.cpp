// Measurement slots of the main window: the burette choice and its three
// ways on, the meter choice that creates the measurement object, the
// Return-key recording and the recorded values' way into the store.
#include "app/mywidget.h"
#include "editing/mywidget_editing.h"

#include "app/programmordner.h"
#include "evaluation/aepschaetzung.h"
#include "data/journal.h"
#include "data/journalschreiber.h"
#include "data/textdatei.h"
#include "measurement/messablauf.h"
#include "measurement/mymess.h"
#include "measurement/mytaste.h"
#include "measurement/sigrokwahl.h"
#include "measurement/zweikanalaufnahme.h"
#include "ui/dateirahmen.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <QAction>
#include <QDateTime>
#include <QStatusBar>
#include <QToolButton>

// ---- Burette choice ----

void MyWidget::frame_tastenmessung()
{
    // Cleared whenever the choice opens; ok_100mlzeit() sets it again once a valid time is
    // entered. Otherwise the setting of an earlier run would give the next one an axis in ml.
    gleichlaufBuerette = false;
    auto *f = new MyFrame(QStringLiteral("tastenmessung"), this);
    f->setWindowTitle(QStringLiteral("Messung mit/ohne Bürette"));
    f->setFont(font());   // the dialogs use the main window's 9-point font
    f->setFixedSize(370, 300);
    f->move(zentriertFuer(370, 300) - QPoint(0, 10));

    const QString tippOhne = QStringLiteral("Eine Messung erfolgt ohne Volumenerfassung;\nalso nur in Abhängigkeit von der Messdauer!");
    const QString tippTasten = QStringLiteral("Eine gewöhnliche Bürette wird verwendet!\nNach dem Messstart bewirkt ein Drücken der Eingabetaste eine Messung der Werte!");
    const QString tippGleich = QStringLiteral("Eine Gleichlaufbürette wird verwendet.\nEingabe der Zutropfdauer von 100ml Titrator!");

    auto *l1 = new QLabel(QStringLiteral("<b>Messung ohne Volumenerfassung:</b>"), f);
    l1->setGeometry(15, 10, 340, 20);
    auto *ohneRahmen = new QFrame(f);
    ohneRahmen->setGeometry(10, 32, 350, 44);
    ohneRahmen->setFrameShape(QFrame::StyledPanel);
    f->bueretteOhne = new QRadioButton(QStringLiteral("ohne Vol.-Erfassung"), ohneRahmen);
    f->bueretteOhne->setGeometry(6, 10, 166, 24);
    f->bueretteOhne->setToolTip(tippOhne);
    QPushButton *ohne = dateirahmen::knopf(ohneRahmen, QStringLiteral("ohne Volumenerfassung"), QRect(174, 7, 170, 30));
    ohne->setToolTip(tippOhne);

    auto *l2 = new QLabel(QStringLiteral("<b>Messung <u>mit</u> Bürette </b>"), f);
    l2->setGeometry(15, 90, 340, 20);
    auto *gruppe = new QGroupBox(QStringLiteral("Messung mit Returntaste:"), f);
    gruppe->setGeometry(10, 112, 350, 115);
    f->bueretteTasten = new QRadioButton(QStringLiteral("ja mit Returntaste"), gruppe);
    f->bueretteTasten->setGeometry(6, 30, 166, 24);
    f->bueretteTasten->setToolTip(tippTasten);
    QPushButton *gewoehnlich = dateirahmen::knopf(gruppe, QStringLiteral("gewöhnliche Bürette"), QRect(174, 27, 170, 30));
    gewoehnlich->setToolTip(tippTasten);
    f->bueretteGleichlauf = new QRadioButton(QStringLiteral("nein ohne Returntaste"), gruppe);
    f->bueretteGleichlauf->setGeometry(6, 72, 166, 24);
    f->bueretteGleichlauf->setToolTip(tippGleich);
    QPushButton *gleichlauf = dateirahmen::knopf(gruppe, QStringLiteral("Gleichlaufbürette"), QRect(174, 69, 170, 30));
    gleichlauf->setToolTip(tippGleich);

    QPushButton *ok = dateirahmen::knopf(f, QStringLiteral("ok"), QRect(60, 250, 110, 30));
    QPushButton *ab = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(200, 250, 110, 30));
    // The four choosing buttons call slots of the frame, not of the main window. Cancelling uses
    // deleteLater because the frame owns the button whose click is being handled, so it may only
    // go once control is back in the event loop.
    connect(ok, &QPushButton::clicked, f, &MyFrame::ok_ohneBuer_oder_tastenmess);
    connect(ab, &QPushButton::clicked, f, &QObject::deleteLater);
    connect(ohne, &QPushButton::clicked, f, &MyFrame::pB_buer_ohne_clicked);
    connect(gewoehnlich, &QPushButton::clicked, f, &MyFrame::pB_buer_ja_clicked);
    connect(gleichlauf, &QPushButton::clicked, f, &MyFrame::ok_gleichlauf_keineTastenmess);
    f->show();
}

// Each way on from the burette choice starts with a new helper, whose zweiKanalTasten is false. A
// two-channel Return-key setting from an earlier measurement therefore cannot reach the next one.
static void neueTaste(MyWidget *w)
{
    delete w->taste;
    w->taste = new MyTaste(w);
}

void MyWidget::ohneVolumenWaehlen(MyFrame *buerettenFrame)
{
    tastenMessung = false;
    neueTaste(this);
    // The frame disappears before messen() opens its own dialogs, but its destruction waits for
    // the event loop, since this call may still be running inside one of the frame's button slots.
    buerettenFrame->hide();
    buerettenFrame->deleteLater();
    // Replaces a time entered earlier for the constant-flow burette. In the unit of that dialog,
    // 100 seconds for 100 ml, this is 1 ml per second.
    zeit100ml = 100;
    gleichlaufBuerette = false;
    messen();
}

void MyWidget::gleichlaufWaehlen(MyFrame *buerettenFrame)
{
    tastenMessung = false;
    neueTaste(this);
    buerettenFrame->hide();
    buerettenFrame->deleteLater();
    // gleichlaufBuerette is not set here: only a valid time in ok_100mlzeit() does that, so
    // cancelling the input leaves it false and starts no measurement.
    frame_gleichlaufbuer_sec2ml();
}

void MyWidget::tastenmessungWaehlen(MyFrame *buerettenFrame)
{
    buerettenFrame->hide();
    buerettenFrame->deleteLater();
    neueTaste(this);
    tastenMessung = true;

    // An earlier volume dialog goes together with its spin box, so that tastenSpinBox below refers
    // to the one the user now sees.
    delete tastenFrame.data();
    auto *f = new MyFrame(QString(), this);
    tastenFrame = f;
    f->setWindowTitle(QStringLiteral("Return-Tastenmessung"));
    f->setFont(font());   // the dialogs use the main window's 9-point font
    f->setFixedSize(300, 135);
    f->move(zentriertFuer(300, 135) - QPoint(0, 10));
    auto *l = new QLabel(QStringLiteral("Volumen an Titrator\npro Tastendruck [ml]:"), f);
    l->setGeometry(15, 15, 160, 44);
    auto *spin = new QDoubleSpinBox(f);
    spin->setGeometry(185, 22, 95, 30);
    spin->setDecimals(1);
    spin->setRange(0.5, 4.0);
    spin->setSingleStep(0.5);
    spin->setValue(1.0);
    tastenSpinBox = spin;
    QPushButton *ok = dateirahmen::knopf(f, QStringLiteral("ok"), QRect(40, 90, 100, 30));
    QPushButton *ab = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(160, 90, 100, 30));
    ok->setDefault(true);
    // The frame only hides: its spin box is read at the first Return press.
    connect(ok, &QPushButton::clicked, this, [this, f] {
        f->hide();
        messen();
    });
    connect(ab, &QPushButton::clicked, f, &QWidget::hide);
    f->show();
}

void MyWidget::frame_gleichlaufbuer_sec2ml()
{
    delete gleichlaufFrame.data();
    auto *f = new QFrame(this, Qt::Window);
    gleichlaufFrame = f;
    // Closing the window also destroys it, by "übernehmen", "abbrechen" or the title bar. That is
    // why ok_100mlzeit() checks both the frame and the input field before using them.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QStringLiteral("Gleichlaufbürette: Maßlösung"));
    f->setFont(font());   // the dialogs use the main window's 9-point font
    f->setFixedSize(380, 130);
    f->move(zentriertFuer(380, 130));
    auto *l = new QLabel(QStringLiteral("Zeit für die Zugabe von\n100 ml Maßlösung  [sec]:"), f);
    l->setGeometry(15, 18, 200, 44);
    auto *e = new QLineEdit(QStringLiteral("Zeit in sec"), f);
    e->setGeometry(225, 24, 135, 30);
    e->setToolTip(QStringLiteral("Zeit in Sekunden, die für die Zugabe\nvon 100ml Maßlösung benötigt wird"));
    zeit100mlEdit = e;
    QPushButton *ok = dateirahmen::knopf(f, QStringLiteral("übernehmen"), QRect(60, 82, 120, 30));
    QPushButton *ab = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(200, 82, 120, 30));
    connect(e, &QLineEdit::returnPressed, ok, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, &MyWidget::ok_100mlzeit);
    connect(ab, &QPushButton::clicked, f, &QWidget::close);
    f->show();
    // The field opens with a text instead of a number; being selected, it is replaced by the first
    // key typed.
    e->selectAll();
    e->setFocus();
}

void MyWidget::ok_100mlzeit()
{
    if (!gleichlaufFrame || !zeit100mlEdit)
        return;
    // The text has to be read before close(), which sends the frame and the input field in it to
    // destruction.
    const measurement::Zeit100ml z = measurement::zeit100mlLesen(zeit100mlEdit->text());
    zeit100mlEdit->setText(z.text);
    gleichlaufFrame->close();
    // Without usable seconds zeit100ml keeps its old value, gleichlaufBuerette is not set and
    // messen() is not called; the user has to begin again with the burette choice.
    if (!z.sekunden) {
        dialoge::information(this, QStringLiteral("Zeit für 100 ml Maßlösung"),
                             QStringLiteral("<b>Eingabe nicht korrekt.\nVorgang wiederholen!</b>"));
        messpanel.tE_param->clear();
        return;
    }
    zeit100ml = *z.sekunden;
    gleichlaufBuerette = true;
    messen();
}

// ---- Meter choice ----

void MyWidget::messen()
{
    // This check must come before the buffers are emptied: with a curve still in the store,
    // messpufferLeeren() would take away its values while the curve count stayed.
    if (!messungMoeglich())
        return;
    messpufferLeeren();
    yEinheitLabel->clear();
    xEinheiten.clear();
    yEinheiten.clear();
    rechteYAchse = false;
    // The question belongs to the first pass only. For the second meter messen() is called with
    // zweiKanalAngefordert still set, and goes straight on to the meter choice.
    if (!zweiKanalAngefordert && !messungBestaetigt())
        return;
    // One flag says that two channels are wanted, the other that the first meter's setup has
    // reached zweiKanalmessung(). Only both together mean that the second meter is due, and
    // aktuelleMessung is then still the first one, whose name is shown.
    if (zweiKanalAngefordert && zweiKanalModus) {
        const QString erstes = aktuelleMessung ? aktuelleMessung->geraetName : QString();
        dialoge::information(this, QStringLiteral("2-Kanalmessung"),
                             QStringLiteral("<b>'") + erstes
                                 + QStringLiteral("' wurde als erstes Gerät bestimmt. \nDas 2. Messgerät ist nun noch auszuwählen!</b>"));
        messpanel.cB_portBox->clear();
    }
    wandlerAuswahlZeigen();
}

bool MyWidget::messungMoeglich()
{
    if (kurvenAnzahl == 0)
        return true;
    meldung(QStringLiteral("Messung nicht möglich!"),
            kurvenAnzahl == 1 ? QStringLiteral("Eine Messung ist erst möglich, wenn\ndie aktuelle Messkurve gelöscht wird!")
                              : QStringLiteral("Eine Messung ist erst möglich, wenn\nalle Messkurven gelöscht werden!"));
    return false;
}

bool MyWidget::messungBestaetigt()
{
    const int k = dialoge::frage(
        this, QStringLiteral("Messung mit AD-Wandler"),
        QStringLiteral("<b>Im Folgenden ist die Option 2-Kanalmessung zu entscheiden und dann sind der "
                       "AD-Wandler, die Messparameter und\ndie Schnittstelle auszuwählen!</b>"),
        {{QStringLiteral("abbrechen"), QMessageBox::RejectRole},
         {QStringLiteral("weiter"), QMessageBox::YesRole},
         {QString(), QMessageBox::NoRole, true}},
        1, QMessageBox::Information);
    // The answer is the position in the button list: 0 is "abbrechen", 1 is "weiter". Changing the
    // order of the buttons changes what these numbers mean. Cancelling also drops the
    // constant-flow burette, so that it does not carry over into a later measurement.
    if (k == 0)
        gleichlaufBuerette = false;
    return k == 1;
}

void MyWidget::wandlerAuswahlZeigen()
{
    auto *f = new MyFrame(QString(), this);
    f->setWindowTitle(QStringLiteral("AD-Wandler-Auswahl"));
    f->setFont(font());   // the dialogs use the main window's 9-point font
    f->setFixedSize(295, 460);
    f->move(zentriertFuer(295, 460) - QPoint(0, 10));
    // The first text of a row is shown, the second is the key kept on the radio button as a
    // property. The order of the rows is the order in the dialog, and the first row is
    // preselected.
    static const char *const geraete[][2] = {
        {"Steiber ADW-16", "adw16"},       {"Voltcraft M3850D", "vcm3850d"},
        {"Voltcraft M-3610D", "vcm3610d"}, {"Voltcraft ME-42", "vcme42"},
        {"Voltcraft VC-820", "vc820"},     {"UNI-T UT70B", "ut70b"},
        {"Mastech MS8250D", "ms8250d"},    {"eigene Eingaben", ""},
        {"gespeicherte Wandlerdaten", "myadw"},
        {"weiteres Messgerät (libsigrok) …", "sigrok"},
    };
    // The meters and "ja"/"nein" are two exclusive groups of their own: as
    // automatic groups of one parent they would count the checked "nein" as
    // the checked button of the meters, and a click could uncheck a meter.
    auto *geraeteGruppe = new QButtonGroup(f);
    // Ten rows of 29 pixels from 15 put the last one at 276, ending at 300, just above the group
    // box at 315. An eleventh row would start at 305 and run into it, so the box, the buttons and
    // the frame height would have to move too.
    int y = 15;
    for (const auto &g : geraete) {
        auto *r = new QRadioButton(QString::fromUtf8(g[0]), f);
        r->setGeometry(25, y, 250, 24);
        r->setProperty("geraetSchluessel", QString::fromUtf8(g[1]));
        geraeteGruppe->addButton(r);
        f->wandlerAuswahl.append(r);
        y += 29;
    }
    f->wandlerAuswahl.first()->setChecked(true);
    auto *gruppe = new QGroupBox(QStringLiteral("2-Kanalmessung:"), f);
    gruppe->setGeometry(25, 315, 245, 60);
    gruppe->setToolTip(QStringLiteral("Aktivierung einer 2-Kanalmessung"));
    auto *kanalGruppe = new QButtonGroup(gruppe);
    f->zweiKanalJa = new QRadioButton(QStringLiteral("ja"), gruppe);
    f->zweiKanalJa->setGeometry(20, 25, 80, 24);
    auto *nein = new QRadioButton(QStringLiteral("nein"), gruppe);
    nein->setGeometry(120, 25, 80, 24);
    kanalGruppe->addButton(f->zweiKanalJa);
    kanalGruppe->addButton(nein);
    nein->setChecked(true);
    // In the pass for the second meter the number of channels is already decided, so the group is
    // locked with "nein" checked; wandlerGewaehlt() does not take that as a withdrawal.
    gruppe->setEnabled(!zweiKanalAngefordert);

    QPushButton *ok = dateirahmen::knopf(f, QStringLiteral("Ok"), QRect(30, 410, 100, 30));
    QPushButton *ab = dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(165, 410, 100, 30));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, f, &MyFrame::ok_myWandler);
    connect(ab, &QPushButton::clicked, f, &QWidget::close);
    connect(ab, &QPushButton::clicked, f, &QObject::deleteLater);
    f->show();
}

void MyWidget::wandlerGewaehlt(const QString &geraetSchluessel, bool zweiKanal)
{
    // The request is only ever set here, not cleared, because the second meter's dialog reports
    // "nein" from its locked group while the two-channel measurement is going on.
    if (zweiKanal)
        zweiKanalAngefordert = true;
    punktFarbe = QColor(Qt::blue);   // the markers of the recording

    for (QWidget *x : {static_cast<QWidget *>(messpanel.l_messwerte), static_cast<QWidget *>(messpanel.l_messparam),
                       static_cast<QWidget *>(messpanel.l_wandlerdaten), static_cast<QWidget *>(messpanel.l_sendezeichen),
                       static_cast<QWidget *>(messpanel.cB_portBox), static_cast<QWidget *>(messpanel.lE_Wandler),
                       static_cast<QWidget *>(messpanel.tE_ADWwerte), static_cast<QWidget *>(messpanel.tE_param),
                       static_cast<QWidget *>(messpanel.lE_sendEdit_usb), static_cast<QWidget *>(messpanel.pB_messparam),
                       static_cast<QWidget *>(messpanel.pB_secml), static_cast<QWidget *>(messpanel.pB_zeigeUSB),
                       static_cast<QWidget *>(messpanel.pB_openttyusb)})
        x->show();
    messpanel.mess_group_frame->setStyleSheet(QStringLiteral("color:black;background:lightgrey"));
    QFont gf = messpanel.mess_group_frame->font();
    gf.setPointSize(10);
    gf.setBold(true);
    messpanel.mess_group_frame->setFont(gf);
    messpanel.mess_group_frame->setTitle(QStringLiteral("Messen: Messparameter"));
    if (tastenMessung || gleichlaufBuerette)
        messpanel.pB_secml->hide();

    // Both conditions have to be read before the new object is created, since aktuelleMessung is
    // still the first meter here and is overwritten below.
    const bool zweitesGeraet = zweiKanalModus && aktuelleMessung;
    if (zweitesGeraet) {
        // The first object lets go of the shared panel before the second one takes over; otherwise
        // a click on the port or parameter buttons would reach both. The new recording and the
        // emptied units keep values of an earlier pair of meters out of this one.
        aktuelleMessung->panelAbgeben();
        zweiKanalAufnahme = std::make_shared<measurement::ZweiKanalAufnahme>();
        kanalEinheiten.clear();
        kanal2FelderAnlegen();
    }
    auto *m = new MyMess(this);
    if (zweitesGeraet)
        m->kanal = 2;
    // From here on aktuelleMessung is the meter created last. The first meter stays a direct child
    // of the main window, which is how MyMess::laufende() and journalBeginnen() still find it.
    aktuelleMessung = m;
    // A libsigrok meter is chosen in its own dialog, not by a parameter file.
    const bool sigrok = geraetSchluessel == measurement::sigrokSchluessel();
    // For a libsigrok meter no file is tried at all. For the other keys a failed load is not an
    // error: the converter dialog opens below and the user enters the data.
    const bool dateiDa = !sigrok && m->parameterdateiLaden(geraetSchluessel);
    // The loop above has shown the open button together with the rest of the panel; it is hidden
    // again because no connection is set yet. sigrokUebernehmen() shows it once a connection
    // stands in the port box.
    messpanel.pB_openttyusb->hide();
    messpanel.pB_messstart->hide();
    for (QPushButton *k : {messpanel.pB_openttyusb, messpanel.pB_zeigeUSB}) {
        QFont f = k->font();
        f.setPointSize(10);
        f.setBold(false);
        k->setFont(f);
    }
    if (sigrok) {
        messpanel.lE_Wandler->clear();
        m->sigrokDialog();
    } else if (!dateiDa) {
        messpanel.lE_Wandler->clear();
        m->wandlerDialog();
    }
    messpanel.mess_group_frame->setEnabled(true);
    messpanel.mess_group_frame->show();
    // With the second meter chosen, the Return-key mode moves from tastenMessung to the helper.
    // During the first meter's setup zweiKanalModus is still false, so tastenMessung survives
    // until then. Code that asks for a Return-key measurement must therefore check both flags, as
    // keyPressEvent() and journalBeginnen() do.
    if (zweiKanalModus && tastenMessung && taste) {
        taste->zweiKanalTasten = true;
        tastenMessung = false;
    }
}

// ---- Recording into the store ----

void MyWidget::messwertEintragen(double x, double y, const QString &xEinheit, const QString &yEinheit,
                                 bool neuZeichnen)
{
    // A refused value leaves everything below untouched: no unit, no journal entry, no drawing.
    if (!messwertAnhaengen(x, y))
        return;
    const int k = xWerte.size();
    // The units are entered once, with the first value, so that the unit lists keep one entry for
    // the curve however many values follow. A single value can only be seen as a point.
    if (k == 1) {
        xEinheiten.append(xEinheit);
        yEinheiten.append(yEinheit);
        xEinheitLabel->setText(xEinheit);
        yEinheitLabel->setText(yEinheit);
        xEinheitLabel->show();
        yEinheitLabel->show();
        rB_PunkteKurve->setChecked(true);
    } else {
        // From the second value on there is a line to draw. The two point modes are locked for the
        // rest of the recording; messsperreAufheben() unlocks them.
        if (k == 2) {
            rB_LinienKurve->setChecked(true);
            rB_PunkteKurve->setEnabled(false);
            rB_PunkteLinienKurve->setEnabled(false);
        }
        label->show();
    }
    pixelX.clear();
    pixelY.clear();
    // Written before anything is drawn, so the journal already has the value if drawing goes
    // wrong.
    journalNachtragen();
    // messkurveNeuAufbauen() passes false because it enters many rows in a loop and draws once at
    // the end.
    if (neuZeichnen) {
        pB_zeichnenClicked();
        aepSchaetzungZeigen();
    }
}

void MyWidget::aepSchaetzungZeigen()
{
    // A time axis or two channels have no equivalence volume to estimate.
    if (!messungLaeuft || zweiKanalModus || xEinheiten.value(0) != QLatin1String("ml"))
        return;
    const auto s = evaluation::aepSchaetzen(xWerte, yWerte);
    // The status bar is reset only while it still shows the estimate itself; a message that
    // arrived later, such as a lost connection, stays.
    if (!s) {
        // A later, steeper rise that has not yet passed takes an estimate back.
        if (messpanel.l_aepSchaetzung->isVisible() && statusBar()->currentMessage() == messpanel.l_aepSchaetzung->text())
            statusMelden(QStringLiteral("Aufnahme von Messwerten"));
        messpanel.l_aepSchaetzung->hide();
        return;
    }
    const QString text = evaluation::schaetzungsText(*s, xEinheiten.value(0), yEinheiten.value(0));
    messpanel.l_aepSchaetzung->setText(text);
    messpanel.l_aepSchaetzung->show();
    statusMelden(text);
}

void MyWidget::zweiKanalKurvenZeigen()
{
    if (!zweiKanalAufnahme)
        return;
    // The journal takes its values from the recording, not from the curves rebuilt below, so it
    // can be brought up to date first.
    journalNachtragen();
    // The channel buffers are what the end writes into the channel files.
    kanal1X = zweiKanalAufnahme->x(1);
    kanal1Y = zweiKanalAufnahme->y(1);
    kanal2X = zweiKanalAufnahme->x(2);
    kanal2Y = zweiKanalAufnahme->y(2);
    const measurement::Kurvenlage l = zweiKanalAufnahme->kurvenlage();
    // Without values the channel buffers are up to date, but the curves and units stay as they
    // were. This also protects zweiKanalEinheitenZeigen(), which needs at least one channel.
    if (l.x.isEmpty())
        return;
    // Has to be asked before xWerte is overwritten with the new layout.
    const bool ersterWert = xWerte.isEmpty();
    // Rebuilt from the channels at each value: a value of channel 1 goes
    // before the values of channel 2, so it cannot simply be appended. The
    // curve ends match the ranges, so that rebuilding the ranges (the end
    // appends the last one) keeps two curves.
    xWerte = urXWerte = l.x;
    yWerte = urYWerte = l.y;
    kurvenBereiche = l.bereiche;
    kurvenEnden = l.kurvenEnden;
    kurvenAnzahl = l.kurven;
    bereicheAktuell = true;
    wertAnzahl = xWerte.size();
    grenzenAusDaten(xWerte, yWerte);
    zweiKanalEinheitenZeigen(l.kanaele);
    // The first value is shown as a point, later ones as lines. The enabled state of the point
    // button serves as the marker that the switch is still to be made, so it happens once and not
    // at every value.
    if (ersterWert) {
        rB_PunkteKurve->setChecked(true);
    } else if (rB_PunkteKurve->isEnabled()) {
        rB_LinienKurve->setChecked(true);
        rB_PunkteKurve->setEnabled(false);
        rB_PunkteLinienKurve->setEnabled(false);
    }
    pixelX.clear();
    pixelY.clear();
    pB_rechteYachse->hide();
    pB_zeichnenClicked();
}

void MyWidget::zweiKanalEinheitenZeigen(const QVector<int> &kanaele)
{
    // Both channels share the kind of x axis: ml when Return presses or the constant-flow burette
    // supply volumes, otherwise seconds.
    const QString xEinheit = ((taste && taste->zweiKanalTasten) || gleichlaufBuerette) ? QStringLiteral("ml")
                                                                                        : QStringLiteral("sec");
    xEinheiten.clear();
    yEinheiten.clear();
    for (int k : kanaele) {
        // Channels count from 1, the list of units from 0. value() returns an empty text for a
        // missing entry, so a channel whose unit is not known yet shows "---" instead of failing.
        const QString e = kanalEinheiten.value(k - 1);
        xEinheiten << xEinheit;
        yEinheiten << (e.isEmpty() ? QStringLiteral("---") : e);
    }
    xEinheitLabel->setText(xEinheiten.first());
    yEinheitLabel->setText(yEinheiten.first());
    xEinheitLabel->show();
    yEinheitLabel->show();
}

void MyWidget::messungVergessen(MyMess *messung)
{
    // At the end of a two-channel measurement this runs for both objects, but only the one created
    // last is the current one. Deletion is deferred because zweiKanalBeenden() calls this from a
    // method of one of these very objects.
    if (aktuelleMessung == messung)
        aktuelleMessung = nullptr;
    tastenMessung = false;
    messung->deleteLater();
}

// ---- What a measurement object does with the main window ----

void MyWidget::hauptknoepfeZeigen(bool sichtbar)
{
    for (QPushButton *k : {pB_beenden, pB_loeschen, pB_zeichnen, pB_einlesen, pB_messen})
        k->setVisible(sichtbar);
}

void MyWidget::fuerMessungSperren()
{
    // The step is opened before the lock and before the first value, so that the whole recording
    // falls into it.
    messSchrittOeffnen();
    if (schritteFenster)
        schritteFenster->setEnabled(false);
    QList<QObject *> sperren;
    for (QAction *a : qAsConst(messGesperrteAktionen))
        sperren << a;
    sperren << listWidget;
    for (QToolButton *k : qAsConst(werkzeugKnoepfe))
        if (k != infosKnopf)
            sperren << k;
    for (QObject *o : qAsConst(sperren)) {
        // Only objects blocked here are remembered. One that was already blocked by someone else
        // stays out of messSperre, so messsperreAufheben() does not release it by mistake, and
        // locking again for the second meter adds nothing twice.
        if (!o->signalsBlocked() && !messSperre.contains(o)) {
            o->blockSignals(true);
            messSperre << o;
        }
    }
    // The main window needs the keyboard focus, because Return and Escape are handled in its
    // keyPressEvent().
    activateWindow();
    setFocus();
}

void MyWidget::messsperreAufheben()
{
    // Undoes the lock that the second recorded value has put on the point modes.
    rB_PunkteKurve->setEnabled(true);
    rB_PunkteLinienKurve->setEnabled(true);
    for (QObject *o : qAsConst(messSperre))
        o->blockSignals(false);
    messSperre.clear();
    if (schritteFenster)
        schritteFenster->setEnabled(true);
    // Cancelled before it recorded: the step closes here (a recording that
    // ends closes it once its curve is complete).
    if (!messungLaeuft)
        messSchrittSchliessen();
}

bool MyWidget::werteListeVerbergen()
{
    // isVisibleTo() tells whether the list would show together with the main window, so the answer
    // is right even while the main window itself is hidden. The caller gets the former state and
    // can hand it to werteListeZeigen().
    const bool sichtbar = listWidget->isVisibleTo(this);
    listWidget->hide();
    return sichtbar;
}

void MyWidget::werteListeZeigen(bool sichtbar)
{
    listWidget->setVisible(sichtbar);
    if (sichtbar)
        label->setText(QStringLiteral("%1 Messwerte").arg(listWidget->count()));
    label->setVisible(sichtbar);
}

void MyWidget::messpufferLeeren()
{
    // Only the values go; curve counts, ranges and units are not touched. messen() calls this
    // after it has made sure that no curve exists.
    for (QVector<double> *v : {&xWerte, &kanal1X, &kanal2X, &urXWerte, &yWerte, &kanal1Y, &kanal2Y, &urYWerte})
        v->clear();
}

void MyWidget::messzeilenZeigen(const QStringList &zeilen, int anzahl, bool zaehlerZeigen)
{
    // The live list is created with the first rows and again after it has been deleted, for
    // instance between two measurements.
    if (!messListe) {
        messListe = new WertListe(this);
        messListe->setGeometry(50, 60, 120, 240);
        messListe->show();
    }
    messListe->addItems(zeilen);
    messListe->scrollToBottom();
    listWidget->addItems(zeilen);
    listWidget->scrollToBottom();
    // The count comes from the caller and not from the list: a Return press with two channels adds
    // two rows at once, a single reading one.
    label->setText(QStringLiteral("%1 Messwerte").arg(anzahl));
    if (zaehlerZeigen)
        label->show();
}

void MyWidget::kanal2FelderAnlegen()
{
    // Removes the fields of an earlier second channel first, since the pointers below are
    // overwritten and the old widgets would stay in the window.
    kanal2FelderEntfernen();
    auto neuesFeld = [this](int y) {
        auto *e = new QLineEdit(this);
        e->setGeometry(90, y, 100, 27);
        e->setReadOnly(true);
        e->setFont(messpanel.lE_Yaktuell->font());
        // The fields must not take the focus, or Return presses would go to them instead of the
        // main window.
        e->setFocusPolicy(Qt::NoFocus);
        e->hide();
        return e;
    };
    auto neuesLabel = [this](const QString &text, int y) {
        auto *l = new QLabel(text, this);
        l->setGeometry(90, y, 90, 18);
        l->hide();
        return l;
    };
    messpanel.l_Y2aktuell = neuesLabel(QStringLiteral("<b>Y2-Wert:</b>"), 353);
    messpanel.l_X2aktuell = neuesLabel(QStringLiteral("<b>X2-Wert:</b>"), 396);
    messpanel.lE_Y2aktuell = neuesFeld(369);
    messpanel.lE_X2aktuell = neuesFeld(411);
}

void MyWidget::kanal2FelderEntfernen()
{
    // Deleting a null pointer does nothing, so this may run without a second channel and more than
    // once.
    delete messpanel.l_X2aktuell.data();
    delete messpanel.l_Y2aktuell.data();
    delete messpanel.lE_X2aktuell.data();
    delete messpanel.lE_Y2aktuell.data();
}

void MyWidget::statusMelden(const QString &text)
{
    statusBar()->showMessage(text);
}

void MyWidget::messungAbgeschlossen()
{
    // Cleared first, so that Return and Escape no longer count as measuring keys once the end has
    // begun.
    messungLaeuft = false;
    pB_beenden->show();
    statusMelden(QStringLiteral("Die Aufnahme von Messwerten ist abgeschlossen"));
    // The end of the curve is the number of values recorded so far. It has to be entered before
    // the step closes, so that the step contains the finished curve.
    kurvenEnden.append(wertAnzahl);
    messSchrittSchliessen();
}

void MyWidget::messSchrittOeffnen()
{
    // What the recording does to the store is one step, from here to its end.
    if (!messSchrittOffen) {
        // The flag keeps beginning and ending in pairs: if the window is locked a second time, the
        // recording stays in the step already open.
        messSchrittOffen = true;
        schrittBeginnen();
    }
}

void MyWidget::messSchrittSchliessen()
{
    // The end of a recording and the release of the lock both come here. Whichever is first closes
    // the step, the other finds nothing open.
    if (!messSchrittOffen)
        return;
    messSchrittOffen = false;
    schrittBeenden(QStringLiteral("Messung"));
}

void MyWidget::messkurveNeuAufbauen(const QString &yEinheit)
{
    // The curve is rebuilt from the rows recorded, so that it holds exactly
    // what the list shows. Without a row list (no Return press after the
    // start) the list of values holds the starting point.
    const QStringList zeilen = (messListe ? messListe.data() : listWidget)->texte();
    const QString xLabel = xEinheitLabel->text();
    const QString yLabel = yEinheitLabel->text();
    // The rows and label texts are copied before this call because they are needed after
    // everything has been cleared.
    alleKurvenLoeschen();
    const QString xEinheit = (gleichlaufBuerette || tastenMessung) ? QStringLiteral("ml") : QStringLiteral("sec");
    for (const QString &zeile : qAsConst(zeilen)) {
        // A row that cannot be read as a value is left out of the list and of the curve alike, so
        // both keep the same number of entries.
        if (const auto p = measurement::zeileLesen(zeile)) {
            listWidget->addItem(zeile);
            messwertEintragen(p->x, p->y, xEinheit, yEinheit, false);
        }
    }
    delete messListe.data();
    // Entering the first row has set the labels from the units passed in; the texts shown before
    // the rebuild are put back.
    xEinheitLabel->setText(xLabel);
    yEinheitLabel->setText(yLabel);
    pB_rechteYachse->hide();
    if (!xWerte.isEmpty())
        pB_zeichnenClicked();

    messInfos = QStringLiteral("Messreihe vom ") + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                + QStringLiteral(", ") + QString::number(xWerte.size()) + QStringLiteral(" Messwerte");
    kurvenInfos.append(messInfos);
}

// ---- The journal ----

QString MyWidget::journalOrdner()
{
    return programmordner::benutzerOrdner() + QStringLiteral("/journal");
}

void MyWidget::journalBeginnen()
{
    // One journal covers the whole run: if another meter starts while it is open, it goes on with
    // the same file.
    if (journal)
        return;
    data::JournalKopf k;
    k.start = QDateTime::currentDateTime();
    // The two-channel Return-key mode is asked first because tastenMessung has been cleared for it
    // by then. The order of the checks decides which mode is written.
    k.modus = (taste && taste->zweiKanalTasten) ? QStringLiteral("zweiKanalTaste")
              : tastenMessung                   ? QStringLiteral("taste")
              : gleichlaufBuerette              ? QStringLiteral("gleichlauf")
                                                : QStringLiteral("ohneVolumen");
    k.xEinheit = (gleichlaufBuerette || tastenMessung || (taste && taste->zweiKanalTasten)) ? QStringLiteral("ml")
                                                                                          : QStringLiteral("sec");
    QList<MyMess *> messungen = findChildren<MyMess *>(QString(), Qt::FindDirectChildrenOnly);
    // The position of a meter and its unit in the header follows its channel number, whatever
    // order the objects are found in.
    std::sort(messungen.begin(), messungen.end(), [](MyMess *a, MyMess *b) { return a->kanal < b->kanal; });
    for (MyMess *m : qAsConst(messungen)) {
        if (k.geraete.size() >= 2)
            break;
        k.geraete << m->geraetName;
        k.yEinheiten << (m->messeinheit.isEmpty() ? QStringLiteral("---") : m->messeinheit);
        // With two meters the header keeps one interval, that of the later one in channel order.
        k.intervall = m->messintervall;
    }
    if (k.geraete.isEmpty())
        return;
    // The info text is entered only when the series is saved after its
    // end; the recovered curves get the info line the end would give them.
    QDir().mkpath(journalOrdner());
    auto j = std::make_unique<data::JournalSchreiber>();
    // Year first and fixed widths make the order of names the order in time, so journalePruefen(),
    // which sorts by name, asks about the oldest recording first.
    const QString name = k.start.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) + QStringLiteral(".vxj");
    // A journal that cannot be written must not stop the measurement; the
    // status bar says that this run is not protected.
    if (!j->oeffnen(QDir(journalOrdner()).filePath(name), k)) {
        statusMelden(QStringLiteral("Das Messprotokoll für den Fall eines Absturzes kann nicht angelegt werden (%1).")
                         .arg(j->fehler()));
        return;
    }
    // The member is set only after the file could be opened. Elsewhere a journal that is not null
    // therefore means one that can be written, and without it journalNachtragen() and
    // journalBeenden() simply return.
    journal = std::move(j);
    journalGezaehlt = QVector<int>(2, 0);
    // The timer is created once and serves all later journals. Its function asks for the journal
    // again, because the recording may have ended by the time it fires.
    if (!journalSyncUhr) {
        journalSyncUhr = new QTimer(this);
        journalSyncUhr->setSingleShot(true);
        journalSyncUhr->setInterval(int(data::JournalSchreiber::syncAbstandMs));
        connect(journalSyncUhr, &QTimer::timeout, this, [this] {
            if (journal && journal->ungesichert())
                journal->sync();
        });
    }
}

void MyWidget::journalNachtragen()
{
    if (!journal)
        return;
    auto nachtragen = [this](int kanal, const QVector<double> &xs, const QVector<double> &ys) {
        // The counter is a reference into journalGezaehlt, so it keeps its place between calls.
        // With 3 values written and 5 present, the entries at index 3 and 4 are written and the
        // counter becomes 5. While a curve is rebuilt from its rows the counter is already at the
        // old length, so nothing is written twice.
        int &n = journalGezaehlt[kanal - 1];
        for (; n < xs.size() && n < ys.size(); ++n)
            journal->wert({kanal, xs[n], ys[n]});
    };
    // With two channels xWerte holds both curves one after the other, and new values of channel 1
    // move those of channel 2. Only the recording keeps the channels apart so that counting on
    // works.
    if (zweiKanalAufnahme) {
        nachtragen(1, zweiKanalAufnahme->x(1), zweiKanalAufnahme->y(1));
        nachtragen(2, zweiKanalAufnahme->x(2), zweiKanalAufnahme->y(2));
    } else {
        nachtragen(1, xWerte, yWerte);
    }
    // A value written right after a sync waits for the next value only as
    // long as the sync interval: then the timer brings it to the disk.
    if (journal->ungesichert() && !journalSyncUhr->isActive())
        journalSyncUhr->start();
}

void MyWidget::journalePruefen()
{
    QDir ordner(journalOrdner());
    if (!ordner.exists())
        return;
    const QDateTime jetzt = QDateTime::currentDateTime();
    for (const QFileInfo &fi : ordner.entryInfoList({QStringLiteral("*.vxj")}, QDir::Files, QDir::Name)) {
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray inhalt = f.read(data::maxDateiGroesse);
        const data::Journal j = data::journalLesen(inhalt);
        f.close();
        // A finished journal needs no question and is kept for a while. One last changed on the
        // 1st is still there on the 8th (7 days) and is removed from the 9th on (8 days).
        if (j.beendet) {
            if (fi.lastModified().daysTo(jetzt) > 7)
                QFile::remove(fi.filePath());
            continue;
        }
        // The journal of the running measurement has no end mark either, but it is not a leftover.
        if (journal && journal->pfad() == fi.filePath())
            continue;
        // Moved into a subfolder rather than deleted: the search above lists only this folder, so
        // the file is not asked about again but can still be recovered by hand.
        const auto beiseitelegen = [&ordner, &fi] {
            ordner.mkpath(QStringLiteral("verworfen"));
            QFile::rename(fi.filePath(), ordner.filePath(QStringLiteral("verworfen/") + fi.fileName()));
        };
        // Nothing recorded (ended right after the start, or a header that the
        // crash cut): nothing to ask about; the file is kept aside all the same.
        if (j.werte.isEmpty()) {
            beiseitelegen();
            continue;
        }
        const int k = dialoge::frage(this, QStringLiteral("Messung wiederherstellen"),
                                     data::journalFrage(j),
                                     {{QStringLiteral("wiederherstellen"), QMessageBox::YesRole},
                                      {QStringLiteral("verwerfen"), QMessageBox::DestructiveRole},
                                      {QStringLiteral("später"), QMessageBox::RejectRole}},
                                     0, QMessageBox::Question,
                                     j.uebersprungen > 0
                                         ? QStringLiteral("%1 beschädigte Zeilen am Ende wurden übersprungen.").arg(j.uebersprungen)
                                         : QString());
        // The numbers are positions in the button list. "später" is 2 and matches neither branch,
        // so the file stays as it is and the question returns at the next check.
        if (k == 1) {
            beiseitelegen();
        } else if (k == 0) {
            // Restored once: marked finished, so that the next start does not ask again.
            // A line cut by the crash is dropped, so that the mark stands on
            // its own line and the cut value never reads as a whole one.
            if (f.resize(inhalt.lastIndexOf('\n') + 1) && f.open(QIODevice::Append))
                f.write(data::journalEndeZeile(jetzt));
            f.close();
            journalWiederherstellen(j);
        }
    }
}

void MyWidget::journalWiederherstellen(const data::Journal &j)
{
    const QVector<data::JournalKurve> kurven = data::journalKurven(j);
    if (kurven.isEmpty() || kurvenAnzahl + kurven.size() > data::Kurvenspeicher::maxKurven)
        return;
    // The local object lasts until the function returns, so curves, list and labels all change
    // within the one step it stands for.
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("Messung wiederherstellen"));
    for (const data::JournalKurve &k : kurven)
        kurveAnhaengen(k.x, k.y, k.xEinheit, k.yEinheit, k.info);
    // The info the save question offers, as after the end of a recording.
    messInfos = kurven.last().info;
    // The list is emptied and filled again from the store, so it also shows curves that were there
    // before the restored ones.
    listWidget->clear();
    listeNeuFuellen();
    listWidget->show();
    label->setText(QStringLiteral("%1 Messwerte").arg(xWerte.size()));
    label->show();
    xEinheitLabel->setText(xEinheiten.first());
    yEinheitLabel->setText(yEinheiten.first());
    xEinheitLabel->show();
    yEinheitLabel->show();
    // The labels for a second curve are only needed when the journal gives more than one, as after
    // a two-channel measurement.
    if (kurven.size() > 1) {
        kurve2LabelsAnlegen();
        kurve2EinheitenZeigen();
    }
    rB_PunkteKurve->setChecked(true);
    pB_zeichnenClicked();
    statusMelden(QStringLiteral("Wiederhergestellte Messung vom %1").arg(j.kopf.start.toString(QStringLiteral("dd.MM.yyyy hh:mm"))));
    infos_speichern();
}

void MyWidget::journalBeenden()
{
    if (!journal)
        return;
    // Values not written yet must get into the file before its end mark. Without that mark
    // journalePruefen() would take a properly ended measurement for an interrupted one.
    journalNachtragen();
    journal->beenden(QDateTime::currentDateTime());
    journal.reset();
    // The timer may still be waiting for a sync of the journal just closed.
    journalSyncUhr->stop();
}

// ---- Keys ----

void MyWidget::keyPressEvent(QKeyEvent *e)
{
    // Outside a recording all keys keep their normal effect; the special meaning of Return and
    // Escape applies only while values are being taken.
    if (!messungLaeuft) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        if (aktuelleMessung)
            aktuelleMessung->beende_Messung();
        return;
    }
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    // In a recording driven by time a Return press is swallowed here: it records nothing and is
    // not passed on to the base class.
    if (!tastenMessung && !(taste && taste->zweiKanalTasten))
        return;
    if (!zweiKanalModus) {
        get_werte_taste_1_kanal();
        return;
    }
    // The hint has to come before the press is recorded, since it counts the pairs that exist so
    // far.
    tastenHinweis();
    get_werte_taste_2_kanal();
}

void MyWidget::tastenHinweis()
{
    // Shown at the first press of a two-channel Return-key measurement and
    // taken away at the second.
    const int paare = zweiKanalAufnahme ? zweiKanalAufnahme->paare() : 0;
    // The starting point is pair 1 and needs no press. One pair therefore means that the first
    // press is just arriving, two pairs the second.
    if (paare == 1) {
        auto *f = new MyFrame(QString(), this);
        f->setObjectName(QStringLiteral("tastenmessungHinweis"));
        // As a window of its own it still remains a child of the main window, so findChild() finds
        // it by its object name here and in zweiKanalBeenden(). It opens without taking the focus,
        // so the next Return still reaches the main window.
        f->setParent(this, Qt::Window);
        f->setWindowTitle(QStringLiteral("Tastenmessung"));
        f->setFont(font());
        f->setFixedSize(455, 100);
        f->move(zentriertFuer(455, 100));
        f->setAttribute(Qt::WA_ShowWithoutActivating);
        auto *l1 = new QLabel(QStringLiteral("<b>Die Messung ist aktiv.</b>"), f);
        l1->setGeometry(20, 15, 415, 25);
        auto *l2 = new QLabel(QStringLiteral("<b>Die Anzeige erfolgt nach der 3. Titratorzugabe.</b>"), f);
        l2->setGeometry(20, 50, 415, 25);
        f->show();
        activateWindow();
    } else if (paare == 2) {
        delete findChild<MyFrame *>(QStringLiteral("tastenmessungHinweis"));
    }
}

void MyWidget::get_werte_taste_1_kanal()
{
    pB_rechteYachse->hide();
    // The starting point is not recorded by a press. Until it is there, a press has no volume to
    // add to and is ignored.
    if (xWerte.isEmpty() || !aktuelleMessung)
        return;
    // An overload or a silent meter gives no value to record.
    if (!aktuelleMessung->aufnahmeBereit())
        return;
    if (xWerte.size() == 1) {
        // First press: the volume step is fixed now, later changes of the
        // spin box do not count.
        volumenProTaste = tastenSpinBox ? tastenSpinBox->value() : 1.0;
        // The live list starts again with the starting point as row 1, so that the rows of the
        // presses follow on from it.
        delete messListe.data();
        messListe = new WertListe(this);
        messListe->setGeometry(50, 60, 120, 240);
        messListe->addItem(measurement::messzeile(1, measurement::messText(xWerte.first()),
                                                  measurement::messText(yWerte.first())));
        messListe->show();
    }
    MyMess *m = aktuelleMessung;
    // The volume is counted on from the last recorded one. From 0 ml with a step of 0.5 ml, three
    // presses give 0.5, 1.0 and 1.5.
    const double x = measurement::sechsStellen(xWerte.last() + volumenProTaste);
    // The value read is the meter's own; the calibration is applied here, once, and has no effect
    // if none was made.
    const double y = measurement::sechsStellen(m->kalibrierterWert(m->aktuellerWert));
    const QString xText = measurement::messText(x);
    const QString yText = measurement::messText(y);
    xEinheitLabel->setText(QStringLiteral("ml"));
    messpanel.lE_Xaktuell->setText(xText);
    messpanel.lE_Yaktuell->setText(yText);
    if (m->grossanzeigeAn)
        m->grossanzeigeKanal1(xText, yText);

    // The new value is not in the store yet, hence the 1: the starting point is row 1, the first
    // press row 2. The rows matter beyond display, because messkurveNeuAufbauen() reads the curve
    // back from them.
    const int n = xWerte.size() + 1;
    messzeilenZeigen({measurement::messzeile(n, xText, yText)}, n);
    messwertEintragen(x, y, QStringLiteral("ml"), m->yEinheit());
}

void MyWidget::get_werte_taste_2_kanal()
{
    pB_rechteYachse->hide();
    if (!zweiKanalAufnahme || !aktuelleMessung)
        return;
    // An overload or a silent meter gives no pair to record.
    for (MyMess *m : MyMess::laufende(this))
        if (!m->aufnahmeBereit())
            return;
    // Only the starting point so far: the volume step is fixed now.
    if (zweiKanalAufnahme->paare() == 1)
        volumenProTaste = tastenSpinBox ? tastenSpinBox->value() : 1.0;
    // One press advances the shared volume and yields a value for each channel, or no result, in
    // which case nothing is shown or recorded. The current object only enters the pair; it does so
    // for both channels.
    if (const auto p = zweiKanalAufnahme->taste(volumenProTaste))
        aktuelleMessung->paarEintragen(*p);
}

void MyWidget::pB_GrossanzeigeKlick()
{
    MyMess *m = aktuelleMessung;
    if (!m)
        return;
    // The visible window decides, not grossanzeigeAn: show_in_mywidget() hides the display but
    // leaves that flag set.
    if (m->grossanzeigeFrame && m->grossanzeigeFrame->isVisible()) {
        m->show_in_mywidget();
        return;
    }
    // With the flag cleared, Mess_Grossanzeige() lays out the display afresh for one or two
    // channels before it sets the flag again. Otherwise a layout from before the change to two
    // channels would remain.
    m->grossanzeigeAn = false;
    m->Mess_Grossanzeige();
}
