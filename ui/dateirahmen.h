// Building blocks of the program's frames, used by every subsystem: a frame
// tied to the main window's lifetime, and labels and buttons at fixed
// geometry (the frames have no layouts).
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class MyFrame;
class MyWidget;

namespace dateirahmen {

/// Folder a file dialog starts in: the folder of the last file; "~" is the
/// home folder, which the dialog itself would not expand.
QString startOrdner(const QString &dateiPfad);

/// A new MyFrame of the given size, centred over the main window, deleted
/// when it is closed and at the latest with the main window.
MyFrame *neuerRahmen(MyWidget *w, const QString &titel, int breite, int hoehe, bool obenBleiben);

/// A label with rich text at a fixed place; punkt > 0 sets the font size.
QLabel *text(QWidget *eltern, const QString &text, const QRect &geometrie, int punkt = 0);

/// A push button at a fixed place.
QPushButton *knopf(QWidget *eltern, const QString &text, const QRect &geometrie);

} // namespace dateirahmen
