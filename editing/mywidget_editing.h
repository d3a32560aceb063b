// Small steps that the editing slots of the main window share.
#pragma once

#include <QString>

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

/// Shows @p text on the formula label of the X (or Y) axis; an empty text
/// removes the label.
void formelLabelSetzen(MyWidget *w, bool xAchse, const QString &text);

/// Makes everything the store goes through between its construction and its
/// end one undo step named @p text (nested brackets join the outer one).
class Schrittklammer
{
public:
    Schrittklammer(MyWidget *w, QString text);
    ~Schrittklammer();
    Schrittklammer(const Schrittklammer &) = delete;
    Schrittklammer &operator=(const Schrittklammer &) = delete;
    /// The name, when it is known only after the change.
    void benennen(const QString &text) { m_text = text; }

private:
    MyWidget *m_w;
    QString m_text;
};

} // namespace bearbeitung
