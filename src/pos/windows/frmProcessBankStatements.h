#pragma once
// The bank statement window: reads the bank's statement file into received payments, offers the
// invoiced bookings each may pay, lets the user spread a payment over them or add bookings by
// hand, and books the receipts. Call Form_Load, show it modally, then Form_Unload (which keeps
// the settings).

#include "pos/BankStatementSettings.h"
#include "pos/StatementAllocation.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace qb {

class ListItem;
class ListView;
class TextBox;

class frmProcessBankStatements : public QDialog {
    Q_OBJECT
public:
    explicit frmProcessBankStatements(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Unload();
    void FillDateFormats();
    void cmdFile_Click();
    void cmdImport_Click();
    void ShowStatementCandidates(std::int32_t row);
    // The setup boxes' rules as the focus leaves them.
    void txtColPosition_Validate(int index);
    void txtTotalColumns_Validate();
    void txtTransactionLines_Validate();

    void lvwPayments_ItemClick(ListItem* item);
    void lvwPayments_ItemCheck(ListItem* item);
    void lvwBookings_DblClick();
    void lvwBookings_ItemCheck();
    void mnuFileAdd_Click();
    void txtAllocatedAmount_Change();
    void cmdAccept_Click();
    void cmdCancel_Click();
    void optBookingOption_Click(int index);
    void cmdSearchBrowse_Click();
    void LoadManualBookings(const QString& customerCode);
    void cmdAddBooking_Click();
    void cmdCloseManual_Click();
    void cmdPayments_Click();
    void cmdClose_Click();

    const StatementLines& Lines() const { return m_lines; }
    const BankStatementSettings& Settings() const { return m_settings; }

    QGroupBox *fraProcessing, *fraSetup, *frameMain, *frameAllocatedAmounts, *frameManualEntries;
    TextBox *txtFile, *txtTransactionLines, *txtTotalColumns;
    std::array<TextBox*, 3> txtColPosition{};
    QComboBox* cboDateFormat;
    QPushButton *cmdFile, *cmdImport, *cmdPayments, *cmdClose;
    ListView *lvwPayments, *lvwBookings, *lvwAddBookingManually;
    QLabel *lblProcessing, *lblBooking, *lblNumber;
    TextBox *txtPaymentReceived, *txtPaymentAlreadyAllocated, *txtAllocatedAmount, *txtPaymentToBeAllocated;
    QPushButton *cmdAccept, *cmdCancel;
    std::array<QRadioButton*, 2> optBookingOption{};
    TextBox *txtSearchNumber, *txtCustomer;
    QPushButton *cmdSearchBrowse, *cmdAddBooking, *cmdCloseManual;
    QMenu* mnuFile;
    QAction* mnuFileAdd;

public Q_SLOTS:
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildAllocationPanel();
    void buildManualPanel();
    void openPanel(QGroupBox* panel);
    void closePanels();
    // The line of the payments row selected, or -1.
    int currentLine() const;
    // The ticks of the bookings rows and the payments row follow the line's flags.
    void showTicks(int lineIndex);
    void warnChosenElsewhere(const QList<int>& candidates);
    // The design widths, narrowed together where the list is narrower than they are.
    void fitColumns();

    StatementLines m_lines;
    BankStatementSettings m_settings;
    AllocationPanel m_panel;
    bool m_importing = false;
    std::vector<int> m_paymentWidths{706, 2293, 4904, 2117};
    std::vector<int> m_bookingWidths{706, 1587, 1587, 1587, 1940, 1940, 1764, 1764, 1764};
};

void ShowProcessBankStatements();

} // namespace qb
