// The one door through which every message box, input dialog and file dialog
// of the program is shown. Tests install a script that answers the dialogs
// instead of the user, so that no test ever waits on a modal window.
#pragma once

#include <QMessageBox>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace dialoge {

enum class Art {
    Warnung,        // warning box with one Ok button
    Information,    // information box with one Ok button
    Frage,          // box with the caller's own buttons
    Ueber,          // about box
    DateiOeffnen,
    DateiSpeichern,
    Verzeichnis,
    TextEingabe,
    ZahlEingabe,
    Optionen,       // check boxes with "weiter" and "abbrechen"
    Drucken         // the print dialog
};

/// One button of a question box: its German text and its role.
struct Knopf
{
    QString text;
    QMessageBox::ButtonRole rolle = QMessageBox::AcceptRole;
    bool flach = false;           // drawn without a frame
};

/// Everything a dialog shows, handed to a script in tests.
struct Aufruf
{
    Art art = Art::Warnung;
    QString titel;
    QString text;                 // message text or input label
    QVector<Knopf> knoepfe;       // question boxes
    int standardKnopf = -1;       // index of the button with the focus
    QString verzeichnis;          // file dialogs: start folder or preset name
    QString filter;               // file dialogs
    QString vorgabe;              // input dialogs: preset text
    QString infoText;             // question boxes: informative text below the text
    double minimum = 0, maximum = 0;  // number input: allowed range
    int dezimalen = 0;            // number input: decimals
    QStringList optionen;         // option dialog: texts of the check boxes
    QVector<bool> haken;          // option dialog: their preset state
    QWidget *eltern = nullptr;
};

/// What the user (or a script) answered.
struct Antwort
{
    int knopf = -1;               // question: index of the chosen button; -1 closed
    QString text;                 // file name, folder or input text; empty = cancelled
    bool ok = true;               // input dialogs: false = cancelled
    QVector<bool> haken;          // option dialog: state of each check box
                                  // (missing entries keep their preset)
};

using Skript = std::function<Antwort(const Aufruf &)>;

/// Installs a script that answers every dialog; an empty function restores
/// the real dialogs.
void setzeSkript(Skript skript);
bool skriptAktiv();

/// Warning with bold-free text as given, one Ok button.
void warnung(QWidget *eltern, const QString &titel, const QString &text);
/// Information box with one Ok button.
void information(QWidget *eltern, const QString &titel, const QString &text);
/// About box (title, rich text).
void ueber(QWidget *eltern, const QString &titel, const QString &text);

/// Question box with the given buttons.
///
/// @param icon  the box's icon (question, information, warning)
/// @param standard index of the button that has the focus, or -1
/// @param infoText informative text shown below @p text; empty: none
///
/// @return the index of the chosen button; closing the box or Escape gives
///         the index of the button with the reject role, or -1 when there is none.
int frage(QWidget *eltern, const QString &titel, const QString &text,
          const QVector<Knopf> &knoepfe, int standard = -1,
          QMessageBox::Icon icon = QMessageBox::Question, const QString &infoText = QString());

/// File dialogs; an empty text means cancelled.
QString dateiOeffnen(QWidget *eltern, const QString &titel, const QString &verzeichnis,
                     const QString &filter);
QString dateiSpeichern(QWidget *eltern, const QString &titel, const QString &vorgabe,
                       const QString &filter);
QString verzeichnis(QWidget *eltern, const QString &titel, const QString &start);

/// A file dialog with the program's own German labels.
struct DateiDialog
{
    bool speichern = false;
    QString titel;
    QString verzeichnis;          // start folder
    QString vorgabe;              // preset file name (save mode)
    QString filter;
    QString standardEndung;       // default suffix (save mode)
    QString labelPfad, labelName, labelTyp;   // "Dateipfad:", "Datei:", "Dateityp:"
    QString annehmen, ablehnen;   // accept and reject button texts
    QString tipp;                 // tool tip of the dialog
    QSize groesse{540, 380};
};

/// Shows the file dialog modally.
///
/// @return the first chosen path; empty when cancelled.
QString dateiDialog(QWidget *eltern, const DateiDialog &d);

/// Text input; @p ok is false when cancelled.
QString textEingabe(QWidget *eltern, const QString &titel, const QString &label,
                    const QString &vorgabe, bool *ok);

/// Number input starting at @p wert, limited to @p minimum … @p maximum with
/// @p dezimalen decimals. A script answers with the number as text (read by
/// zahlOderNull(), then limited to the range).
///
/// @return the number entered; @p wert when cancelled (@p ok false then).
double zahlEingabe(QWidget *eltern, const QString &titel, const QString &label, double wert,
                   double minimum, double maximum, int dezimalen, bool *ok);

/// A small dialog with one check box per text of @p optionen, preset by
/// @p vorgabe, and the buttons "abbrechen" and "weiter".
///
/// @return the state of every check box; nothing when cancelled.
std::optional<QVector<bool>> optionen(QWidget *eltern, const QString &titel, const QString &text,
                                      const QStringList &optionen, const QVector<bool> &vorgabe);

/// Qt's print dialog for @p drucker. A script that answers with a text
/// (and ok) has the printer write a PDF file of that name instead.
///
/// @return true when the user chose to print.
bool drucken(QWidget *eltern, const QString &titel, QPrinter &drucker);

} // namespace dialoge
