/*
 * Declares a tabbed dialog that owns three records, booking, sub-hire and item, and keeps one set
 * of figures beside them. The constructor takes only a parent, so a caller builds the window first
 * and then gives it a number through setSubhireNum or setReservationNum. Widgets and event
 * handlers are public, so code outside the class can read the controls and call the handlers
 * directly; the records and the functions that build and load are private.
 */
#pragma once
// "Supplier Payment": pays the supplier (or owner) of one sub-hire from what the customer of its
// booking has paid, less commission and deductions, and shows both sides line by line.

#include "statements/SupplierPaymentFigures.h"

#include <QDialog>

#include <cstdint>
#include <memory>

// Forward declarations are enough here because the header only holds pointers to these widgets;
// code that uses them needs the full headers.
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qb {

class clsItem;
class clsReservation;
class clsSubhire;
class ctlFlexGrid;
class ListView;
class TextBox;

class frmSupplierPayment : public QDialog {
    Q_OBJECT
public:
    explicit frmSupplierPayment(QWidget* parent = nullptr);
    // Declared here and defined where clsReservation, clsSubhire and clsItem are complete: the
    // unique_ptr members cannot delete a type that is only forward declared.
    ~frmSupplierPayment() override;

    // Loads the sub-hire, the booking it supplies (0 when none) and its item, then every figure.
    void setSubhireNum(std::int32_t number);
    // Loads the booking, then its sub-hire and item, then every figure.
    void setReservationNum(std::int32_t number);

    void ssTab1_Click(int tab);
    void btnSearchForSubhire_Click();
    // The payment buttons follow the amount and the reference.
    void txtPaymentAmount_Change();
    // The cancel flag is passed by reference, so the handler can hand its answer back to the
    // caller.
    void txtPaymentAmount_Validate(bool& cancel);
    void btnMakePayment_Click();
    void btnMakeFullPayment_Click();
    void btnPrintStatement_Click();
    void btnClose_Click();

    // Refers to the window's own figures, not a copy, so it must not be used after the window is
    // gone.
    const SupplierPaymentFigures& Figures() const { return m_figures; }

    // The widget pointers start as null and are not owned through smart pointers, unlike the
    // records below.
    QTabWidget* ssTab1 = nullptr;
    QLabel* lblSearchSubhireNum = nullptr;
    TextBox* txtSearchNumber = nullptr;
    QPushButton* btnSearchForSubhire = nullptr;
    QLabel* lblSupplierH = nullptr;
    QLabel* lblSupplier = nullptr;
    QLabel* lblDateStart = nullptr;
    QLabel* lblDateEnd = nullptr;
    QLabel* lblItemH = nullptr;
    QLabel* lblItem = nullptr;
    QGroupBox* frameReservation = nullptr;
    QLabel* lblReservationNumberH = nullptr;
    QLabel* lblReservationNumber = nullptr;
    QLabel* lblCustomerH = nullptr;
    QLabel* lblCustomer = nullptr;
    QGroupBox* frameMakePayment = nullptr;
    QLabel* lblSupplierDue2 = nullptr;
    QLabel* lblPayableAmount = nullptr;
    QDateEdit* dpPaymentDate = nullptr;
    TextBox* txtPaymentAmount = nullptr;
    TextBox* txtRefNum = nullptr;
    QPushButton* btnMakePayment = nullptr;
    QPushButton* btnMakeFullPayment = nullptr;
    QPushButton* btnPrintStatement = nullptr;
    QGroupBox* frameCustomerPayments = nullptr;
    QGroupBox* frameSupplierPayments = nullptr;
    ctlFlexGrid* fgCustomerPayments = nullptr;
    ctlFlexGrid* fgSupplierPayments = nullptr;
    QLabel* lblCustInvTotal = nullptr;
    QLabel* lblTotalReceived = nullptr;
    QLabel* lblCustomerDue = nullptr;
    QLabel* lblSuppInvTotal = nullptr;
    QLabel* lblTotalPaid = nullptr;
    QLabel* lblSupplierDue = nullptr;
    QLabel* lblSupplierRentalAmount = nullptr;
    QLabel* lblSupplierAddCostsTotal = nullptr;
    QLabel* lblSuppInvTotal2 = nullptr;
    QLabel* lblMaintenance = nullptr;
    QLabel* lblCommissionExcl = nullptr;
    QLabel* lblCommissionTax = nullptr;
    QLabel* lblTotalPaidToSupplier = nullptr;
    QLabel* lblSupplierPaymentDue = nullptr;
    ctlFlexGrid* fgReservationQuickview = nullptr;
    ListView* lvSubhireQuickview = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void buildGeneralTab(QWidget* page);
    void buildPaymentDetailsTab(QWidget* page);
    void buildQuickViewTabs();
    void applyCaptions();
    void setUpHistoryGrid(ctlFlexGrid& grid);
    // Grid and history are both parameters, so one routine can serve the customer side and the
    // supplier side.
    void fillHistory(ctlFlexGrid& grid, const SupplierPaymentHistory& history);
    void loadBooking(std::int32_t bookingNumber);
    void loadSubhire(std::int32_t subhireNumber);
    void RefreshFigures();
    void ShowReservationQuickView();
    void ShowSubhireQuickView();
    void makePayment();

    std::unique_ptr<clsReservation> m_booking;
    std::unique_ptr<clsSubhire> m_subhire;
    std::unique_ptr<clsItem> m_item;
    // Held by value, which is why SupplierPaymentFigures.h is included above and not just forward
    // declared.
    SupplierPaymentFigures m_figures;
};

} // namespace qb
