// The rows of the list of values kept compactly: all rows as UTF-8 in one
// buffer with the end of each row. A row of a value pair ("12.  3.5/7.25")
// keeps only the part after its running number, which is made from the
// row's place when the row is read, so a million rows cost their X and Y
// texts and 4 bytes each, not a string object apiece.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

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

    QByteArray m_text;        // all rows one after the other (value rows without their number)
    QVector<quint32> m_ende;  // end of each row in m_text (a QByteArray holds less than 2^31 bytes), kNummer flag
    int m_basis = 0;
    int m_laengste = -1;
    int m_laengsteZeichen = -1;
};

} // namespace data
