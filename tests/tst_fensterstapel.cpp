// Windows in front: run on a real X server with a window manager (see
// mitfenstermanager.sh), every window the program opens must end up on top
// of the window manager's stacking order and hold the focus, as a user sees
// it, not only be "visible" to Qt.
#include "bearbeitungstest.h"
#include "messtest.h"

#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

using namespace messtest;

using Oeffner = std::function<void(MyWidget *)>;
Q_DECLARE_METATYPE(Oeffner)

class TestFensterstapel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { bearbeitungstest::aufraeumen(); }
    void rahmenVorne_data();
    void rahmenVorne();
    void grossanzeigeVorne();
    void phErgebnisVorne();
    void grenzenNachAblehnung();
};

namespace {

/// The window ids of a root window property (a list of windows).
QVector<WId> fensterListe(const char *eigenschaft)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(eigenschaft)});
    p.waitForFinished(5000);
    QVector<WId> ids;
    const QString text = QString::fromLatin1(p.readAllStandardOutput());
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+")).globalMatch(text);
    while (it.hasNext())
        ids << WId(it.next().captured(0).toULongLong(nullptr, 16));
    return ids;
}

/// The window on top of the window manager's stacking order (0 when none).
WId obersterFenster()
{
    const QVector<WId> s = fensterListe("_NET_CLIENT_LIST_STACKING");
    return s.isEmpty() ? 0 : s.last();
}

WId aktivesFenster()
{
    const QVector<WId> a = fensterListe("_NET_ACTIVE_WINDOW");
    return a.isEmpty() ? 0 : a.first();
}

QString fensterName(WId id)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->internalWinId() == id)
            return w->windowTitle();
    return QStringLiteral("0x%1 (fremd oder keins)").arg(id, 0, 16);
}

/// Waits until @p f is on top and active, for the window manager and for
/// the program (the window manager's word comes first; a user who then
/// clicks sees what the program has by then); says what is there instead.
bool vorneUndAktiv(QWidget *f, QString *meldung)
{
    if (!f || !f->isVisible()) {
        *meldung = QStringLiteral("Fenster nicht sichtbar");
        return false;
    }
    const WId id = f->winId();
    // Up to 15 s: on a busy machine (sanitizers, parallel builds) the
    // window manager's focus change reaches the program late.
    for (int i = 0; i < 150; ++i) {
        if (obersterFenster() == id && aktivesFenster() == id && f->isActiveWindow())
            return true;
        QTest::qWait(100);
    }
    *meldung = QStringLiteral("'%1': oben liegt '%2', aktiv ist '%3', für das Programm '%4'")
                   .arg(f->windowTitle(), fensterName(obersterFenster()), fensterName(aktivesFenster()),
                        QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString());
    return false;
}

#define QVERIFY_VORNE(f)                                                                                  \
    do {                                                                                                  \
        QString meldung_;                                                                                 \
        QVERIFY2(vorneUndAktiv((f), &meldung_), qPrintable(meldung_));                                    \
    } while (false)

/// The main window on top and active, as after the user clicked into it.
#define HAUPTFENSTER_VORNE(w)                                                                             \
    do {                                                                                                  \
        (w)->raise();                                                                                     \
        (w)->activateWindow();                                                                            \
        QVERIFY_VORNE(w);                                                                                 \
    } while (false)

} // namespace

void TestFensterstapel::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("braucht einen X-Server mit Fenstermanager (tests/mitfenstermanager.sh)");
    if (fensterListe("_NET_SUPPORTING_WM_CHECK").isEmpty())
        QSKIP("kein Fenstermanager auf dem X-Server");
}

void TestFensterstapel::rahmenVorne_data()
{
    // Frames opened from the main window by the user.
    QTest::addColumn<Oeffner>("oeffnen");
    QTest::addColumn<QString>("titel");
    QTest::newRow("Berechnungen") << Oeffner([](MyWidget *w) { w->pH_calc_auswahl(); })
                                  << "Berechnungen";
    QTest::newRow("Koordinaten-Grenzen")
        << Oeffner([](MyWidget *w) {
               bearbeitungstest::werteLaden(w, {0, 10, 20}, {1.5, 2, 3.25});
               w->KoorSystemVeraendern();
           })
        << "Änderung der Koordinaten-Grenzen";
    QTest::newRow("Bearbeitungsschritte")
        << Oeffner([](MyWidget *w) {
               bearbeitungstest::werteLaden(w, {0, 10, 20}, {1.5, 2, 3.25});
               w->bearbeitungsschritte();
           })
        << "Bearbeitungsschritte";
}

void TestFensterstapel::rahmenVorne()
{
    QFETCH(Oeffner, oeffnen);
    QFETCH(QString, titel);
    QDir::setCurrent(QFINDTESTDATA("../resources"));
    GuiTest t;
    HAUPTFENSTER_VORNE(t.w.get());
    oeffnen(t.w.get());
    QVERIFY_VORNE(dateitest::rahmen(titel));
}

void TestFensterstapel::grossanzeigeVorne()
{
    // During a run the large display is opened from the main window; the
    // button's text changes, so the window must really be there, in front.
    Messumgebung u(true);
    MyWidget *w = u.w;
    QVERIFY(u.einrichten("Voltcraft VC-820"));
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    u.fake->feed(vc820(1.234));
    QVERIFY(klick(w->messpanel.pB_messstart));
    HAUPTFENSTER_VORNE(w);
    QVERIFY(klick(w->messpanel.pB_grossanzeige));
    QWidget *g = fenster(QStringLiteral("Messwert - Großanzeige"));
    QVERIFY(g);
    // The display is raised but leaves the focus to the main window, where
    // Return records a value; it must lie above it all the same.
    const WId id = g->winId();
    QTRY_COMPARE_WITH_TIMEOUT(obersterFenster(), id, 5000);
    // Back in the main window (a Return-key value, say), the display stays above it.
    w->activateWindow();
    QTest::qWait(300);
    QCOMPARE(fensterName(obersterFenster()), g->windowTitle());
    QVERIFY(klick(w->messpanel.pB_grossanzeige));
}

void TestFensterstapel::phErgebnisVorne()
{
    // One result after another: each one in front, none piling up behind.
    QDir::setCurrent(QFINDTESTDATA("../resources"));
    GuiTest t;
    HAUPTFENSTER_VORNE(t.w.get());
    for (const QString stoff : {"Essigsäure", "Ammoniak"}) {
        // The user clicks back into the main window (the last result stays
        // above it, as a window of the program does) and calculates again.
        t.w->activateWindow();
        QTRY_COMPARE(aktivesFenster(), t.w->winId());
        t.w->pH_calc_auswahl();
        MyFrame *f = dateitest::rahmen("Berechnungen");
        QVERIFY(f);
        f->auswahl1->click();
        dateitest::knopf(f, "weiter")->click();
        MyFrame *s = dateitest::rahmen("Säuren und Basen");
        QVERIFY_VORNE(s);
        auto *tab = s->findChild<QTableWidget *>();
        int zeile = -1;
        for (int r = 0; r < tab->rowCount(); ++r)
            if (tab->item(r, 0) && tab->item(r, 0)->text() == stoff)
                zeile = r;
        QVERIFY(zeile >= 0);
        emit tab->cellClicked(zeile, 0);
        MyFrame *c = dateitest::rahmen("Auswahl: " + stoff);
        QVERIFY_VORNE(c);
        dateitest::knopf(c, "übernehmen")->click();
        QVERIFY_VORNE(dateitest::rahmen("pH(" + stoff + ")"));
    }
}

void TestFensterstapel::grenzenNachAblehnung()
{
    // The real input dialog and the real refusal message, answered as a user
    // would; afterwards the limits window must be in front again, not the
    // main window that owned the message.
    QDir::setCurrent(QFINDTESTDATA("../resources"));
    GuiTest t;
    MyWidget *w = t.w.get();
    bearbeitungstest::werteLaden(w, {0, 10, 20}, {1.5, 2, 3.25});
    w->KoorSystemVeraendern();
    MyFrame *f = dateitest::rahmen("Änderung der Koordinaten-Grenzen");
    QVERIFY_VORNE(f);
    dialoge::setzeSkript({});
    QStringList gesehen;
    QTimer bediener;
    bediener.setInterval(100);
    connect(&bediener, &QTimer::timeout, [&gesehen] {
        QWidget *m = QApplication::activeModalWidget();
        if (auto *e = qobject_cast<QInputDialog *>(m)) {
            gesehen << e->windowTitle();
            e->setDoubleValue(-5);   // below the lower limit 0
            e->accept();
        } else if (auto *b = qobject_cast<QMessageBox *>(m)) {
            gesehen << b->windowTitle();
            b->accept();
        }
    });
    bediener.start();
    dateitest::knopf(f, "neue X-Obergrenze ")->click();
    bediener.stop();
    QCOMPARE(gesehen.size(), 2);
    QCOMPARE(gesehen.last(), QString("Koordinaten-Grenzen"));
    QCOMPARE(w->xMax, 20.0);
    QVERIFY_VORNE(f);
}

QTEST_MAIN(TestFensterstapel)
#include "tst_fensterstapel.moc"
