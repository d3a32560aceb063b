// metersim: a meter on a pseudo-terminal, for trying a live measurement
// without a meter; also decodes and encodes single frames.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "measurement/encoders.h"
#include "measurement/protocols.h"
#include "measurement/readingtext.h"
#include "numbers/zahllesen.h"
#include "reihe.h"
#include "simulator.h"

namespace {

// The one variable shared between the signal handler and the running simulation, which gets its
// address in main(). sig_atomic_t with volatile is the type a handler may write while other code
// reads it.
volatile std::sig_atomic_t g_stop = 0;

void beenden(int)
{
    // Only the flag is set here, since little else is allowed inside a signal handler. Removing
    // the link is left to main() once laufen() has returned.
    g_stop = 1;
}

// The defaults quoted here are plain text. main() does not set them, they come with the freshly
// built ReiheEinstellung and SimEinstellung, so a change there has to be repeated here.
const char kHilfe[] =
    "Aufruf: metersim [Optionen] PROTOKOLL\n"
    "        metersim decode PROTOKOLL HEXBYTES   (gibt den Wert aus, OL bei Überlauf)\n"
    "        metersim encode PROTOKOLL WERT\n"
    "\n"
    "Simuliert ein Messgerät an einem Pseudo-Terminal. Der Pfad des Terminals\n"
    "wird als erste Zeile ausgegeben; VEXOLAB öffnet ihn als Schnittstelle.\n"
    "\n"
    "PROTOKOLL: vc820 | ut70b | ms8250d | adw16 | text (auch me42, m3850d, m3610d)\n"
    "  vc820, ut70b, ms8250d, adw16 senden von selbst; text antwortet auf das\n"
    "  Sendezeichen mit 14 Zeichen.\n"
    "\n"
    "Optionen:\n"
    "  --link PFAD          symbolische Verknüpfung PFAD auf das Terminal anlegen\n"
    "  --reihe ART          konstant (Vorgabe), rampe oder titration\n"
    "  --wert X             Wert der konstanten Reihe (Vorgabe 1.234)\n"
    "  --start X, --ende Y  Anfangs- und Endwert von rampe/titration (3 und 11)\n"
    "  --dauer S            Dauer der Rampe bzw. der Titration in s (60)\n"
    "  --buerette R         Titration über dem Volumen: R ml/s fließen zu, der\n"
    "                       Äquivalenzpunkt liegt bei R * Dauer / 2 ml; die\n"
    "                       zweite Ausgabezeile nennt dieses Volumen, --zeigen\n"
    "                       jedes Werts Volumen\n"
    "  --breite B           Breite des Titrationssprungs in s, mit --buerette\n"
    "                       in ml (Vorgabe: ein Fünfzigstel der Dauer)\n"
    "  --rauschen S         Standardabweichung des Rauschens (0)\n"
    "  --intervall MS       Sendeabstand in ms (500)\n"
    "  --sendezeichen Z     Anforderungszeichen des Textmessgeräts (D)\n"
    "  --anzahl N           nach N Messwerten beenden (0: endlos)\n"
    "  --zeigen             jeden gesendeten Wert auf stderr ausgeben\n"
    "  --stoerung           Störungen senden: von je vier Messwerten wird der\n"
    "                       zweite durch Störbytes (Müll) und der vierte durch\n"
    "                       eine Überlaufanzeige (OL) ersetzt\n"
    "Ende mit Strg+C.\n";

// Looks a protocol up regardless of case, with three meter names mapped to the shared "text"
// protocol: "ME42" becomes "me42" and then "text". The callers take null as an unknown name and
// must test for it before using the result.
const measurement::ProtocolInfo *protokollZu(const QString &name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("me42") || n == QLatin1String("m3850d") || n == QLatin1String("m3610d"))
        return measurement::protocolByKey(QStringLiteral("text"));
    return measurement::protocolByKey(n);
}

// Returns the exit code as well as printing, so a caller can leave with "return fehler(...)". Code
// 2 stands for wrong usage or a failed setup, while decodieren() uses 1 for a frame that is not
// valid.
int fehler(const QString &text)
{
    std::fprintf(stderr, "metersim: %s\n", text.toLocal8Bit().constData());
    return 2;
}

// Writes to wert only when the text is a number, otherwise the caller's value stays as it was.
bool zahl(const QString &text, double *wert)
{
    const std::optional<double> z = numbers::zahlLesen(text);
    if (z)
        *wert = *z;
    return z.has_value();
}

int decodieren(const QStringList &args)
{
    if (args.size() < 2)
        return fehler(QStringLiteral("decode braucht PROTOKOLL und HEXBYTES."));
    const measurement::ProtocolInfo *p = protokollZu(args.at(0));
    if (!p)
        return fehler(QStringLiteral("Unbekanntes Protokoll '%1'.").arg(args.at(0)));
    // The bytes may come as one argument or several, with blanks, colons or commas between them:
    // "31 32" and "33:34" join to "31 3233:34" and end up as "31323334".
    QString hex = args.mid(1).join(QString());
    hex.remove(QRegularExpression(QStringLiteral("[\\s:,]")));
    // Tested before the conversion because fromHex() silently skips characters that are not hex
    // digits. "0x31" is refused for its x, "313" for its odd length.
    if (hex.size() % 2 != 0 || hex.contains(QRegularExpression(QStringLiteral("[^0-9A-Fa-f]"))))
        return fehler(QStringLiteral("HEXBYTES sind keine Hex-Bytes."));
    const QByteArray frame = QByteArray::fromHex(hex.toLatin1());
    // An overload is a proper answer of the meter, so it ends with 0 just like a reading.
    switch (measurement::checkFrame(*p, frame)) {
    case measurement::FrameCheck::Reading:
        std::printf("%s\n", measurement::readingText(measurement::readingOf(*p, frame)).toUtf8().constData());
        return 0;
    case measurement::FrameCheck::Overload:
        std::printf("%s\n", measurement::overloadText().toUtf8().constData());
        return 0;
    case measurement::FrameCheck::Invalid:
        break;
    }
    std::fprintf(stderr, "metersim: Kein gültiges %s-Telegramm; VEXOLAB verwirft es.\n", p->key);
    return 1;
}

int codieren(const QStringList &args)
{
    double wert = 0;
    // The count is tested first, so at(1) is not reached with too few arguments.
    if (args.size() != 2 || !zahl(args.at(1), &wert))
        return fehler(QStringLiteral("encode braucht PROTOKOLL und WERT."));
    const measurement::ProtocolInfo *p = protokollZu(args.at(0));
    if (!p)
        return fehler(QStringLiteral("Unbekanntes Protokoll '%1'.").arg(args.at(0)));
    // Bytes are printed in pairs with blanks between them, a form decodieren() accepts again as
    // its arguments.
    std::printf("%s\n", measurement::encodeFrame(p->id, wert).toHex(' ').toUpper().constData());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Help is found at any position, even after "decode". When asked for it goes to stdout with
    // code 0; with no arguments at all it counts as wrong usage and goes to stderr with code 2.
    if (args.isEmpty() || args.contains(QLatin1String("-h")) || args.contains(QLatin1String("--hilfe"))
        || args.contains(QLatin1String("--help"))) {
        std::fputs(kHilfe, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("decode"))
        return decodieren(args.mid(1));
    if (args.first() == QLatin1String("encode"))
        return codieren(args.mid(1));

    metersim::ReiheEinstellung reihe;
    metersim::SimEinstellung sim;
    QString link;
    QString protokollName;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args.at(i);
        // Anything starting with "--" except the two switches takes the next argument as its
        // value, unknown options included.
        const bool mitWert = a.startsWith(QLatin1String("--")) && a != QLatin1String("--zeigen")
                             && a != QLatin1String("--stoerung");
        if (mitWert && i + 1 >= args.size())
            return fehler(QStringLiteral("Zu %1 fehlt der Wert.").arg(a));
        // Moving i on here keeps the value from being read as an argument of its own, so "--start
        // -5" works.
        const QString v = mitWert ? args.at(++i) : QString();
        // Filled by zahl() in the middle of the chain below. Options with a text value must
        // therefore stand before that test and numeric ones after it. An unknown "--foo abc" is
        // reported as not a number, "--foo 3" falls through to the last error.
        double x = 0;
        if (a == QLatin1String("--zeigen")) {
            sim.zeigen = true;
        } else if (a == QLatin1String("--stoerung")) {
            sim.stoerung = true;
        } else if (a == QLatin1String("--link")) {
            link = v;
        } else if (a == QLatin1String("--reihe")) {
            if (v == QLatin1String("konstant"))
                reihe.art = metersim::ReihenArt::Konstant;
            else if (v == QLatin1String("rampe"))
                reihe.art = metersim::ReihenArt::Rampe;
            else if (v == QLatin1String("titration"))
                reihe.art = metersim::ReihenArt::Titration;
            else
                return fehler(QStringLiteral("Unbekannte Reihe '%1'.").arg(v));
        } else if (a == QLatin1String("--sendezeichen")) {
            if (v.size() != 1 || v.at(0).unicode() > 127)
                return fehler(QStringLiteral("Das Sendezeichen muss ein ASCII-Zeichen sein."));
            sim.sendezeichen = char(v.at(0).unicode());
        } else if (mitWert && !zahl(v, &x)) {
            return fehler(QStringLiteral("'%1' ist keine Zahl (%2).").arg(v, a));
        } else if (a == QLatin1String("--wert")) {
            reihe.wert = x;
        } else if (a == QLatin1String("--start")) {
            reihe.start = x;
        } else if (a == QLatin1String("--ende")) {
            reihe.ende = x;
        } else if (a == QLatin1String("--dauer")) {
            reihe.dauerSek = x;
        } else if (a == QLatin1String("--buerette") || a == QLatin1String("--breite")) {
            // Written as a negation so that NaN is refused too. A rate above 0 is also what later
            // switches on the line with the equivalence volume.
            if (!(x > 0))
                return fehler(QStringLiteral("%1 muss größer als 0 sein.").arg(a));
            (a == QLatin1String("--buerette") ? reihe.bueretteMlProS : reihe.breite) = x;
        } else if (a == QLatin1String("--rauschen")) {
            reihe.rauschen = x;
        } else if (a == QLatin1String("--intervall")) {
            if (x < 10)
                return fehler(QStringLiteral("Der Sendeabstand muss mindestens 10 ms betragen."));
            // The fraction is cut off, not rounded: 250.9 gives 250 ms.
            sim.intervallMs = int(x);
        } else if (a == QLatin1String("--anzahl")) {
            sim.anzahl = long(x);
        } else if (mitWert || !protokollName.isEmpty()) {
            // Reached by an unknown option with a numeric value or by a second argument without
            // "--", as only one protocol is taken.
            return fehler(QStringLiteral("Unbekannte Angabe '%1'.").arg(a));
        } else {
            protokollName = a;
        }
    }
    // Looked up after the loop, because the protocol may stand before, between or after the
    // options.
    sim.protokoll = protokollZu(protokollName);
    if (!sim.protokoll)
        return fehler(QStringLiteral("Unbekanntes Protokoll '%1'.").arg(protokollName));
    if (sim.protokoll->id == measurement::ProtocolId::Ut70b)
        sim.wiederholungen = 2; // the UT70B sends every frame twice

    struct sigaction sa {};
    sa.sa_handler = beenden; // no SA_RESTART: poll() returns at once
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // Without this, writing to a closed pipe would end the process at once and leave the link
    // behind.
    signal(SIGPIPE, SIG_IGN);

    metersim::Simulator simulator;
    QString text;
    if (!simulator.oeffnen(&text))
        return fehler(text);
    const QByteArray pfad = simulator.pfad().toLocal8Bit();
    const QByteArray linkPfad = link.toLocal8Bit();
    if (!link.isEmpty()) {
        struct stat st {};
        // lstat() looks at the link itself, not its target, so a link left over from a terminal
        // that is gone is found and replaced. Anything else of that name is kept and the run
        // refused.
        if (lstat(linkPfad.constData(), &st) == 0) {
            if (!S_ISLNK(st.st_mode))
                return fehler(QStringLiteral("'%1' gibt es schon und ist keine Verknüpfung.").arg(link));
            unlink(linkPfad.constData());
        }
        if (symlink(pfad.constData(), linkPfad.constData()) != 0)
            return fehler(QStringLiteral("Die Verknüpfung '%1' lässt sich nicht anlegen: %2")
                              .arg(link, QString::fromLocal8Bit(std::strerror(errno))));
    }
    std::printf("%s\n", pfad.constData());
    if (reihe.bueretteMlProS > 0)
        std::printf("Äquivalenzvolumen: %g ml\n", metersim::aequivalenzVolumenMl(reihe));
    // Into a pipe stdout is buffered in blocks, so a program waiting for the path would not see it
    // while the simulation runs. The link already exists by then.
    std::fflush(stdout);

    metersim::Reihe werte(reihe);
    const int rc = simulator.laufen(sim, werte, &g_stop);

    if (!link.isEmpty()) {
        char ziel[4096];
        const ssize_t n = readlink(linkPfad.constData(), ziel, sizeof ziel - 1);
        // The link goes only if it still points to this terminal; another run with the same --link
        // may have replaced it meanwhile. readlink() adds no terminating zero, hence the explicit
        // length n.
        if (n > 0 && QByteArray(ziel, int(n)) == pfad)
            unlink(linkPfad.constData());
    }
    return rc;
}
