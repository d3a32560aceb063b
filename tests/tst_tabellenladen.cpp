// Loading a table the recogniser is sure of in one step through the real
// window: the confirmation offers its curves, each chosen one becomes a curve
// of its own with the units of the file; an unsure file opens the preview.
#include "dateitest.h"

#include "app/mywidget.h"
#include "ui/wertliste.h"

#include <QLabel>
#include <QHeaderView>
#include <QTemporaryDir>

#include <QtTest>

using namespace dateitest;

class TestTabellenladen : public QObject
{
    Q_OBJECT
private slots:
    void einSchritt();
    void abwahlUndAbbruch();
    void unsicherOeffnetVorschau();
    void vorschlagInDerVorschau();
    void kommaTrennerWarnt();
    void laeufeUntereinander();
    void unicodeCsvAbgebrochen();
};

void TestTabellenladen::einSchritt()
{
    GuiTest t;
    lade(t, QFINDTESTDATA("data/erkennung_tab_bom.txt"));
    const dialoge::Aufruf frage = t.skript.letzter();
    QCOMPARE(frage.art, dialoge::Art::Optionen);
    QCOMPARE(frage.text, QString::fromUtf8("Spalte 'Zeit (s)' als X, 'Temperatur (°C)' als Y"));
    // The neutral answer cancels: the preview of words opens instead, its
    // proposed columns headed by their whole headings and their first cells
    // selected; "Vorschlag laden" takes them with the recognised units.
    MyFrame *f = rahmen("Dateivorschau");
    QVERIFY(f);
    QVERIFY(t.w->xWerte.isEmpty());
    QTableWidget *tabelle = t.w->vorschauTabelle;
    QVERIFY(tabelle);
    QCOMPARE(tabelle->item(0, 0)->text(), QStringLiteral("Zeit"));
    QCOMPARE(tabelle->horizontalHeaderItem(0)->text(), QStringLiteral("Zeit (s)"));
    QCOMPARE(tabelle->horizontalHeaderItem(1)->text(), QString::fromUtf8("Temperatur (°C)"));
    QVERIFY(tabelle->columnWidth(1) >= QFontMetrics(tabelle->horizontalHeader()->font())
                                           .horizontalAdvance(QString::fromUtf8("Temperatur (°C)")));
    QVERIFY(tabelle->item(2, 0)->isSelected() && tabelle->item(2, 1)->isSelected());
    QVERIFY(knopf(f, QStringLiteral("Vorschlag laden")));
    knopf(f, QStringLiteral("Vorschlag laden"))->click();
    QCOMPARE(t.w->xWerte, (QVector<double>{0, 0.5, 1}));
    QCOMPARE(t.w->yWerte, (QVector<double>{21.3, 21.4, 21.6}));
    QCOMPARE(t.w->xEinheiten, QStringList{"s"});
    QCOMPARE(t.w->yEinheiten, QStringList{QString::fromUtf8("°C")});
    QVERIFY(!rahmen("Dateivorschau"));
    // Answered with "weiter" and the preset boxes, the file loads at once.
    GuiTest g;
    g.skript.datei(QFINDTESTDATA("data/erkennung_tab_bom.txt"));
    g.skript.antworte(dialoge::Antwort{});
    g.w->pB_einlesenClicked();
    QCOMPARE(g.w->xWerte, (QVector<double>{0, 0.5, 1}));
    QCOMPARE(g.w->yWerte, (QVector<double>{21.3, 21.4, 21.6}));
    QCOMPARE(g.w->xEinheiten, QStringList{"s"});
    QCOMPARE(g.w->yEinheiten, QStringList{QString::fromUtf8("°C")});
    QCOMPARE(g.listenZeilen().size(), 3);
}

void TestTabellenladen::abwahlUndAbbruch()
{
    // Runs side by side: two curves offered, both loaded as curves of their own.
    GuiTest t;
    t.skript.datei(QFINDTESTDATA("data/erkennung_laeufe_nebeneinander.csv"));
    t.skript.antworte(dialoge::Antwort{});
    t.w->pB_einlesenClicked();
    const dialoge::Aufruf frage = t.skript.letzter();
    QCOMPARE(frage.art, dialoge::Art::Optionen);
    QCOMPARE(frage.optionen.size(), 2);
    QVERIFY2(frage.text.contains(QString::fromUtf8("weitere Y-Spalten")), qPrintable(frage.text));
    QCOMPARE(t.w->xEinheiten, (QStringList{"s", "s"}));
    QCOMPARE(t.w->yEinheiten, (QStringList{QString::fromUtf8("°C"), QString::fromUtf8("°C")}));
    // The second run is shorter: its empty cells are left out, not zero.
    QCOMPARE(t.w->xWerte.size(), 3 + 2);
    QCOMPARE(t.w->yWerte.mid(3), (QVector<double>{22.0, 22.4}));
    // Each curve keeps its own name, which its saved file carries.
    QCOMPARE(t.w->kurvenInfos,
             (QStringList{"Run #1: Temperature 1, Ch P1", "Run #2: Temperature 1, Ch P1"}));
}

void TestTabellenladen::unsicherOeffnetVorschau()
{
    // A description line above pairs without headings: nothing to confirm,
    // the preview opens with the proposed cells selected.
    GuiTest t;
    lade(t, QFINDTESTDATA("data/erkennung_beschreibung.txt"));
    QCOMPARE(anzahl(t.skript, dialoge::Art::Optionen), 0);
    QCOMPARE(anzahl(t.skript, dialoge::Art::Warnung), 0);
    MyFrame *f = rahmen("Dateivorschau");
    QVERIFY(f);
    QVERIFY(t.w->xWerte.isEmpty());
    QTableWidget *tabelle = t.w->vorschauTabelle;
    QVERIFY(tabelle);
    // The description's words fill the first rows; the pairs start below.
    QCOMPARE(tabelle->item(0, 0)->text(), QStringLiteral("Leitfaehigkeitstitration"));
    QVERIFY(tabelle->item(2, 0)->isSelected());
    QVERIFY(tabelle->item(2, 1)->isSelected());
    QCOMPARE(tabelle->selectedItems().size(), 2);
    // Picked by hand, a cell replaces the proposal.
    klicke(t, 3, 0);
    QCOMPARE(tabelle->selectedItems().size(), 1);
    klicke(t, 3, 1);
    QCOMPARE(t.w->xWerte, (QVector<double>{0.5, 1}));
    QCOMPARE(t.w->kurvenInfos, QStringList{"Leitfaehigkeitstitration Salzsaeure mit Natronlauge"});
}

void TestTabellenladen::vorschlagInDerVorschau()
{
    // A row that does not fit its heading makes the file unsure: the preview
    // names the line, and "Vorschlag laden" takes the marked cells.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("messung.txt");
    schreibe(pfad, "\xef\xbb\xbfZeit (s)\tTemperatur (\xc2\xb0""C)\tDruck (hPa)\n"
                   "0\t21,3\t1.013,5\n"
                   "0,5\t21,4\t1.013,2\n"
                   "1\t21,6\t9\t9\n"
                   "1,5\t21,8\t1.012,9\n");
    GuiTest t;
    lade(t, pfad);
    QCOMPARE(anzahl(t.skript, dialoge::Art::Optionen), 0);
    MyFrame *f = rahmen("Dateivorschau");
    QVERIFY(f);
    auto *hinweis = f->findChild<QLabel *>(QStringLiteral("warnungen"));
    QVERIFY(hinweis);
    QVERIFY2(hinweis->text().contains(QStringLiteral("Zeile 4 hat 4 Zellen")), qPrintable(hinweis->text()));
    auto *vorschlag = f->findChild<QLabel *>(QStringLiteral("vorschlag"));
    QVERIFY(vorschlag);
    QVERIFY(vorschlag->text().contains(QStringLiteral("als X")));
    QPushButton *laden = knopf(f, QStringLiteral("Vorschlag laden"));
    QVERIFY(laden);
    laden->click();
    QCOMPARE(t.w->xWerte, (QVector<double>{0, 0.5, 1.5}));
    QCOMPARE(t.w->yWerte, (QVector<double>{21.3, 21.4, 21.8}));
    QCOMPARE(t.w->xEinheiten, QStringList{"s"});
    QCOMPARE(t.w->yEinheiten, QStringList{QString::fromUtf8("°C")});
    QCOMPARE(t.w->xEinheitDatei, QStringLiteral("s"));
    QCOMPARE(t.listenZeilen().size(), 3);
    QVERIFY(!rahmen("Dateivorschau"));
    QVERIFY(!t.w->vorschauTabelle);
}

void TestTabellenladen::kommaTrennerWarnt()
{
    // Decimal commas under a comma separator: the line is named before the
    // preview of words opens, so no shifted pair is taken unwarned.
    GuiTest t;
    lade(t, QFINDTESTDATA("data/erkennung_komma_dezimalkomma.csv"));
    QCOMPARE(anzahl(t.skript, dialoge::Art::Optionen), 0);
    QCOMPARE(anzahl(t.skript, dialoge::Art::Warnung), 1);
    for (const dialoge::Aufruf &a : t.skript.aufrufe())
        if (a.art == dialoge::Art::Warnung)
            QVERIFY2(a.text.startsWith(QStringLiteral("Zeile 2: ")), qPrintable(a.text));
    QVERIFY(rahmen("Dateivorschau"));
    QVERIFY(t.w->xWerte.isEmpty());
}

void TestTabellenladen::laeufeUntereinander()
{
    // Two runs of a spreadsheet separated only by a blank line: two curves,
    // told apart by the run they come from.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("laeufe.csv");
    schreibe(pfad, "Zeit (s);Temperatur (\xc2\xb0""C)\r\n0;20,1\r\n10;20,9\r\n\r\n0;30,2\r\n10;29,5\r\n");
    GuiTest t;
    t.skript.datei(pfad);
    t.skript.antworte(dialoge::Antwort{});
    t.w->pB_einlesenClicked();
    const dialoge::Aufruf frage = t.skript.letzter();
    QCOMPARE(frage.art, dialoge::Art::Optionen);
    QCOMPARE(frage.optionen,
             (QStringList{QString::fromUtf8("Messreihe 1: Temperatur (°C)"), QString::fromUtf8("Messreihe 2: Temperatur (°C)")}));
    QVERIFY2(frage.text.endsWith(QString::fromUtf8("weitere Y-Spalten: 'Temperatur (°C) (Messreihe 2)'")),
             qPrintable(frage.text));
    QCOMPARE(t.w->kurvenAnzahl, 2);
    QCOMPARE(t.w->xWerte, (QVector<double>{0, 10, 0, 10}));
    QCOMPARE(t.w->yWerte, (QVector<double>{20.1, 20.9, 30.2, 29.5}));
    QCOMPARE(t.w->kurvenInfos, (QStringList{"Messreihe 1: Temperatur", "Messreihe 2: Temperatur"}));
}

void TestTabellenladen::unicodeCsvAbgebrochen()
{
    // A spreadsheet's UTF-16 table named .csv, its question cancelled: the
    // CSV reader takes it for binary data, so the recognised table opens.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("unicode.csv");
    const QString text = QString::fromUtf8("Zeit (s);Spannung (V)\r\n0;1,25\r\n1;1,26\r\n");
    QByteArray inhalt("\xFF\xFE");
    inhalt.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    schreibe(pfad, inhalt);
    GuiTest t;
    lade(t, pfad);
    QCOMPARE(anzahl(t.skript, dialoge::Art::Optionen), 1);
    QCOMPARE(anzahl(t.skript, dialoge::Art::Warnung), 0);
    MyFrame *f = rahmen("Dateivorschau");
    QVERIFY(f);
    QCOMPARE(t.w->vorschauTabelle->item(0, 1)->text(), QStringLiteral("Spannung (V)"));
    knopf(f, QStringLiteral("Vorschlag laden"))->click();
    QCOMPARE(t.w->yWerte, (QVector<double>{1.25, 1.26}));
    QCOMPARE(t.w->yEinheiten, QStringList{"V"});
}

QTEST_MAIN(TestTabellenladen)
#include "tst_tabellenladen.moc"
