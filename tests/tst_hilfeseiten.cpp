// Every link and picture of every help page points to a file that is
// delivered with the help, every page can be reached from the start page,
// shows at least one picture, and the "zurück"/"vor" links chain all pages
// into one round starting at the start page.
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
    void jedeSeiteHatEinBild();
    void zurueckUndVorBildenEineRunde();
};

static QDir hilfe()
{
    return QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/hilfe"));
}

static QString inhalt(const QString &seite)
{
    QFile f(hilfe().filePath(seite));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Local targets of href and src attributes; links to web pages and anchors
// within a page are left out.
static QStringList ziele(const QString &seite)
{
    const QString html = inhalt(seite);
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

static QStringList seiten()
{
    return hilfe().entryList({"*.html"}, QDir::Files);
}

void TestHilfeseiten::jedeSeiteHatEinBild()
{
    for (const QString &s : seiten()) {
        bool bild = false;
        for (const QString &z : ziele(s))
            bild = bild || z.endsWith(QLatin1String(".png"));
        QVERIFY2(bild, qPrintable(s));
    }
}

// The targets of the links whose text is exactly @p text.
static QStringList verweiseMitText(const QString &seite, const QString &text)
{
    const QRegularExpression re(QStringLiteral("<a\\s+href\\s*=\\s*\"([^\"#]+)\"[^>]*>\\s*")
                                + QRegularExpression::escape(text) + QStringLiteral("\\s*</a>"),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList l;
    for (auto it = re.globalMatch(inhalt(seite)); it.hasNext();)
        l << it.next().captured(1);
    return l;
}

void TestHilfeseiten::zurueckUndVorBildenEineRunde()
{
    const QStringList alle = seiten();
    QStringList runde;
    QString s = QStringLiteral("index.html");
    do {
        QVERIFY2(!runde.contains(s), qPrintable("Seite doppelt in der Runde: " + s));
        runde << s;
        const QStringList vor = verweiseMitText(s, QStringLiteral("vor"));
        QVERIFY2(vor.size() == 1, qPrintable(s + ": ein \"vor\" erwartet"));
        const QStringList zurueck = verweiseMitText(vor.first(), QStringLiteral("zurück"));
        QVERIFY2(zurueck == QStringList{s}, qPrintable(vor.first() + ": \"zurück\" führt nicht nach " + s));
        s = vor.first();
    } while (s != QLatin1String("index.html"));
    QCOMPARE(runde.size(), alle.size());
}

QTEST_APPLESS_MAIN(TestHilfeseiten)
#include "tst_hilfeseiten.moc"
