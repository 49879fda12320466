#pragma once
// "Change-Over": a hired item of a contract swapped for free items of the same kind from a date
// and time. "Add Replacement Item" picks the items and saves a replacement line for each through
// the on-rent date dialog; "Cancel" leaves without one after a question. The caller ends the
// replaced line.

#include "contracts/ChangeOver.h"
#include "platform/types/DateTime.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace qb {

class clsGroupReservation;
class clsReservation;
class frmSelectItemListView;

class frmChangeOver : public QDialog {
    Q_OBJECT
public:
    explicit frmChangeOver(QWidget* parent = nullptr);
    ~frmChangeOver() override;

    // Set these three first: setting the booking number loads the line and fills the dialog.
    std::shared_ptr<clsGroupReservation> GroupToChangeOver;
    DateTime dateEnd;
    DateTime TimeEnd;
    void setReservationNumber(std::int32_t bookingNumber);

    bool CancelTrans = false;
    // Set by a caller that saves the replacements itself: the dialog then only hands them back.
    bool DeferSave = false;
    const std::vector<PendingReplacement>& Pending() const { return m_pending; }
    bool Replaced() const { return m_replacementAdded; }
    const std::shared_ptr<clsReservation>& ReplacedLine() const { return m_replaced; }

    void btnAddBooking_Click();
    void btnClose_Click();
    // The items that may replace the line, into the item pick list.
    void FillAvailableItems(frmSelectItemListView& list);
    void reject() override;

    QLabel* lblPreviousResNumH = nullptr;
    QLabel* lblPreviousResNum = nullptr;
    QLabel* lblCustomerH = nullptr;
    QLabel* lblCustomer = nullptr;
    QLabel* lblDateStartH = nullptr;
    QLabel* lblDateStart = nullptr;
    QLabel* lblDateEndH = nullptr;
    QLabel* lblDateEnd = nullptr;
    QGroupBox* framePreviousItem = nullptr;
    QLabel* lblPreviousItemH = nullptr;
    QLabel* lblPreviousItem = nullptr;
    QGroupBox* frameReplacementItem = nullptr;
    QLabel* lblReplacementItemH = nullptr;
    QLabel* lblReplacementItem = nullptr;
    QLabel* lblDateOfReplacementH = nullptr;
    QDateEdit* dpDateReplace = nullptr;
    QTimeEdit* dpTimeReplace = nullptr;
    QPushButton* btnAddBooking = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void buildWindow();
    void SetHeaderCaptions();
    void PrepareItemCaptions();
    // Each selected row into a replacement line; false when the whole operation ends.
    bool addReplacement(const QString& code);

    std::shared_ptr<clsReservation> m_replaced;
    bool m_replacementAdded = false;
    std::vector<PendingReplacement> m_pending;
};

// What the caller reads after the dialog.
struct ChangeOverResult {
    bool cancelled = false;
    bool replaced = false;
    std::vector<PendingReplacement> pending;   // with deferSave: the replacements to save
};

// Opens the change-over of the contract's line. The booking chart may pass no contract and no
// end: the line's contract and its own end date and time are taken then.
// With deferSave the replacements are handed back unsaved.
ChangeOverResult ShowChangeOver(const std::shared_ptr<clsGroupReservation>& contract, const DateTime& endDate,
                                const DateTime& endTime, std::int32_t bookingNumber, bool deferSave = false);

} // namespace qb
