/*
 * Shows and saves the details of an event or of a hygiene contract in one dialog, with hygiene()
 * choosing which frames are visible and which key is used: ContractID for hygiene, GroupNumber
 * otherwise. The caller fills in the ids and client fields before showing the window, because the
 * first show event loads the record through Form_Activate. Accept gathers the fields into one
 * EventDetails and saves it under the same mode and key. Both modes share that record, so in
 * hygiene mode the remarks travel as the delivery address and the expected contract end date as
 * the event date.
 */
#include "contracts/windows/frmSetupEvents.h"

#include "contracts/EventDetails.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "customers/windows/frmSetupCustDelivAddress.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {
// Registers a reset step for the hooks of both modal windows used here: this one and the site
// picker that chooseSite opens.
const globals::ResetRegistrar reset([] {
    modalHook<frmSetupEvents>() = nullptr;
    modalHook<frmSetupCustDelivAddress>() = nullptr;
});

QTimeEdit* timePicker(QWidget* parent, const char* name)
{
    auto* t = new QTimeEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setDisplayFormat(u"HH:mm"_s);
    // Times start at 08:00, which is what a new record shows until the user changes it.
    t->setTime(QTime(8, 0));
    return t;
}

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDate(clock::today());
    return d;
}

// 30 December 1899 is day zero of Automation dates, so the result stands for a time of day alone:
// 08:30 becomes 1899-12-30 08:30, with no day part.
DateTime timeOf(const QTimeEdit& t) { return DateTime::fromDate(QDate(1899, 12, 30), t.time()); }

void setTime(QTimeEdit& t, const DateTime& value) { t.setTime(value.time()); }
void setDate(QDateEdit& d, const DateTime& value) { d.setDate(value.date()); }

} // namespace

// Returns a reference to one shared function object, so other code can install the opener by
// assigning to it. It starts empty, and while it is empty Form_Activate hides the button that
// would use it.
std::function<void(std::int32_t, std::int32_t)>& frmSetupEvents::hygieneMessageOpener()
{
    static std::function<void(std::int32_t, std::int32_t)> opener;
    return opener;
}

frmSetupEvents::frmSetupEvents(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupEvents"_s);
    setWindowTitle(u"Event Details"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    auto* frameHeader = new QGroupBox(this);
    frameHeader->setObjectName(u"frameHeader"_s);
    txtCustCode = textBox(frameHeader, "txtCustCode");
    txtCustCode->setReadOnly(true);
    txtCustCode->setMaximumWidth(110);
    txtCustDesc = textBox(frameHeader, "txtCustDesc");
    txtCustDesc->setReadOnly(true);
    lblEventDateH = label(frameHeader, "lblEventDateH", u"Event Date"_s);
    dtEventDate = datePicker(frameHeader, "dtEventDate");
    dtEventTime = timePicker(frameHeader, "dtEventTime");
    auto* header = new QGridLayout(frameHeader);
    header->addWidget(label(frameHeader, "lblCustH", u"Customer"_s), 0, 0);
    header->addWidget(txtCustCode, 0, 1);
    header->addWidget(txtCustDesc, 0, 2, 1, 2);
    header->addWidget(lblEventDateH, 1, 0);
    header->addWidget(dtEventDate, 1, 1);
    header->addWidget(dtEventTime, 1, 2);
    header->setColumnStretch(3, 1);

    // Builds the delivery and collection frames, which differ only in names and captions. The
    // widget pointers are taken by reference, so each call fills the dialog's own members as well
    // as returning the frame.
    const auto addressFrame = [this](const char* frameName, const QString& caption, TextBox*& dateBox, const char* dateName,
                                     TextBox*& address, const char* addressName, const char* addressLabel,
                                     QPushButton*& select, const char* selectName, QTimeEdit*& time, const char* timeName,
                                     const char* timeLabel, const char* dateLabel) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(QString::fromLatin1(frameName));
        dateBox = textBox(frame, dateName);
        dateBox->setReadOnly(true);
        dateBox->setMaximumWidth(110);
        address = textBox(frame, addressName, 255);
        address->setMinimumWidth(260);
        select = button(frame, selectName, u"Select Address"_s);
        // Keeps Enter in a text field from opening the address picker.
        select->setAutoDefault(false);
        time = timePicker(frame, timeName);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(label(frame, dateLabel, u"Date:"_s), 0, 0);
        grid->addWidget(dateBox, 0, 1);
        grid->addWidget(label(frame, addressLabel, u"Address:"_s), 1, 0);
        grid->addWidget(address, 1, 1, 1, 2);
        grid->addWidget(select, 1, 3);
        grid->addWidget(label(frame, timeLabel, u"Time:"_s), 2, 0);
        grid->addWidget(time, 2, 1);
        grid->setColumnStretch(2, 1);
        return frame;
    };
    frameDelivery = addressFrame("frameDelivery", u"Delivery Details"_s, txtDateStart, "txtDateStart", txtDelAddress,
                                 "txtDelAddress", "lblDelAddressH", btnDelAddress, "btnDelAddress", dtDelTime, "dtDelTime",
                                 "lblDelTimeH", "lblDelDateH");
    frameCollect = addressFrame("frameCollect", u"Collection Details"_s, txtDateEnd, "txtDateEnd", txtColAddress,
                                "txtColAddress", "lblColAddressH", btnColAddress, "btnColAddress", dtColTime, "dtColTime",
                                "lblColTimeH", "lblColDateH");

    frameHygiene = new QGroupBox(u"Hygiene Contract Details"_s, this);
    frameHygiene->setObjectName(u"frameHygiene"_s);
    dtHygiene = datePicker(frameHygiene, "dtHygiene");
    txtRemarks = textBox(frameHygiene, "txtRemarks", 255);
    txtRemarks->setMinimumWidth(260);
    lvItems = new ListView(frameHygiene);
    lvItems->setObjectName(u"lvItems"_s);
    lvItems->setMinimumHeight(120);
    for (const QString& caption : {u"Item Code"_s, u"Item Description"_s, u"Notes"_s})
        lvItems->AddColumnHeader(caption, 1100);
    btnAllocateChange = button(frameHygiene, "btnAllocateChange", u"Allocate Permanent Instructions to Contract Items"_s);
    btnAllocateChange->setAutoDefault(false);
    auto* hygieneGrid = new QGridLayout(frameHygiene);
    hygieneGrid->addWidget(label(frameHygiene, "Label1", u"Expected Contract End Date:"_s), 0, 0);
    hygieneGrid->addWidget(dtHygiene, 0, 1);
    hygieneGrid->addWidget(label(frameHygiene, "Label2", u"Remarks:"_s), 1, 0);
    hygieneGrid->addWidget(txtRemarks, 1, 1, 1, 2);
    hygieneGrid->addWidget(lvItems, 2, 0, 1, 3);
    hygieneGrid->addWidget(btnAllocateChange, 3, 0, 1, 3);
    hygieneGrid->setColumnStretch(2, 1);

    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameHeader);
    layout->addWidget(frameDelivery);
    layout->addWidget(frameCollect);
    layout->addWidget(frameHygiene);
    layout->addLayout(buttons);
    // Hidden until Form_Activate knows the mode, so that the first size below is worked out
    // without the hygiene frame.
    frameHygiene->hide();

    connect(btnDelAddress, &QPushButton::clicked, this, [this] { btnDelAddress_Click(); });
    connect(btnColAddress, &QPushButton::clicked, this, [this] { btnColAddress_Click(); });
    connect(btnAllocateChange, &QPushButton::clicked, this, [this] { btnAllocateChange_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

void frmSetupEvents::showEvent(QShowEvent* event)
{
    // Runs before the base class handles the event, so the fields are filled and the unused frames
    // hidden by the time the dialog appears.
    Form_Activate();
    QDialog::showEvent(event);
}

void frmSetupEvents::Form_Activate()
{
    // Show events can come more than once, for example when a minimised window is restored.
    // Loading again would overwrite what the user has typed, so only the first one loads until
    // btnCancel_Click clears the flag.
    if (m_loaded)
        return;
    m_loaded = true;
    const EventDetailsMode mode = hygiene() ? EventDetailsMode::Hygiene : EventDetailsMode::Event;
    std::optional<EventDetails> row;
    // An error is reported and leaves row empty, so the window goes on as if no record were
    // stored.
    try {
        row = LoadEventDetails(mode, hygiene() ? ContractID : GroupNumber);
    } catch (const std::exception& e) {
        reportError(e);
    }
    // With no stored record the customer comes from the caller's client fields. The pickers are
    // left alone, so on a new window they show today and 08:00.
    if (!row) {
        txtDelAddress->clear();
        txtColAddress->clear();
        txtRemarks->clear();
        txtCustCode->setText(ClientCode);
        txtCustDesc->setText(ClientDesc);
    } else {
        txtColAddress->setText(row->CollectionAddress);
        setTime(*dtColTime, row->CollectionTime);
        txtDelAddress->setText(row->DeliveryAddress);
        setTime(*dtDelTime, row->DeliveryTime);
        setDate(*dtEventDate, row->EventDate);
        setTime(*dtEventTime, row->EventTime);
        txtCustCode->setText(row->CustCode);
        txtCustDesc->setText(row->CustDesc);
        // The same two columns fill the hygiene fields: the delivery address is shown as the
        // remarks and the event date as the expected end date. They are set in either mode, which
        // does no harm because the frame not in use is hidden.
        txtRemarks->setText(row->DeliveryAddress);
        setDate(*dtHygiene, row->EventDate);
    }
    frameDelivery->setVisible(!hygiene());
    frameCollect->setVisible(!hygiene());
    frameHygiene->setVisible(hygiene());
    lblEventDateH->setVisible(!hygiene());
    dtEventDate->setVisible(!hygiene());
    dtEventTime->setVisible(!hygiene());
    btnAllocateChange->setVisible(static_cast<bool>(hygieneMessageOpener()));
    setWindowTitle(hygiene() ? u"Hygiene Details"_s : u"Event Details"_s);
    // The frames just hidden or shown change the height the layout needs, so the window is fitted
    // again.
    adjustSize();
}

// Lets the user pick one of the client's sites and copies it into the given address box. The
// client code and edit flag are set before Form_Load, which is called here directly so that a load
// error is reported and the picker is never shown. An empty SiteID afterwards means nothing was
// chosen, and the box keeps its text.
void frmSetupEvents::chooseSite(TextBox& box)
{
    frmSetupCustDelivAddress sites(this);
    sites.ClientCode = ClientCode.trimmed();
    sites.AllowEdit = true;
    try {
        sites.Form_Load();
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    showModal(sites);
    if (!sites.SiteID.isEmpty())
        box.setText(sites.Site);
}

void frmSetupEvents::btnDelAddress_Click() { chooseSite(*txtDelAddress); }
void frmSetupEvents::btnColAddress_Click() { chooseSite(*txtColAddress); }

void frmSetupEvents::btnAllocateChange_Click()
{
    // The opener is optional, so it is tested before the call.
    if (const auto& open = hygieneMessageOpener())
        open(ContractID, GroupNumber);
}

void frmSetupEvents::btnAccept_Click()
{
    // Values are taken from hidden fields as well. In hygiene mode the collection address and the
    // times are written back as the record gave them, or with their starting values for a new one.
    EventDetails d;
    // The customer is saved from the caller's client fields, not from the read-only boxes, which
    // may show the values of the stored record.
    d.CustCode = ClientCode;
    d.CustDesc = ClientDesc;
    d.EventDate = DateTime::fromDate(hygiene() ? dtHygiene->date() : dtEventDate->date());
    d.EventTime = timeOf(*dtEventTime);
    d.DeliveryAddress = hygiene() ? txtRemarks->text() : txtDelAddress->text();
    d.DeliveryTime = timeOf(*dtDelTime);
    d.CollectionAddress = txtColAddress->text();
    d.CollectionTime = timeOf(*dtColTime);
    try {
        SaveEventDetails(hygiene() ? EventDetailsMode::Hygiene : EventDetailsMode::Event,
                         hygiene() ? ContractID : GroupNumber, d);
    } catch (const std::exception& e) {
        // Nothing of the save is stored; the window stays open.
        reportError(e);
        return;
    }
    // hide() ends the dialog without setting an accepted result, so the result code does not tell
    // a save from a cancel.
    hide();
}

void frmSetupEvents::btnCancel_Click()
{
    // Clearing the flag makes the next show of this same object load the record again, which
    // discards the abandoned edits. frmType also goes back to 0, so a caller that needs another
    // value has to set it before showing the window again.
    m_loaded = false;
    frmType = 0;
    hide();
}

// Escape and the title bar's close button reach a QDialog through reject(), so they get the same
// clean-up as the Cancel button.
void frmSetupEvents::reject() { btnCancel_Click(); }

} // namespace qb
