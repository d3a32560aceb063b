// Measurement slots of the main window.
#include "app/mywidget.h"

void MyWidget::frame_tastenmessung() { nochNichtVerfuegbar(QStringLiteral("Messen"), Waechter::Keiner); }
void MyWidget::pB_GrossanzeigeKlick() {}
