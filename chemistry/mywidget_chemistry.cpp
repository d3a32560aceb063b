// Chemistry slots of the main window: calculators and the pH curve simulation.
#include "app/mywidget.h"

void MyWidget::pH_simulation() { nochNichtVerfuegbar(QStringLiteral("pH-Kurve simulieren"), Waechter::Keiner); }
void MyWidget::pH_calc_auswahl() { nochNichtVerfuegbar(QStringLiteral("Berechnungen"), Waechter::Keiner); }
