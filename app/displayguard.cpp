// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayguard.h"

#include "translations.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <cstdlib>
#include <unistd.h>

namespace {

QtMessageHandler passOn = nullptr;
int realStandardError = STDERR_FILENO;
const QTranslator *words = nullptr;
QString missingPlugin; // the platform plugin that Qt found no file of

QString said(const char *source)
{
    const QString text = words ? words->translate("DisplayGuard", source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

// Qt names the plugin it could not find in a warning, and those it has in its fatal
// message: both stand in the line.
void noSuchPlugin(const QString &fatalMessage)
{
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: (.*)\\.\\s*$"));
    const QRegularExpressionMatch list = available.match(fatalMessage);
    DisplayGuard::fail(
        //: %1 is the plugin's name as given, %2 Qt's list of the platform plugins it has.
        said(QT_TRANSLATE_NOOP("DisplayGuard", "cannot open the calculator: Qt has no platform "
                                               "plugin named '%1' (it has %2)"))
            .arg(missingPlugin, list.hasMatch() ? list.captured(1) : QStringLiteral("?")));
}

void watch(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "qt.qpa.plugin") == 0) {
        static const QRegularExpression notFound(
            QStringLiteral("^Could not find the Qt platform plugin \"([^\"]*)\""));
        const QRegularExpressionMatch plugin = notFound.match(message);
        if (plugin.hasMatch())
            missingPlugin = plugin.captured(1);
    }
    // A plugin that cannot open its display, or that Qt cannot load, ends in qFatal.
    if (type == QtFatalMsg) {
        if (!missingPlugin.isNull())
            noSuchPlugin(message);
        DisplayGuard::fail();
    }
    passOn(type, context, message);
}

QString described(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty()
               //: An environment variable (%1) that is not set, named where no display opens.
               ? said(QT_TRANSLATE_NOOP("DisplayGuard", "%1 unset")).arg(QLatin1String(name))
               : QLatin1String(name) + QLatin1Char('=') + value;
}

} // namespace

DisplayGuard::DisplayGuard()
{
    if (translations::loadProgramWords(words_))
        words = &words_;
    std::fflush(stderr);
    heldBack_ = std::tmpfile();
    standardError_ = heldBack_ ? ::dup(STDERR_FILENO) : -1;
    if (standardError_ >= 0 && ::dup2(fileno(heldBack_), STDERR_FILENO) >= 0) {
        realStandardError = standardError_;
    } else if (heldBack_) { // without a file to hold it, what is printed goes through
        std::fclose(heldBack_);
        heldBack_ = nullptr;
    }
    passOn = qInstallMessageHandler(watch);
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::opened()
{
    if (!QGuiApplication::primaryScreen()) // linuxfb without a frame buffer, among others
        fail();
    release();
}

void DisplayGuard::release()
{
    if (!watching_)
        return;
    watching_ = false;
    qInstallMessageHandler(passOn);
    if (!heldBack_)
        return;
    std::fflush(stderr);
    ::dup2(standardError_, STDERR_FILENO);
    ::close(standardError_);
    realStandardError = STDERR_FILENO;
    std::rewind(heldBack_);
    QFile held;
    if (held.open(fileno(heldBack_), QIODevice::ReadOnly)) {
        const QByteArray text = held.readAll();
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    }
    std::fclose(heldBack_);
    heldBack_ = nullptr;
    words = nullptr;
}

void DisplayGuard::fail()
{
    //: %1 names the environment variables that choose the display, with their values.
    fail(said(QT_TRANSLATE_NOOP("DisplayGuard",
                                "cannot open the calculator: no usable display (%1)"))
             .arg(QStringList{described("DISPLAY"), described("WAYLAND_DISPLAY"),
                              described("QT_QPA_PLATFORM")}
                      .join(QLatin1String(", "))));
}

void DisplayGuard::fail(const QString &reason)
{
    const QByteArray line = "tallyframe: " + reason.toLocal8Bit() + '\n';
    [[maybe_unused]] const ssize_t written =
        ::write(realStandardError, line.constData(), size_t(line.size()));
    // Nothing of the half-started toolkit may run on its way out.
    std::_Exit(EXIT_FAILURE);
}
