// The small helper of a Return-key measurement: it knows the main window and
// whether the key presses feed a two-channel measurement, and hands out the
// current readings the presses record.
#pragma once

#include <QObject>

class MyWidget;

class MyTaste : public QObject
{
    Q_OBJECT
public:
    explicit MyTaste(MyWidget *mainWindow);

    bool zweiKanalTasten = false;   // the presses feed a two-channel measurement

    /// Current reading of the measurement object created last; 0 without one.
    double aktuellerWert() const;
    /// Last value of channel 1 and channel 2; 0 while the channel is empty.
    double letzterWertKanal1() const;
    double letzterWertKanal2() const;

private:
    MyWidget *m_mainwin;
};
