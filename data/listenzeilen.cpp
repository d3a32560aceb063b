// Rows of the list of values in one buffer, value rows numbered by place.
#include "data/listenzeilen.h"

#include <charconv>
#include <cstring>

namespace data {

namespace {

const char kNachNummer[] = ".  ";
// Must equal the length of kNachNummer, because it is passed as the explicit text length and
// counted in the row widths.
constexpr int kNachNummerLaenge = 3;

// Divides by ten until one digit is left: 120, 12, 1 gives 3. Zero counts as one digit.
int ziffernAnzahl(int zahl)
{
    int n = 1;
    while (zahl >= 10) {
        zahl /= 10;
        ++n;
    }
    return n;
}

} // namespace

Listenzeilen::Listenzeilen(int vorhandeneZeilen)
    : m_basis(vorhandeneZeilen)
{
}

QString Listenzeilen::at(int zeile) const
{
    if (zeile < 0 || zeile >= size())
        return QString();
    const char *text = m_text.constData() + anfang(zeile);
    const int laenge = int(ende(zeile) - anfang(zeile));
    if (!nummeriert(zeile))
        return QString::fromUtf8(text, laenge);
    // No stored text marks a row made from its values; a stored value row has at least its "/".
    if (laenge == 0)
        return wertZeile(zeile);
    const QString nummer = QString::number(m_basis + zeile + 1);
    QString t;
    t.reserve(nummer.size() + kNachNummerLaenge + laenge);
    t += nummer;
    t += QLatin1String(kNachNummer, kNachNummerLaenge);
    t += QLatin1String(text, laenge);
    return t;
}

QString Listenzeilen::wertZeile(int zeile) const
{
    // Finds the block of values covering the row; until werteSetzen() has supplied one, the row
    // reads as empty.
    for (const Werte &w : m_werte) {
        const int i = zeile - w.ersteZeile;
        if (i < 0 || i >= w.x.size())
            continue;
        char x[kWertTextLaenge], y[kWertTextLaenge];
        const int xLaenge = wertText(w.x.at(i), x);
        const int yLaenge = wertText(w.y.at(i), y);
        return QString::number(m_basis + zeile + 1) + QLatin1String(kNachNummer, kNachNummerLaenge)
               + QLatin1String(x, xLaenge) + QLatin1Char('/') + QLatin1String(y, yLaenge);
    }
    return QString();
}

int Listenzeilen::wertText(double wert, char *text)
{
    // std::to_chars writes no terminating null, so callers must use the returned length.
    return int(std::to_chars(text, text + kWertTextLaenge, wert).ptr - text);
}

void Listenzeilen::wertZeileAusWerten(int xLaenge, int yLaenge)
{
    // size() does not yet include the new row, hence + 1. As row 12 with "3.5" and "7.25" this
    // gives 2 + 3 + 3 + 1 + 4 = 13 characters.
    const int zeichen = ziffernAnzahl(m_basis + size() + 1) + kNachNummerLaenge + xLaenge + 1 + yLaenge;
    endeAnhaengen(true, zeichen);
}

// Lookup checks its index against x alone, so y must be at least as long.
void Listenzeilen::werteSetzen(int ersteZeile, const QVector<double> &x, const QVector<double> &y)
{
    m_werte.push_back({ersteZeile, x, y});
}

QStringList Listenzeilen::texte() const
{
    QStringList t;
    t.reserve(size());
    for (int i = 0; i < size(); ++i)
        t << at(i);
    return t;
}

void Listenzeilen::endeAnhaengen(bool nummer, int zeichen)
{
    // The row's text must already be in m_text, since its present size becomes the row's end.
    m_ende.append(quint32(m_text.size()) | (nummer ? kNummer : 0u));
    if (zeichen > m_laengsteZeichen) {
        m_laengsteZeichen = zeichen;
        m_laengste = size() - 1;
    }
}

void Listenzeilen::anhaengen(const QString &text)
{
    m_text.append(text.toUtf8());
    endeAnhaengen(false, text.size());
}

void Listenzeilen::wertZeileAnhaengen(const char *x, int xLaenge, const char *y, int yLaenge)
{
    // One resize (within the reserved room) and two copies per row.
    const int alt = m_text.size();
    m_text.resize(alt + xLaenge + 1 + yLaenge);
    char *ziel = m_text.data() + alt;
    std::memcpy(ziel, x, size_t(xLaenge));
    ziel[xLaenge] = '/';
    std::memcpy(ziel + xLaenge + 1, y, size_t(yLaenge));
    const int zeichen = ziffernAnzahl(m_basis + size() + 1) + kNachNummerLaenge + xLaenge + 1 + yLaenge;
    endeAnhaengen(true, zeichen);
}

void Listenzeilen::anhaengen(const Listenzeilen &andere)
{
    if (andere.isEmpty())
        return;
    // Numbers made from the place would change here, so at() fixes them as plain text.
    if (andere.m_basis != m_basis + size()) {
        for (int i = 0; i < andere.size(); ++i)
            anhaengen(andere.at(i));
        return;
    }
    if (isEmpty()) {
        // Shares the other rows' buffers until one of them changes.
        *this = andere;
        return;
    }
    const quint32 versatz = quint32(m_text.size());
    const int vorher = size();
    m_text.append(andere.m_text);
    m_ende.reserve(vorher + andere.size());
    // Adding the offset leaves the flag bit intact while the ends stay below 2^31: flagged end 8
    // plus 100 is flagged end 108.
    for (const quint32 e : andere.m_ende)
        m_ende.append(e + versatz);
    // Blocks count rows from the start of their own list, so they move by the rows already here.
    for (const Werte &w : andere.m_werte)
        m_werte.push_back({w.ersteZeile + vorher, w.x, w.y});
    if (andere.m_laengsteZeichen > m_laengsteZeichen) {
        m_laengsteZeichen = andere.m_laengsteZeichen;
        m_laengste = vorher + andere.m_laengste;
    }
}

void Listenzeilen::reservieren(int zeilen, qint64 bytes)
{
    m_ende.reserve(size() + zeilen);
    const qint64 gesamt = m_text.size() + bytes;
    // Ends have only 31 bits beside the flag; a larger estimate is not reserved and the buffer
    // grows as needed.
    if (gesamt < qint64(kNummer) - 64)
        m_text.reserve(int(gesamt));
}

void Listenzeilen::zusammenziehen()
{
    // The text gives back its room by realloc (a large block without a
    // copy); the ends are copied only when much of their room is unused (a
    // file with many lines without values).
    m_text.squeeze();
    // With room for 800 ends, it shrinks only below 700 used.
    if (m_ende.size() < m_ende.capacity() - m_ende.capacity() / 8)
        m_ende.squeeze();
}

// Also resets m_basis to 0, so rows standing before this list are no longer counted.
void Listenzeilen::leeren()
{
    *this = Listenzeilen();
}

} // namespace data
