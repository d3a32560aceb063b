// Evaluation slots of the main window: equivalence point and peak areas.
#include "app/mywidget.h"

void MyWidget::dreigeraden_methode() { nochNichtVerfuegbar(QStringLiteral("3-Geradenmethode")); }
void MyWidget::aep_steigung() { nochNichtVerfuegbar(QStringLiteral("Äquivalenzpunkt: Steigung"), Waechter::Still); }
void MyWidget::Flaechen_Integration() { nochNichtVerfuegbar(QStringLiteral("GC-Flächen")); }
void MyWidget::GeradenGleichungen_anzeigen() { nochNichtVerfuegbar(QStringLiteral("Geradengleichungen"), Waechter::Still); }
