/*
 * Runs a modal dialog that replaces one booked line of a contract with one or more free items from
 * a chosen date and time. ShowChangeOver hands in the contract, end and booking number;
 * setReservationNumber then loads the line and bounds the date editor. The add button collects
 * item codes from a pick list and passes them one by one to addReplacement, which checks the item,
 * asks for a proposed line, shows the on-rent date dialog and then saves or queues the result. The
 * outcome travels back through CancelTrans, m_replacementAdded and m_pending, which the caller
 * reads once the modal call returns.
 */
#include "contracts/windows/frmChangeOver.h"

#include "bookings/clsReservation.h"
#include "contracts/ChangeOver.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmDateSelection.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "items/clsItem.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
const globals::ResetRegistrar resetHook([] { modalHook<frmChangeOver>() = nullptr; });

// Rebuilds the value from its date part alone before formatting, so a time of day never shows up
// in the header labels.
QString dateText(const DateTime& d) { return Variant(DateTime::fromDate(d.date())).toString(); }
// Falls back to a plain English word when no captions object is loaded, so the dialog can still be
// built then.
QString itemWord() { return Captions() ? Captions()->ItemCaption() : u"Item"_s; }

} // namespace

frmChangeOver::frmChangeOver(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Change-Over"_s);
    // The widgets must exist before SetHeaderCaptions runs, because it writes through the label
    // pointers that buildWindow fills.
    buildWindow();
    SetHeaderCaptions();
    SetFirstSize(*this);
}

frmChangeOver::~frmChangeOver() = default;

void frmChangeOver::buildWindow()
{
    // Takes the member pointer by reference, so a single call creates the label, stores it in its
    // field and returns it for the layout.
    const auto label = [this](QLabel*& l, const char* name, const QString& text = QString()) {
        l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto* layout = new QVBoxLayout(this);
    auto* header = new QGridLayout;
    header->addWidget(label(lblPreviousResNumH, "lblPreviousResNumH"), 0, 0);
    header->addWidget(label(lblPreviousResNum, "lblPreviousResNum"), 0, 1);
    header->addWidget(label(lblCustomerH, "lblCustomerH"), 1, 0);
    header->addWidget(label(lblCustomer, "lblCustomer"), 1, 1);
    header->addWidget(label(lblDateStartH, "lblDateStartH", u"Date Start"_s), 2, 0);
    header->addWidget(label(lblDateStart, "lblDateStart"), 2, 1);
    header->addWidget(label(lblDateEndH, "lblDateEndH", u"Date End"_s), 3, 0);
    header->addWidget(label(lblDateEnd, "lblDateEnd"), 3, 1);
    layout->addLayout(header);

    // Builds one titled row: a group box holding a heading label and a value label, the value
    // taking the spare width. The object name set here is what the style sheet selector in
    // PrepareItemCaptions matches.
    const auto frame = [&](QGroupBox*& f, const char* name, QLabel*& h, const char* hName, QLabel*& v,
                           const char* vName) {
        f = new QGroupBox(this);
        f->setObjectName(QString::fromLatin1(name));
        auto* inner = new QHBoxLayout(f);
        inner->addWidget(label(h, hName));
        inner->addWidget(label(v, vName), 1);
        h->setParent(f);
        v->setParent(f);
        layout->addWidget(f);
    };
    frame(framePreviousItem, "framePreviousItem", lblPreviousItemH, "lblPreviousItemH", lblPreviousItem,
          "lblPreviousItem");
    frame(frameReplacementItem, "frameReplacementItem", lblReplacementItemH, "lblReplacementItemH",
          lblReplacementItem, "lblReplacementItem");

    auto* when = new QHBoxLayout;
    when->addWidget(label(lblDateOfReplacementH, "lblDateOfReplacementH", u"Replacement Date :"_s));
    dpDateReplace = new QDateEdit(this);
    dpDateReplace->setObjectName(u"dpDateReplace"_s);
    dpDateReplace->setCalendarPopup(true);
    dpTimeReplace = new QTimeEdit(this);
    dpTimeReplace->setObjectName(u"dpTimeReplace"_s);
    dpTimeReplace->setDisplayFormat(u"HH:mm"_s);
    when->addWidget(dpDateReplace);
    when->addWidget(dpTimeReplace);
    layout->addLayout(when);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAddBooking = new QPushButton(u"Add Replacement Item"_s, this);
    btnAddBooking->setObjectName(u"btnAddBooking"_s);
    btnClose = new QPushButton(u"Cancel"_s, this);
    btnClose->setObjectName(u"btnClose"_s);
    buttons->addWidget(btnAddBooking);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnAddBooking, &QPushButton::clicked, this, &frmChangeOver::btnAddBooking_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmChangeOver::btnClose_Click);
}

void frmChangeOver::SetHeaderCaptions()
{
    const QString reservation = Captions() ? Captions()->ReservationCaption() : u"Booking"_s;
    const QString customer = Captions() ? Captions()->CustomerCaption() : u"Customer"_s;
    lblPreviousResNumH->setText(reservation + u" Number"_s);
    lblCustomerH->setText(customer);
    lblPreviousItemH->setText(itemWord() + u" to be replaced"_s);
}

// Puts the item part of the dialog into its starting state each time a booking number is set. The
// heading set here replaces the one SetHeaderCaptions wrote in the constructor.
void frmChangeOver::PrepareItemCaptions()
{
    lblPreviousItemH->setText(itemWord() + u" To Be Replaced"_s);
    lblReplacementItemH->setText(u"Replacement "_s + itemWord());
    lblReplacementItem->clear();
    btnClose->setText(u"Cancel"_s);
    dpDateReplace->setEnabled(true);
    // The selector names the frame by its object name, so the background applies to this box and
    // is not inherited as a rule by the labels inside it.
    frameReplacementItem->setStyleSheet(
        u"QGroupBox#frameReplacementItem { background-color: %1; }"_s.arg(palette().window().color().name()));
}

// GroupToChangeOver, dateEnd and TimeEnd are read here, so values assigned afterwards do not reach
// the labels or the date limits. Fields left empty are filled from the loaded line before anything
// is displayed.
void frmChangeOver::setReservationNumber(std::int32_t bookingNumber)
{
    PrepareItemCaptions();
    lblPreviousResNum->setText(QString::number(bookingNumber));
    m_replaced = std::make_shared<clsReservation>();
    m_replaced->LoadFromId(bookingNumber);
    clsReservation& line = *m_replaced;
    // Opened from the booking chart with the number alone: the line's own contract and end.
    if (!GroupToChangeOver && line.GroupNumber() != 0) {
        GroupToChangeOver = std::make_shared<clsGroupReservation>();
        GroupToChangeOver->setNumber(line.GroupNumber());
    }
    // A zero end date means the caller gave none. Date and time are then taken together from the
    // line, so a time passed along with a zero date is overwritten.
    if (dateEnd.isZero()) {
        dateEnd = line.DepartureDate();
        TimeEnd = line.DepartureTime();
    }
    lblCustomer->setText(line.ClientCode() + u"  -  "_s + line.ClientDescription());
    lblDateStart->setText(dateText(line.ArrivalDate()));
    lblDateEnd->setText(dateText(dateEnd));
    // The limits use dateEnd after the fallback above, and are set before the value because the
    // editor keeps its value within them. With an end of 10 March and a latest date of 14 March,
    // the user may pick 10 to 14 March and starts on the 10th.
    dpDateReplace->setMinimumDate(dateEnd.date());
    dpDateReplace->setMaximumDate(LatestChangeOverDate(line, dateEnd).date());
    dpDateReplace->setDate(dateEnd.date());
    dpTimeReplace->setTime(TimeEnd.time());
    lblPreviousItem->setText(line.ItemCode() + u"  -  "_s + line.Item()->Description());
}

// Dereferences GroupToChangeOver, so a contract must be set before the call. The code becomes the
// row's own text, which btnAddBooking_Click later reads back as the item's key.
void frmChangeOver::FillAvailableItems(frmSelectItemListView& list)
{
    list.setWindowTitle(u"Available Items (Change Over)"_s);
    list.setMultiSelect(true);
    list.AddColumnHeader(u"Code"_s, 1500);
    list.AddColumnHeader(u"Plant No"_s, 1500);
    list.AddColumnHeader(u"Description"_s, 5500);
    list.AddColumnHeader(u"Barcode"_s, 5500);
    for (const ChangeOverCandidate& c : AvailableChangeOverItems(*GroupToChangeOver, dateEnd)) {
        ListItem* row = list.AddListItem(c.code);
        row->setSubItems(1, c.plantNumber);
        row->setSubItems(2, c.description);
        row->setSubItems(3, c.barcode);
    }
}

void frmChangeOver::btnAddBooking_Click()
{
    // The contract is still empty here when none was passed in and the loaded line has group
    // number 0.
    if (!GroupToChangeOver || !m_replaced) {
        ui::prompts().msgBox(u"This line belongs to no contract, so no replacement can be added."_s,
                             ui::vbExclamation, Title);
        return;
    }
    frmSelectItemListView list(this);
    // Index 3 is the sub-item that FillAvailableItems fills with the barcode; the two must change
    // together.
    list.BarcodeIndex(3);
    FillAvailableItems(list);
    list.Display();
    if (!list.SelectedItem())
        return;
    std::vector<QString> chosen;
    // Rows count from 1, so the upper bound is included. Codes starting with ZGR are passed over
    // even when selected.
    for (int i = 1; i <= list.ListItems()->ListItemCount(); ++i) {
        ListItem* row = list.ListItems()->ListItems(i);
        if (row->Selected() && !row->Text().startsWith(u"ZGR"_s))
            chosen.push_back(row->Text());
    }
    // Codes are handled in list order and the first failure ends the run, without undoing earlier
    // ones. With A, B and C chosen and B refused, A stays saved or queued and C is never tried.
    for (const QString& code : chosen)
        if (!addReplacement(code))
            break;
}

bool frmChangeOver::addReplacement(const QString& code)
{
    clsGroupReservation& contract = *GroupToChangeOver;
    // An Error thrown by any step below, from loading the item to saving the line, is shown as a
    // message and ends the run like a refusal.
    try {
        clsItem newItem;
        newItem.LoadFromId(code);
        if (const QString conflict = ChangeOverItemConflict(*m_replaced, newItem); !conflict.isEmpty()) {
            ui::prompts().msgBox(conflict, ui::vbCritical, Title);
            return false;
        }
        const DateTime changeDate = DateTime::fromDate(dpDateReplace->date());
        const DateTime changeTime = DateTime::fromTime(dpTimeReplace->time());
        const ReplacementProposal proposal =
            ProposeReplacementLine(contract, *m_replaced, code, changeDate, changeTime);
        // The refusal text must be checked before proposal.line is used further down.
        if (!proposal.refusal.isEmpty()) {
            ui::prompts().msgBox(proposal.refusal, ui::vbExclamation, Title);
            return false;
        }
        ChangeOverChoices choices;
        {
            frmDateSelection dates(this);
            dates.ContractToDateSelect = GroupToChangeOver;
            // Both limits get the same day, since the replacement date was already chosen in this
            // dialog. The time starts from the proposed line's arrival time.
            dates.MinDateNew = changeDate;
            dates.MaxDateNew = changeDate;
            dates.SelectionDate = proposal.line->ArrivalDate();
            dates.SelectionTime = proposal.line->ArrivalTime();
            dates.ShowTime = true;
            dates.ShowFrameOnRent = true;
            dates.Changeover = true;
            dates.ResToDateSelect = proposal.line;
            dates.Open(u"On Rent Date"_s);
            showModal(dates);
            if (dates.CancelTrans) {
                ui::prompts().msgBox(u"Operation cancelled ."_s, ui::vbExclamation, Title);
                m_replacementAdded = false;
                return false;
            }
            // The values are matched by position, so their order must follow the members of
            // ChangeOverChoices. They are copied out here because the date dialog is destroyed at
            // the end of this block.
            choices = {dates.ChargeOnSunday,  dates.ChargeOnSaturday, dates.SaturdayHalfDay,   dates.ChargeOnHoliday,
                       dates.SelectionDate,   dates.PricePerService,  dates.ChargeServiceFee,  dates.NextServiceDate,
                       dates.Schedule,        dates.ItemRent,         dates.LateReturnRemark,  dates.PricePerHour,
                       dates.ContainerFirstFixed, dates.ContainerFixedRate};
        }
        // With DeferSave nothing is written; the proposal and choices are queued for the caller.
        // Otherwise the save returns 0 on success or the number of the booking in the way: a
        // return of 4812 puts 4812 in the message and ends the run.
        if (DeferSave) {
            m_pending.push_back({m_replaced, proposal, changeDate, choices});
        } else if (const std::int32_t other =
                       SaveReplacementLine(contract, *m_replaced, proposal, changeDate, choices)) {
            ui::prompts().msgBox(u"%1 %2 is already booked over the replacement period (number %3); no replacement "
                                 u"was added for it."_s
                                     .arg(itemWord(), code)
                                     .arg(other),
                                 ui::vbExclamation, Title);
            return false;
        }
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, Title);
        return false;
    }
    // Hiding the dialog does not stop the loop in btnAddBooking_Click, so the remaining chosen
    // codes are still processed.
    m_replacementAdded = true;
    btnClose->setEnabled(false);
    hide();
    return true;
}

void frmChangeOver::btnClose_Click()
{
    // Once a replacement has been added, leaving needs no question and does not count as a
    // cancellation.
    if (m_replacementAdded) {
        CancelTrans = false;
        hide();
        return;
    }
    // Any answer other than Yes leaves the dialog open with CancelTrans unchanged.
    if (ui::prompts().msgBox(u"Are you sure you want to continue? This will result in not adding a Replacement "
                             u"Item. Replacement Item will have to be added to a new Contract. "_s,
                             ui::vbYesNo | ui::vbQuestion, Title) == ui::vbYes) {
        CancelTrans = true;
        hide();
    }
}

// Qt calls this for the Escape key and the window's close button, so both go through the same
// question as the Cancel button.
void frmChangeOver::reject() { btnClose_Click(); }

ChangeOverResult ShowChangeOver(const std::shared_ptr<clsGroupReservation>& contract, const DateTime& endDate,
                                const DateTime& endTime, std::int32_t bookingNumber, bool deferSave)
{
    frmChangeOver dialog(ProgramMainWindow());
    dialog.DeferSave = deferSave;
    dialog.GroupToChangeOver = contract;
    dialog.dateEnd = endDate;
    dialog.TimeEnd = endTime;
    // Has to follow the assignments of contract and end above, because it reads them while filling
    // the dialog.
    dialog.setReservationNumber(bookingNumber);
    dialog.setWindowIcon(MainWindowIcon());
    showModal(dialog);
    // The pending list is copied into the result, as the dialog that owns it is destroyed on
    // return.
    return {dialog.CancelTrans, dialog.Replaced(), dialog.Pending()};
}

} // namespace qb
