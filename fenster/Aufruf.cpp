// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aufruf.h"

#include "Pruefaufruf.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace {

// The texts' context for the translations.
struct Befehlszeile
{
    Q_DECLARE_TR_FUNCTIONS(Befehlszeile)
};

bool ist(const char *wort, const char *gesucht)
{
    return std::strcmp(wort, gesucht) == 0;
}

// The platforms Qt draws on without a display server: a start with one of them needs no DISPLAY.
bool brauchtKeineAnzeige(QStringView plattform)
{
    const QStringView name = plattform.left(plattform.indexOf(u':'));
    for (const char16_t *ohne : {u"offscreen", u"minimal", u"minimalegl", u"eglfs", u"linuxfb", u"vnc", u"vkkhrdisplay"})
        if (name == QStringView(ohne))
            return true;
    return false;
}

// Qt's own options, which the application object takes from the command line itself: the window
// system platform, a style, a session manager's -session when it restarts the game. Those that take
// the next argument as their value come first; "-platform=xcb" is one word.
constexpr const char *QtMitWert[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                     "qwindowicon", "qwindowtitle", "display", "geometry", "style", "stylesheet",
                                     "session", "name", "title", "visual", "ncols", "cmap"};
constexpr const char *QtOhneWert[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// How many arguments from wort on are one of Qt's options (1 or 2), or 0 for none.
int qtOption(const char *wort, const char *naechstes)
{
    const char *name = wort + (wort[1] == '-' ? 2 : 1);
    const char *gleich = std::strchr(name, '=');
    const std::size_t laenge = gleich ? std::size_t(gleich - name) : std::strlen(name);
    const auto heisst = [name, laenge](const char *option) {
        return std::strlen(option) == laenge && std::strncmp(name, option, laenge) == 0;
    };
    for (const char *option : QtMitWert)
        if (heisst(option))
            return gleich ? 1 : naechstes ? 2 : 0;
    for (const char *option : QtOhneWert)
        if (heisst(option) && !gleich)
            return 1;
    return 0;
}

} // namespace

Aufruf liesAufruf(int argc, const char *const *argv)
{
    Aufruf aufruf;
    bool nurDateien = false;
    for (int i = 1; i < argc; ++i) {
        const char *wort = argv[i];
        const auto falsch = [&aufruf, wort] {
            aufruf.art = Aufruf::Art::Falsch;
            aufruf.falsch = wort;
            return aufruf;
        };
        if (!nurDateien && wort[0] == '-' && wort[1] != '\0') {
            if (ist(wort, "--"))
                nurDateien = true;
            else if (ist(wort, "--help") || ist(wort, "-h") || ist(wort, "-?"))
                return {Aufruf::Art::Hilfe, false, {}, {}, {}};
            else if (ist(wort, "--version"))
                return {Aufruf::Art::Version, false, {}, {}, {}};
            else if (ist(wort, "--from-menu"))
                aufruf.ausDemMenue = true;
            else if (const int woerter = qtOption(wort, i + 1 < argc ? argv[i + 1] : nullptr)) {
                const char *name = wort + (wort[1] == '-' ? 2 : 1);
                if (std::strncmp(name, "platform", 8) == 0 && (name[8] == '\0' || name[8] == '='))
                    aufruf.plattform = name[8] == '=' ? QByteArray(name + 9) : QByteArray(argv[i + 1]);
                i += woerter - 1;
            }
            else
                return falsch();
        } else if (wort[0] == '\0' || !aufruf.datei.isEmpty()) {
            return falsch();
        } else {
            aufruf.datei = wort;
        }
    }
    return aufruf;
}

QString hilfetext()
{
    //: The whole of zyrabon --help. Keep the options as they are and the columns lined up.
    return Befehlszeile::tr(
        "Aufruf: zyrabon [--from-menu] [DATEI]\n"
        "        zyrabon --verify DATEI\n"
        "\n"
        "Zyrabon, ein Arcade-Shooter: schieße die anrückende Feindformation ab.\n"
        "\n"
        "  DATEI           eine Wiederholung (*.wiederholung), die sofort abgespielt wird,\n"
        "                  von jeder Tabelle und jedem Rechner; läuft das Spiel schon,\n"
        "                  spielt sie dort, und dieser Aufruf endet\n"
        "  --from-menu     über das Menü des Desktops gestartet: die Highscore-Tabelle im\n"
        "                  Datenordner des Spielers, nicht im Arbeitsordner\n"
        "  --verify DATEI  die Wiederholung ohne Fenster nachspielen und prüfen: Status 0,\n"
        "                  wenn sie stimmt, 1, wenn nicht, 2, wenn DATEI keine Wiederholung\n"
        "                  ist; allein im Aufruf, eine DATEI je Aufruf\n"
        "  --version       die Version zeigen\n"
        "  -h, --help      diese Hilfe zeigen\n");
}

QString aufrufText(const Aufruf &aufruf)
{
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe:
        return hilfetext();
    case Aufruf::Art::Version:
        return QStringLiteral("zyrabon " ZY_VERSION "\n");
    case Aufruf::Art::Falsch:
        break;
    case Aufruf::Art::Spiel:
        return {};
    }
    // The argument on one line, whatever its bytes.
    const QString wort = sichtbar(QByteArrayView(aufruf.falsch));
    if (aufruf.falsch.startsWith('-'))
        return Befehlszeile::tr("zyrabon: unbekannte Option %1 (zyrabon --help zeigt alle)").arg(wort) + u'\n';
    return Befehlszeile::tr("zyrabon: höchstens eine Wiederholung je Aufruf (zyrabon --help zeigt alle Optionen)") + u'\n';
}

bool anzeigeBenannt(const QByteArray &plattform)
{
    const QString plattformen = plattform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : QString::fromLocal8Bit(plattform);
    for (const QString &plattform : plattformen.split(u';', Qt::SkipEmptyParts))
        if (brauchtKeineAnzeige(plattform))
            return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString keineAnzeigeText()
{
    return Befehlszeile::tr("zyrabon: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); "
                            "zyrabon --verify DATEI prüft eine Wiederholung ohne Anzeige") + u'\n';
}
