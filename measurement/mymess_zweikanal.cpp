// The large display of a measurement object and the two-channel
// measurement: the setup of the second meter, the recording of both meters
// into their own channels, and the common end that writes and loads the
// channel files.
#include "measurement/mymess.h"

#include "app/mywidget.h"
#include "data/zweikanal.h"
#include "measurement/grossanzeige.h"
#include "measurement/messablauf.h"
#include "measurement/mytaste.h"
#include "measurement/zweikanalaufnahme.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

namespace {

void lcdZeigen(QLCDNumber *lcd, const QString &text)
{
    if (!lcd)
        return;
    const QString t = measurement::lcdText(text, lcd->digitCount());
    // A value whose whole part needs more places than the display has.
    lcd->display(t.isEmpty() ? QStringLiteral("-E-") : t);
}

void einheitZeigen(QLabel *label, const QString &text)
{
    if (!label)
        return;
    QFont f = label->font();
    f.setPixelSize(38);
    label->setFont(f);
    label->setText(text);
}

} // namespace

// ---- Large display ----

void MyMess::grossanzeigeAnlegen()
{
    grossanzeigeFrame = new MyFrame(QString(), mainwin);
    grossanzeigeFrame->hide();
    // Return must keep reaching the main window while the display is open.
    grossanzeigeFrame->setAttribute(Qt::WA_ShowWithoutActivating);
    grossanzeigeFrame->setFocusPolicy(Qt::NoFocus);
    lcdY1 = new QLCDNumber(grossanzeigeFrame);
    lcdX1 = new QLCDNumber(grossanzeigeFrame);
    lcdY2 = new QLCDNumber(grossanzeigeFrame);
    lcdX2 = new QLCDNumber(grossanzeigeFrame);
    for (QLCDNumber *l : {lcdY1, lcdX1, lcdY2, lcdX2}) {
        l->setDigitCount(l == lcdY1 || l == lcdY2 ? 5 : measurement::xAnzeigeStellen);
        l->setSmallDecimalPoint(true);
        l->setMode(QLCDNumber::Dec);
        l->setFrameShape(QFrame::NoFrame);
        l->setSegmentStyle(QLCDNumber::Flat);
    }
    einheitY1 = new QLabel(grossanzeigeFrame);
    einheitX1 = new QLabel(grossanzeigeFrame);
    einheitY2 = new QLabel(grossanzeigeFrame);
    einheitX2 = new QLabel(grossanzeigeFrame);
}

void MyMess::Mess_Grossanzeige()
{
    MyWidget *w = mainwin;
    MyFrame *f = grossanzeigeFrame;
    if (!f)
        return;
    const bool zweiKanal = w->zweiKanalModus;
    const bool zweiKanalTasten = w->taste && w->taste->zweiKanalTasten;
    if (!grossanzeigeAn) {
        f->setWindowTitle(QStringLiteral("Messwert - Großanzeige"));
        f->setFixedSize(681, 406);
        f->move(w->pos() + QPoint(230, 100));
        for (QLabel *l : {einheitY1, einheitX1, einheitY2, einheitX2})
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (!zweiKanal) {
            lcdY1->setGeometry(130, 60, 391, 171);
            lcdX1->setGeometry(305, 252, 221, 71);
            einheitY1->setGeometry(530, 115, 140, 60);
            einheitX1->setGeometry(535, 257, 140, 60);
            for (QWidget *x : {static_cast<QWidget *>(lcdY2), static_cast<QWidget *>(lcdX2),
                               static_cast<QWidget *>(einheitY2), static_cast<QWidget *>(einheitX2)})
                x->hide();
        } else {
            lcdY1->setGeometry(130, 5, 450, 100);
            lcdX1->setGeometry(305, 115, 220, 71);
            lcdY2->setGeometry(130, 215, 450, 100);
            lcdX2->setGeometry(305, 325, 220, 71);
            // The Y units stand left of their displays, where the frame has room.
            einheitY1->setGeometry(5, 15, 140, 80);
            einheitX1->setGeometry(535, 110, 140, 80);
            einheitY2->setGeometry(5, 225, 140, 80);
            einheitX2->setGeometry(535, 320, 140, 80);
            for (QWidget *x : {static_cast<QWidget *>(lcdY2), static_cast<QWidget *>(lcdX2),
                               static_cast<QWidget *>(einheitY2), static_cast<QWidget *>(einheitX2)})
                x->show();
            kanal2AnzeigeZeigen(false);
        }
    }
    f->show();
    grossanzeigeAn = true;
    for (QWidget *x : {static_cast<QWidget *>(w->messpanel.lE_Yaktuell), static_cast<QWidget *>(w->messpanel.lE_Xaktuell),
                       static_cast<QWidget *>(w->messpanel.l_Yaktuell), static_cast<QWidget *>(w->messpanel.l_Xaktuell),
                       static_cast<QWidget *>(w->listWidget)})
        x->hide();
    if (zweiKanalTasten)
        kanal2AnzeigeZeigen(false);
    w->messpanel.pB_grossanzeige->setText(QStringLiteral("Großanz. verbergen"));
    // The values shown so far, so that the display is not empty until the next one.
    if (!w->messpanel.lE_Yaktuell->text().isEmpty())
        grossanzeigeKanal1(w->messpanel.lE_Xaktuell->text(), w->messpanel.lE_Yaktuell->text());
    if (zweiKanal && w->messpanel.lE_Y2aktuell && !w->messpanel.lE_Y2aktuell->text().isEmpty())
        grossanzeigeKanal2(w->messpanel.lE_X2aktuell->text(), w->messpanel.lE_Y2aktuell->text());
    w->activateWindow();
}

void MyMess::show_in_mywidget()
{
    MyWidget *w = mainwin;
    if (grossanzeigeFrame)
        grossanzeigeFrame->hide();
    for (QWidget *x : {static_cast<QWidget *>(w->messpanel.lE_Yaktuell), static_cast<QWidget *>(w->messpanel.lE_Xaktuell),
                       static_cast<QWidget *>(w->messpanel.l_Yaktuell), static_cast<QWidget *>(w->messpanel.l_Xaktuell)})
        x->show();
    if (w->zweiKanalModus || (w->taste && w->taste->zweiKanalTasten))
        kanal2AnzeigeZeigen(true);
    w->messpanel.pB_grossanzeige->setText(QStringLiteral("Großanzeige"));
}

void MyMess::grossanzeigeKanal1(const QString &xText, const QString &yText)
{
    MyWidget *w = mainwin;
    lcdZeigen(lcdY1, yText);
    lcdZeigen(lcdX1, xText);
    const bool zweiKanalTasten = w->taste && w->taste->zweiKanalTasten;
    const QString y = zweiKanalTasten ? w->kanalEinheiten.value(0) : w->yEinheitLabel->text();
    einheitZeigen(einheitY1, y.contains(QLatin1String("Y-Einh")) ? QString() : y);
    einheitZeigen(einheitX1, w->xEinheitLabel->text());
}

void MyMess::grossanzeigeKanal2(const QString &xText, const QString &yText)
{
    MyWidget *w = mainwin;
    lcdZeigen(lcdY2, yText);
    lcdZeigen(lcdX2, xText);
    if (w->kanalEinheiten.size() > 1)
        einheitZeigen(einheitY2, w->kanalEinheiten.at(1));
    einheitZeigen(einheitX2, w->xEinheiten.value(0));
}

// ---- Two channels: setup ----

QList<MyMess *> MyMess::laufende(MyWidget *mainWindow)
{
    QList<MyMess *> l;
    for (MyMess *m : mainWindow->findChildren<MyMess *>(QString(), Qt::FindDirectChildrenOnly))
        if (!m->vorStart && !m->m_beendet)
            l << m;
    return l;
}

void MyMess::panelAbgeben()
{
    MyWidget *w = mainwin;
    for (QObject *sender : {static_cast<QObject *>(w->messpanel.pB_messparam), static_cast<QObject *>(w->messpanel.pB_openttyusb),
                            static_cast<QObject *>(w->messpanel.pB_zeigeUSB), static_cast<QObject *>(w->messpanel.cB_portBox),
                            static_cast<QObject *>(w->messpanel.cB_portBox->lineEdit())})
        disconnect(sender, nullptr, this, nullptr);
}

void MyMess::zweiKanalmessung()
{
    MyWidget *w = mainwin;
    w->messpanel.tE_param->clear();
    w->messpanel.pB_zeigeUSB->show();
    // Both meters start together once the second port is open.
    w->messpanel.pB_messstart->hide();
    const int k = dialoge::frage(w, QStringLiteral("Kalibriermessung Messgerät 1"),
                                 QStringLiteral("<b>Soll eine Kalibrierung der Messwerte durchgeführt werden?</b>"),
                                 {{QStringLiteral("nein"), QMessageBox::RejectRole},
                                  {QStringLiteral("Ja"), QMessageBox::YesRole}},
                                 0, QMessageBox::Question);
    w->zweiKanalModus = true;
    if (k != 1) {
        if (kalibrierKnopf)
            kalibrierKnopf->hide();
        w->messen();
        w->zweiKanalAngefordert = false;
        return;
    }
    w->messpanel.cB_portBox->clear();
    kalibrierFrame();
}

// ---- Two channels: recording ----

void MyMess::zweiKanalAufnehmen(double y)
{
    MyWidget *w = mainwin;
    if (!w->zweiKanalAufnahme)
        w->zweiKanalAufnahme = std::make_shared<measurement::ZweiKanalAufnahme>();
    measurement::ZweiKanalAufnahme &a = *w->zweiKanalAufnahme;
    if (w->taste && w->taste->zweiKanalTasten) {
        // Return-key measurement: the ticks keep the readings, the presses record.
        a.lesung(kanal, y);
        if (const auto p = a.startpunkt())
            paarEintragen(*p);
        return;
    }
    // Each value is shown as it arrives, in its own channel's fields and
    // curve: a meter with a longer interval, or one that has stopped, must
    // not hold the other channel's display back.
    if (const auto e = a.tick(kanal, measurement::sechsStellen(aktuellesX), y)) {
        const QString xText = measurement::messText(e->wert.x), yText = measurement::messText(e->wert.y);
        zweiKanalZeilen({measurement::messzeile(e->nummer, xText, yText)});
        kanalAnzeigen(e->kanal, xText, yText);
        w->zweiKanalKurvenZeigen();
    }
}

void MyMess::kanal2AnzeigeZeigen(bool sichtbar)
{
    MyWidget *w = mainwin;
    for (QWidget *x : {static_cast<QWidget *>(w->messpanel.l_X2aktuell.data()), static_cast<QWidget *>(w->messpanel.l_Y2aktuell.data()),
                       static_cast<QWidget *>(w->messpanel.lE_X2aktuell.data()), static_cast<QWidget *>(w->messpanel.lE_Y2aktuell.data())})
        if (x)
            x->setVisible(sichtbar);
}

void MyMess::zweiKanalZeilen(const QStringList &zeilen)
{
    // The small live list is the list the user sees while recording; the
    // list of values, hidden until the end, keeps the same rows.
    mainwin->messzeilenZeigen(zeilen, mainwin->zweiKanalAufnahme->anzahl(), true);
}

void MyMess::kanal2Zeigen()
{
    // The fields of channel 2 come up with its first value or note, unless
    // the large display shows the values instead.
    MyWidget *w = mainwin;
    MyMess *anzeige = w->aktuelleMessung;
    const bool grossanzeige = anzeige && anzeige->grossanzeigeFrame && anzeige->grossanzeigeFrame->isVisible();
    if (w->messpanel.lE_X2aktuell && !w->messpanel.lE_X2aktuell->isVisibleTo(w) && !grossanzeige)
        kanal2AnzeigeZeigen(true);
}

void MyMess::kanalAnzeigen(int k, const QString &xText, const QString &yText)
{
    MyWidget *w = mainwin;
    if (k == 2)
        kanal2Zeigen();
    QLineEdit *x = k == 1 ? w->messpanel.lE_Xaktuell : w->messpanel.lE_X2aktuell.data();
    QLineEdit *y = k == 1 ? w->messpanel.lE_Yaktuell : w->messpanel.lE_Y2aktuell.data();
    if (!x || !y)
        return;
    x->setText(xText);
    y->setText(yText);
    y->setToolTip(QString());
    // The large display belongs to the measurement object created last.
    if (MyMess *anzeige = w->aktuelleMessung; anzeige && anzeige->grossanzeigeAn) {
        if (k == 1)
            anzeige->grossanzeigeKanal1(xText, yText);
        else
            anzeige->grossanzeigeKanal2(xText, yText);
    }
}

void MyMess::paarEintragen(const measurement::Messpaar &p)
{
    MyWidget *w = mainwin;
    const QString x1 = measurement::messText(p.kanal1.x), y1 = measurement::messText(p.kanal1.y);
    const QString x2 = measurement::messText(p.kanal2.x), y2 = measurement::messText(p.kanal2.y);
    // Both rows of a press carry the number of the press, the starting point 1.
    const int n = w->zweiKanalAufnahme->paare();
    zweiKanalZeilen({measurement::messzeile(n, x1, y1), measurement::messzeile(n, x2, y2)});
    kanalAnzeigen(1, x1, y1);
    kanalAnzeigen(2, x2, y2);
    w->zweiKanalKurvenZeigen();
}

void MyMess::kanalHinweisZeigen(const QString &feldText, const QString &status)
{
    // The other meter goes on recording; this channel keeps its values and
    // says in its fields (and on the large display) that nothing comes now.
    MyWidget *w = mainwin;
    if (kanal == 2)
        kanal2Zeigen();
    if (QLineEdit *y = kanal == 1 ? w->messpanel.lE_Yaktuell : w->messpanel.lE_Y2aktuell.data()) {
        y->setText(feldText);
        y->setToolTip(QStringLiteral("Messgerät %1 antwortet nicht mehr").arg(kanal));
    }
    if (MyMess *anzeige = w->aktuelleMessung; anzeige && anzeige->grossanzeigeAn)
        if (QLCDNumber *lcd = kanal == 1 ? anzeige->lcdY1 : anzeige->lcdY2)
            lcd->display(QStringLiteral("----"));
    QString text = status;
    for (MyMess *m : laufende(w))
        if (m != this && !m->verbindungVerloren() && !m->geraetStumm())
            text += QStringLiteral(" Messgerät %1 misst weiter.").arg(m->kanal);
    w->statusMelden(text);
}

void MyMess::kanalVerlorenZeigen()
{
    kanalHinweisZeigen(QStringLiteral("getrennt"),
                       QStringLiteral("Verbindung zu Messgerät %1 unterbrochen – seine bisherigen Messwerte "
                                      "bleiben erhalten.").arg(kanal));
}

void MyMess::kanalStummZeigen(bool stumm)
{
    MyWidget *w = mainwin;
    if (stumm) {
        kanalHinweisZeigen(QStringLiteral("stumm"),
                           QStringLiteral("Messgerät %1 sendet keine Messwerte – bis wieder Messwerte ankommen, "
                                          "wird für Kanal %1 nichts aufgezeichnet.").arg(kanal));
        return;
    }
    // Frames again: the channel shows its latest value until the next one.
    w->statusMelden(QStringLiteral("Aufnahme von Messwerten"));
    if (w->zweiKanalAufnahme)
        if (const auto v = w->zweiKanalAufnahme->letzter(kanal))
            kanalAnzeigen(kanal, measurement::messText(v->x), measurement::messText(v->y));
}

// ---- Two channels: the end ----

void MyMess::zweiKanalBeenden()
{
    // Both meters end together: the channel files are written once, from
    // the values both have recorded, and no meter keeps writing into the
    // store that the loading of the files has just rebuilt.
    MyWidget *w = mainwin;
    QList<MyMess *> beide = laufende(w);
    if (!beide.contains(this))
        beide.prepend(this);
    for (MyMess *m : qAsConst(beide)) {
        m->anhalten();
        ++w->beendeteKanaele;
    }
    w->zweiKanalLaden = true;
    w->kanal2FelderEntfernen();
    delete w->messListe.data();
    delete w->findChild<MyFrame *>(QStringLiteral("tastenmessungHinweis"));

    w->messungAbgeschlossen();
    aktiviere_verborgenes();
    for (MyMess *m : qAsConst(beide))
        m->abloesen();
    w->zweiKanalModus = false;   // the channels are shown as two curves from now on

    if (w->kanal1X.isEmpty() && w->kanal2X.isEmpty()) {
        w->zweiKanalLaden = false;
        dialoge::information(w, QStringLiteral("Ende der Messung"),
                             QStringLiteral("<b>Es liegen keine Messwerte vor!</b>"));
    } else {
        const QDateTime ende = QDateTime::currentDateTime();
        const QDir hier = QDir::current();
        const QString ordner = data::freierZweiKanalOrdner(hier, ende);
        const bool angelegt = hier.mkdir(ordner);
        if (angelegt)
            QDir::setCurrent(hier.filePath(ordner));
        // Both channel files or none (a full disk); the warning tells how to
        // save them elsewhere.
        if (!w->zweiKanalDateienSchreiben(ende)) {
            // Loading the files back would replace the recorded values by
            // what could not be written: keep the recording on screen, and
            // no empty folder on the disk.
            if (angelegt) {
                QDir::setCurrent(hier.path());
                hier.rmdir(ordner);
            }
            w->zweiKanalLaden = false;
            for (MyMess *m : qAsConst(beide))
                w->messungVergessen(m);
            return;
        }
        w->lade_2Kanal();
        w->werteListeZeigen(true);
        if (w->beendeteKanaele == 2) {
            dialoge::information(w, QStringLiteral("Ende der Messung"),
                                 QStringLiteral("<b>Ende der 2-Kanalmessung und Anzeige der Messdaten!</b>"));
            w->infos_speichern();
        }
    }
    for (MyMess *m : qAsConst(beide))
        w->messungVergessen(m);
}
