// The picture of the plot for files of 10^5 values, pixel for pixel as the
// earlier drawing made it (one marker and one line for every value): the
// pictures in tests/data were drawn that way from the very same files,
// which the test writes again. The part compared is the plot area with its
// edges, where no text lies.
#include "guitest.h"

#include <QImage>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A titration of n values with noise (X rising), or a random walk that
// goes back and forth (for a second curve). Only exact operations, so that
// every machine writes the same file.
QByteArray datei(int n, bool wandernd)
{
    QByteArray text = wandernd ? "Wanderung\nml\tpH\n" : "Titration\nml\tpH\n";
    unsigned z = wandernd ? 77u : 2024u;
    auto zufall = [&z]() {
        z = z * 1103515245u + 12345u;
        return double((z >> 8) % 1000u) / 1000.0;
    };
    double x = 10, y = 7;
    for (int i = 0; i < n; ++i) {
        if (wandernd) {
            x = qBound(0.0, x + (zufall() - 0.5) * 0.05, 20.0);
            y = qBound(2.0, y + (zufall() - 0.5) * 0.05, 12.0);
        } else {
            const double t = (i - n / 2) * 20.0 / n;
            x = i * 0.0002;
            y = 7 + 5 * t / (1 + (t < 0 ? -t : t)) + 0.3 * (zufall() - 0.5);
        }
        text += QByteArray::number(x, 'f', 6) + '\t' + QByteArray::number(y, 'f', 6) + '\n';
    }
    return text;
}

} // namespace

class TestPlotbild : public QObject
{
    Q_OBJECT
private slots:
    void wieVorher_data();
    void wieVorher();
};

void TestPlotbild::wieVorher_data()
{
    QTest::addColumn<int>("kurven");
    QTest::addColumn<bool>("linienKurve");
    QTest::addColumn<QString>("bild");
    QTest::newRow("10^5 Werte, Punkte und Linien") << 1 << false << "data/plotbild_1kurve.png";
    QTest::newRow("10^5 Werte, nur Linien") << 1 << true << "data/plotbild_1kurve_linien.png";
    QTest::newRow("zweite Kurve hin und her, Punkte und Linien") << 2 << false << "data/plotbild_2kurven.png";
    QTest::newRow("zweite Kurve hin und her, nur Linien") << 2 << true << "data/plotbild_2kurven_linien.png";
}

void TestPlotbild::wieVorher()
{
    QFETCH(int, kurven);
    QFETCH(bool, linienKurve);
    QFETCH(QString, bild);
    const QImage soll = QImage(QFINDTESTDATA(bild)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!soll.isNull());
    QTemporaryDir ordner;
    QStringList dateien;
    for (bool wandernd : {false, true}) {
        QFile f(ordner.filePath(wandernd ? "zwei.vxl" : "eins.vxl"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(datei(100000, wandernd));
        dateien << f.fileName();
    }
    GuiTest t;
    QVERIFY(t.w->dateiLaden(dateien[0]));
    if (kurven == 2)
        QVERIFY(t.w->dateiLaden(dateien[1]));
    (linienKurve ? t.w->rB_LinienKurve : t.w->rB_PunkteLinienKurve)->setChecked(true);
    QCOMPARE(t.skript.anzahl(), 0);
    const QImage ist = t.w->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(300, 76, 603, 384));
    QCOMPARE(ist.size(), soll.size());
    int anders = 0;
    QPoint erster;
    for (int y = 0; y < ist.height(); ++y)
        for (int x = 0; x < ist.width(); ++x)
            if (ist.pixel(x, y) != soll.pixel(x, y) && anders++ == 0)
                erster = QPoint(x + 300, y + 76);
    QVERIFY2(anders == 0, qPrintable(QStringLiteral("%1 Pixel anders, der erste bei (%2, %3)")
                                         .arg(anders).arg(erster.x()).arg(erster.y())));
}

QTEST_MAIN(TestPlotbild)
#include "tst_plotbild.moc"
