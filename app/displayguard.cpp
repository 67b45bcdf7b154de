// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayguard.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <unistd.h>

namespace {

QtMessageHandler passOn = nullptr;
int realStandardError = STDERR_FILENO;

void watch(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A plugin that cannot open its display, or that Qt cannot load, ends in qFatal.
    if (type == QtFatalMsg)
        DisplayGuard::fail();
    passOn(type, context, message);
}

QByteArray described(const char *name)
{
    const QByteArray value = qgetenv(name);
    return name + (value.isEmpty() ? QByteArray(" unset") : '=' + value);
}

} // namespace

DisplayGuard::DisplayGuard()
{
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
}

void DisplayGuard::fail()
{
    const QByteArray line = "tallyframe: cannot open the calculator: no usable display (" +
                            described("DISPLAY") + ", " + described("WAYLAND_DISPLAY") + ", " +
                            described("QT_QPA_PLATFORM") + ")\n";
    [[maybe_unused]] const ssize_t written =
        ::write(realStandardError, line.constData(), size_t(line.size()));
    // Nothing of the half-started toolkit may run on its way out.
    std::_Exit(EXIT_FAILURE);
}
