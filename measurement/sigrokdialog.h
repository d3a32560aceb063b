// The dialog "weiteres Messgerät (libsigrok)": a searchable list of
// libsigrok's multimeter drivers, the connection (a serial port as the port
// box offers, or "USB" for drivers that find their device themselves), and
// "Suchen", which asks the driver for its device in a thread of its own
// while the window goes on. It returns the choice; it applies nothing.
#pragma once

#include "measurement/sigrokquelle.h"
#include "measurement/sigrokwahl.h"

#include <QFrame>
#include <QStringList>
#include <QVector>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class SigrokDialog : public QFrame
{
    Q_OBJECT
public:
    /// @param treiber the drivers to list (sigrokMultimeter())
    /// @param ports   the serial ports the port box offers
    /// @param vorher  the choice made last time: selected and its connection set
    SigrokDialog(const QVector<measurement::SigrokTreiber> &treiber, const QStringList &ports,
                 const std::optional<measurement::SigrokWahl> &vorher, QWidget *eltern);

    /// The driver selected in the list, nothing when none is.
    std::optional<measurement::SigrokTreiber> gewaehlterTreiber() const;

signals:
    void gewaehlt(const measurement::SigrokWahl &wahl);
    void abgebrochen();

private:
    void filtern(const QString &text);
    void treiberGewechselt();
    void suchen();
    void gefunden(const measurement::SigrokFund &fund);
    void uebernehmen();
    /// The connection typed or chosen; a German warning when it cannot
    /// serve the driver.
    std::optional<QString> verbindungPruefen(const measurement::SigrokTreiber &t);

    QVector<measurement::SigrokTreiber> m_treiber;
    QLineEdit *m_filter = nullptr;
    QListWidget *m_liste = nullptr;
    QComboBox *m_verbindung = nullptr;
    QPushButton *m_suchen = nullptr;
    QLabel *m_ergebnis = nullptr;
    bool m_sucht = false;
};
