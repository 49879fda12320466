/*
 * Edits one special in place: each change in a control goes straight into the shared object, and
 * Accept or Cancel only settles the result the caller reads. The list rows and the special's
 * schedule entries run in the same order, and one-based positions link the two. Clicking a row
 * loads its entry into the detail controls; their change handlers write back to the selected entry
 * and redraw its row. Loading sets m_showing so that filling the controls does not count as
 * editing. On a sync slave, selecting, adding, removing and accepting are refused with a message.
 */
#include "items/windows/frmEditSpecial.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SyncFlags.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kMasterOnly = u"Central Database Sync: Access Only At Master Database."_s;

// The detail controls share one place in the frame; the times frame stands 450 twips right of
// whichever control it follows.
constexpr int kTypeLeft = 8, kControlTop = 28, kCaptionTop = 8, kControlWidth = 150, kControlHeight = 24;
// This comes to 8 + 150 + 16 = 174, just right of the type list.
constexpr int kDetailLeft = kTypeLeft + kControlWidth + 16;
constexpr int kTimesGap = px(450);
constexpr int kPickerWidth = 120;

// Hands the widget back so that creating, naming and storing it fit in one expression. The names
// matter at run time: LayOutForType finds the detail control by its object name.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// Daily and last day of month need no detail and share the default branch. A detailControl text
// must match the object name given in the constructor, since LayOutForType uses the lookup result
// unchecked.
ScheduleTypeLayout ScheduleTypeLayoutOf(std::int32_t type)
{
    const QString ts = u"Time Start"_s, te = u"Time End"_s;
    switch (type) {
    case schedule::Weekly:
        return {u"Day Of Week"_s, u"cboDayOfWeek"_s, ts, te, false};
    case schedule::Monthly:
        return {u"Day Of Month"_s, u"cboDayOfMonth"_s, ts, te, false};
    case schedule::SpecificDate:
        return {u"Specified Date"_s, u"dpSpecifiedDate"_s, ts, te, false};
    case schedule::DateToDate:
        return {QString(), QString(), u"Date Start"_s, u"Date End"_s, true};
    default:
        return {QString(), QString(), ts, te, false};
    }
}

// The position in this list is the stored type: cboScheduleType_Click saves the index as it is, so
// picking Weekly stores 1. Inserting or reordering texts would change the meaning of existing
// entries.
QStringList ScheduleTypeTexts()
{
    return {u"Daily"_s, u"Weekly"_s, u"Monthly"_s, u"Last Day Of Month"_s, u"Specific Date"_s, u"Date-To-Date"_s};
}

QString ScheduleMomentText(std::int32_t type, const DateTime& moment)
{
    if (type == schedule::DateToDate)
        return moment.date().toString(regional().shortDateFormat);
    return moment.time().toString(regional().timeFormat);
}

// Creates and fills the controls first and connects the handlers last, so nothing set up here
// reaches a handler while there is still no special to edit.
frmEditSpecial::frmEditSpecial(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmEditSpecial"_s);
    setWindowTitle(u"Edit Special"_s);
    setWindowIcon(MainWindowIcon());

    lblDescriptionH = named(new QLabel(u"Description"_s, this), "lblDescriptionH");
    txtDescription = named(new TextBox(this), "txtDescription");
    txtDescription->setMaxLength(50);
    lblDescriptionH->setBuddy(txtDescription);
    lblInEffectH = named(new QLabel(u"In Effect :"_s, this), "lblInEffectH");
    lvSpecialSchedule = named(new ListView(this), "lvSpecialSchedule");
    lvSpecialSchedule->setMinimumSize(px(7000), px(2200));
    btnAdd = named(new QPushButton(u"Add"_s, this), "btnAdd");
    btnRemove = named(new QPushButton(u"Remove"_s, this), "btnRemove");

    frameScheduleItem = named(new QGroupBox(this), "frameScheduleItem");
    lblTypeH = named(new QLabel(u"Type"_s, frameScheduleItem), "lblTypeH");
    cboScheduleType = named(new QComboBox(frameScheduleItem), "cboScheduleType");
    lblScheduleItemDetailH = named(new QLabel(u"Detail"_s, frameScheduleItem), "lblScheduleItemDetailH");
    dpSpecifiedDate = named(new QDateTimeEdit(frameScheduleItem), "dpSpecifiedDate");
    dpSpecifiedDate->setDisplayFormat(regional().shortDateFormat);
    dpSpecifiedDate->setCalendarPopup(true);
    cboDayOfWeek = named(new QComboBox(frameScheduleItem), "cboDayOfWeek");
    cboDayOfMonth = named(new QComboBox(frameScheduleItem), "cboDayOfMonth");
    frameTimes = named(new QFrame(frameScheduleItem), "frameTimes");
    frameTimes->setFrameShape(QFrame::NoFrame);
    lblTimeStartH = named(new QLabel(u"Time Start"_s, frameTimes), "lblTimeStartH");
    dpScheduledStart = named(new QDateTimeEdit(frameTimes), "dpScheduledStart");
    lblTimeEndH = named(new QLabel(u"Time End"_s, frameTimes), "lblTimeEndH");
    dpScheduledEnd = named(new QDateTimeEdit(frameTimes), "dpScheduledEnd");
    btnAccept = named(new QPushButton(u"Accept"_s, this), "btnAccept");
    btnCancel = named(new QPushButton(u"Cancel"_s, this), "btnCancel");
    // Without autoDefault neither button becomes the dialog's default, so Enter in a field neither
    // accepts nor cancels.
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    // The frame's controls are placed by hand: the times frame moves with the schedule type.
    lblTypeH->setGeometry(kTypeLeft, kCaptionTop, kControlWidth, 18);
    cboScheduleType->setGeometry(kTypeLeft, kControlTop, kControlWidth, kControlHeight);
    lblScheduleItemDetailH->setGeometry(kDetailLeft, kCaptionTop, kControlWidth, 18);
    // The three controls lie on top of one another; LayOutForType hides them all and then shows at
    // most one.
    for (QWidget* detail : {static_cast<QWidget*>(dpSpecifiedDate), static_cast<QWidget*>(cboDayOfWeek),
                            static_cast<QWidget*>(cboDayOfMonth)})
        detail->setGeometry(kDetailLeft, kControlTop, kControlWidth, kControlHeight);
    lblTimeStartH->setGeometry(0, kCaptionTop, kPickerWidth, 18);
    dpScheduledStart->setGeometry(0, kControlTop, kPickerWidth, kControlHeight);
    lblTimeEndH->setGeometry(kPickerWidth + 12, kCaptionTop, kPickerWidth, 18);
    dpScheduledEnd->setGeometry(kPickerWidth + 12, kControlTop, kPickerWidth, kControlHeight);
    frameTimes->resize(2 * kPickerWidth + 12, kControlTop + kControlHeight + 2);
    // Wide enough for the times frame at its furthest right, behind a detail control: 174 + 150 +
    // the gap + 252 + 8.
    frameScheduleItem->setMinimumSize(kDetailLeft + kControlWidth + kTimesGap + frameTimes->width() + 8,
                                      kControlTop + kControlHeight + 10);

    auto* layout = new QVBoxLayout(this);
    auto* description = new QHBoxLayout;
    description->addWidget(lblDescriptionH);
    description->addWidget(txtDescription, 1);
    layout->addLayout(description);
    layout->addWidget(lblInEffectH);
    auto* schedule = new QHBoxLayout;
    schedule->addWidget(lvSpecialSchedule, 1);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(btnAdd);
    listButtons->addWidget(btnRemove);
    listButtons->addStretch();
    schedule->addLayout(listButtons);
    layout->addLayout(schedule, 1);
    layout->addWidget(frameScheduleItem);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // InitialiseControls.
    SetupScheduleColumns();
    cboScheduleType->addItems(ScheduleTypeTexts());
    // QLocale numbers the days from Monday 1 to Sunday 7, so row 0 has to ask for day 7. The
    // stored detail is the row plus one, which makes Sunday 1 and Saturday 7.
    for (int day = 0; day < 7; ++day)   // Sunday first
        cboDayOfWeek->addItem(regional().locale.dayName(day == 0 ? 7 : day, QLocale::LongFormat));
    for (int day = 1; day <= 31; ++day)
        cboDayOfMonth->addItem(QString::number(day));
    cboDayOfWeek->hide();
    cboDayOfMonth->hide();
    LayOutForType(schedule::Daily);
    // The controls stay disabled until a row is clicked, as there is no entry for them to write
    // to.
    EnableDetailControls(false);

    // The tree counts its rows from 0, while the positions used in this class start at 1.
    connect(lvSpecialSchedule, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        lvSpecialSchedule_ItemClick(lvSpecialSchedule->indexOfTopLevelItem(item) + 1);
    });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. The
    // pickers' dateTimeChanged below also fires when code sets a value, which is why their
    // handlers depend on m_showing.
    connect(cboScheduleType, &QComboBox::activated, this, [this] { cboScheduleType_Click(); });
    connect(cboDayOfWeek, &QComboBox::activated, this, [this] { cboDayOfWeek_Click(); });
    connect(cboDayOfMonth, &QComboBox::activated, this, [this] { cboDayOfMonth_Click(); });
    connect(dpSpecifiedDate, &QDateTimeEdit::dateTimeChanged, this, [this] { dpSpecifiedDate_Change(); });
    connect(dpScheduledStart, &QDateTimeEdit::dateTimeChanged, this, [this] { dpScheduledStart_Change(); });
    connect(dpScheduledEnd, &QDateTimeEdit::dateTimeChanged, this, [this] { dpScheduledEnd_Change(); });
    txtDescription->onValidate = [this](bool& cancel) { txtDescription_Validate(cancel); };
}

frmEditSpecial::~frmEditSpecial() = default;

// The special must not be null, as it is read at once. Clearing mblnAccept first keeps an earlier
// accepted edit from being reported for this one.
void frmEditSpecial::EditSpecial(const std::shared_ptr<clsSpecial>& special)
{
    mblnAccept = false;
    mobjSpecial = special;
    // ShowSpecial.
    txtDescription->setText(mobjSpecial->Description());
    FillScheduleList();
    showModal(*this);
}

void frmEditSpecial::SetupScheduleColumns()
{
    // Header 1 is removed again and again because the remaining ones move up; this lets the method
    // run more than once without doubling the columns.
    while (lvSpecialSchedule->ColumnHeaderCount() > 0)
        lvSpecialSchedule->RemoveColumnHeader(1);
    const float width = lvSpecialSchedule->ShareWidth(px(7000) * TwipsPerPixel);
    // The shares add up to 0.988, leaving a small margin: a width of 7000 twips gives 4116, 1400
    // and 1400, with 84 to spare.
    lvSpecialSchedule->AddColumnHeader(u"Description"_s, width * 0.588f);
    lvSpecialSchedule->AddColumnHeader(u"Start"_s, width * 0.2f);
    lvSpecialSchedule->AddColumnHeader(u"End"_s, width * 0.2f);
}

void frmEditSpecial::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The columns keep their shares of the list as the window is sized.
    const float width = lvSpecialSchedule->ShareWidth(px(7000) * TwipsPerPixel) / TwipsPerPixel;
    // These must stay equal to the shares in SetupScheduleColumns, or the columns would jump at
    // the first resize. The width is in pixels here, as setColumnWidth expects, not in twips.
    const float shares[] = {0.588f, 0.2f, 0.2f};
    for (int c = 0; c < 3; ++c)
        lvSpecialSchedule->setColumnWidth(c, static_cast<int>(width * shares[c]));
}

// Rebuilds the rows in entry order, so that row i shows entry i - 1. The lookups by position rely
// on this.
void frmEditSpecial::FillScheduleList()
{
    lvSpecialSchedule->ClearListItems();
    const int count = static_cast<int>(mobjSpecial->ScheduleItems().size());
    for (int i = 1; i <= count; ++i)
        ShowScheduleRow(i);
}

// The position must lie within the entries, as it is not checked here. A row that already exists
// is rewritten in place, so refreshing it does not disturb the selection; a missing one is added
// at the end, which fits because FillScheduleList goes upwards from 1.
void frmEditSpecial::ShowScheduleRow(int position)
{
    const clsScheduleItem& entry = mobjSpecial->ScheduleItems()[static_cast<std::size_t>(position - 1)];
    ListItem* row = lvSpecialSchedule->ListItemCount() < position ? lvSpecialSchedule->AddListItem(QString())
                                                                   : lvSpecialSchedule->ListItems(position);
    row->setText(entry.Description());
    row->setSubItems(1, ScheduleMomentText(entry.ScheduleType(), entry.ScheduledStart()));
    row->setSubItems(2, ScheduleMomentText(entry.ScheduleType(), entry.ScheduledEnd()));
}

// Returns 0 when no row is selected, a value the range checks of its users turn away.
int frmEditSpecial::SelectedPosition() const
{
    const ListItem* row = lvSpecialSchedule->SelectedItem();
    return row ? row->Index() : 0;
}

void frmEditSpecial::RefreshSelectedRow()
{
    const int position = SelectedPosition();
    if (position > 0 && mobjSpecial && position <= static_cast<int>(mobjSpecial->ScheduleItems().size()))
        ShowScheduleRow(position);
}

// The pointer leads into the special's own collection, so it is for immediate use only: adding or
// removing an entry can invalidate it. Null means that no special is set or no valid row is
// selected, and the handlers then write nothing.
clsScheduleItem* frmEditSpecial::GetSelectedScheduleItem()
{
    const int position = SelectedPosition();
    if (!mobjSpecial || position < 1 || position > static_cast<int>(mobjSpecial->ScheduleItems().size()))
        return nullptr;
    return &mobjSpecial->ScheduleItems()[static_cast<std::size_t>(position - 1)];
}

void frmEditSpecial::EnableDetailControls(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cboScheduleType, cboDayOfWeek, cboDayOfMonth, dpSpecifiedDate,
                                                      dpScheduledStart, dpScheduledEnd})
        w->setEnabled(enabled);
}

// Arranges the frame for a type without touching any entry. The times frame follows the last
// visible control: for Daily it starts at 8 + 150 plus the gap, for Weekly at 174 + 150 plus the
// gap.
void frmEditSpecial::LayOutForType(std::int32_t type)
{
    const ScheduleTypeLayout layout = ScheduleTypeLayoutOf(type);
    // HideDetailControls.
    dpSpecifiedDate->hide();
    cboDayOfWeek->hide();
    cboDayOfMonth->hide();
    QWidget* follow = cboScheduleType;
    if (!layout.detailControl.isEmpty()) {
        // ShowDetailControl.
        lblScheduleItemDetailH->setText(layout.detailCaption);
        lblScheduleItemDetailH->show();
        follow = frameScheduleItem->findChild<QWidget*>(layout.detailControl);
        follow->show();
    } else {
        // PlaceTimesWithoutDetail: the times cover the detail caption's place.
        lblScheduleItemDetailH->hide();
    }
    frameTimes->move(follow->x() + follow->width() + kTimesGap, 0);
    lblTimeStartH->setText(layout.startCaption);
    lblTimeEndH->setText(layout.endCaption);
    const QString format = layout.datePickers ? regional().shortDateFormat : regional().timeFormat;
    // Changing the format or range can make a picker report a new value, which must not reach the
    // entry. The earlier state is put back rather than false, because ShowScheduleItem calls this
    // halfway through its own filling and still needs the guard afterwards.
    const bool was = m_showing;
    m_showing = true;
    for (QDateTimeEdit* picker : {dpScheduledStart, dpScheduledEnd}) {
        picker->setDisplayFormat(format);
        // A time-only format pins the picker's date range to its date: free it for the dates.
        picker->clearMinimumDateTime();
        picker->clearMaximumDateTime();
    }
    m_showing = was;
}

// Loads an entry into the controls under m_showing. Without it, setting the start would fire its
// change handler and write to the entry in the middle of loading. A position out of range leaves
// the controls as they are.
void frmEditSpecial::ShowScheduleItem(int position)
{
    if (!mobjSpecial || position < 1 || position > static_cast<int>(mobjSpecial->ScheduleItems().size()))
        return;
    const clsScheduleItem& entry = mobjSpecial->ScheduleItems()[static_cast<std::size_t>(position - 1)];
    m_showing = true;
    EnableDetailControls(true);
    cboScheduleType->setCurrentIndex(entry.ScheduleType());
    // This must come before the values are set: a picker still limited by a time-only format could
    // not take the entry's date.
    LayOutForType(entry.ScheduleType());
    // Details count from 1 and rows from 0, so day 15 of the month selects row 14. A detail of 0
    // gives -1, which leaves the list without a choice.
    if (entry.ScheduleType() == schedule::Weekly)
        cboDayOfWeek->setCurrentIndex(entry.Detail() - 1);
    else if (entry.ScheduleType() == schedule::Monthly)
        cboDayOfMonth->setCurrentIndex(entry.Detail() - 1);
    dpScheduledStart->setDateTime(entry.ScheduledStart().toQDateTime());
    dpScheduledEnd->setDateTime(entry.ScheduledEnd().toQDateTime());
    dpSpecifiedDate->setDateTime(entry.SpecifiedDate().toQDateTime());
    m_showing = false;
}

// On a slave the whole detail frame is disabled and the entry is not loaded. Otherwise the row is
// selected before loading, since the change handlers find their entry through the selection.
void frmEditSpecial::lvSpecialSchedule_ItemClick(int position)
{
    if (SyncSlaveOn()) {
        frameScheduleItem->setEnabled(false);
        ui::prompts().msgBox(kMasterOnly, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    lvSpecialSchedule->setSelectedItem(lvSpecialSchedule->ListItems(position));
    ShowScheduleItem(position);
}

void frmEditSpecial::btnAdd_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(kMasterOnly, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    // The new entry starts with its default values and is not selected; its row has to be clicked
    // before it can be edited.
    mobjSpecial->ScheduleItems().emplace_back();
    FillScheduleList();
}

void frmEditSpecial::btnRemove_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(kMasterOnly, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    const int position = SelectedPosition();
    if (position < 1 || position > static_cast<int>(mobjSpecial->ScheduleItems().size()))
        return;
    auto& entries = mobjSpecial->ScheduleItems();
    // The entry and its row go together to keep positions aligned: removing position 2 of 3 erases
    // index 1 and row 2, and the former third becomes the second in both. Deleting a tree item
    // also takes it out of its tree.
    entries.erase(entries.begin() + (position - 1));
    delete lvSpecialSchedule->ListItems(position);
    EnableDetailControls(lvSpecialSchedule->ListItemCount() > 0);
}

// The layout follows the choice even when no entry is selected. With one, the type is stored
// first, then the row is redrawn, because its start and end may switch between dates and times,
// and finally the controls are reloaded from the entry under the new layout.
void frmEditSpecial::cboScheduleType_Click()
{
    if (m_showing)
        return;
    const std::int32_t type = cboScheduleType->currentIndex();
    LayOutForType(type);
    clsScheduleItem* entry = GetSelectedScheduleItem();
    if (!entry)
        return;
    entry->setScheduleType(type);
    RefreshSelectedRow();
    ShowScheduleItem(SelectedPosition());
}

void frmEditSpecial::cboDayOfWeek_Click()
{
    if (m_showing)
        return;
    if (clsScheduleItem* entry = GetSelectedScheduleItem()) {
        // Weekly and monthly entries share the one detail field, so its meaning depends on the
        // entry's type: 1 is Sunday here and the first day of the month in cboDayOfMonth_Click.
        entry->setDetail(static_cast<std::int16_t>(cboDayOfWeek->currentIndex() + 1));
        RefreshSelectedRow();
    }
}

void frmEditSpecial::cboDayOfMonth_Click()
{
    if (m_showing)
        return;
    if (clsScheduleItem* entry = GetSelectedScheduleItem()) {
        entry->setDetail(static_cast<std::int16_t>(cboDayOfMonth->currentIndex() + 1));
        RefreshSelectedRow();
    }
}

void frmEditSpecial::dpSpecifiedDate_Change()
{
    if (m_showing)
        return;
    if (clsScheduleItem* entry = GetSelectedScheduleItem()) {
        entry->setSpecifiedDate(DateTime::fromQDateTime(dpSpecifiedDate->dateTime()));
        RefreshSelectedRow();
    }
}

void frmEditSpecial::dpScheduledStart_Change()
{
    if (m_showing)
        return;
    if (clsScheduleItem* entry = GetSelectedScheduleItem()) {
        // The picker's full date and time is stored, although its format shows only one of the
        // two.
        entry->setScheduledStart(DateTime::fromQDateTime(dpScheduledStart->dateTime()));
        RefreshSelectedRow();
    }
}

void frmEditSpecial::dpScheduledEnd_Change()
{
    if (m_showing)
        return;
    if (clsScheduleItem* entry = GetSelectedScheduleItem()) {
        entry->setScheduledEnd(DateTime::fromQDateTime(dpScheduledEnd->dateTime()));
        RefreshSelectedRow();
    }
}

// A unique description goes into the special at once, without waiting for Accept. A refused one
// sets cancel and leaves the special's previous description standing.
void frmEditSpecial::txtDescription_Validate(bool& cancel)
{
    if (!mobjSpecial)
        return;
    if (mobjSpecial->IsDescriptionUnique(txtDescription->text())) {
        mobjSpecial->setDescription(txtDescription->text());
        return;
    }
    cancel = true;
    ui::prompts().msgBox(u"Descriptions must be unique and a similar description already exists."_s,
                         ui::vbExclamation, u"Description Must Be Unique"_s);
}

// On a slave the window stays open after the message and mblnAccept stays false, so Cancel is the
// button that closes it.
void frmEditSpecial::btnAccept_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(kMasterOnly, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    mblnAccept = true;
    hide();
    accept();
    // The change flags are raised on a sync master only, and only for an accepted edit.
    if (SyncMasterOn()) {
        FlagSyncChange(8);
        FlagSyncChange(9);
    }
}

// Undoes nothing itself: edits made so far remain in the special, and mblnAccept keeps the false
// that EditSpecial gave it, which tells the caller to discard them.
void frmEditSpecial::btnCancel_Click()
{
    hide();
    reject();
}

} // namespace qb
