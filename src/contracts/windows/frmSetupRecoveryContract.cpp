/*
 * Edits the start, end and month count of a recovery contract and stores them as one
 * RecoveryContracts row. The three values live in m_schedule: each control's change goes into it,
 * and showSchedule then writes the result back to the controls with their signals blocked.
 * setGroupNumber loads the contract and any stored row, and must come before the window is shown.
 * Accept checks the month count, sets the dates on the window's copy of the contract and its
 * lines, and then writes the row.
 */
#include "contracts/windows/frmSetupRecoveryContract.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Drops this window's modal hook at a reset, so that one installed earlier does not carry over.
const globals::ResetRegistrar reset([] { modalHook<frmSetupRecoveryContract>() = nullptr; });

DateTime monthEnd(const QDate& d) { return MonthEndDate(static_cast<std::int16_t>(d.month()), d.year()); }

// The column widths are shares of this figure less 60, that is 10440: a share of 0.16 gives about
// 1670 and 0.20 gives 2088. The six shares add up to 1.
constexpr int ListDesignTwips = 10500;

} // namespace

frmSetupRecoveryContract::frmSetupRecoveryContract(QWidget* parent)
    : QDialog(parent), m_contract(std::make_unique<clsGroupReservation>())
{
    setObjectName(u"frmSetupRecoveryContract"_s);
    setWindowTitle(u"Recovery Contract"_s);
    setModal(true);
    setWindowIcon(MainWindowIcon());

    lblCustomerCode = Named(new QLabel(this), "lblCustomerCode");
    lblCustomerDesc = Named(new QLabel(this), "lblCustomerDesc");
    Frame1 = Named(new QGroupBox(this), "Frame1");
    txtMonthsDuration = Named(new QLineEdit(u"0"_s, Frame1), "txtMonthsDuration");
    udMonthsDuration = Named(new QScrollBar(Qt::Vertical, Frame1), "udMonthsDuration");
    // The bar holds at most 1200. Typing 1500 leaves it at 1200, but the box keeps its text
    // because showSchedule moves the bar with signals blocked.
    udMonthsDuration->setRange(0, 1200);
    // A vertical bar normally has its minimum at the top; inverted, moving up raises the number of
    // months.
    udMonthsDuration->setInvertedAppearance(true);
    udMonthsDuration->setFixedHeight(txtMonthsDuration->sizeHint().height());
    // Builds a date box inside its own boxed frame. The box is the return value, while the frame
    // comes back through the reference argument so that the layout below can place it.
    const auto picker = [this](const char* name, QFrame*& shape, const char* shapeName) {
        shape = Named(new QFrame(Frame1), shapeName);
        shape->setFrameShape(QFrame::Box);
        auto* p = Named(new QDateEdit(shape), name);
        p->setCalendarPopup(true);
        p->setDisplayFormat(u"d MMMM yyyy"_s);
        auto* l = new QGridLayout(shape);
        l->setContentsMargins(2, 2, 2, 2);
        l->addWidget(p);
        return p;
    };
    dpDateStart = picker("dpDateStart", shpDateStart, "shpDateStart");
    dpDateEnd = picker("dpDateEnd", shpDateEnd, "shpDateEnd");
    auto* f1 = new QGridLayout(Frame1);
    f1->addWidget(Named(new QLabel(u"Months"_s, Frame1), "lblMonthsDurationH"), 0, 0);
    f1->addWidget(txtMonthsDuration, 0, 1);
    f1->addWidget(udMonthsDuration, 0, 2);
    f1->addWidget(Named(new QLabel(u"Date Start"_s, Frame1), "lblDateStartH"), 0, 3);
    f1->addWidget(shpDateStart, 0, 4);
    f1->addWidget(Named(new QLabel(u"Date End"_s, Frame1), "lblDateEndH"), 0, 5);
    f1->addWidget(shpDateEnd, 0, 6);

    Frame2 = Named(new QGroupBox(this), "Frame2");
    lvContractItems = Named(new ListView(Frame2), "lvContractItems");
    progMonths = Named(new QProgressBar(Frame2), "progMonths");
    progMonths->setTextVisible(false);
    lblProgMonths = Named(new QLabel(u"0 of 0 Months Completed"_s, Frame2), "lblProgMonths");
    btnAccept = Named(new QPushButton(u"Accept"_s, Frame2), "btnAccept");
    auto* f2 = new QGridLayout(Frame2);
    f2->addWidget(lvContractItems, 0, 0, 1, 3);
    f2->addWidget(progMonths, 1, 0);
    f2->addWidget(lblProgMonths, 1, 1);
    f2->addWidget(btnAccept, 1, 2);
    f2->setColumnStretch(0, 1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Named(new QLabel(u"Customer"_s, this), "Label2"), 0, 0);
    layout->addWidget(lblCustomerCode, 0, 1);
    layout->addWidget(lblCustomerDesc, 0, 2);
    layout->setColumnStretch(2, 1);
    layout->addWidget(Frame1, 1, 0, 1, 3);
    layout->addWidget(Frame2, 2, 0, 1, 3);
    layout->setRowStretch(2, 1);

    // Connected only after the widgets have their initial values, so building the window does not
    // run the change handlers.
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });
    connect(txtMonthsDuration, &QLineEdit::textChanged, this, [this] { txtMonthsDuration_Change(); });
    connect(udMonthsDuration, &QScrollBar::valueChanged, this, [this] { udMonthsDuration_Change(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    SetFirstSize(*this, 11000, 6000);
}

frmSetupRecoveryContract::~frmSetupRecoveryContract() = default;

// Without the blockers, each value set here would call a change handler, which would call this
// method again. The text is replaced only when it differs, because setText moves the cursor to the
// end and would disturb typing in the middle of the number. When the text gives no month count,
// the bar stays where it was.
void frmSetupRecoveryContract::showSchedule()
{
    const QSignalBlocker a(dpDateStart), b(dpDateEnd), c(txtMonthsDuration), d(udMonthsDuration);
    dpDateStart->setDate(m_schedule.Start().date());
    dpDateEnd->setDate(m_schedule.End().date());
    if (txtMonthsDuration->text() != m_schedule.Months())
        txtMonthsDuration->setText(m_schedule.Months());
    if (const auto months = RecoveryMonths(m_schedule.Months()))
        udMonthsDuration->setValue(*months);
}

// The picked date goes through the schedule and all the controls are redrawn from it, so if the
// schedule settles on another date, that one replaces the pick.
void frmSetupRecoveryContract::dpDateStart_Change()
{
    m_schedule.setStart(DateTime::fromDate(dpDateStart->date()));
    showSchedule();
}

void frmSetupRecoveryContract::dpDateEnd_Change()
{
    m_schedule.setEnd(DateTime::fromDate(dpDateEnd->date()));
    showSchedule();
}

void frmSetupRecoveryContract::txtMonthsDuration_Change()
{
    m_schedule.setMonths(txtMonthsDuration->text());
    showSchedule();
}

// Takes the same path as typing: setText raises textChanged, which updates the schedule and then
// the other controls. Moving from 5 to 6 therefore acts like entering 6 in the box.
void frmSetupRecoveryContract::udMonthsDuration_Change()
{
    txtMonthsDuration->setText(QString::number(udMonthsDuration->value()));
}

// Meant to be called once per window, because the load adds the list's column headers without
// clearing earlier ones.
void frmSetupRecoveryContract::setGroupNumber(std::int32_t number) { LoadRecoveryContract(number); }
void frmSetupRecoveryContract::setCustomerCode(const QString& code) { lblCustomerCode->setText(code); }
void frmSetupRecoveryContract::setCustomerDesc(const QString& description) { lblCustomerDesc->setText(description); }

void frmSetupRecoveryContract::SetupItemColumns()
{
    const float width = ListDesignTwips - 60.0f;
    struct Column {
        const char* caption;
        int alignment;
        float share;
    };
    constexpr int Left = ListView::ColumnLeft, Centre = ListView::ColumnCenter;
    for (const Column& c : {Column{"Item Code", Left, 0.16f}, Column{"Item Description", Centre, 0.20f},
                            Column{"Item Price", Centre, 0.16f}, Column{"Total Cost", Centre, 0.16f},
                            Column{"Total Cost Left", Centre, 0.16f}, Column{"Serial Number", Centre, 0.16f}})
        lvContractItems->AddColumnHeader(QString::fromLatin1(c.caption), width * c.share, c.alignment);
}

void frmSetupRecoveryContract::LoadRecoveryContract(std::int32_t number)
{
    m_contract->LoadFromId(number);
    // Must be read before the copy's dates are overwritten below, as it is the contract's own
    // start that the schedule takes afterwards.
    const DateTime saved = m_contract->dateStart();
    SetupItemColumns();
    const QDate today = clock::today();
    // The copy is moved to the current month: on 17 May it runs from 1 May to the end of May.
    m_contract->setdateStart(DateTime::fromDate(QDate(today.year(), today.month(), 1)));
    m_contract->setdateEnd(monthEnd(today));
    {
        // Changing a limit can shift the date a box holds and raise dateChanged. Blocked, it
        // cannot reach m_schedule before the schedule has its dates.
        const QSignalBlocker a(dpDateStart), b(dpDateEnd);
        dpDateStart->setMaximumDate(QDate(9999, 12, 31));
        dpDateEnd->setMinimumDate(QDate(1899, 12, 30));
    }
    // The schedule starts from the copy's dates, then takes the contract's own start month.
    m_schedule.CopyStart = m_contract->dateStart();
    m_schedule.CopyEnd = m_contract->dateEnd();
    m_schedule.Show(m_contract->dateStart(), m_contract->dateEnd());
    m_schedule.setStart(saved);

    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM RecoveryContracts WHERE ContractNumber = "_s + SqlNumber(m_contract->ContractID()),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Without a stored row the schedule keeps the contract's own start month, and the caption
    // keeps the 0 of 0 set by the constructor.
    if (!rs->eof()) {
        const Variant completed = rs->value(u"MonthsCompleted"_s);
        const Variant total = rs->value(u"TotalMonths"_s);
        // If either count is null, progress shows as empty and the stored dates are not applied.
        // The range is 0 to 1 because a QProgressBar with both limits at 0 shows a busy indicator.
        if (completed.isNull() || total.isNull()) {
            progMonths->setRange(0, 1);
            progMonths->setValue(0);
            lblProgMonths->setText(u"0 of 0 Months Completed"_s);
        } else {
            // At least 1 for the same reason, so a total of 0 still gives a normal bar. With 14
            // completed of 12 the bar stops at 12, while the caption reads 14 of 12. TotalMonths
            // feeds only the bar and the caption; the months box shows the schedule's own count.
            const int max = std::max(1, total.toInt32());
            progMonths->setRange(0, max);
            // More months run than the total: a full bar.
            progMonths->setValue(std::clamp(completed.toInt32(), 0, max));
            if (!rs->value(u"DateStart"_s).isNull())
                m_schedule.setStart(rs->value(u"DateStart"_s).toDate());
            if (!rs->value(u"DateEnd"_s).isNull())
                m_schedule.setEnd(rs->value(u"DateEnd"_s).toDate());
            lblProgMonths->setText(completed.toString() + u" of "_s + total.toString() + u" Months Completed"_s);
        }
        // Applied once both stored dates are in, with the count last so that it works from the
        // settled dates.
        m_schedule.StartRule();
        m_schedule.EndRule();
        m_schedule.CountMonths();
    }
    rs->close();
    // One redraw at the end brings the controls up to date after the schedule was changed
    // directly.
    showSchedule();
}

void frmSetupRecoveryContract::setReadOnly(bool readOnly) { SetControlsEnabled(!readOnly); }

// Serves both modes. The list takes the button-face background either way, and Accept is hidden
// when controls are disabled, so a read-only window offers no way to store the schedule.
void frmSetupRecoveryContract::SetControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, txtMonthsDuration, udMonthsDuration, dpDateStart,
                                                      dpDateEnd, progMonths})
        w->setEnabled(enabled);
    // The list and the caption stay readable in the frame.
    lvContractItems->setEnabled(true);
    lblProgMonths->setEnabled(true);
    QPalette p = lvContractItems->palette();
    p.setColor(QPalette::Base, vbColourToQColor(vbcolour::ButtonFace));
    lvContractItems->setPalette(p);
    btnAccept->setVisible(enabled);
}

void frmSetupRecoveryContract::btnAccept_Click()
{
    // Checked before anything is changed, so a bad entry leaves the contract copy and the stored
    // row untouched and the text selected for retyping.
    const auto months = RecoveryMonths(txtMonthsDuration->text());
    if (!months) {
        txtMonthsDuration->selectAll();
        ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation | ui::vbOKOnly,
                             u"Invalid Input"_s);
        return;
    }
    const DateTime start = DateTime::fromDate(dpDateStart->date());
    // The end of the first month, not of the whole recovery period. With the boxes at 1 March 2024
    // and 28 February 2025, the lines and the copy run to the end of March 2024, while the row's
    // DateEnd takes 28 February 2025.
    const DateTime end = monthEnd(dpDateStart->date());
    for (const auto& line : m_contract->Reservations()) {
        line->setArrivalDate(start);
        line->setDepartureDate(end);
    }
    m_contract->setdateStart(start);
    m_contract->setdateEnd(end);
    try {
        // Opened with optimistic locking because the row is edited in place, unlike the read-only
        // query of the load.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT * FROM RecoveryContracts WHERE ContractNumber = "_s + SqlNumber(m_contract->ContractID()),
            db::CursorType::Static, db::LockType::Optimistic);
        // Updates the contract's existing row, or adds one at the first Accept, so accepting again
        // does not add a second.
        if (rs->eof())
            rs->addNew();
        rs->setValue(u"ContractNumber"_s, Variant(m_contract->ContractID()));
        rs->setValue(u"TotalMonths"_s, Variant(std::int32_t{*months}));
        // Filled only when null, as on a new row. Accepting again must not reset the months
        // already completed.
        if (rs->value(u"MonthsCompleted"_s).isNull())
            rs->setValue(u"MonthsCompleted"_s, Variant(std::int32_t{0}));
        rs->setValue(u"DateStart"_s, Variant(start));
        rs->setValue(u"DateEnd"_s, Variant(DateTime::fromDate(dpDateEnd->date())));
        rs->update();
        rs->close();
    } catch (const Error& e) {
        // The window stays open after a failed write, so the entries can be accepted again.
        ShowErrorMessage(e);
        return;
    }
    hide();
    // Reached only after the row was written, so an Accepted result means that the schedule was
    // stored.
    accept();
}

DateTime OpenSetupRecoveryContract(QWidget* parent, std::int32_t groupNumber, const QString& customerCode,
                                   const QString& customerDesc, bool readOnly)
{
    frmSetupRecoveryContract window(parent);
    // The load comes first, since the other setters only touch captions and enabled states.
    window.setGroupNumber(groupNumber);
    window.setCustomerCode(customerCode);
    window.setCustomerDesc(customerDesc);
    window.setReadOnly(readOnly);
    showModal(window);
    // Returned by value: dateStart() refers into the window, which is destroyed when this function
    // ends.
    return window.dateStart();
}

} // namespace qb
