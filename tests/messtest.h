// Helpers for the measurement GUI tests: a program folder with the meter
// parameter files, the main window in it, and short ways through the
// burette choice, the meter choice and the port buttons.
#pragma once

#include "fakeserialport.h"
#include "guitest.h"
#include "measurement/encoders.h"
#include "measurement/mymess.h"
#include "ui/wertliste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace messtest {

/// Whether a dialog of this kind and title was shown; its text goes to @p text.
inline bool dialogGezeigt(const DialogSkript &s, dialoge::Art art, const QString &titel, QString *text = nullptr)
{
    for (const dialoge::Aufruf &a : s.aufrufe())
        if (a.art == art && a.titel == titel) {
            if (text)
                *text = a.text;
            return true;
        }
    return false;
}

/// One VC-820 frame showing @p wert.
inline QByteArray vc820(double wert)
{
    return measurement::encodeFrame(measurement::ProtocolId::Vc820, wert);
}

/// The visible window with this title that was shown last; nullptr when none.
inline QWidget *fenster(const QString &titel)
{
    QWidget *gefunden = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == titel)
            gefunden = w;
    return gefunden;
}

template <typename T = QPushButton>
T *knopf(QWidget *in, const QString &text)
{
    if (!in)
        return nullptr;
    for (T *k : in->findChildren<T *>())
        if (k->text() == text)
            return k;
    return nullptr;
}

/// Clicks a button as the user would: only when it is visible and enabled.
inline bool klick(QAbstractButton *b)
{
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

/// Clicks a radio button or check box on its indicator, where a click
/// counts however short the button's text is.
inline bool ankreuzen(QAbstractButton *b)
{
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
    return true;
}

inline QStringList zeilen(const WertListe *liste)
{
    return liste ? liste->texte() : QStringList();
}

inline QStringList textZeilen(const QTextEdit *t)
{
    return t->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

/// The main window started in a fresh program folder that holds a copy of
/// the delivered parameter files; with a fake port factory when asked.
struct Messumgebung
{
    explicit Messumgebung(bool mitFake)
    {
        altesVerzeichnis = QDir::currentPath();
        // What the program keeps for later runs (myadw.dat) goes to a user
        // data folder inside the test folder, not to the tester's home.
        alteBenutzerdaten = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("benutzer")).toLocal8Bit());
        QDir(ordner.path()).mkpath(QStringLiteral("datfiles"));
        const QDir quelle(QStringLiteral(VEXOLAB_DATFILES));
        for (const QString &n : quelle.entryList({QStringLiteral("*.dat")}, QDir::Files))
            QFile::copy(quelle.filePath(n), ordner.filePath(QStringLiteral("datfiles/") + n));
        QDir::setCurrent(ordner.path());
        t.reset(new GuiTest);
        w = t->w.get();
        if (mitFake) {
            w->portFabrik = [this](QObject *eltern) {
                auto *f = new FakeSerialPort(eltern);
                fake = f;
                return f;
            };
            w->portNamenQuelle = [] { return QStringList{QStringLiteral("ttyFAKE0")}; };
        }
    }
    ~Messumgebung()
    {
        t.reset();
        // Dialog frames have no parent; the next test must not meet them.
        for (QWidget *f : QApplication::topLevelWidgets())
            if (f->windowType() != Qt::Desktop)
                f->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(altesVerzeichnis);
        qputenv("XDG_DATA_HOME", alteBenutzerdaten);
    }

    /// "Messen", a way through the burette choice, "weiter", the meter radio
    /// button and "Ok". The burette button is pressed unless it is empty.
    MyMess *einrichten(const QString &geraet,
                       const QString &bueretteKnopf = QStringLiteral("ohne Volumenerfassung"))
    {
        t->skript.knopf(QStringLiteral("weiter"));
        if (!klick(w->pB_messen))
            return nullptr;
        if (!bueretteKnopf.isEmpty() && !klick(knopf(fenster(QStringLiteral("Messung mit/ohne Bürette")), bueretteKnopf)))
            return nullptr;
        return waehlen(geraet);
    }

    /// "Messen", "gewöhnliche Bürette", the Return-key frame's "ok", then
    /// the meter on the fake port with one reading of @p wert arrived.
    MyMess *tastenmessungEinrichten(double wert)
    {
        if (!klick(w->pB_messen)
            || !klick(knopf(fenster(QStringLiteral("Messung mit/ohne Bürette")), QStringLiteral("gewöhnliche Bürette"))))
            return nullptr;
        t->skript.knopf(QStringLiteral("weiter"));
        if (!klick(knopf(fenster(QStringLiteral("Return-Tastenmessung")), QStringLiteral("ok"))))
            return nullptr;
        return mitWertOffen(waehlen(QStringLiteral("Voltcraft VC-820")), wert);
    }

    /// A VC-820 without burette on the fake port, opened, with one reading
    /// of @p wert arrived.
    MyMess *vc820Offen(double wert)
    {
        return mitWertOffen(einrichten(QStringLiteral("Voltcraft VC-820")), wert);
    }

    /// The fake port of @p m opened and one VC-820 reading of @p wert fed.
    MyMess *mitWertOffen(MyMess *m, double wert)
    {
        if (!m || !portOeffnen(QStringLiteral("ttyFAKE0")))
            return nullptr;
        fake->feed(vc820(wert));
        return m;
    }

    /// Chooses the meter in the open meter choice.
    MyMess *waehlen(const QString &geraet)
    {
        QWidget *auswahl = fenster(QStringLiteral("AD-Wandler-Auswahl"));
        auto *r = knopf<QRadioButton>(auswahl, geraet);
        if (!r)
            return nullptr;
        r->setChecked(true);
        if (!klick(knopf(auswahl, QStringLiteral("Ok"))))
            return nullptr;
        return w->aktuelleMessung;
    }

    /// "Schnittstelle auswählen", the typed port name, "Schnittstelle öffnen".
    bool portOeffnen(const QString &name)
    {
        return klick(w->messpanel.pB_zeigeUSB) && portEintippen(name);
    }

    /// The port name typed into the port box as it is, "Schnittstelle öffnen".
    bool portEintippen(const QString &name)
    {
        if (!w->messpanel.cB_portBox->isVisible() || !w->messpanel.cB_portBox->isEditable())
            return false;
        w->messpanel.cB_portBox->lineEdit()->selectAll();
        QTest::keyClick(w->messpanel.cB_portBox->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(w->messpanel.cB_portBox->lineEdit(), name);
        return klick(w->messpanel.pB_openttyusb);
    }

    QTemporaryDir ordner;
    QString altesVerzeichnis;
    QByteArray alteBenutzerdaten;
    std::unique_ptr<GuiTest> t;
    MyWidget *w = nullptr;
    QPointer<FakeSerialPort> fake;
};

} // namespace messtest
