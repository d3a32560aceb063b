// Every link and picture of every help page points to a file that is
// delivered with the help, and every page can be reached from the start page.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestHilfeseiten : public QObject
{
    Q_OBJECT
private slots:
    void verweise_data();
    void verweise();
    void alleSeitenErreichbar();
};

static QDir hilfe()
{
    return QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/hilfe"));
}

// Local targets of href and src attributes; links to web pages and anchors
// within a page are left out.
static QStringList ziele(const QString &seite)
{
    QFile f(hilfe().filePath(seite));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression re(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"#]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QStringList l;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QString z = it.next().captured(1);
        if (!z.contains(QLatin1String("://")) && !z.startsWith(QLatin1String("mailto:")))
            l << z;
    }
    return l;
}

void TestHilfeseiten::verweise_data()
{
    QTest::addColumn<QString>("seite");
    const QStringList seiten = hilfe().entryList({"*.html"}, QDir::Files);
    QVERIFY(seiten.contains("index.html"));
    for (const QString &s : seiten)
        QTest::newRow(qPrintable(s)) << s;
}

void TestHilfeseiten::verweise()
{
    QFETCH(QString, seite);
    for (const QString &z : ziele(seite))
        QVERIFY2(QFile::exists(hilfe().filePath(z)), qPrintable(seite + " -> " + z));
}

void TestHilfeseiten::alleSeitenErreichbar()
{
    QSet<QString> erreicht{QStringLiteral("index.html")};
    QStringList offen{QStringLiteral("index.html")};
    while (!offen.isEmpty()) {
        for (const QString &z : ziele(offen.takeFirst()))
            if (z.endsWith(QLatin1String(".html")) && !erreicht.contains(z)) {
                erreicht.insert(z);
                offen << z;
            }
    }
    for (const QString &s : hilfe().entryList({"*.html"}, QDir::Files))
        QVERIFY2(erreicht.contains(s), qPrintable(s));
}

QTEST_APPLESS_MAIN(TestHilfeseiten)
#include "tst_hilfeseiten.moc"
