#pragma once
// The controls the property, vehicle and storage booking windows share: the customer search (its
// button and F5), the agent search, the Accept rule, the comments rule of a cancelled booking, the
// cancellation reason, the audit log, the display-only boxes, the payment group and its browse
// button, the sub-hire link, the invoice update and unupdate, and the key-tag list.
//
// How a window attaches: it makes its own controls and lays them out (MakePaymentGroup and
// MakeTagFrame build those two groups for it), fills a BookingWindowWidgets with them (null where
// the window has no such control), fills the hooks it needs, and creates one BookingWindowControls
// with its kind. The controls connect their handlers themselves; the window calls EnableAccept
// where its own rules change the status, LoadBooking/SaveToBooking/LoadTags/SaveTags from its load
// and save, and DiscardNewSubhire from Cancel and the close box.

#include "contracts/BookingWindowRules.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace qb {

class ComboBox;
class TagAllocationList;
class TextBox;
class clsReservation;

struct BookingWindowWidgets {
    QWidget* window = nullptr;
    TextBox* txtBookingNumber = nullptr;
    TextBox* txtCreateTimestamp = nullptr;
    TextBox* txtCustCode = nullptr;
    TextBox* txtCustDescription = nullptr;
    QPushButton* btnSelectCustomer = nullptr;   // btnSearchCustomer in the vehicle window
    TextBox* txtAgentCode = nullptr;
    TextBox* txtAgentDescription = nullptr;
    QPushButton* btnSearchAgents = nullptr;
    TextBox* txtComments = nullptr;
    ComboBox* cboStatus = nullptr;
    QLineEdit* txtItem = nullptr;               // the property window's item box: Accept needs it
    QPushButton* btnCancelledNotes = nullptr;
    QPushButton* btnAuditLog = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnBrowse = nullptr;

    QLabel* lblPaymentType = nullptr;
    ComboBox* cboPaymentType = nullptr;
    QLabel* lblNumber = nullptr;
    TextBox* txtCCCNumber = nullptr;
    QLabel* lblCredCardType = nullptr;
    ComboBox* cboCredCardType = nullptr;
    QLabel* lblExpDate = nullptr;
    TextBox* expiry = nullptr;                  // maskExpDate, or txtExpDate in the vehicle window
    QLabel* lblCVVNum = nullptr;
    TextBox* txtCVVNum = nullptr;

    QGroupBox* frameSubhire = nullptr;
    TextBox* txtSubhireNum = nullptr;
    TextBox* txtSupplierDescription = nullptr;
    QPushButton* btnSubhire = nullptr;          // btnSearchSubhire in the vehicle window

    QPushButton* btnUpdateInv = nullptr;
    QPushButton* btnUnupdate = nullptr;

    QTreeWidget* lvTagAllocation = nullptr;
    QPushButton* btnAddTag = nullptr;
    QPushButton* btnRemoveTag = nullptr;
};

// What the controls ask of their window; an empty hook is a step the window does not have.
struct BookingWindowHooks {
    // The window's booking object as it stands (the window may replace it when it loads).
    std::function<clsReservation&()> booking;
    std::function<std::shared_ptr<clsReservation>()> bookingPtr;
    // The customer chosen: the property window gives it to its booking at once.
    std::function<void(const QString& code)> customerChosen;
    // The window's overlap test, its save into the booking (false when refused or failed), its
    // refill from the booking, and the end of a successful invoice update (Accept, hide).
    std::function<bool()> overlaps;
    std::function<bool()> saveBooking;
    std::function<void()> loadBooking;
    std::function<void()> acceptAndHide;
    std::function<void()> afterUnupdate;
    // The sub-hire button's request: the item, the dates and, for a letting, what the tenant is
    // charged without tax; and the reset of the commission to "No Fixed Comm".
    std::function<QString()> itemCode;
    std::function<DateTime()> dateStart;
    std::function<DateTime()> dateEnd;
    std::function<Currency()> customerInvoiceTotal;
    std::function<void()> noFixedCommission;
};

class BookingWindowControls : public QObject {
    Q_OBJECT
public:
    BookingWindowControls(BookingWindowKind kind, const BookingWindowWidgets& widgets, BookingWindowHooks hooks,
                          QObject* parent = nullptr);
    ~BookingWindowControls() override;

    BookingWindowKind Kind() const { return m_kind; }
    const BookingWindowWidgets& Widgets() const { return m_w; }

    // ---- Customer, agent, comments, reason, audit log ----
    void EnableAccept();
    void btnSelectCustomer_Click();
    void txtCustCode_Change();
    void btnSearchAgents_Click();
    void txtComments_Change();
    void btnCancelledNotes_Click();
    const QString& CancellationReason() const { return m_cancellationReason; }
    void setCancellationReason(const QString& reason) { m_cancellationReason = reason; }
    void btnAuditLog_Click();

    // ---- Payment ----
    void cboPaymentType_Click();
    void btnBrowse_Click();
    // The booking's charge flags, kept here because the payment boxes are not theirs.
    BookingChargeFlags& ChargeFlags() { return m_chargeFlags; }
    // Loading a booking takes its charge flags and empties the payment boxes; saving writes the
    // flags back. The typed payment details go nowhere.
    void LoadBooking(const clsReservation& booking);
    void SaveToBooking(clsReservation& booking) const;

    // ---- Sub-hire ----
    void btnSubhire_Click();
    void txtSubhireNum_Change();
    // Cancel and the close box of a booking never saved: its sub-hire goes with it.
    bool DiscardNewSubhire();
    // True when a sub-hire is entered or the property's Item row names an owner.
    bool ItemHasOwner() const;

    // ---- Invoice ----
    // Shows or hides the two buttons for the booking and the status shown.
    void ShowInvoiceButtons();
    void btnUpdateInv_Click();
    void btnUnupdate_Click();

    // ---- Tags ----
    TagAllocationList& Tags() { return *m_tags; }
    void LoadTags(std::int32_t bookingNumber);
    void ClearTags();
    void PutTagInList(std::int32_t id, const QString& tagNum, const QString& holderDesc);
    void btnAddTag_Click();
    void btnRemoveTag_Click();
    void lvTagAllocation_DblClick();
    // Writes the list for the booking (inside the window's save transaction); a list never
    // loaded is not written.
    void SaveTags(std::int32_t bookingNumber);
    // A save rolled back: the ids it drew are forgotten.
    void DropTagIds();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    void applyPaymentDisplay();
    void fillTagList();
    bool cancelledShown() const;
    QString statusShownCode() const;

    BookingWindowKind m_kind;
    BookingWindowWidgets m_w;
    BookingWindowHooks m_hooks;
    QString m_cancellationReason;
    BookingChargeFlags m_chargeFlags;
    std::unique_ptr<TagAllocationList> m_tags;
};

// The payment group laid out: the type, number, card type, expiry and (vehicle) CVV with their
// labels; the browse button beside the type. Puts the controls into the widgets.
// The customer's earlier bookings (the window's own, when its number box holds one, left out); the
// charge flags of the booking chosen, or nothing when none was.
std::optional<BookingChargeFlags> ChooseEarlierBooking(QWidget* parent, const QString& customer,
                                                       const QString& bookingNumberText);

QWidget* MakePaymentGroup(BookingWindowWidgets& w, BookingWindowKind kind, QWidget* parent);
// The tag list with its Add and Remove buttons.
QWidget* MakeTagFrame(BookingWindowWidgets& w, QWidget* parent);

} // namespace qb
