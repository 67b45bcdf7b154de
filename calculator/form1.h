// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>

#include "rangewarning.h"

class AddressField;
class QLabel;
class QLineEdit;

namespace form1 {
struct CaptionState;
}

namespace timecode {
struct TimecodeAddress;
}

// The calculator window: master and slave address in, absolute offset out.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    std::int32_t totalOffset() const { return totalOffset_; }
    // The keys that work in every window of the program: Ctrl+Q quits as Quit does,
    // F1 opens the Instructions window as its menu entry does. Each window opened
    // beside the calculator is given them too.
    QList<QAction *> windowKeys() const { return windowKeys_; }

signals:
    // The Options menu asks for a secondary window; whoever owns those opens it.
    void instructionsRequested();
    void aboutRequested();

private:
    QWidget *buildFrame(QWidget *client);
    void buildFields(QWidget *frame);
    void buildLabels(QWidget *frame);
    void buildButtons(QWidget *frame);
    void buildMenu();
    void buildKeys();
    QAction *addWindowKey(const char *name, const QKeySequence &key);

    timecode::TimecodeAddress address(int firstField) const;
    void setCaption(const form1::CaptionState &state);

    void figureOffset();
    void showOffset();
    void reset();
    void defaultToOneHour();
    void quit();

    void fillAddress(int firstField, const QStringList &texts);
    void copyOffset();

    QList<QAction *> windowKeys_;
    std::array<AddressField *, 8> address_{};
    std::array<QLineEdit *, 4> offset_{};
    QLabel *offsetCaption_ = nullptr;
    std::int32_t totalOffset_ = 0;
    RangeWarning rangeWarning_{this};
};
