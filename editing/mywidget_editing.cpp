// Editing slots of the main window: transforming, deleting, hiding and
// restoring values and curves, axis limits and units.
#include "app/mywidget.h"

void MyWidget::vertauscheMesswerte() { nochNichtVerfuegbar(QStringLiteral("Messwerte vertauschen"), Waechter::Still); }
void MyWidget::Messwerte_umrechnen() { nochNichtVerfuegbar(QStringLiteral("Messwerte umrechnen")); }
void MyWidget::sec2ml() { nochNichtVerfuegbar(QStringLiteral("X-Werte in ml-Werte umrechnen")); }
void MyWidget::UrMesswerteHolen() { nochNichtVerfuegbar(QStringLiteral("ursprüngliche Messwerte")); }
void MyWidget::loesche_Messwert() { nochNichtVerfuegbar(QStringLiteral("Messwert löschen")); }
void MyWidget::delete_messwerte() { nochNichtVerfuegbar(QStringLiteral("Messwertbereich löschen")); }
void MyWidget::pB_loeschenClicked() { nochNichtVerfuegbar(QStringLiteral("Messkurve löschen")); }
void MyWidget::kurve_verbergen_0() { nochNichtVerfuegbar(QStringLiteral("Kurve verbergen"), Waechter::Still); }
void MyWidget::kurve_anzeigen() { nochNichtVerfuegbar(QStringLiteral("verborgene Kurven anzeigen"), Waechter::Still); }
void MyWidget::KoorSystemVeraendern() { nochNichtVerfuegbar(QStringLiteral("Koordinatensystem verändern")); }
void MyWidget::alteKoorSysGrenzen() { nochNichtVerfuegbar(QStringLiteral("ursprüngliche Koordinatenwerte")); }
void MyWidget::XYeinheit_label() { nochNichtVerfuegbar(QStringLiteral("Messwerteinheiten setzen"), Waechter::Still); }
void MyWidget::skaliere_Xachse(int) {}
void MyWidget::skaliere_Yachse(int) {}
void MyWidget::in_list_dclick_delete(QListWidgetItem *) {}
