// The rows of the list of values kept compactly: all rows as UTF-8 in one
// buffer with the end of each row. A row of a value pair ("12.  3.5/7.25")
// keeps only the part after its running number, which is made from the
// row's place when the row is read; and where its X and Y texts are the
// values' shortest texts (as a file written with six digits mostly has
// them), it keeps no text at all: the texts are made from the values, which
// the list shares with the curve store. A million rows cost 4 bytes each and
// the texts that differ from their values, not a string object apiece.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace data {

class Listenzeilen
{
public:
    Listenzeilen() = default;
    /// @param vorhandeneZeilen rows that stand before these in the list: the
    ///        first value row gets the number vorhandeneZeilen + 1
    explicit Listenzeilen(int vorhandeneZeilen);

    int size() const { return m_ende.size(); }
    bool isEmpty() const { return m_ende.isEmpty(); }
    /// Rows before these in the list.
    int vorhandeneZeilen() const { return m_basis; }

    /// The text of row @p zeile ("" outside).
    QString at(int zeile) const;
    /// All texts (for small lists and checks).
    QStringList texte() const;
    /// The row with the most characters (the first of equal ones), -1 when
    /// there is none.
    int laengsteZeile() const { return m_laengste; }

    /// Appends a row as it stands.
    void anhaengen(const QString &text);
    /// Appends the row of a value pair: its number, ".  ", the X text, "/",
    /// the Y text. Both texts must be ASCII (they are number texts).
    void wertZeileAnhaengen(const char *x, int xLaenge, const char *y, int yLaenge);
    /// Appends the rows of @p andere; when they were numbered for another
    /// place in the list, their texts are taken as they read.
    void anhaengen(const Listenzeilen &andere);

    /// Longest text wertText() writes.
    static constexpr int kWertTextLaenge = 32;
    /// The text of a value in a row that keeps no text: the shortest text
    /// that reads back as the value (std::to_chars, "0.05", "1e-05").
    ///
    /// @return its length in @p text (at least kWertTextLaenge bytes)
    static int wertText(double wert, char *text);
    /// Appends the row of the next value pair whose X and Y texts are
    /// wertText() of the values given later by werteSetzen().
    void wertZeileAusWerten(int xLaenge, int yLaenge);
    /// The values of the rows from @p ersteZeile on: row ersteZeile + i is
    /// value pair i (shared, not copied).
    void werteSetzen(int ersteZeile, const QVector<double> &x, const QVector<double> &y);

    /// Room for @p zeilen more rows of @p bytes bytes in all (upper bounds).
    void reservieren(int zeilen, qint64 bytes);
    /// Gives back the room reserved beyond the rows.
    void zusammenziehen();
    /// Removes every row; the next value row of a cleared list is number 1.
    void leeren();

private:
    /// Set in an entry of m_ende for a row whose number is made from its place.
    static constexpr quint32 kNummer = 0x80000000u;

    qint64 anfang(int zeile) const { return zeile == 0 ? 0 : qint64(m_ende[zeile - 1] & ~kNummer); }
    qint64 ende(int zeile) const { return qint64(m_ende[zeile] & ~kNummer); }
    bool nummeriert(int zeile) const { return (m_ende[zeile] & kNummer) != 0; }
    void endeAnhaengen(bool nummer, int zeichen);
    QString wertZeile(int zeile) const;

    /// Values of rows that keep no text: rows ersteZeile ... ersteZeile + x.size() - 1.
    struct Werte
    {
        int ersteZeile;
        QVector<double> x, y;
    };

    QByteArray m_text;        // all rows one after the other (value rows without their number)
    QVector<quint32> m_ende;  // end of each row in m_text (a QByteArray holds less than 2^31 bytes), kNummer flag;
                              // a numbered row without text takes its texts from m_werte
    std::vector<Werte> m_werte;   // one entry per file
    int m_basis = 0;
    int m_laengste = -1;
    int m_laengsteZeichen = -1;
};

} // namespace data
