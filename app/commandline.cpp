// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// The usage and error texts name this, not argv[0], so they read the same however the program was
// started.
constexpr char Executable[] = "tallyframe";

// The options that QApplication, QGuiApplication and the X11 platform plugin take from
// the command line themselves, with one dash or two: these take a value...
constexpr const char *QtOptionsWithValue[] = {
    "platform",      "platformpluginpath", "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",    "geometry",      "qwindowtitle",
    "title",         "qwindowicon",        "icon",          "session",
    "style",         "stylesheet",         "display",       "name",
    "visual"};
// ...and these do not.
constexpr const char *QtFlags[] = {"reverse", "widgetcount", "testability",
                                   "sync",    "nograb",      "dograb"};

// Converts to the locale's encoding and flushes at once, so the text is out before the caller
// returns its status.
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Complaints go to standard error with status 2, apart from the answers asked for, which go to
// standard output with 0.
int refuse(const QString &what)
{
    // The second arg applies to the tr text alone, before the two are joined, so a %1 in what the
    // user typed stays as it is.
    print(stderr, QStringLiteral("%1: %2\n").arg(QLatin1String(Executable), what) +
                      CommandLine::tr("Try '%1 --help' for more information.\n")
                          .arg(QLatin1String(Executable)));
    return 2;
}

} // namespace

std::optional<int> CommandLine::answer(int argc, char *argv[])
{
    QCommandLineParser parser;
    // Qt's options are words after one dash, as -platform and -style are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // In the mode set above, -hv is one word rather than -h with -v, and is refused as unknown.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // Declared with a value so that the parser takes the next word too: in "-platform xcb", xcb
    // would otherwise count as a positional argument and be refused below.
    for (const char *name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QLatin1String(name), {}, QStringLiteral("value")));
    for (const char *name : QtFlags)
        parser.addOption(QCommandLineOption(QLatin1String(name)));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // parse only reports, where process would print and exit by itself. Errors and stray words are
    // checked before the options, so "--help extra" ends with 2 and shows no usage.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        print(stdout, tr("Usage: %1 [options]\n"
                         "Works out the offset between a master and a slave SMPTE timecode "
                         "address.\n"
                         "\n"
                         "Options:\n"
                         "  -h, --help     Show this help and exit.\n"
                         "  -v, --version  Show the version and exit.\n"
                         "\n"
                         "Qt's own options, such as -platform and -style, apply as well.\n")
                          .arg(QLatin1String(Executable)));
        // Still ends the program: main tests whether there is a status, not whether it is zero.
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, tr("Tallyframe %1\n").arg(QLatin1String(TALLYFRAME_VERSION)));
        return 0;
    }
    // argv has only been read, so QApplication still finds Qt's options in it.
    return std::nullopt;
}
