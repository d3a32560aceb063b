// Qt's own texts are German, and the file dialogs keep the program's accept
// text when a folder is selected.
#include "ui/deutsch.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Loads the German Qt catalogue once in initTestCase, before two data-driven tests run. One looks
// up single strings through the translator without any widget. The other drives a shown
// QFileDialog and reads the caption of its accept button, first with a folder named in the field
// and again after the dialog has moved into that folder.
class TestDeutsch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void qtTexte_data();
    void qtTexte();
    void annehmenTextBeiOrdner_data();
    void annehmenTextBeiOrdner();
};

void TestDeutsch::initTestCase()
{
    // When initTestCase fails, Qt Test runs none of the test functions, so a missing catalogue
    // shows up once and not as a failure per row.
    QVERIFY2(ui::qtDeutschLaden(), "qtbase_de.qm fehlt (Paket qttranslations5-l10n)");
}

void TestDeutsch::qtTexte_data()
{
    QTest::addColumn<QString>("kontext");
    QTest::addColumn<QString>("englisch");
    QTest::newRow("Spalte Größe") << "QFileSystemModel" << "Size";
    QTest::newRow("Spalte Typ") << "QFileSystemModel" << "Type";
    QTest::newRow("Öffnen-Knopf") << "QFileDialog" << "&Open";
    QTest::newRow("Abbrechen-Knopf") << "QPlatformTheme" << "Cancel";
    QTest::newRow("Fehler der Schnittstelle") << "QSerialPort" << "No error";
}

void TestDeutsch::qtTexte()
{
    QFETCH(QString, kontext);
    QFETCH(QString, englisch);
    // translate() returns the source text when no installed translator knows this context and
    // text, so an unchanged string means a missing translation. A word spelt the same in both
    // languages can't serve as a row.
    const QString deutsch = QCoreApplication::translate(qPrintable(kontext), qPrintable(englisch));
    QVERIFY2(deutsch != englisch, qPrintable(deutsch));
}

void TestDeutsch::annehmenTextBeiOrdner_data()
{
    QTest::addColumn<bool>("speichern");
    QTest::newRow("Öffnen") << false;
    QTest::newRow("Speichern") << true;
}

void TestDeutsch::annehmenTextBeiOrdner()
{
    QFETCH(bool, speichern);
    QTemporaryDir ordner;
    QVERIFY(QDir(ordner.path()).mkdir("unterordner"));
    QFileDialog dlg(nullptr, "Messwerte laden", ordner.path());
    // The line edit and the button box looked up below are children of Qt's own widget dialog; a
    // native one would not offer them.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setLabelText(QFileDialog::Accept, "laden");
    ui::annehmenTextFesthalten(dlg, "laden");
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // as a user does: a click selects the folder, its name stands in the field
    auto *feld = dlg.findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(feld);
    feld->setText("unterordner");
    QTest::qWait(50);
    // The accept button is a different standard button in each mode, so asking for the wrong one
    // would give null.
    QPushButton *knopf = dlg.findChild<QDialogButtonBox *>()->button(
        speichern ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    QVERIFY(knopf);
    knopf->grab();      // paints, as the screen would
    QCOMPARE(knopf->text(), QString("laden"));
    dlg.setDirectory(ordner.filePath("unterordner"));
    QTest::qWait(50);
    knopf->grab();
    QCOMPARE(knopf->text(), QString("laden"));
}

QTEST_MAIN(TestDeutsch)
#include "tst_deutsch.moc"
