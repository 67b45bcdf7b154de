// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "translations.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// The usage and error texts name this, not argv[0], so they read the same however the program was
// started.
constexpr char Executable[] = "tallyframe";

// Qt's options that the program passes on, read by QApplication, QGuiApplication and
// the X11 platform plugin, the platform first: these take a value...
constexpr const char *QtOptionsWithValue[] = {
    "platform", "platformtheme", "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "session",       "style",           "display",  "name"};
// ...and these do not.
constexpr const char *QtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};
// The window geometries among them, checked against the screens.
constexpr const char *GeometryOptions[] = {"qwindowgeometry", "geometry"};

// Qt's options that the program does not pass on, each with the reason it gives; in each
// reason -%1 is the option's name, which stays as it is.
struct Withheld {
    const char *name;
    bool takesValue;
    const char *reason;
};
constexpr Withheld WithheldOptions[] = {
    {"visual", true,
     QT_TRANSLATE_NOOP("CommandLine",
                       "The option -%1 is not taken: the calculator draws in the screen's own "
                       "visual, and Qt crashes on a visual that the screen lacks.")},
    {"stylesheet", true,
     QT_TRANSLATE_NOOP("CommandLine", "The option -%1 is not taken: the calculator keeps a look "
                                      "and a layout of its own.")},
    {"qwindowicon", true,
     QT_TRANSLATE_NOOP("CommandLine",
                       "The option -%1 is not taken: the calculator has an icon of its own.")},
    {"icon", true,
     QT_TRANSLATE_NOOP("CommandLine",
                       "The option -%1 is not taken: the calculator has an icon of its own.")},
    {"platformpluginpath", true,
     QT_TRANSLATE_NOOP("CommandLine", "The option -%1 is not taken: the calculator opens only "
                                      "with the platform plugins installed with Qt.")},
    {"plugin", true,
     QT_TRANSLATE_NOOP("CommandLine", "The option -%1 is not taken: the calculator takes its "
                                      "input from the platform plugin alone.")},
    {"qmljsdebugger", true,
     QT_TRANSLATE_NOOP("CommandLine",
                       "The option -%1 is not taken: the calculator has no QML to debug.")},
    {"testability", false,
     QT_TRANSLATE_NOOP("CommandLine",
                       "The option -%1 is not taken: the calculator loads no test library.")},
};

// Converts to the locale's encoding and flushes at once, so the text is out before the caller
// returns its status.
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// What the program cannot do as asked, in one line.
int refuse(const QString &why)
{
    print(stderr, QStringLiteral("%1: %2\n").arg(QLatin1String(Executable), why));
    return 2;
}

// What the program was not asked in a way it knows, with the way to learn it.
int refuseWithHint(const QString &what)
{
    return refuse(
        what + QLatin1Char('\n') +
        CommandLine::tr("Try '%1 --help' for more information.").arg(QLatin1String(Executable)));
}

// An X11 geometry as Qt reads it: WIDTHxHEIGHT, +X+Y or both, an offset with - counting
// from the right or the bottom.
const QRegularExpression &geometryForm()
{
    static const QRegularExpression form(
        QStringLiteral("^(?:([0-9]+)x([0-9]+))?(?:[+-]([0-9]+)[+-]([0-9]+))?$"));
    return form;
}

// A number too long for an int is beyond any screen all the same.
int measure(const QString &digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : INT_MAX;
}

bool withinScreens(const QString &geometry, const QRect &screens)
{
    const QRegularExpressionMatch parts = geometryForm().match(geometry);
    const auto fits = [&parts](int group, int extent, bool offset) {
        if (!parts.hasCaptured(group))
            return true;
        const int value = measure(parts.captured(group));
        return offset ? value < extent : value <= extent;
    };
    return fits(1, screens.width(), false) && fits(2, screens.height(), false) &&
           fits(3, screens.width(), true) && fits(4, screens.height(), true);
}

} // namespace

std::optional<int> CommandLine::answer(int argc, char *argv[])
{
    // The answers speak the desktop's language: the catalogues are installed in an
    // application of their own, gone before QApplication is built.
    int programOnly = std::min(argc, 1);
    const QCoreApplication words(programOnly, argv);
    translations::install();

    QCommandLineParser parser;
    // Qt's options are words after one dash, as -platform and -style are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QLatin1String(name), {}, QStringLiteral("value")));
    for (const char *name : QtFlags)
        parser.addOption(QCommandLineOption(QLatin1String(name)));
    for (const Withheld &option : WithheldOptions)
        parser.addOption(option.takesValue ? QCommandLineOption(QLatin1String(option.name), {},
                                                                QStringLiteral("value"))
                                           : QCommandLineOption(QLatin1String(option.name)));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments))
        return refuseWithHint(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuseWithHint(
            tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        //: The options' names stay as they are, and the two columns stay aligned.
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
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, tr("Tallyframe %1\n").arg(QLatin1String(TALLYFRAME_VERSION)));
        return 0;
    }
    for (const Withheld &option : WithheldOptions) {
        if (parser.isSet(QLatin1String(option.name)))
            return refuse(tr(option.reason).arg(QLatin1String(option.name)));
    }

    // Qt reads "-name value" alone, and -geometry only once it knows the platform: each
    // option goes on in that form, whichever way it was given, the platform first.
    qtWords_ = {QByteArray(argc > 0 ? argv[0] : Executable)};
    for (const char *name : QtOptionsWithValue) {
        const QStringList values = parser.values(QLatin1String(name));
        if (const std::optional<int> status = takeQtOption(QLatin1String(name), values))
            return status;
    }
    for (const char *name : QtFlags) {
        if (parser.isSet(QLatin1String(name)))
            qtWords_ << '-' + QByteArray(name);
    }
    for (QByteArray &word : qtWords_)
        qtPointers_.push_back(word.data());
    qtPointers_.push_back(nullptr);
    qtArgumentCount_ = int(qtWords_.size());
    return std::nullopt;
}

std::optional<int> CommandLine::takeQtOption(const QString &name, const QStringList &values)
{
    const bool geometry = std::find(std::begin(GeometryOptions), std::end(GeometryOptions), name) !=
                          std::end(GeometryOptions);
    for (const QString &value : values) {
        if (geometry) {
            if (value.isEmpty() || !geometryForm().match(value).hasMatch())
                return refuse(tr("The option -%1 takes a geometry such as 400x300+10+10, not '%2'.")
                                  .arg(name, value));
            geometries_.emplace_back(name, value);
        }
        // After a colon come the plugin's parameters, a screen's size among them, which
        // some plugins take as it comes, to the point of crashing.
        if (name == QLatin1String("platform") && value.contains(QLatin1Char(':')))
            return refuse(tr("The option -%1 takes a platform plugin's name alone, not '%2': "
                             "its parameters, such as a screen's size, are not taken from the "
                             "command line.")
                              .arg(name, value));
        qtWords_ << '-' + name.toLatin1() << value.toLocal8Bit();
    }
    return std::nullopt;
}

std::optional<int> CommandLine::refuseGeometryOffScreen() const
{
    const QRect screens = QGuiApplication::primaryScreen()->virtualGeometry();
    for (const auto &[name, value] : geometries_) {
        if (!withinScreens(value, screens))
            return refuse(tr("The option -%1 asks for '%2', which reaches beyond the screens "
                             "(%3 by %4 pixels).")
                              .arg(name, value)
                              .arg(screens.width())
                              .arg(screens.height()));
    }
    return std::nullopt;
}
