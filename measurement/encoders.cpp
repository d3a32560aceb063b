// Encoders of the five meter protocols (inverse of the decoders, see the bit
// layouts in vc820.h, ut70b.h, ms8250d.h).
#include "measurement/encoders.h"

#include <QString>

#include <cmath>
#include <vector>

#include "measurement/ms8250d.h"
#include "measurement/ut70b.h"
#include "measurement/vc820.h"

namespace measurement {

namespace {

// One way of showing a value: count × 10^-decimals × multiplier.
struct Scale
{
    double multiplier;
    int decimals; // digits after the point, 0..3
    char tag;     // UT70B range byte; unused otherwise
};

struct Display
{
    bool overload = false;
    bool negative = false;
    long long count = 0;
    Scale scale{1.0, 3, '1'};
    int digits[4] = {-1, -1, -1, -1}; // -1: blank
};

// The finest scale whose count still fits (auto-range); ties go to the scale
// listed first. A value that rounds to 0 is shown as 0 in `zero`.
Display chooseDisplay(double value, long long maxCount, const std::vector<Scale> &scales,
                      const Scale &zero)
{
    Display d;
    if (!std::isfinite(value)) {
        d.overload = true;
        return d;
    }
    double bestStep = 0;
    bool found = false;
    for (const Scale &s : scales) {
        const double step = s.multiplier / std::pow(10.0, s.decimals);
        const long long count = std::llround(std::fabs(value) / step);
        if (count > maxCount)
            continue;
        if (!found || step < bestStep * (1 - 1e-9)) {
            found = true;
            bestStep = step;
            d.scale = s;
            d.count = count;
        }
    }
    if (!found) {
        d.overload = true;
        return d;
    }
    if (d.count == 0)
        d.scale = zero;
    d.negative = value < 0 && d.count > 0;
    long long rest = d.count;
    for (int i = 3; i >= 0; --i) {
        d.digits[i] = int(rest % 10);
        rest /= 10;
    }
    // Leading zeros left of the digit before the point stay dark.
    for (int i = 0; i < 3 - d.scale.decimals && d.digits[i] == 0; ++i)
        d.digits[i] = -1;
    return d;
}

std::vector<Scale> prefixedScales()
{
    std::vector<Scale> scales;
    for (const double m : {1e6, 1e3, 1.0, 1e-3, 1e-6, 1e-9}) {
        for (int dec = 3; dec >= 0; --dec)
            scales.push_back({m, dec, 0});
    }
    return scales;
}

// Seven-segment codes of the four digits (blank digits dark). An overload
// shows " 0.L " at multiplier 1, as the meters' displays do.
//
// @return the number of decimals to mark with a point.
int segmentCodes(Display &d, const unsigned char (&digitCodes)[10], unsigned char codeL, int (&codes)[4])
{
    for (int i = 0; i < 4; ++i)
        codes[i] = d.digits[i] < 0 ? 0 : digitCodes[d.digits[i]];
    if (!d.overload)
        return d.scale.decimals;
    codes[0] = 0, codes[1] = digitCodes[0], codes[2] = codeL, codes[3] = 0;
    d.scale.multiplier = 1.0;
    return 2;
}

QString digitsText(const Display &d)
{
    QString text;
    for (int i = 0; i < 4; ++i) {
        if (i == 4 - d.scale.decimals && d.scale.decimals > 0)
            text += QLatin1Char('.');
        text += d.digits[i] < 0 ? QLatin1Char(' ') : QLatin1Char(char('0' + d.digits[i]));
    }
    return text;
}

} // namespace

QByteArray encodeVc820(double value)
{
    Display d = chooseDisplay(value, 3999, prefixedScales(), {1.0, 3, 0});
    int codes[4];
    const int decimals = segmentCodes(d, kVc820DigitCodes, kVc820CodeL, codes);
    QByteArray f(kVc820FrameSize, '\0');
    for (int i = 0; i < kVc820FrameSize; ++i)
        f[i] = char((i + 1) << 4); // position marks in the high nibbles
    f[0] = char(f[0] | 0x04 | 0x02 | 0x01); // DC, AUTO, RS232
    for (int i = 0; i < 4; ++i) {
        f[1 + 2 * i] = char(f[1 + 2 * i] | ((codes[i] >> 4) & 0x07));
        f[2 + 2 * i] = char(f[2 + 2 * i] | (codes[i] & 0x0F));
    }
    if (d.negative)
        f[1] = char(f[1] | 0x08);
    if (decimals > 0)
        f[1 + 2 * (4 - decimals)] = char(f[1 + 2 * (4 - decimals)] | 0x08);
    const double m = d.scale.multiplier;
    if (m == 1e3)
        f[9] = char(f[9] | 0x02);
    else if (m == 1e-9)
        f[9] = char(f[9] | 0x04);
    else if (m == 1e-6)
        f[9] = char(f[9] | 0x08);
    else if (m == 1e6)
        f[10] = char(f[10] | 0x02);
    else if (m == 1e-3)
        f[10] = char(f[10] | 0x08);
    f[12] = char(f[12] | 0x04); // volt
    return f;
}

QByteArray encodeUt70b(double value)
{
    // Ranges of the voltage function ";" (see ut70bScale): range byte, decimals.
    const std::vector<Scale> ranges = {
        {1.0, 3, '1'}, {1.0, 2, '2'}, {1.0, 1, '3'}, {1.0, 0, '4'}, {1e-3, 1, '0'}};
    const Display d = chooseDisplay(value, 3999, ranges, {1.0, 3, '1'});
    QByteArray f(kUt70bFrameSize, '0');
    f[0] = d.scale.tag;
    for (int i = 0; i < 4; ++i)
        f[1 + i] = char('0' + (d.overload ? 0 : qMax(0, d.digits[i])));
    f[5] = ';';
    f[6] = char(0x30 | (d.negative ? 0x04 : 0) | (d.overload ? 0x01 : 0));
    f[9] = '\r';
    f[10] = '\n';
    return f;
}

QByteArray encodeMs8250d(double value)
{
    Display d = chooseDisplay(value, 5999, prefixedScales(), {1.0, 3, 0});
    int codes[4];
    const int decimals = segmentCodes(d, kMs8250dDigitCodes, kMs8250dCodeL, codes);
    QByteArray f(kMs8250dFrameSize, '\0');
    const auto put = [&f](int i, int bitNo, bool on) {
        if (on)
            f[i] = char(f[i] | (1 << bitNo));
    };
    // Layout A: c bits 0..6 = q5, q4, q2, q1, q0, p5, p4.
    const auto layoutA = [&put](int p, int q, int c) {
        const int qBits[5] = {5, 4, 2, 1, 0};
        for (int k = 0; k < 5; ++k)
            put(q, qBits[k], (c >> k) & 1);
        put(p, 5, (c >> 5) & 1);
        put(p, 4, (c >> 6) & 1);
    };
    // Layout B: c bits 0..6 = q1, q0, p6, p5, p4, p1, p0.
    const auto layoutB = [&put](int p, int q, int c) {
        put(q, 1, c & 1);
        put(q, 0, (c >> 1) & 1);
        const int pBits[5] = {6, 5, 4, 1, 0};
        for (int k = 0; k < 5; ++k)
            put(p, pBits[k], (c >> (k + 2)) & 1);
    };
    layoutA(2, 3, codes[0]);
    layoutB(4, 5, codes[1]);
    layoutA(5, 6, codes[2]);
    layoutB(7, 8, codes[3]);
    put(2, 0, d.negative);
    put(3, 6, decimals == 3);
    put(5, 6, decimals == 2);
    put(7, 2, decimals == 1);
    const double m = d.scale.multiplier;
    put(9, 2, m == 1e3);
    put(8, 5, m == 1e-9);
    put(8, 4, m == 1e-6);
    put(8, 6, m == 1e6);
    put(9, 0, m == 1e-3);
    return f;
}

QByteArray encodeAdw16(double value)
{
    if (!std::isfinite(value))
        return QByteArrayLiteral("OVER\r\n");
    return QStringLiteral("%1\r\n").arg(value, 9, 'f', 4).toLatin1();
}

QByteArray encodeTextMeter(double value)
{
    std::vector<Scale> scales;
    for (int dec = 3; dec >= 0; --dec)
        scales.push_back({1.0, dec, 0});
    const Display d = chooseDisplay(value, 3999, scales, {1.0, 3, 0});
    QString number = QStringLiteral("  OL  ");
    if (!d.overload) {
        // Dark leading digits become blanks before the sign, as on the display.
        const QString digits = digitsText(d).trimmed();
        number = ((d.negative ? QStringLiteral("-") : QString()) + digits).rightJustified(6, QLatin1Char(' '));
    }
    return (QStringLiteral("DC ") + number + QStringLiteral("   V\r")).toLatin1();
}

QByteArray encodeFrame(ProtocolId id, double value)
{
    switch (id) {
    case ProtocolId::Adw16: return encodeAdw16(value);
    case ProtocolId::Vc820: return encodeVc820(value);
    case ProtocolId::Ut70b: return encodeUt70b(value);
    case ProtocolId::Ms8250d: return encodeMs8250d(value);
    case ProtocolId::TextMeter: return encodeTextMeter(value);
    }
    return QByteArray();
}

} // namespace measurement
