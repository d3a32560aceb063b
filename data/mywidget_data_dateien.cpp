// File slots of the main window: opening and saving measurement files.
#include "app/mywidget.h"

void MyWidget::pB_einlesenClicked() { nochNichtVerfuegbar(QStringLiteral("Messwerte laden"), Waechter::Keiner); }
void MyWidget::infos_speichern() { nochNichtVerfuegbar(QStringLiteral("Datei speichern")); }
void MyWidget::Infos_Messreihe() { nochNichtVerfuegbar(QStringLiteral("Informationen zur Messreihe"), Waechter::Still); }

void MyWidget::vorschauAuswahlLeeren() {}
