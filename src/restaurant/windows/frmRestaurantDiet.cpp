/*
 * Lets the user tick meals and type diet notes for each person and day of a booking, working on
 * the copy in m_plan until Accept saves it. ShowRestaurantDiet sets the booking number, Form_Load
 * reads the plan, and ShowDay followed by ShowCurrentDay puts one day into the grid. The check
 * boxes and notes editor float over the grid and belong to screen positions, so they are placed
 * again when the grid scrolls, moves or is refilled. Edits land in the slot given by m_currentDay
 * and the row, so an open notes editor is committed before either changes.
 */
#include "restaurant/windows/frmRestaurantDiet.h"

#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {

// Clears the window's modal hook when the globals are reset, so a hook set earlier does not carry
// over.
const globals::ResetRegistrar reset([] { modalHook<frmRestaurantDiet>() = nullptr; });

// The grid measures in twips and Qt in pixels; dividing by 15 converts, so 9000 twips become 600
// pixels.
constexpr int kTwips = 15;
// m_boxes has exactly ten places per meal, so a larger value here needs a larger array too.
constexpr int kBoxes = 10;   // the grid shows ten person rows at a time
// The lowest byte is red, so 0xC0C0FF reads as blue C0, green C0, red FF.
constexpr std::int32_t kSelectedBack = 0xC0C0FF;   // RGB(255, 192, 192)
constexpr std::int16_t flexAlignLeftCenter = 1;
constexpr std::int16_t flexAlignCenterCenter = 4;
constexpr std::int32_t flexScrollBarVertical = 2;
// Wider than the design's 8175 and 1000 a column, so that "Lunch Pack" shows whole in this
// platform's font and the notes keep their room.
constexpr std::int32_t kGridWidth = 9000;
constexpr std::int32_t kMealWidth = 1100;
// Room for eleven rows at the minimum height of 300: the header and ten persons.
constexpr std::int32_t kGridHeight = 3300;
// Indexed by meal column less one, so the order must match the cases in MealFlag.
const char* const kBoxNames[4] = {"chkBreakFast", "chkLunch", "chkDinner", "chkLunchPack"};
// The index is the grid column: 0 the person, 1 to 4 the meals, 5 the notes.
const char* const kHeaders[6] = {"Person", "Breakfast", "Lunch", "Dinner", "Lunch Pack", "Special Diet Notes"};

QString longDate(const QDate& date) { return vbFormat(Variant(DateTime::fromDate(date)), u"dd MMMM yyyy"_s); }

// A label for a shown value, whose text can be selected with the mouse and copied.
QLabel* value(QWidget* parent, const char* name)
{
    QLabel* l = label(parent, name, QString());
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

frmRestaurantDiet::frmRestaurantDiet(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmRestaurantDiet"_s);
    setWindowTitle(u"Restaurant & Diet"_s);
    // Without a main window the dialog keeps its default icon.
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    lblBookingNumber = label(this, "lblBookingNumber", QString());
    txtBookingNumber = value(this, "txtBookingNumber");
    lblCustCode = label(this, "lblCustCode", QString());
    txtCustCode = value(this, "txtCustCode");
    lblCustDesc = label(this, "lblCustDesc", QString());
    txtCustDesc = value(this, "txtCustDesc");
    txtStartDate = value(this, "txtStartDate");
    txtEndDate = value(this, "txtEndDate");
    auto* header = new QGridLayout;
    header->addWidget(lblBookingNumber, 0, 0);
    header->addWidget(txtBookingNumber, 0, 1);
    header->addWidget(lblCustCode, 1, 0);
    header->addWidget(txtCustCode, 1, 1);
    header->addWidget(lblCustDesc, 2, 0);
    // Spans columns 1 to 3, giving a long description the width of the date fields as well.
    header->addWidget(txtCustDesc, 2, 1, 1, 3);
    header->addWidget(label(this, "lblStartDate", u"Start Date :"_s), 0, 2);
    header->addWidget(txtStartDate, 0, 3);
    header->addWidget(label(this, "lblEndDate", u"End Date :"_s), 1, 2);
    header->addWidget(txtEndDate, 1, 3);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);

    FrameMealView = new QGroupBox(u"Schedule"_s, this);
    FrameMealView->setObjectName(u"FrameMealView"_s);
    fgFoodSchedule = new ctlFlexGrid(FrameMealView);
    fgFoodSchedule->setObjectName(u"fgFoodSchedule"_s);
    fgFoodSchedule->setFixedSize(kGridWidth / kTwips, kGridHeight / kTwips);
    // The editor has the same parent as the grid, so the grid's geometry can be used directly to
    // place it. It stays out of the layout because OpenNotesEditor positions it by hand.
    txtNotes = textBox(FrameMealView, "txtNotes", 255);
    {
        // The editor takes the selected row's colour, so it blends into the row it covers.
        QPalette p = txtNotes->palette();
        p.setColor(QPalette::Base, vbColourToQColor(kSelectedBack));
        txtNotes->setPalette(p);
    }
    // Being visible is what marks an edit as open: the handlers test it before they commit.
    txtNotes->hide();
    txtNotes->installEventFilter(this);
    fgFoodSchedule->installEventFilter(this);
    auto* frameBox = new QVBoxLayout(FrameMealView);
    frameBox->addWidget(fgFoodSchedule);

    lblDaysof = value(this, "lblDaysof");
    txtCurrentDay = value(this, "txtCurrentDay");
    btnBack = button(this, "btnBack", QString());
    btnBack->setIcon(Picture(u"Left"_s));
    btnBack->setToolTip(u"Back"_s);
    btnForward = button(this, "btnForward", QString());
    btnForward->setIcon(Picture(u"Right"_s));
    btnForward->setToolTip(u"Forward"_s);
    btnPersonAll = button(this, "btnPersonAll", u"Copy Person"_s);
    btnDayAll = button(this, "btnDayAll", u"Copy Day"_s);
    btnDayAll->setToolTip(u"Use the current day`s schedule for every day."_s);
    btnOk = button(this, "btnOk", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    // Buttons in a dialog are auto-default unless told otherwise, and one with the focus would
    // take Enter from Accept.
    for (QPushButton* b : {btnBack, btnForward, btnPersonAll, btnDayAll, btnCancel})
        b->setAutoDefault(false);
    btnOk->setDefault(true);

    auto* days = new QHBoxLayout;
    days->addWidget(label(this, "lblDays", u"Day :"_s));
    days->addWidget(lblDaysof);
    days->addSpacing(12);
    days->addWidget(label(this, "lblCurrentDay", u"Current Date :"_s));
    days->addWidget(txtCurrentDay);
    days->addStretch();
    days->addWidget(btnBack);
    days->addWidget(label(this, "lblBack", u"Back"_s));
    days->addSpacing(8);
    days->addWidget(label(this, "lblForward", u"Forward"_s));
    days->addWidget(btnForward);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPersonAll);
    buttons->addWidget(btnDayAll);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(header);
    box->addLayout(days);
    box->addWidget(FrameMealView);
    box->addLayout(buttons);
    // The dialog is held at its layout's size, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_Click(); });
    connect(btnForward, &QPushButton::clicked, this, [this] { btnForward_Click(); });
    connect(btnDayAll, &QPushButton::clicked, this, [this] { btnDayAll_Click(); });
    connect(btnPersonAll, &QPushButton::clicked, this, [this] { btnPersonAll_Click(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOk_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // Only the height of the press is passed on, so a press in any column of a row opens that
    // person's notes.
    connect(fgFoodSchedule, &ctlFlexGrid::MouseDown, this,
            [this](int, int, float, float y) { fgFoodSchedule_MouseDown(y); });
    connect(fgFoodSchedule, &ctlFlexGrid::VScroll, this, [this] {
        // The editor was placed for the old scroll position and would now lie over another
        // person's row.
        if (txtNotes->isVisible())
            CommitNotesEditor();
        PlaceMealCheckBoxes();
    });
}

// If the booking is not found or reading fails, m_loaded stays false. The window can still be
// shown, but its editing and day handlers then do nothing and Accept closes without saving.
void frmRestaurantDiet::Form_Load()
{
    SetHeaderCaptions();
    try {
        if (!m_plan.ReadDimensions(BookingNumber)) {
            ui::prompts().msgBox(FoodSchedulePlan::NotFoundMessage(), ui::vbCritical);
            UpdateDayButtons();
            return;
        }
        m_currentDay = 0;
        ShowBookingHeader();
        SetUpScheduleGrid();
        m_plan.LoadFoodSchedule();
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    // Must be set before ShowCurrentDay, because PlaceMealCheckBoxes treats no row as existing
    // until then.
    m_loaded = true;
    ShowDay(0);
    // The boxes must exist before ShowCurrentDay, which ticks and places them.
    CreateMealCheckBoxes();
    ShowCurrentDay();
}

void frmRestaurantDiet::SetHeaderCaptions()
{
    // Without captions loaded, the plain words Reservation and Customer are used.
    const clsCaptions* captions = Captions().get();
    const QString reservation = captions ? captions->ReservationCaption() : u"Reservation"_s;
    const QString customer = captions ? captions->CustomerCaption() : u"Customer"_s;
    lblBookingNumber->setText(reservation + u" Number :"_s);
    lblCustCode->setText(customer + u" Code :"_s);
    lblCustDesc->setText(customer + u" Description :"_s);
}

// When the booking has no row, only its number is filled in and the other fields stay blank.
void frmRestaurantDiet::ShowBookingHeader()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ClientCode, ClientDescription, ArrivalDate, DepartureDate FROM Bookings WHERE BookingNumber = ?"_s,
        {Variant(BookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    txtBookingNumber->setText(QString::number(BookingNumber));
    if (!rs->eof()) {
        txtCustCode->setText(NzTyped(rs->value(u"ClientCode"_s), u"STRING"_s).toString());
        txtCustDesc->setText(NzTyped(rs->value(u"ClientDescription"_s), u"STRING"_s).toString());
        txtStartDate->setText(longDate(NzTyped(rs->value(u"ArrivalDate"_s), u"DATE"_s).toDate().date()));
        txtEndDate->setText(longDate(NzTyped(rs->value(u"DepartureDate"_s), u"DATE"_s).toDate().date()));
        // This is day 0 of the plan; ShowDay adds the day index to it.
        m_arrival = NzTyped(rs->value(u"ArrivalDate"_s), u"DATE"_s).toDate().date();
    }
    rs->close();
}

void frmRestaurantDiet::SetUpScheduleGrid()
{
    ctlFlexGrid& g = *fgFoodSchedule;
    g.setAppearance(0);
    g.setScrollBars(flexScrollBarVertical);
    g.setAllowSelection(false);
    g.setFixedRows(1);
    // With no fixed columns the person number is an ordinary cell, and it is coloured with the
    // rest of a selected row.
    g.setFixedCols(0);
    g.setCols(6);
    g.setRows(2);
    g.setRowHeightMin(300);
    for (std::int32_t c = 0; c < 6; ++c) {
        // The notes get what the five columns leave, less 500: 9000 - 5500 - 500 = 3000 twips.
        g.setColWidth(c, c < 5 ? kMealWidth : kGridWidth - 5 * kMealWidth - 500);
        g.setColAlignment(c, c < 5 ? flexAlignCenterCenter : flexAlignLeftCenter);
        g.setTextMatrix(0, c, QString::fromLatin1(kHeaders[c]));
    }
}

void frmRestaurantDiet::CreateMealCheckBoxes()
{
    // Three persons give three boxes per meal, twelve in all; 25 persons give ten per meal, reused
    // as the grid scrolls.
    const int count = std::min<int>(m_plan.Persons(), kBoxes);
    for (int column = 1; column <= 4; ++column)
        for (int i = 0; i < count; ++i) {
            auto* box = new QCheckBox(FrameMealView);
            box->setObjectName(QString::fromLatin1(kBoxNames[column - 1]) + u'(' + QString::number(i) + u')');
            // Comes to 14 by 15 pixels: 180 / 15 + 2 and 195 / 15 + 2.
            box->setFixedSize(180 / kTwips + 2, 195 / kTwips + 2);
            box->setFocusPolicy(Qt::NoFocus);
            box->show();
            box->raise();
            // The captured i is a place on screen, not a person. The signal also fires when code
            // changes the tick, which is why PlacingCheckBoxes exists.
            connect(box, &QCheckBox::toggled, this, [this, column, i] { MealBox_Click(column, i); });
            m_boxes[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(i)] = box;
        }
}

// A column outside 1 to 4 or an instance outside 0 to 9 throws std::out_of_range.
QCheckBox* frmRestaurantDiet::MealBox(int column, int instance) const
{
    return m_boxes.at(static_cast<std::size_t>(column - 1)).at(static_cast<std::size_t>(instance));
}

// Days count from 0 inside and from 1 on screen, so day 0 of 7 reads "1 of 7". The grid is not
// refilled here; callers follow with ShowCurrentDay.
void frmRestaurantDiet::ShowDay(std::int16_t day)
{
    m_currentDay = day;
    lblDaysof->setText(QString::number(day + 1) + u" of "_s + QString::number(m_plan.Days()));
    txtCurrentDay->setText(longDate(m_arrival.addDays(day)));
}

void frmRestaurantDiet::ShowCurrentDay()
{
    ctlFlexGrid& g = *fgFoodSchedule;
    g.Clear();
    // A plan without slots (no persons, or no days) shows the header alone.
    const std::int16_t persons = m_plan.Slots().empty() ? std::int16_t{0} : m_plan.Persons();
    g.setRows(1 + persons);
    // The header texts are written again after Clear.
    for (std::int32_t c = 0; c < 6; ++c)
        g.setTextMatrix(0, c, QString::fromLatin1(kHeaders[c]));
    for (std::int16_t p = 1; p <= persons; ++p) {
        g.setTextMatrix(p, 0, QString::number(p));
        g.setTextMatrix(p, 5, m_plan.Slot(m_currentDay, p).notes);
    }
    // Has to follow setRows, since the row count decides which boxes are shown.
    PlaceMealCheckBoxes();
    UpdateDayButtons();
    // Forgetting the old selection makes SelectPersonRow paint row 1 even if it was selected
    // before; otherwise it would return early.
    m_selectedPerson = 0;
    if (persons > 0)
        SelectPersonRow(1);
}

// Row 0 is the header, so a row number is also the person number. The reference leads into m_plan,
// and writing through it changes the plan at once.
FoodScheduleSlot& frmRestaurantDiet::SlotOfRow(std::int32_t row)
{
    return m_plan.Slot(m_currentDay, static_cast<std::int16_t>(row));
}

// Returns a reference, so the same switch serves reading a tick and storing one. Any column other
// than 1 to 3 means the lunch pack.
bool& frmRestaurantDiet::MealFlag(FoodScheduleSlot& slot, int column) const
{
    switch (column) {
    case 1: return slot.breakfast;
    case 2: return slot.lunch;
    case 3: return slot.dinner;
    default: return slot.lunchPack;
    }
}

// Ties box i to row TopRow + i: with row 4 on top, instance 2 stands for person 6.
void frmRestaurantDiet::PlaceMealCheckBoxes()
{
    // setChecked below fires toggled; without this flag MealBox_Click would take each refresh for
    // a user's click and open the notes editor.
    PlacingCheckBoxes = true;
    const ctlFlexGrid& g = *fgFoodSchedule;
    const QPoint grid = g.geometry().topLeft();
    const std::int32_t top = g.TopRow();
    for (int i = 0; i < kBoxes; ++i) {
        const std::int32_t r = top + i;
        const bool exists = m_loaded && r < g.Rows();
        // A row cut off at the grid's bottom hides its boxes too.
        const bool shown = exists && g.RowPos(r) + g.RowHeight(r) <= g.Height();
        for (int column = 1; column <= 4; ++column) {
            QCheckBox* box = m_boxes[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(i)];
            // Places beyond the number of persons were never given a box.
            if (!box)
                continue;
            if (exists)
                box->setChecked(MealFlag(SlotOfRow(r), column));
            if (!shown) {
                box->hide();
                continue;
            }
            // Centres the box in its cell: a column at 1100 twips and 1100 wide has its middle at
            // pixel 110, and a box 14 wide starts at 103.
            const int left = (g.ColPos(column) + g.ColWidth(column) / 2) / kTwips - box->width() / 2;
            const int up = (g.RowPos(r) + g.RowHeight(r) / 2) / kTwips - box->height() / 2;
            box->move(grid + QPoint(left, up));
            box->show();
            // The box and the grid are siblings, so the box must be raised to lie on top.
            box->raise();
        }
    }
    PlacingCheckBoxes = false;
}

void frmRestaurantDiet::UpdateDayButtons()
{
    btnBack->setEnabled(m_loaded && m_currentDay > 0);
    // With 7 days the last index is 6, and 6 + 1 < 7 fails, so Forward is disabled there.
    btnForward->setEnabled(m_loaded && m_currentDay + 1 < m_plan.Days());
}

void frmRestaurantDiet::SelectPersonRow(std::int32_t row)
{
    if (row == m_selectedPerson)
        return;
    ctlFlexGrid& g = *fgFoodSchedule;
    // The colour applies to the grid's current cell, so painting walks that cell along the row and
    // leaves it in the last column.
    const auto paint = [&g](std::int32_t r, std::int32_t colour) {
        g.setRow(r);
        for (std::int32_t c = 0; c < g.Cols(); ++c) {
            g.setCol(c);
            g.setCellBackColor(colour);
        }
    };
    // A selection of 0 means none, so there is no old row to restore.
    if (m_selectedPerson >= 1 && m_selectedPerson < g.Rows())
        paint(m_selectedPerson, vbcolour::Window);
    paint(row, kSelectedBack);
    m_selectedPerson = row;
}

// Takes twips and returns 0 when no person row is hit. Both edges count, so a press exactly on the
// line between two rows goes to the upper one.
std::int32_t frmRestaurantDiet::PersonRowAt(float y) const
{
    const ctlFlexGrid& g = *fgFoodSchedule;
    const std::int32_t top = g.TopRow();
    // Looks at one row more than there are boxes, which takes in a row cut off at the bottom.
    for (std::int32_t r = top; r <= top + kBoxes && r < g.Rows(); ++r) {
        const double from = g.RowPos(r);
        if (from <= y && static_cast<double>(y) <= from + g.RowHeight(r))
            return r;
    }
    return 0;
}

// The row must already be selected, because CommitNotesEditor writes to m_selectedPerson and not
// to the row given here.
void frmRestaurantDiet::OpenNotesEditor(std::int32_t row)
{
    const ctlFlexGrid& g = *fgFoodSchedule;
    txtNotes->setText(g.TextMatrix(row, 5));
    const QPoint grid = g.geometry().topLeft();
    // At least 14 pixels, or more if the font needs it.
    const int height = std::max(210 / kTwips, txtNotes->sizeHint().height());
    const int up = (g.RowPos(row) + g.RowHeight(row) / 2) / kTwips - height / 2;
    // Inset by 2 pixels on the left and 4 in width: a notes column of 3000 twips gives an editor
    // 196 pixels wide.
    txtNotes->setGeometry(grid.x() + (g.ColPos(5) + 30) / kTwips, grid.y() + up, (g.ColWidth(5) - 60) / kTwips, height);
    txtNotes->raise();
    txtNotes->selectAll();
    txtNotes->show();
    // Having the focus is what lets a later FocusOut commit the text.
    txtNotes->setFocus();
}

// Writes the text to both the grid cell and the plan, so the screen and the data agree without a
// refill. It is stored before the editor is hidden, so losing the focus through hiding cannot lose
// it.
void frmRestaurantDiet::CommitNotesEditor()
{
    if (m_selectedPerson >= 1 && m_selectedPerson < fgFoodSchedule->Rows()) {
        fgFoodSchedule->setTextMatrix(m_selectedPerson, 5, txtNotes->text());
        SlotOfRow(m_selectedPerson).notes = txtNotes->text();
    }
    txtNotes->hide();
}

bool frmRestaurantDiet::eventFilter(QObject* watched, QEvent* event)
{
    // The boxes follow the grid once the layout has placed it.
    if (watched == fgFoodSchedule && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        PlaceMealCheckBoxes();
    // Moving to another control keeps the typed notes. The visibility test skips an editor that
    // was already committed and hidden.
    if (watched == txtNotes && event->type() == QEvent::FocusOut && txtNotes->isVisible())
        CommitNotesEditor();
    return QDialog::eventFilter(watched, event);
}

void frmRestaurantDiet::fgFoodSchedule_MouseDown(float y)
{
    if (!m_loaded)
        return;
    const std::int32_t r = PersonRowAt(y);
    // A press that hits no person row leaves the selection and any open editor as they are.
    if (r == 0)
        return;
    if (txtNotes->isVisible())
        CommitNotesEditor();
    // The commit above has to come first: with person 2 open and a press on person 5, the text
    // would otherwise go to person 5.
    SelectPersonRow(r);
    OpenNotesEditor(r);
}

void frmRestaurantDiet::MealBox_Click(int column, int instance)
{
    if (PlacingCheckBoxes || !m_loaded)
        return;
    // Turns the box's place on screen back into a row, the reverse of PlaceMealCheckBoxes.
    const std::int32_t r = fgFoodSchedule->TopRow() + instance;
    if (r >= fgFoodSchedule->Rows())
        return;
    MealFlag(SlotOfRow(r), column) = MealBox(column, instance)->isChecked();
    // The boxes take no focus, so the open notes are kept here before another row's are shown.
    if (txtNotes->isVisible())
        CommitNotesEditor();
    SelectPersonRow(r);
    OpenNotesEditor(r);
}

void frmRestaurantDiet::btnBack_Click()
{
    if (!m_loaded || m_currentDay == 0)
        return;
    // Committed while m_currentDay is still the old day; after ShowDay the notes would land in
    // another day's slot.
    if (txtNotes->isVisible())
        CommitNotesEditor();
    ShowDay(static_cast<std::int16_t>(m_currentDay - 1));
    ShowCurrentDay();
}

void frmRestaurantDiet::btnForward_Click()
{
    if (!m_loaded || m_currentDay + 1 >= m_plan.Days())
        return;
    // As in btnBack_Click, the notes must be stored before the day changes.
    if (txtNotes->isVisible())
        CommitNotesEditor();
    ShowDay(static_cast<std::int16_t>(m_currentDay + 1));
    ShowCurrentDay();
}

void frmRestaurantDiet::btnDayAll_Click()
{
    if (!m_loaded || m_plan.Slots().empty())
        return;
    if (txtNotes->isVisible())
        CommitNotesEditor();
    // The day on screen is the source of the copy, so the grid needs no refill.
    m_plan.CopyDayToAllDays(m_currentDay);
}

void frmRestaurantDiet::btnPersonAll_Click()
{
    // Copying needs a selected person to copy from.
    if (!m_loaded || m_plan.Slots().empty() || m_selectedPerson < 1)
        return;
    if (txtNotes->isVisible())
        CommitNotesEditor();
    m_plan.CopyPersonToAllPersons(m_currentDay, static_cast<std::int16_t>(m_selectedPerson));
    // The other persons' rows on screen now hold old values, so the day is shown again, which also
    // selects person 1.
    ShowCurrentDay();
}

void frmRestaurantDiet::btnOk_Click()
{
    // Takes in notes still being typed before the plan is saved.
    if (txtNotes->isVisible())
        CommitNotesEditor();
    // A plan that was never read is not written; the window just closes.
    if (m_loaded) {
        try {
            m_plan.SaveFoodSchedule();
        } catch (const std::exception& e) {
            // The stored plan is as it was; the edits stay on screen.
            reportError(e);
            return;
        }
    }
    accept();
}

// The edits exist only in this window's m_plan and go with it.
void frmRestaurantDiet::btnCancel_Click() { reject(); }

void ShowRestaurantDiet(std::int32_t bookingNumber, QWidget* parent)
{
    frmRestaurantDiet window(parent);
    window.BookingNumber = bookingNumber;
    // Runs before the window appears and needs BookingNumber already set.
    window.Form_Load();
    // The result is not passed on, so the caller does not learn whether the user accepted or
    // cancelled.
    showModal(window);
}

} // namespace qb
