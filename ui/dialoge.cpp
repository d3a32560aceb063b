// Real dialogs, or the test script's answers when one is installed.
#include "ui/dialoge.h"
#include "ui/deutsch.h"
#include "numbers/zahllesen.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace dialoge {

namespace {
// Holds the one installed script that the functions in this namespace share. It is handed out by
// reference because setzeSkript assigns through it, while skriptAktiv and frageSkript read it.
// Being a local static, it is built on first use, so a script can be installed at any point of the
// start-up.
Skript &skript()
{
    static Skript s;
    return s;
}

// Runs the script in place of a dialog. Callers must have checked skriptAktiv() first; every path
// in here does so, because an empty script has nothing to call.
Antwort frageSkript(const Aufruf &a)
{
    return skript()(a);
}
} // namespace

// Replaces the previous script for all later dialogs. Passing an empty one makes skriptAktiv()
// false, which brings the real dialogs back.
void setzeSkript(Skript s) { skript() = std::move(s); }
bool skriptAktiv() { return bool(skript()); }

// Common path of warnung, information and ueber. There is nothing to decide in these boxes, so the
// script is told about the call but its answer is dropped.
static void einfacheBox(Art art, QWidget *eltern, const QString &titel, const QString &text)
{
    if (skriptAktiv()) {
        Aufruf a;
        a.art = art;
        a.titel = titel;
        a.text = text;
        a.eltern = eltern;
        frageSkript(a);
        return;
    }
    switch (art) {
    case Art::Warnung:
        QMessageBox::warning(eltern, titel, text, QMessageBox::Ok);
        break;
    case Art::Information:
        QMessageBox::information(eltern, titel, text, QMessageBox::Ok);
        break;
    // Art::Ueber arrives here, as would any other kind without a case of its own.
    default:
        QMessageBox::about(eltern, titel, text);
        break;
    }
}

void warnung(QWidget *eltern, const QString &titel, const QString &text)
{
    einfacheBox(Art::Warnung, eltern, titel, text);
}

void information(QWidget *eltern, const QString &titel, const QString &text)
{
    einfacheBox(Art::Information, eltern, titel, text);
}

void ueber(QWidget *eltern, const QString &titel, const QString &text)
{
    einfacheBox(Art::Ueber, eltern, titel, text);
}

// Index of the first button that means "no" or "cancel", or -1 if there is none. With the roles
// Yes, No, Reject the result is 1, since the No button comes first.
static int rejectIndex(const QVector<Knopf> &knoepfe)
{
    for (int i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i].rolle == QMessageBox::RejectRole || knoepfe[i].rolle == QMessageBox::NoRole)
            return i;
    return -1;
}

// Returns an index into knoepfe, not a Qt button code. Without a usable choice the result is that
// of rejectIndex, so callers must expect -1 when no button has a reject or no role.
int frage(QWidget *eltern, const QString &titel, const QString &text,
          const QVector<Knopf> &knoepfe, int standard, QMessageBox::Icon icon,
          const QString &infoText)
{
    if (skriptAktiv()) {
        Aufruf a;
        a.art = Art::Frage;
        a.titel = titel;
        a.text = text;
        a.knoepfe = knoepfe;
        a.standardKnopf = standard;
        a.infoText = infoText;
        a.eltern = eltern;
        const int k = frageSkript(a).knopf;
        // An index outside the list counts as dismissing the question: with three buttons, 3 or -1
        // from the script gives the reject button.
        return (k >= 0 && k < knoepfe.size()) ? k : rejectIndex(knoepfe);
    }
    QMessageBox box(icon, titel, text, QMessageBox::NoButton, eltern);
    if (!infoText.isEmpty())
        box.setInformativeText(infoText);
    // Kept in the order of knoepfe, because the box arranges its buttons by role and platform. The
    // position in this list is what gets returned, so each button must be appended exactly once.
    QVector<QPushButton *> tasten;
    for (const Knopf &k : knoepfe) {
        tasten.append(box.addButton(k.text, k.rolle));
        tasten.last()->setFlat(k.flach);
    }
    // An index out of range, such as -1, leaves the choice of the default button to Qt.
    if (standard >= 0 && standard < tasten.size()) {
        box.setDefaultButton(tasten[standard]);
        tasten[standard]->setFocus();
    }
    const int esc = rejectIndex(knoepfe);
    if (esc >= 0)
        box.setEscapeButton(tasten[esc]);
    box.exec();
    // indexOf gives -1 when no button of the list was clicked; the answer then falls back to the
    // reject index.
    const int i = tasten.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return i >= 0 ? i : esc;
}

// Script side of the three simple file dialogs. Only the text of the answer counts, not its ok
// flag, so a script cancels with an empty text, just as Qt's static functions return an empty
// string.
static QString dateiAufruf(Art art, QWidget *eltern, const QString &titel, const QString &verz,
                           const QString &filter)
{
    Aufruf a;
    a.art = art;
    a.titel = titel;
    a.verzeichnis = verz;
    a.filter = filter;
    a.eltern = eltern;
    return frageSkript(a).text;
}

QString dateiOeffnen(QWidget *eltern, const QString &titel, const QString &verz, const QString &filter)
{
    if (skriptAktiv())
        return dateiAufruf(Art::DateiOeffnen, eltern, titel, verz, filter);
    return QFileDialog::getOpenFileName(eltern, titel, verz, filter);
}

// vorgabe may be a folder or a full path with a suggested file name. The script finds it in
// verzeichnis, whereas dateiDialog passes the folder and the suggestion separately.
QString dateiSpeichern(QWidget *eltern, const QString &titel, const QString &vorgabe, const QString &filter)
{
    if (skriptAktiv())
        return dateiAufruf(Art::DateiSpeichern, eltern, titel, vorgabe, filter);
    return QFileDialog::getSaveFileName(eltern, titel, vorgabe, filter);
}

QString verzeichnis(QWidget *eltern, const QString &titel, const QString &start)
{
    if (skriptAktiv())
        return dateiAufruf(Art::Verzeichnis, eltern, titel, start, QString());
    return QFileDialog::getExistingDirectory(eltern, titel, start);
}

QString dateiDialog(QWidget *eltern, const DateiDialog &d)
{
    if (skriptAktiv()) {
        Aufruf a;
        a.art = d.speichern ? Art::DateiSpeichern : Art::DateiOeffnen;
        a.titel = d.titel;
        a.verzeichnis = d.verzeichnis;
        a.vorgabe = d.vorgabe;
        a.filter = d.filter;
        a.eltern = eltern;
        return frageSkript(a).text;
    }
    QFileDialog dlg(eltern, d.titel, d.verzeichnis, d.filter);
    // The labels and button texts are only settable on Qt's own dialog.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // Must come before annehmenTextFesthalten, which uses the accept mode to decide whether to
    // look for the Save or the Open button.
    dlg.setAcceptMode(d.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(d.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt appends this suffix to a typed name that has none: "messung" with "csv" becomes
    // "messung.csv".
    if (!d.standardEndung.isEmpty())
        dlg.setDefaultSuffix(d.standardEndung);
    if (!d.vorgabe.isEmpty())
        dlg.selectFile(d.vorgabe);
    if (!d.labelPfad.isEmpty())
        dlg.setLabelText(QFileDialog::LookIn, d.labelPfad);
    if (!d.labelName.isEmpty())
        dlg.setLabelText(QFileDialog::FileName, d.labelName);
    if (!d.labelTyp.isEmpty())
        dlg.setLabelText(QFileDialog::FileType, d.labelTyp);
    // The label alone would not last, since Qt renames the button while a folder is selected. The
    // filter installed here belongs to the button and goes away with the dialog.
    if (!d.annehmen.isEmpty()) {
        dlg.setLabelText(QFileDialog::Accept, d.annehmen);
        ui::annehmenTextFesthalten(dlg, d.annehmen);
    }
    if (!d.ablehnen.isEmpty())
        dlg.setLabelText(QFileDialog::Reject, d.ablehnen);
    if (!d.tipp.isEmpty())
        dlg.setToolTip(d.tipp);
    dlg.resize(d.groesse);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

// An accepted empty text and a cancelled dialog both return an empty string; only *ok tells them
// apart. ok may be null.
QString textEingabe(QWidget *eltern, const QString &titel, const QString &label,
                    const QString &vorgabe, bool *ok)
{
    if (skriptAktiv()) {
        Aufruf a;
        a.art = Art::TextEingabe;
        a.titel = titel;
        a.text = label;
        a.vorgabe = vorgabe;
        a.eltern = eltern;
        const Antwort antw = frageSkript(a);
        if (ok)
            *ok = antw.ok;
        return antw.ok ? antw.text : QString();
    }
    return QInputDialog::getText(eltern, titel, label, QLineEdit::Normal, vorgabe, ok);
}

double zahlEingabe(QWidget *eltern, const QString &titel, const QString &label, double wert,
                   double minimum, double maximum, int dezimalen, bool *ok)
{
    if (skriptAktiv()) {
        Aufruf a;
        a.art = Art::ZahlEingabe;
        a.titel = titel;
        a.text = label;
        // Ten significant digits: 1234.5 reaches the script as "1234.5", a third as
        // "0.3333333333".
        a.vorgabe = QString::number(wert, 'g', 10);
        a.eltern = eltern;
        a.minimum = minimum;
        a.maximum = maximum;
        a.dezimalen = dezimalen;
        const Antwort antw = frageSkript(a);
        if (ok)
            *ok = antw.ok;
        // The script's number is forced into the limits, as the real input field would do: with 0
        // to 10, an answer of 25 becomes 10. Cancelling returns wert unchanged.
        return antw.ok ? qBound(minimum, numbers::zahlOderNull(antw.text), maximum) : wert;
    }
    return QInputDialog::getDouble(eltern, titel, label, wert, minimum, maximum, dezimalen, ok);
}

std::optional<QVector<bool>> optionen(QWidget *eltern, const QString &titel, const QString &text,
                                      const QStringList &optionen, const QVector<bool> &vorgabe)
{
    // The result has one entry per option, whatever the length of vorgabe: three options with the
    // default {true} start as {true, false, false}, and surplus defaults are ignored.
    QVector<bool> haken(optionen.size(), false);
    for (int i = 0; i < haken.size() && i < vorgabe.size(); ++i)
        haken[i] = vorgabe[i];
    if (skriptAktiv()) {
        Aufruf a;
        a.art = Art::Optionen;
        a.titel = titel;
        a.text = text;
        a.optionen = optionen;
        a.haken = haken;
        a.eltern = eltern;
        const Antwort antw = frageSkript(a);
        // Cancelling gives nullopt, which differs from a confirmed list with no option ticked.
        if (!antw.ok)
            return std::nullopt;
        // A shorter answer changes only the first options; the others keep their defaults.
        for (int i = 0; i < haken.size() && i < antw.haken.size(); ++i)
            haken[i] = antw.haken[i];
        return haken;
    }
    QDialog dlg(eltern);
    dlg.setWindowTitle(titel);
    auto *spalte = new QVBoxLayout(&dlg);
    spalte->addWidget(new QLabel(text, &dlg));
    QVector<QCheckBox *> kaesten;
    for (int i = 0; i < optionen.size(); ++i) {
        kaesten << new QCheckBox(optionen[i], &dlg);
        kaesten.last()->setChecked(haken[i]);
        spalte->addWidget(kaesten.last());
    }
    auto *knoepfe = new QDialogButtonBox(&dlg);
    QPushButton *weiter = knoepfe->addButton(QStringLiteral("weiter"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("abbrechen"), QDialogButtonBox::RejectRole);
    weiter->setDefault(true);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    spalte->addWidget(knoepfe);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // The boxes are children of dlg, so their state has to be read before it goes out of scope.
    for (int i = 0; i < kaesten.size(); ++i)
        haken[i] = kaesten[i]->isChecked();
    return haken;
}

// Prepares drucker for the caller and prints nothing itself. On false the caller must not print.
bool drucken(QWidget *eltern, const QString &titel, QPrinter &drucker)
{
    if (skriptAktiv()) {
        Aufruf a;
        a.art = Art::Drucken;
        a.titel = titel;
        a.eltern = eltern;
        const Antwort antw = frageSkript(a);
        if (!antw.ok || antw.text.isEmpty())
            return false;
        // A script's answer text is the path of a PDF file, so a test run needs no printer.
        // Without ok or a path, drucker stays untouched.
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(antw.text);
        return true;
    }
    QPrintDialog dlg(&drucker, eltern);
    dlg.setWindowTitle(titel);
    return dlg.exec() == QDialog::Accepted;
}

} // namespace dialoge
