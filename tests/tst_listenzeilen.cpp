// The compact rows of the list of values: value rows numbered by their place
// in the list, rows that take their texts from the values they share with
// the store, and rows numbered for another place keeping their numbers.
#include "data/listenzeilen.h"

#include <QTest>

using data::Listenzeilen;

class TestListenzeilen : public QObject
{
    Q_OBJECT
private slots:
    void werteZeilenNachDemPlatz();
    void zweiDateienMitEigenenWerten();
    void anAndererStelleNummeriert();
};

namespace {

/// The rows of a file as the reader makes them: where a text is the value's
/// own, the row keeps no text.
Listenzeilen datei(int vorhandeneZeilen, const QStringList &xTexte, const QVector<double> &x,
                   const QStringList &yTexte, const QVector<double> &y)
{
    Listenzeilen z(vorhandeneZeilen);
    for (int i = 0; i < x.size(); ++i) {
        char xEigen[Listenzeilen::kWertTextLaenge], yEigen[Listenzeilen::kWertTextLaenge];
        const QByteArray xText = xTexte.at(i).toLatin1(), yText = yTexte.at(i).toLatin1();
        const int xn = Listenzeilen::wertText(x.at(i), xEigen), yn = Listenzeilen::wertText(y.at(i), yEigen);
        if (xText == QByteArray(xEigen, xn) && yText == QByteArray(yEigen, yn))
            z.wertZeileAusWerten(xn, yn);
        else
            z.wertZeileAnhaengen(xText.constData(), xText.size(), yText.constData(), yText.size());
    }
    z.werteSetzen(0, x, y);
    return z;
}

} // namespace

void TestListenzeilen::werteZeilenNachDemPlatz()
{
    Listenzeilen liste;
    liste.anhaengen(QStringLiteral("ÄP (Steigung):"));
    liste.anhaengen(datei(1, {"0.05", "1.0", "1e-05", "-0"}, {0.05, 1.0, 1e-05, -0.0},
                          {"7.25", "2", "123456789", "3"}, {7.25, 2, 123456789, 3}));

    QCOMPARE(liste.texte(), (QStringList{"ÄP (Steigung):", "2.  0.05/7.25", "3.  1.0/2", "4.  1e-05/123456789",
                                         "5.  -0/3"}));
    QCOMPARE(liste.laengsteZeile(), 3);
    QCOMPARE(liste.at(5), QString());
}

void TestListenzeilen::zweiDateienMitEigenenWerten()
{
    Listenzeilen liste;
    liste.anhaengen(datei(0, {"1", "2"}, {1, 2}, {"10", "20"}, {10, 20}));
    liste.anhaengen(datei(2, {"3", "4.50"}, {3, 4.5}, {"30", "40"}, {30, 40}));
    liste.anhaengen(QStringLiteral("----------------------"));

    QCOMPARE(liste.texte(), (QStringList{"1.  1/10", "2.  2/20", "3.  3/30", "4.  4.50/40",
                                         "----------------------"}));
    QCOMPARE(liste.laengsteZeile(), 4);
    liste.leeren();
    liste.anhaengen(datei(0, {"5"}, {5}, {"6"}, {6}));
    QCOMPARE(liste.texte(), QStringList{"1.  5/6"});
}

void TestListenzeilen::anAndererStelleNummeriert()
{
    // Rows read for a list of 7 rows keep their numbers in a list of 1 row.
    Listenzeilen liste;
    liste.anhaengen(QStringLiteral("Info"));
    liste.anhaengen(datei(7, {"0", "0.5"}, {0, 0.5}, {"1.52", "1.580"}, {1.52, 1.58}));

    QCOMPARE(liste.texte(), (QStringList{"Info", "8.  0/1.52", "9.  0.5/1.580"}));
    QCOMPARE(liste.size(), 3);
}

QTEST_GUILESS_MAIN(TestListenzeilen)
#include "tst_listenzeilen.moc"
