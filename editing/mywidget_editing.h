// Small steps that the editing slots of the main window share.
#pragma once

class MyWidget;
class QLineEdit;
class QRadioButton;

namespace bearbeitung {

/// The first curve is a two-channel measurement ("2-Kanalmessung" in its info).
bool istZweiKanal(const MyWidget *w);

/// The end of every edit of values: list refilled, caches and markers gone,
/// limits from the data, redraw.
void abschliessen(MyWidget *w);

/// Checks a curve style button without the redraw its toggled signal makes.
void stilSetzen(QRadioButton *stil);

/// Selects the whole text of @p feld whenever it gets the focus (by
/// program, Tab or click), so that typing replaces a preset such as "<10".
void vorgabeErsetzbar(QLineEdit *feld);

/// Deletes both formula labels of the value transformation.
void formelLabelsLoeschen(MyWidget *w);

} // namespace bearbeitung
