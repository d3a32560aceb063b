// Helpers for the GUI tests of reading and saving files: sample paths, the
// open frames of the main window, their buttons, and loading a file through
// the real slots with the file dialog answered by the script.
#pragma once

#include "guitest.h"

#include "ui/myframe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace dateitest {

/// A visible MyFrame with the given window title, or null.
inline MyFrame *rahmen(const QString &titel)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<MyFrame *>(w))
            if (f->isVisible() && f->windowTitle() == titel)
                return f;
    return nullptr;
}

/// The push button with the given text inside a frame, or null.
inline QPushButton *knopf(QWidget *f, const QString &text)
{
    if (!f)
        return nullptr;
    for (QPushButton *k : f->findChildren<QPushButton *>())
        if (k->text() == text)
            return k;
    return nullptr;
}

/// Number of dialogs of one kind the script has answered.
inline int anzahl(const DialogSkript &s, dialoge::Art art)
{
    int n = 0;
    for (const dialoge::Aufruf &a : s.aufrufe())
        n += a.art == art;
    return n;
}

/// "Messwerte laden" with the file dialog answered by @p pfad; @p antwort
/// answers the curve-deletion question when values are loaded already.
inline void lade(GuiTest &t, const QString &pfad, const QString &antwort = QString())
{
    if (!antwort.isEmpty())
        t.skript.knopf(antwort);
    t.skript.datei(pfad);
    t.w->pB_einlesenClicked();
}

/// Clicks a cell of the open preview table, as cellClicked reports it.
inline void klicke(GuiTest &t, int zeile, int spalte)
{
    QVERIFY(t.w->vorschauTabelle);
    emit t.w->vorschauTabelle->cellClicked(zeile, spalte);
}

/// Writes a small file for a test.
inline void schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

/// Changes the working directory for one test and restores it afterwards,
/// also when a check fails.
struct ArbeitsOrdner
{
    explicit ArbeitsOrdner(const QString &pfad) : alt(QDir::currentPath()) { QDir::setCurrent(pfad); }
    ~ArbeitsOrdner() { QDir::setCurrent(alt); }
    QString alt;
};

} // namespace dateitest
