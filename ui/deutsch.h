// German for the texts that come from Qt itself: its dialogs' buttons,
// column heads and messages, whatever language the desktop is set to.
#pragma once

class QFileDialog;
class QString;

namespace ui {

/// Installs Qt's own German translations (qtbase_de, qtserialport_de from
/// Qt's translations folder) into the running application.
///
/// @return true when the base translation was found and installed; without
///         it the program still runs, with Qt's English texts.
bool qtDeutschLaden();

/// Keeps @p annehmen as the text of the dialog's accept button. Qt's own
/// file dialog renames that button ("Öffnen") while a folder is selected and
/// does not give the program's text back in every case.
void annehmenTextFesthalten(QFileDialog &dialog, const QString &annehmen);

} // namespace ui
