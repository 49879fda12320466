/*
 * Runs the behaviour that the booking windows share: customer and agent choice, the Accept button,
 * payment fields, sub-hire, invoicing and tags. A window passes in its widgets, where a null
 * pointer means it has no such control, and hooks through which this code reads the booking and
 * asks the window to save, reload or close. Signals connected in the constructor lead to the
 * handlers, and the window kind selects the differences. Charge flags, the cancellation reason and
 * the tag list are held here between loading and saving, so a window loads before it saves.
 */
#include "contracts/windows/BookingWindowControls.h"

#include "bookings/TagAllocationList.h"
#include "bookings/clsReservation.h"
#include "contracts/HireLineSubhire.h"
#include "contracts/clsInvUpdate.h"
#include "contracts/windows/frmSubhire.h"
#include "contracts/windows/frmSubhireProperty.h"
#include "controls/ComboBox.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/StatusTable.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmAddTagNew.h"
#include "core/windows/frmAuditLog.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/windows/frmClientHistory.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                         u"Quellbay"_s);
}

// Takes a null widget, so callers need not ask whether the window has the control.
template <class W> void setShown(W* widget, bool shown)
{
    if (widget)
        widget->setVisible(shown);
}

// The time of day is dropped before formatting, which gives a text such as "05 March 2024".
QString captionDate(const DateTime& d) { return vbFormat(Variant(DateTime::fromDate(d.date())), u"dd MMMM yyyy"_s); }

// The dialog's days are whole day numbers, rounded to the nearest day.
QDate wholeDay(const DateTime& d)
{
    // Day 45000.6 becomes 45001 and 45000.4 becomes 45000. In the default rounding mode a time of
    // exactly noon goes to the even day number, so 45000.5 gives 45000 and 45001.5 gives 45002.
    return DateTime::fromOle(std::nearbyint(d.toOle())).date();
}

bool passesFocus(const QKeyEvent* key)
{
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so both have to be tested.
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

} // namespace

BookingWindowControls::BookingWindowControls(BookingWindowKind kind, const BookingWindowWidgets& widgets,
                                             BookingWindowHooks hooks, QObject* parent)
    : QObject(parent), m_kind(kind), m_w(widgets), m_hooks(std::move(hooks)),
      m_tags(std::make_unique<TagAllocationList>())
{
    // The widgets must exist by now: a control created later gets neither the lock, the
    // connections nor the key filter.
    connectHandlers();
}

BookingWindowControls::~BookingWindowControls() = default;

void BookingWindowControls::connectHandlers()
{
    // The window sees F5 before its controls: every control of it passes its keys here first.
    if (m_w.window)
        for (QWidget* child : m_w.window->findChildren<QWidget*>())
            child->installEventFilter(this);
    // Locked boxes are still filled by this class through setText, for instance after a customer
    // or sub-hire has been chosen.
    for (TextBox* box : {m_w.txtBookingNumber, m_w.txtCreateTimestamp, m_w.txtCustCode, m_w.txtCustDescription,
                         m_w.txtAgentCode, m_w.txtAgentDescription, m_w.txtSubhireNum, m_w.txtSupplierDescription})
        if (box)
            box->setLocked(true);
    if (m_w.btnSelectCustomer)
        connect(m_w.btnSelectCustomer, &QPushButton::clicked, this, [this] { btnSelectCustomer_Click(); });
    if (m_w.txtCustCode)
        connect(m_w.txtCustCode, &QLineEdit::textChanged, this, [this] { txtCustCode_Change(); });
    if (m_w.btnSearchAgents)
        connect(m_w.btnSearchAgents, &QPushButton::clicked, this, [this] { btnSearchAgents_Click(); });
    if (m_w.txtComments)
        connect(m_w.txtComments, &QLineEdit::textChanged, this, [this] { txtComments_Change(); });
    if (m_w.btnCancelledNotes)
        connect(m_w.btnCancelledNotes, &QPushButton::clicked, this, [this] { btnCancelledNotes_Click(); });
    if (m_w.btnAuditLog)
        connect(m_w.btnAuditLog, &QPushButton::clicked, this, [this] { btnAuditLog_Click(); });
    if (m_w.cboPaymentType) {
        // The activated signal comes only from the user's own choice, not from setCurrentText, so
        // code that sets the text has to refresh the display itself, as LoadBooking does. Typed
        // text is picked up when editing finishes.
        connect(m_w.cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
        if (m_w.cboPaymentType->lineEdit())
            connect(m_w.cboPaymentType->lineEdit(), &QLineEdit::editingFinished, this,
                    [this] { cboPaymentType_Click(); });
    }
    if (m_w.btnBrowse) {
        connect(m_w.btnBrowse, &QPushButton::clicked, this, [this] { btnBrowse_Click(); });
        // Sets the starting state, since no text change has been signalled yet; from here on
        // txtCustCode_Change keeps the button in step.
        m_w.btnBrowse->setVisible(m_w.txtCustCode && !m_w.txtCustCode->text().isEmpty());
    }
    if (m_w.btnSubhire)
        connect(m_w.btnSubhire, &QPushButton::clicked, this, [this] { btnSubhire_Click(); });
    if (m_w.txtSubhireNum)
        connect(m_w.txtSubhireNum, &QLineEdit::textChanged, this, [this] { txtSubhireNum_Change(); });
    if (m_w.btnUpdateInv)
        connect(m_w.btnUpdateInv, &QPushButton::clicked, this, [this] { btnUpdateInv_Click(); });
    if (m_w.btnUnupdate)
        connect(m_w.btnUnupdate, &QPushButton::clicked, this, [this] { btnUnupdate_Click(); });
    if (m_w.btnAddTag)
        connect(m_w.btnAddTag, &QPushButton::clicked, this, [this] { btnAddTag_Click(); });
    if (m_w.btnRemoveTag)
        connect(m_w.btnRemoveTag, &QPushButton::clicked, this, [this] { btnRemoveTag_Click(); });
    if (m_w.lvTagAllocation)
        connect(m_w.lvTagAllocation, &QTreeWidget::itemDoubleClicked, this, [this] { lvTagAllocation_DblClick(); });
}

// Returning true swallows the key before the watched control sees it; returning false lets it
// through.
bool BookingWindowControls::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F5 && key->modifiers() == Qt::NoModifier) {
        // The key is the button's: where the window withholds the button (a contract's or an
        // invoiced booking), F5 changes no customer either.
        const QPushButton* search = m_w.btnSelectCustomer;
        // Tests the button's own hidden flag, not whether it can be seen now, so a button on a tab
        // in the background still counts. A window without the button gets the search as well.
        if (!search || (search->isEnabled() && !search->isHidden()))
            btnSelectCustomer_Click();
        // F5 is used up even when no search was opened, so the control with the focus never
        // receives it.
        return true;
    }
    // Has to come before the checks below, or the keyboard could not leave the boxes that swallow
    // keys.
    if (passesFocus(key))
        return false;
    // The display-only boxes take no typing; the booking number and time stamp hand on to Accept.
    if (watched == m_w.txtBookingNumber || watched == m_w.txtCreateTimestamp) {
        // With Accept disabled the focus stays where it is, but the key is still swallowed.
        if (m_w.btnAccept && m_w.btnAccept->isEnabled())
            m_w.btnAccept->setFocus();
        return true;
    }
    // In the vehicle window these keys do reach the two customer boxes, which connectHandlers has
    // locked.
    if (m_kind != BookingWindowKind::Vehicle && (watched == m_w.txtCustCode || watched == m_w.txtCustDescription))
        return true;
    return false;
}

// ---- Customer, agent, comments, reason, audit log ----

void BookingWindowControls::EnableAccept()
{
    if (!m_w.btnAccept)
        return;
    // Without loaded parameters, agent commission counts as not forced.
    const bool force = Parameters() && Parameters()->ForceAgentCommission();
    // A control the window lacks is passed on as empty text.
    bool allowed = BookingAcceptAllowed(m_w.txtCustCode ? m_w.txtCustCode->text() : QString(),
                                        m_w.cboStatus ? m_w.cboStatus->currentText() : QString(),
                                        m_w.txtAgentCode ? m_w.txtAgentCode->text() : QString(), force);
    // An empty item box overrules the result above; a window without an item box skips this test.
    if (m_w.txtItem && m_w.txtItem->text().isEmpty())
        allowed = false;
    m_w.btnAccept->setEnabled(allowed);
}

void BookingWindowControls::btnSelectCustomer_Click()
{
    // The main window supplies the function that shows the browser; until it is set, the button
    // does nothing.
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show || !m_w.txtCustCode)
        return;
    frmCustomersKestra browser(m_w.window);
    browser.Search = true;
    browser.Number = m_w.txtCustCode->text();
    browser.Description = m_w.txtCustDescription ? m_w.txtCustDescription->text() : QString();
    // The browser's inactive filter lists one kind only, and with it off every customer is listed,
    // the inactive ones too: that is what the storage window offers. Turned on, the storage
    // search would list the inactive customers alone.
    browser.EnableIsInactive = false;
    show(browser);
    // An empty number on return means that no customer was chosen, and the boxes keep their texts.
    if (browser.Number.isEmpty())
        return;
    m_w.txtCustCode->setText(browser.Number);
    if (m_w.txtCustDescription)
        m_w.txtCustDescription->setText(browser.Description);
    // Called after both boxes are filled, so the window can already read the new customer from
    // them. It also runs when the same customer is chosen again.
    if ((m_kind == BookingWindowKind::Property || m_kind == BookingWindowKind::Contract) && m_hooks.customerChosen)
        m_hooks.customerChosen(browser.Number);
}

void BookingWindowControls::txtCustCode_Change()
{
    const bool chosen = !m_w.txtCustCode->text().isEmpty();
    if (chosen)
        EnableAccept();
    setShown(m_w.btnBrowse, chosen);
}

void BookingWindowControls::btnSearchAgents_Click()
{
    frmSelectAgent pick(m_w.window);
    pick.Form_Load();
    pick.ItemType = u"Agent"_s;
    pick.ShowModal();
    // Leaving the dialog without an agent keeps the agent already entered.
    if (!pick.Code.isEmpty()) {
        if (m_w.txtAgentCode)
            m_w.txtAgentCode->setText(pick.Code);
        if (m_w.txtAgentDescription)
            m_w.txtAgentDescription->setText(pick.Description);
    }
    if (Parameters() && Parameters()->ForceAgentCommission())
        EnableAccept();
}

bool BookingWindowControls::cancelledShown() const
{
    // The first entry of the status table has to be the cancelled status, since the comparison is
    // by its text. An empty status box never counts as cancelled, even if that text were empty.
    return m_w.cboStatus && !m_w.cboStatus->currentText().isEmpty() &&
           m_w.cboStatus->currentText() == StatusTable()[0].Text;
}

void BookingWindowControls::txtComments_Change()
{
    // Comments bear on Accept only while the cancelled status is shown: without a comment it is
    // disabled. Once there is one, the property window goes through the full check of
    // EnableAccept, and the other kinds enable the button directly.
    if (!cancelledShown() || !m_w.btnAccept)
        return;
    if (m_w.txtComments->text().isEmpty())
        m_w.btnAccept->setEnabled(false);
    else if (m_kind == BookingWindowKind::Property)
        EnableAccept();
    else
        m_w.btnAccept->setEnabled(true);
}

void BookingWindowControls::btnCancelledNotes_Click()
{
    // The box opens with the reason kept so far. An empty answer does not erase it, so leaving the
    // box empty cannot lose an earlier reason.
    const QString answer =
        ui::prompts().inputBox(u"Reason for cancellation ?"_s, ui::applicationTitle(), m_cancellationReason);
    if (!answer.isEmpty())
        m_cancellationReason = answer;
    else if ((m_kind == BookingWindowKind::Property || m_kind == BookingWindowKind::Contract) &&
             m_cancellationReason.isEmpty())
        // So that choosing the cancelled status again does not ask again.
        m_cancellationReason = u"None"_s;
}

void BookingWindowControls::btnAuditLog_Click()
{
    frmAuditLog log(m_w.window);
    // A window without a booking hook opens the log with number 0.
    log.setBookingNumber(m_hooks.booking ? m_hooks.booking().BookingNumber() : 0);
    log.ShowModal();
}

// ---- Payment ----

void BookingWindowControls::applyPaymentDisplay()
{
    if (!m_w.cboPaymentType)
        return;
    const PaymentDisplay d = PaymentDisplayFor(m_w.cboPaymentType->currentText());
    if (d.numberCaption && m_w.lblNumber)
        m_w.lblNumber->setText(*d.numberCaption);
    // An unset flag means that this payment type has no say over the pair, which then stays as it
    // is; this differs from false, which hides it.
    const auto apply = [](const std::optional<bool>& shown, QWidget* label, QWidget* box) {
        if (!shown)
            return;
        setShown(label, *shown);
        setShown(box, *shown);
    };
    apply(d.number, m_w.lblNumber, m_w.txtCCCNumber);
    apply(d.cardType, m_w.lblCredCardType, m_w.cboCredCardType);
    apply(d.expiry, m_w.lblExpDate, m_w.expiry);
    apply(d.cvv, m_w.lblCVVNum, m_w.txtCVVNum);
}

void BookingWindowControls::cboPaymentType_Click() { applyPaymentDisplay(); }

std::optional<BookingChargeFlags> ChooseEarlierBooking(QWidget* parent, const QString& customer,
                                                       const QString& bookingNumberText)
{
    frmClientHistory history(parent);
    // The text of the booking number box may not be a number, for example on a booking not yet
    // saved; the history window is then not told of a current booking.
    if (const auto current = WholeNumberIn(bookingNumberText.trimmed()))
        history.SetCurrentBookingNum(*current);
    history.SetClientCode(customer);
    showModal(history);
    const std::int32_t chosen = history.GetBookingNumber();
    if (chosen == 0)
        return std::nullopt;
    clsReservation earlier;
    earlier.LoadFromId(chosen);
    // A number that is still 0 after loading means that the booking was not found; it is treated
    // like no choice.
    if (earlier.BookingNumber() == 0)
        return std::nullopt;
    // Only the flags leave this function; the earlier booking itself is dropped.
    return BookingChargeFlags::Of(earlier);
}

void BookingWindowControls::btnBrowse_Click()
{
    const QString customer = m_w.txtCustCode ? m_w.txtCustCode->text() : QString();
    if (customer.isEmpty()) {
        const WindowMessage m = NoCustomerMessage(m_kind, CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s),
                                                  ui::applicationTitle());
        ui::prompts().msgBox(m.text, m.icon, m.title);
        return;
    }
    try {
        const std::optional<BookingChargeFlags> earlier =
            ChooseEarlierBooking(m_w.window, customer, m_w.txtBookingNumber ? m_w.txtBookingNumber->text() : QString());
        if (!earlier)
            return;
        applyPaymentDisplay();
        // The flags go into this object's own copy and reach a booking only through SaveToBooking.
        // The kind is passed along so that CopyFrom can tell the windows apart.
        m_chargeFlags.CopyFrom(*earlier, m_kind);
    } catch (const Error& e) {
        showError(e);
    }
}

void BookingWindowControls::LoadBooking(const clsReservation& booking)
{
    m_chargeFlags = BookingChargeFlags::Of(booking);
    // The boxes are emptied and not filled from the booking, so entries made for the previous
    // booking do not stay on the screen.
    for (TextBox* box : {m_w.txtCCCNumber, m_w.expiry, m_w.txtCVVNum})
        if (box)
            box->clear();
    for (ComboBox* box : {m_w.cboPaymentType, m_w.cboCredCardType})
        if (box)
            box->setCurrentText(QString());
    // Has to follow the clearing, because the display is worked out from the payment type now in
    // the box.
    applyPaymentDisplay();
}

// Writes just the charge flags; the texts in the payment boxes are not read here.
void BookingWindowControls::SaveToBooking(clsReservation& booking) const { m_chargeFlags.SaveTo(booking); }

// ---- Sub-hire ----

bool BookingWindowControls::ItemHasOwner() const
{
    // A sub-hire number already entered settles the question without a query.
    if (m_w.txtSubhireNum && WholeNumberIn(m_w.txtSubhireNum->text()))
        return true;
    const QString code = m_hooks.itemCode ? m_hooks.itemCode() : QString();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT SupplierCode FROM Item WHERE Code = ?"_s, {Variant(code)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A missing item, or a supplier code made up of blanks, counts as no owner.
    const bool owned = !rs->eof() && !NzTyped(rs->field(0).value(), u"STRING"_s).toString().trimmed().isEmpty();
    rs->close();
    return owned;
}

void BookingWindowControls::btnSubhire_Click()
{
    if (!m_w.txtSubhireNum)
        return;
    try {
        // A whole number in the box opens that sub-hire; any other text, including none, starts a
        // new one.
        const std::optional<std::int32_t> current = WholeNumberIn(m_w.txtSubhireNum->text());
        const QString start = m_hooks.dateStart ? captionDate(m_hooks.dateStart()) : QString();
        const QString end = m_hooks.dateEnd ? captionDate(m_hooks.dateEnd()) : QString();
        std::shared_ptr<clsReservation> booking = m_hooks.bookingPtr ? m_hooks.bookingPtr() : nullptr;
        std::int32_t number = 0;
        bool commissionReset = false;
        if (m_kind == BookingWindowKind::Property || m_kind == BookingWindowKind::Contract) {
            // A contract's item names its supplier; only a letting needs the property's owner.
            if (m_kind == BookingWindowKind::Property && !ItemHasOwner()) {
                ui::prompts().msgBox(NoOwnerSubhireText(CaptionWord(&clsCaptions::ItemCaption, u"Item"_s)),
                                     ui::vbExclamation | ui::vbOKOnly, ui::applicationTitle());
                return;
            }
            frmSubhireProperty window(m_w.window);
            if (current) {
                window.setSubhireNumber(QString::number(*current));
            } else {
                // Only a new sub-hire is given item, dates and invoice total from the booking
                // window; an existing one is opened by its number alone.
                window.setSubhireNumber(u"New"_s);
                window.setItemCode(m_hooks.itemCode ? m_hooks.itemCode() : QString());
                window.setDateStart(start);
                window.setDateEnd(end);
                window.setCustomerInvoiceTotal(m_hooks.customerInvoiceTotal ? m_hooks.customerInvoiceTotal()
                                                                            : Currency());
            }
            // The booking is handed over for new and existing sub-hires alike.
            if (booking)
                window.setReservation(booking);
            showModal(window);
            // If the window closes with its number still "New", this gives 0 and the booking's
            // sub-hire box stays untouched.
            number = WholeNumberIn(window.SubhireNumber()).value_or(0);
            commissionReset = window.CommTypeChange();
        } else {
            // This window takes the customer code instead of an invoice total and reports no
            // change of commission type, so commissionReset stays false.
            frmSubhire window(m_w.window);
            if (current) {
                window.setSubhireNumber(QString::number(*current));
            } else {
                window.setSubhireNumber(u"New"_s);
                window.setCustomerCode(m_w.txtCustCode ? m_w.txtCustCode->text() : QString());
                window.setItemCode(m_hooks.itemCode ? m_hooks.itemCode() : QString());
                window.setDateStart(start);
                window.setDateEnd(end);
            }
            if (booking)
                window.setReservation(booking);
            showModal(window);
            number = WholeNumberIn(window.SubhireNumber()).value_or(0);
        }
        if (number > 0) {
            // Emptied first, so that the supplier is read again for the same number.
            m_w.txtSubhireNum->clear();
            m_w.txtSubhireNum->setText(QString::number(number));
            // Runs after the number is set, so the hook already finds the sub-hire in its box.
            if (commissionReset && m_hooks.noFixedCommission)
                m_hooks.noFixedCommission();
        }
    } catch (const Error& e) {
        showError(e);
    }
}

void BookingWindowControls::txtSubhireNum_Change()
{
    // Runs for the emptied text too, so the supplier never lags behind the number shown.
    if (m_w.txtSupplierDescription)
        m_w.txtSupplierDescription->setText(SubhireSupplierText(m_w.txtSubhireNum->text()));
}

bool BookingWindowControls::DiscardNewSubhire()
{
    // Both numbers are needed to decide; a window lacking either box has nothing discarded.
    if (!m_w.txtSubhireNum || !m_w.txtBookingNumber)
        return false;
    // The frame's own visibility: it lies on a tab that may not be the one shown.
    return DeleteUnsavedSubhire(m_w.txtBookingNumber->text(), m_w.txtSubhireNum->text(),
                                m_w.frameSubhire && !m_w.frameSubhire->isHidden());
}

// ---- Invoice ----

QString BookingWindowControls::statusShownCode() const
{
    return m_w.cboStatus ? StatusCode(m_w.cboStatus->currentText()) : QString();
}

void BookingWindowControls::ShowInvoiceButtons()
{
    if (!m_hooks.booking)
        return;
    const clsReservation& r = m_hooks.booking();
    InvoiceButtonState s;
    s.bookingNumber = r.BookingNumber();
    // The status comes from the box on the screen, which may differ from the one stored in the
    // booking, while the invoice fields come from the booking itself.
    s.statusCode = statusShownCode();
    s.invoiced = r.Invoiced();
    s.invoiceNum = r.InvoiceNum();
    s.mayUpdate = UserMayUpdateInvoices();
    s.mayUnupdate = UserMayUnupdateInvoices();
    // Only the first rule depends on the window kind; taking an invoice back is judged by the
    // state alone.
    setShown(m_w.btnUpdateInv, UpdateInvoiceShown(m_kind, s));
    setShown(m_w.btnUnupdate, UnupdateInvoiceShown(s));
}

// The order matters: overlaps are ruled out first, then the booking is saved, then the user is
// asked, and only then is it posted. A stop at any step leaves the window open.
void BookingWindowControls::btnUpdateInv_Click()
{
    const QString update = CaptionWord(&clsCaptions::UpdateCaption, u"Update"_s);
    try {
        if (m_hooks.overlaps && m_hooks.overlaps()) {
            ui::prompts().msgBox(InvoiceOverlapText(update, CaptionWord(&clsCaptions::ReservationCaption, u"Hire"_s)),
                                 ui::vbExclamation, ui::applicationTitle());
            return;
        }
        // Saving comes before the question, so the posting works on the booking as entered.
        // Answering No afterwards does not undo the save.
        if (m_hooks.saveBooking && !m_hooks.saveBooking())
            return;
        if (ui::prompts().msgBox(InvoiceQuestionText(update), ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) !=
            ui::vbYes)
            return;
        const std::unique_ptr<clsInvUpdate> posting = NewInvUpdate();
        if (!posting) {
            ui::prompts().msgBox(u"No accounting posting is installed on this workstation."_s, ui::vbCritical,
                                 u"Quellbay"_s);
            return;
        }
        posting->UpdateReservation(m_hooks.booking());
        // The posting tells of a failure through this text, so it has to be read before success is
        // announced; exceptions are caught separately below.
        if (!posting->ErrorDescription().isEmpty()) {
            ui::prompts().msgBox(posting->ErrorDescription(), ui::vbCritical, u"Quellbay"_s);
            return;
        }
        ui::prompts().msgBox(InvoiceSuccessText(update), ui::vbInformation, u"Quellbay"_s);
        // Closing is the last step and is reached only after a successful posting.
        if (m_hooks.acceptAndHide)
            m_hooks.acceptAndHide();
    } catch (const Error& e) {
        showError(e);
    }
}

void BookingWindowControls::btnUnupdate_Click()
{
    try {
        clsReservation& r = m_hooks.booking();
        const clsUnupdater unupdater;
        QString reason;
        // The check also fills in the reason, which is shown to the user when it refuses.
        if (unupdater.IsReservationUnupdateable(r, reason)) {
            unupdater.UnUpdateReservation(r);
            setShown(m_w.btnUnupdate, false);
            if (m_hooks.afterUnupdate)
                m_hooks.afterUnupdate();
        } else {
            ui::prompts().msgBox(
                UnupdateRefusedText(CaptionWord(&clsCaptions::UnupdateCaption, u"Unupdate"_s), reason),
                ui::vbExclamation, ui::applicationTitle());
        }
        // Runs after a refusal as well as after a success, so the window shows the booking as it
        // is loaded again. An exception skips it.
        if (m_hooks.loadBooking)
            m_hooks.loadBooking();
    } catch (const Error& e) {
        showError(e);
    }
}

// ---- Tags ----

void BookingWindowControls::fillTagList()
{
    if (!m_w.lvTagAllocation)
        return;
    // Clearing deletes the old items, so a pointer to a selected row must not be used after this
    // call. The list is built again in the order of the entries, and removing and editing rely on
    // row n being entry n, so the view must not be sorted.
    m_w.lvTagAllocation->clear();
    // The tree widget takes ownership of each new item.
    for (const TagListEntry& e : m_tags->Entries())
        m_w.lvTagAllocation->addTopLevelItem(new QTreeWidgetItem(QStringList{e.tagNum, e.holderDesc, e.id}));
}

void BookingWindowControls::LoadTags(std::int32_t bookingNumber)
{
    m_tags->LoadTags(bookingNumber);
    fillTagList();
}

void BookingWindowControls::ClearTags()
{
    // A new booking has no tags to lose: the list counts as loaded.
    m_tags->LoadTags(0);
    fillTagList();
}

void BookingWindowControls::PutTagInList(std::int32_t id, const QString& tagNum, const QString& holderDesc)
{
    m_tags->PutTagInList(id, tagNum, holderDesc);
    fillTagList();
}

void BookingWindowControls::btnAddTag_Click()
{
    TagDialogValues in;
    // A booking without a number, or a window without the hook, passes 0 to the dialog.
    in.BookingNum = m_hooks.booking ? m_hooks.booking().BookingNumber() : 0;
    if (m_hooks.dateStart)
        in.ArrivalDate = wholeDay(m_hooks.dateStart());
    if (m_hooks.dateEnd)
        in.DepartureDate = wholeDay(m_hooks.dateEnd());
    const TagDialogValues out = RunTagDialog(in, m_w.window);
    // An empty tag number means that the dialog gave no tag.
    if (out.TagNumber.isEmpty())
        return;
    // Id 0 marks a tag that has not been saved yet.
    PutTagInList(0, out.TagNumber, out.TagHolderDesc);
}

void BookingWindowControls::btnRemoveTag_Click()
{
    QTreeWidgetItem* selected = m_w.lvTagAllocation ? m_w.lvTagAllocation->currentItem() : nullptr;
    // Qt can have a current item that is not selected, for example after the selection was
    // cleared, so both are tested before anything is removed.
    if (!selected || !selected->isSelected())
        return;
    // The row is looked up before the list is filled again, which deletes the selected item.
    m_tags->RemoveEntry(m_w.lvTagAllocation->indexOfTopLevelItem(selected));
    fillTagList();
}

void BookingWindowControls::lvTagAllocation_DblClick()
{
    QTreeWidgetItem* selected = m_w.lvTagAllocation ? m_w.lvTagAllocation->currentItem() : nullptr;
    if (!selected || m_w.lvTagAllocation->topLevelItemCount() == 0)
        return;
    const int row = m_w.lvTagAllocation->indexOfTopLevelItem(selected);
    const TagListEntry& entry = m_tags->Entries().at(static_cast<std::size_t>(row));
    // The values are copied before the dialog opens, so what it works on does not depend on the
    // entry. No dates or booking number are passed here, unlike when a tag is added.
    TagDialogValues in;
    in.TagNumber = entry.tagNum;
    in.TagHolderDesc = entry.holderDesc;
    // An id text that is not a number becomes 0.
    in.TagId = entry.id.toInt();
    const TagDialogValues out = RunTagDialog(in, m_w.window);
    if (out.TagNumber.isEmpty())
        return;
    // An entry not yet saved is changed in place rather than listed twice.
    m_tags->ChangeEntry(row, out.TagNumber, out.TagHolderDesc);
    fillTagList();
}

void BookingWindowControls::SaveTags(std::int32_t bookingNumber)
{
    m_tags->SaveTags(bookingNumber);
    // Filled again so that the id column shows what the entries hold after saving.
    fillTagList();
}

void BookingWindowControls::DropTagIds()
{
    // The rows stay in the list; it is drawn again so that the id column follows the change.
    m_tags->DropDrawnIds();
    fillTagList();
}

// ---- Groups laid out for a window ----

QWidget* MakePaymentGroup(BookingWindowWidgets& w, BookingWindowKind kind, QWidget* parent)
{
    // Creates the controls and stores their pointers in the widget struct, so it has to run before
    // a BookingWindowControls is built from that struct. Qt's parent ownership deletes them along
    // with the group.
    auto* group = new QGroupBox(u"Payment"_s, parent);
    group->setObjectName(u"framePayment"_s);
    auto* g = new QGridLayout(group);
    // The pointer is taken by reference, so one call both stores the new label in the struct and
    // returns it for the layout.
    const auto label = [group](QLabel*& member, const char* name, const QString& text) {
        member = new QLabel(text, group);
        member->setObjectName(QString::fromLatin1(name));
        return member;
    };
    // The control's class is taken from the type of the struct member, so the same helper makes
    // combo boxes and text boxes.
    const auto box = [group](auto*& member, const char* name) {
        using Box = std::remove_pointer_t<std::remove_reference_t<decltype(member)>>;
        member = new Box(group);
        member->setObjectName(QString::fromLatin1(name));
        return member;
    };
    const QString trailing = kind == BookingWindowKind::Property ? QString() : u" "_s;
    g->addWidget(label(w.lblPaymentType, "lblPaymentType", u"Payment Type "_s), 0, 0);
    box(w.cboPaymentType, "cboPaymentType");
    w.cboPaymentType->setEditable(true);
    w.cboPaymentType->addItems(PaymentTypes());
    // Filling an empty combo box makes Qt select the first entry; -1 takes that back, so no
    // payment type is preset.
    w.cboPaymentType->setCurrentIndex(-1);
    g->addWidget(w.cboPaymentType, 0, 1);
    w.btnBrowse = new QPushButton(u"Browse"_s, group);
    w.btnBrowse->setObjectName(u"btnBrowse"_s);
    // In a dialog, a push button would otherwise be able to react to the Enter key as its default
    // button.
    w.btnBrowse->setAutoDefault(false);
    w.btnBrowse->setToolTip(u"Payment details of an earlier booking"_s);
    g->addWidget(w.btnBrowse, 0, 2);
    g->addWidget(label(w.lblNumber, "lblNumber", u"Card/Cheque Number"_s), 1, 0);
    g->addWidget(box(w.txtCCCNumber, "txtCCCNumber"), 1, 1);
    g->addWidget(label(w.lblCredCardType, "lblCredCardType", u"Credit Card Type"_s + trailing), 2, 0);
    box(w.cboCredCardType, "cboCredCardType");
    w.cboCredCardType->setEditable(true);
    w.cboCredCardType->addItems(CreditCardTypes());
    w.cboCredCardType->setCurrentIndex(-1);
    g->addWidget(w.cboCredCardType, 2, 1);
    g->addWidget(label(w.lblExpDate, "lblExpDate", u"Exp Date"_s), 3, 0);
    // The same member gets a different object name by window kind, which matters to code that
    // finds controls by name.
    box(w.expiry, kind == BookingWindowKind::Vehicle ? "txtExpDate" : "maskExpDate");
    w.expiry->setMaxLength(5);
    g->addWidget(w.expiry, 3, 1);
    // Other kinds get no such box and their two pointers are not touched here, so they have to
    // start out null for the null tests elsewhere to work.
    if (kind == BookingWindowKind::Vehicle) {
        g->addWidget(label(w.lblCVVNum, "lblCVVNum", u"CVV No"_s), 4, 0);
        box(w.txtCVVNum, "txtCVVNum");
        w.txtCVVNum->setMaxLength(20);
        g->addWidget(w.txtCVVNum, 4, 1);
    }
    w.cboPaymentType->setMinimumWidth(220);
    // Column 3 is empty and takes up the spare width, which keeps the fields together on the left.
    g->setColumnStretch(3, 1);
    return group;
}

QWidget* MakeTagFrame(BookingWindowWidgets& w, QWidget* parent)
{
    auto* frame = new QWidget(parent);
    frame->setObjectName(u"frameTags"_s);
    auto* layout = new QVBoxLayout(frame);
    w.lvTagAllocation = new QTreeWidget(frame);
    w.lvTagAllocation->setObjectName(u"lvTagAllocation"_s);
    w.lvTagAllocation->setRootIsDecorated(false);
    // The order of the headings has to match the texts that fillTagList puts into each row:
    // number, holder, id.
    w.lvTagAllocation->setHeaderLabels({u"Tag No"_s, u"Tag Holder Description"_s, u"Tag Id"_s});
    w.lvTagAllocation->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Turned off so that the holder column gets the spare width and not the id column at the end.
    w.lvTagAllocation->header()->setStretchLastSection(false);
    layout->addWidget(w.lvTagAllocation, 1);
    auto* buttons = new QHBoxLayout;
    w.btnAddTag = new QPushButton(u"Add Tag"_s, frame);
    w.btnAddTag->setObjectName(u"btnAddTag"_s);
    w.btnRemoveTag = new QPushButton(u"Remove Tag"_s, frame);
    w.btnRemoveTag->setObjectName(u"btnRemoveTag"_s);
    for (QPushButton* b : {w.btnAddTag, w.btnRemoveTag}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return frame;
}

} // namespace qb
