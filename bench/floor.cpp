// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the calculator's start-up: its window as stock Qt Widgets draw it,
// with no logic, no painting and no icon engine of its own. The same frame, twelve
// fields, twenty-four labels, three buttons and menu at the same places, in the same
// fonts, sizes and colours, and the same window icon sizes, read by QIcon::addFile.
#include "form1layout.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>

using namespace form1;

namespace {

// The look-alike the calculator resolves "Times New Roman" to on Debian, named outright.
QFont fontOf(const FontStyle &style)
{
    QFont font(QStringLiteral("Liberation Serif"));
    // Points become twips and then whole pixels, so the size does not follow the screen's DPI as a
    // point size would.
    font.setPixelSize(
        int(std::lround(style.points * layout::TwipsPerPoint / layout::TwipsPerPixel)));
    font.setBold(style.bold);
    return font;
}

QRect geometryOf(const layout::TwipRect &rect)
{
    // Each of the four is converted on its own: the right edge falls at the converted left plus
    // the converted width.
    return {layout::pixels(rect.left), layout::pixels(rect.top), layout::pixels(rect.width),
            layout::pixels(rect.height)};
}

void setTextColor(QWidget *widget, const QColor &color)
{
    // Changes one role in a copy of the widget's palette. WindowText is the role a label draws its
    // text in, so this overrides the yellow inherited from the frame.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QLabel *addLabel(QWidget *frame, const LabelRow &row, const FontStyle &font,
                 Qt::Alignment alignment, bool opaque)
{
    auto *label = new QLabel(QString::fromUtf8(row.text), frame);
    label->setFont(fontOf(font));
    label->setAlignment(alignment);
    // An opaque label fills its rectangle with its background colour before drawing the text; the
    // others let the frame show through.
    label->setAutoFillBackground(opaque);
    label->setGeometry(geometryOf(row.rect));
    return label;
}

void addField(QWidget *frame, int left, int top, bool centred)
{
    // No font or colour is set here: the field inherits FieldFont and the Base and Text colours
    // from the frame.
    auto *field = new QLineEdit(QStringLiteral("00"), frame);
    field->setMaxLength(FieldMaxLength);
    field->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    field->setGeometry(geometryOf({left, top, FieldWidth, FieldHeight}));
}

void addButton(QWidget *frame, const ButtonRow &row)
{
    auto *button = new QPushButton(QString::fromUtf8(row.caption), frame);
    button->setFont(fontOf(ButtonFont));
    button->setGeometry(geometryOf(row.rect));
    // Recognised by address, not by content, so the caller must pass FigureRow itself; a copy of
    // it would get the stock colours.
    if (&row == &FigureRow) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, Blue);
        palette.setColor(QPalette::ButtonText, White);
        button->setPalette(palette);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    // Wayland's client-side decoration draws the title: the same words, the same glyphs.
    window.setWindowTitle(QString::fromLatin1(Caption));
    QMenu *options = window.menuBar()->addMenu(QString::fromUtf8(OptionsMenu.caption));
    for (const MenuEntry &entry : {InstructionsEntry, HourEntry, AboutEntry})
        options->addAction(QString::fromUtf8(entry.caption));

    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    auto *frame = new QFrame(client);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setFont(fontOf(FieldFont));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Base, Black);
    palette.setColor(QPalette::Text, Yellow);
    palette.setColor(QPalette::WindowText, Yellow);
    frame->setPalette(palette);
    frame->setGeometry(geometryOf(Frame1));

    for (const AddressFieldRow &row : AddressFields)
        addField(frame, row.left, row.top, row.centred);
    for (const OffsetFieldRow &row : OffsetFields)
        addField(frame, row.left, row.top, true);
    for (const LabelRow &row : RowCaptions)
        addLabel(frame, row, CaptionFont, Qt::AlignCenter, true)->adjustSize();
    for (const LabelRow &row : Separators)
        addLabel(frame, row, SeparatorFont, Qt::AlignHCenter | Qt::AlignTop, false);
    for (const LabelRow &row : UnitLabels)
        setTextColor(addLabel(frame, row, UnitFont, Qt::AlignLeft | Qt::AlignTop, true), White);
    QLabel *masterFrames = addLabel(frame, MasterFramesUnit, UnitFont, Qt::AlignCenter, true);
    setTextColor(masterFrames, White);
    masterFrames->adjustSize();
    for (const ButtonRow *row : {&FigureRow, &ResetRow, &QuitRow})
        addButton(frame, *row);

    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/tallyframe-%1.png").arg(size), QSize(size, size));
    window.setWindowIcon(icon);
    window.setGeometry(geometryOf(ClientArea));
    window.resize(window.width(), window.height() + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
