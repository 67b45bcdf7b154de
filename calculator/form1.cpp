// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "accessibility.h"
#include "addressfield.h"
#include "commandbutton.h"
#include "figurebutton.h"
#include "form1layout.h"
#include "look.h"
#include "offsetfield.h"
#include "timecode.h"
#include "timecodeclipboard.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>

#include <algorithm>

using namespace form1;

namespace {

// The keys of every window, beside the controls they stand for.
constexpr QKeyCombination QuitKey = Qt::CTRL | Qt::Key_Q;
constexpr QKeyCombination InstructionsKey{Qt::Key_F1};
// Held down anywhere in the calculator, it works as a mouse button held on Figure. F9,
// which recalculates in spreadsheets, is taken by no desktop, window manager or screen
// reader.
constexpr QKeyCombination FigureKey{Qt::Key_F9};

QFont fontOf(const FontStyle &style)
{
    return fonts::font(style.family, style.points, style.bold);
}

// Labels take their text colour from Frame1 (yellow) unless they are given one.
QLabel *addLabel(QWidget *frame, const LabelRow &row, const QFont &font, Qt::Alignment alignment,
                 bool opaque)
{
    // The row holds the English source text, only marked for translation, so the lookup has to
    // happen here. A text with no translation, such as the separators' colon, comes back as it is.
    auto *label = new QLabel(Form1::tr(row.text), frame);
    label->setObjectName(row.name);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAutoFillBackground(opaque);
    layout::place(label, row.rect);
    return label;
}

// What a screen reader says of an offset just figured: "1 hour 0 minutes 5 seconds 2 frames",
// one sentence in which each language orders and joins the four parts its own way.
QString spokenOffset(const timecode::OffsetComponents &split)
{
    //: The offset's hours with their unit, %1 of the spoken offset "%1 %2 %3 %4".
    const QString hours = Form1::tr("%n hour(s)", nullptr, split.hours);
    //: The offset's minutes with their unit, %2 of the spoken offset.
    const QString minutes = Form1::tr("%n minute(s)", nullptr, split.minutes);
    //: The offset's seconds with their unit, %3 of the spoken offset.
    const QString seconds = Form1::tr("%n second(s)", nullptr, split.seconds);
    //: The offset's timecode frames (30 to the second) with their unit, %4 of the spoken
    //: offset.
    const QString frames = Form1::tr("%n frame(s)", nullptr, split.frames);
    //: Spoken by a screen reader after Figure: %1 the offset's hours, %2 its minutes, %3 its
    //: seconds and %4 its frames, each with its unit ("1 hour", "0 minutes", "5 seconds",
    //: "2 frames"). Order and join them as the language says an offset; no room limit.
    return Form1::tr("%1 %2 %3 %4").arg(hours, minutes, seconds, frames);
}

QString nativeText(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// Keeps the label's top-left corner and replaces its drawn size. The hint depends on font and
// text, so both must be set before this is called.
void sizeToText(QLabel *label)
{
    label->resize(label->sizeHint());
}

// A row caption is as wide as its text but no higher than its place: a font whose lines
// stand taller (the Chinese and Korean fonts', some five pixels) is centred in it, its
// letters still inside, and the caption stays clear of the fields under it.
void sizeCaptionToText(QLabel *label)
{
    const QSize text = label->sizeHint();
    label->resize(text.width(), std::min(text.height(), label->height()));
}

// The fields' font and colours come from Frame1, set once for all twelve.
void placeField(QLineEdit *field, const char *name, const char *accessibleName,
                layout::TwipRect rect)
{
    field->setObjectName(name);
    field->setAccessibleName(Form1::tr(accessibleName));
    layout::place(field, rect);
    setFieldText(field, QStringLiteral("00"));
}

} // namespace

// The order of the steps matters. The menu comes before the keys, because F1 looks up the menu's
// Instructions action, and the fields come before the buttons, whose tab order starts from the
// last address field. Focus can be given only once the address fields exist.
Form1::Form1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName("Form1");
    setWindowTitle(QString::fromLatin1(Caption));
    buildMenu();
    buildKeys();
    auto *client = new QWidget(this);
    client->setObjectName("ClientArea");
    setCentralWidget(client);
    auto *frame = buildFrame(client);
    buildFields(frame);
    buildLabels(frame);
    buildButtons(frame);
    layout::place(this, ClientArea);
    // The menu bar takes its height from the window, so that height is added to keep the drawn
    // client area whole.
    resize(width(), height() + menuBar()->sizeHint().height());
    address_.front()->setFocus();
}

QWidget *Form1::buildFrame(QWidget *client)
{
    auto *frame = new QFrame(client);
    frame->setObjectName("Frame1");
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // What most of its children share: the fields' font, black fields with yellow
    // text, and yellow labels. Set here once rather than on each child.
    frame->setFont(fontOf(FieldFont));
    // Works on a copy of the frame's palette, so the colours take effect only when it is set back.
    // Children inherit them unless given their own, as the unit labels and Figure are.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Base, Black);
    palette.setColor(QPalette::Text, Yellow);
    palette.setColor(QPalette::WindowText, Yellow);
    frame->setPalette(palette);
    layout::place(frame, Frame1);
    return frame;
}

// Creates the fields in the order of the layout tables, which the rest of the class relies on:
// address_ holds the master's hours to frames at 0 to 3 and the slave's at 4 to 7, and offset_
// holds hours to frames at 0 to 3.
void Form1::buildFields(QWidget *frame)
{
    for (std::size_t i = 0; i < address_.size(); ++i) {
        const AddressFieldRow &row = AddressFields[i];
        auto *field = new AddressField(row.limit, tr(row.warning), frame);
        field->setMaxLength(FieldMaxLength);
        field->setAlignment(row.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        placeField(field, row.name, row.accessibleName,
                   {row.left, row.top, FieldWidth, FieldHeight});
        // Connected after placeField, so the initial 00 is not range-checked. The check is needed
        // because two digits can still be over the limit, as 75 is in a minutes field.
        connect(field, &QLineEdit::textChanged, this,
                [this, field] { rangeWarning_.check(field); });
        // The index where this field's own address starts. For the slave's seconds, i is 6 and
        // this is 4, so a whole timecode pasted there fills fields 4 to 7. The lambda keeps its
        // own copy.
        const int firstField = i < 4 ? 0 : 4;
        connect(field, &AddressField::wholeAddressPasted, this,
                [this, firstField](const QStringList &texts) { fillAddress(firstField, texts); });
        address_[i] = field;
    }
    // A second pass, because each field is given pointers to all four fields of its address, and
    // in the first pass the later ones are still null.
    for (std::size_t i = 0; i < address_.size(); ++i) {
        const std::size_t first = i < 4 ? 0 : 4;
        address_[i]->setAddress(
            {address_[first], address_[first + 1], address_[first + 2], address_[first + 3]});
    }
    for (std::size_t i = 0; i < offset_.size(); ++i) {
        const OffsetFieldRow &row = OffsetFields[i];
        // No length limit, so that an offset of 100 hours or more is held whole.
        auto *field = new OffsetField(frame);
        placeField(field, row.name, row.accessibleName,
                   {row.left, row.top, FieldWidth, FieldHeight});
        connect(field, &OffsetField::copyOffsetRequested, this, &Form1::copyOffset);
        offset_[i] = field;
    }
}

void Form1::buildLabels(QWidget *frame)
{
    const QFont captionFont = fontOf(CaptionFont);
    for (const LabelRow &row : RowCaptions) {
        QLabel *label = addLabel(frame, row, captionFont, Qt::AlignCenter, true);
        sizeCaptionToText(label);
        if (qstrcmp(row.name, "Label1") == 0)
            offsetCaption_ = label;
    }
    setCaption(NotFigured);
    const QFont separatorFont = fontOf(SeparatorFont);
    for (const LabelRow &row : Separators)
        addLabel(frame, row, separatorFont, Qt::AlignHCenter | Qt::AlignTop, false);
    const QFont unitFont = fontOf(UnitFont);
    for (const LabelRow &row : UnitLabels) {
        QLabel *unit = addLabel(frame, row, unitFont, Qt::AlignLeft | Qt::AlignTop, true);
        look::setTextColor(unit, White);
        fonts::fitText(unit);
    }
    QLabel *masterFrames = addLabel(frame, MasterFramesUnit, unitFont, Qt::AlignCenter, true);
    look::setTextColor(masterFrames, White);
    sizeToText(masterFrames);
}

void Form1::buildButtons(QWidget *frame)
{
    auto *figure = new FigureButton(tr(FigureRow.caption), FigureKey, frame);
    QPalette palette = figure->palette();
    palette.setColor(QPalette::Button, Blue);
    palette.setColor(QPalette::ButtonText, White);
    figure->setPalette(palette);
    //: Figure's tooltip, which screen readers read as its description; %1 is the key
    //: that does what holding Figure does, from anywhere in the window.
    figure->setToolTip(tr("Figure the offset (%1)").arg(nativeText(FigureKey)));
    connect(figure, &FigureButton::holdStarted, this, &Form1::figureOffset);
    connect(figure, &FigureButton::holdEnded, this, &Form1::showOffset);

    auto *resetButton = new CommandButton(tr(ResetRow.caption), frame);
    connect(resetButton, &QPushButton::clicked, this, &Form1::reset);
    auto *quitButton = new CommandButton(tr(QuitRow.caption), frame);
    // Shown on hover and told to assistive tools as the button's description.
    quitButton->setToolTip(tr("End the program (%1)").arg(nativeText(QuitKey)));
    connect(quitButton, &QPushButton::clicked, this, &Form1::quit);

    const std::pair<QPushButton *, const ButtonRow &> buttons[] = {
        {figure, FigureRow}, {resetButton, ResetRow}, {quitButton, QuitRow}};
    const QFont buttonFont = fontOf(ButtonFont);
    QWidget *previous = address_.back();
    for (const auto &[button, row] : buttons) {
        button->setObjectName(row.name);
        button->setFont(buttonFont);
        button->setAutoDefault(false);
        button->setDefault(false);
        layout::place(button, row.rect);
        fonts::fitCaption(button);
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    for (std::size_t i = 1; i < address_.size(); ++i)
        QWidget::setTabOrder(address_[i - 1], address_[i]);
}

void Form1::buildMenu()
{
    QMenu *options = menuBar()->addMenu(tr(OptionsMenu.caption));
    options->setObjectName(OptionsMenu.name);
    options->menuAction()->setObjectName(OptionsMenu.name);
    accessibility::chooseEntriesQuietly(options);
    const std::pair<const MenuEntry &, void (Form1::*)()> entries[] = {
        {InstructionsEntry, &Form1::instructionsRequested},
        {HourEntry, &Form1::defaultToOneHour},
        {AboutEntry, &Form1::aboutRequested}};
    for (const auto &[entry, slot] : entries) {
        QAction *action = options->addAction(tr(entry.caption));
        action->setObjectName(entry.name);
        connect(action, &QAction::triggered, this, slot);
    }
}

// Not shown in the menu, whose entries carry only their access keys.
void Form1::buildKeys()
{
    connect(addWindowKey("QuitKey", QuitKey), &QAction::triggered, this, &Form1::quit);
    // Triggering the menu's own action gives the key and the menu entry a single path. The search
    // descends through the menu bar and its menu, and would return null if buildMenu had not run
    // yet.
    auto *instructions = findChild<QAction *>(InstructionsEntry.name);
    connect(addWindowKey("InstructionsKey", InstructionsKey), &QAction::triggered, instructions,
            &QAction::trigger);
}

QAction *Form1::addWindowKey(const char *name, const QKeySequence &key)
{
    auto *action = new QAction(this);
    action->setObjectName(name);
    action->setShortcut(key);
    // Being a child of the window is not enough: a shortcut works only once its action has been
    // added to a widget. The list lets other windows add the same action.
    addAction(action);
    windowKeys_ << action;
    return action;
}

// Reads the texts as they stand at the time of the call. firstField must be 0 for the master or 4
// for the slave; the three fields after it supply minutes, seconds and frames.
timecode::TimecodeAddress Form1::address(int firstField) const
{
    return {fieldValue(address_[firstField]), fieldValue(address_[firstField + 1]),
            fieldValue(address_[firstField + 2]), fieldValue(address_[firstField + 3])};
}

// Sets colour and spoken description together, so that what is seen and what is read out cannot
// disagree.
void Form1::setCaption(const CaptionState &state)
{
    look::setTextColor(offsetCaption_, state.color);
    offsetCaption_->setAccessibleDescription(tr(state.description));
}

// Runs when the button goes down. The offset fields keep their old contents until the release,
// with the new result waiting in totalOffset_.
void Form1::figureOffset()
{
    totalOffset_ = timecode::AbsoluteOffset(address(0), address(4));
    setCaption(Figured);
}

// Runs when the hold ends and shows what was computed at the press; the addresses are not read
// again. The quiet object lives until the function returns, so it spans the field updates and the
// one announcement of the whole offset.
void Form1::showOffset()
{
    const accessibility::QuietFields quiet;
    const timecode::OffsetComponents split = timecode::SplitFrames(totalOffset_);
    const std::int32_t components[] = {split.hours, split.minutes, split.seconds, split.frames};
    for (std::size_t i = 0; i < offset_.size(); ++i)
        setFieldText(offset_[i], QString::fromStdString(timecode::ComponentText(components[i])));
    accessibility::announce(this, spokenOffset(split));
}

// Clears the stored total along with the fields and the caption, so totalOffset() agrees with the
// zeros shown. Address fields whose text changes still go through the range check; offset fields
// are not connected to it.
void Form1::reset()
{
    const accessibility::QuietFields quiet;
    totalOffset_ = 0;
    for (AddressField *field : address_)
        setFieldText(field, QStringLiteral("00"));
    for (QLineEdit *field : offset_)
        setFieldText(field, QStringLiteral("00"));
    setCaption(NotFigured);
    accessibility::announce(this, tr(OffsetCleared));
}

// Indexes 0 and 4 are the two hours fields. Minutes, seconds and frames stay as they are, and a
// figured offset remains on show until Figure or Reset is used.
void Form1::defaultToOneHour()
{
    setFieldText(address_[0], QStringLiteral("01"));
    setFieldText(address_[4], QStringLiteral("01"));
}

// The windows are asked to close first, but the exit follows whatever they answer, so one that
// refuses does not keep the event loop running.
void Form1::quit()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

// Each field in turn, hours first, so that each is range-checked before the next is set.
void Form1::fillAddress(int firstField, const QStringList &texts)
{
    // Expects at least four texts, since the index is not checked against the list's size.
    for (int i = 0; i < 4; ++i)
        setFieldText(address_[firstField + i], texts[i]);
}

// What the offset fields show, which is the offset last figured.
void Form1::copyOffset()
{
    // Takes the displayed texts rather than totalOffset_, so a copy made during a hold still gives
    // the previous offset. Before the first Figure and after Reset it passes four 00s.
    copyTimecode({offset_[0]->text(), offset_[1]->text(), offset_[2]->text(), offset_[3]->text()});
}
