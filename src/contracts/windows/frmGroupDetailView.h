#pragma once
// The detail view of a hire contract: its invoices and credit notes, till purchases, bulk lines,
// hygiene services, rain and off-hire days and plant lines, one list at a time. Reads only.

#include "contracts/ContractDetailView.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class ListItem;
class ListView;
class clsGroupReservation;

class frmGroupDetailView : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupDetailView(QWidget* parent = nullptr);

    // Set before Form_Load.
    std::shared_ptr<clsGroupReservation> Group;
    std::int16_t POSPrinter = 0;
    std::int16_t ReportPrinter = 0;
    QString InvoiceStatus;

    void Form_Load();
    void Option_Click(DetailListKind kind);
    void btnRefresh_Click();
    void lvInHouse_Click();
    void lvInHouse_ColumnClick(int column);
    void btnClose_Click();
    void btnDisplay_Click();
    void lvInHouse_DblClick();
    bool ShowingDetail() const { return m_boolShowingDetail; }

    DetailListKind Kind() const { return m_kind; }
    ListView* List() const { return lvInHouse; }
    QPushButton* DisplayButton() const { return btnDisplay; }
    QRadioButton* Option(DetailListKind kind) const;
    QComboBox* cboPOSPrinter = nullptr;
    QComboBox* cboReportPrinter = nullptr;

private:
    void LoadList(DetailListKind kind);
    void ShowRows(const std::vector<DetailColumn>& columns, const DetailRows& rows);
    void PrintContractInvoice();
    void ReprintCreditNote(ListItem& row);

    DetailListKind m_kind = DetailListKind::InvoiceHistory;
    bool m_boolShowingDetail = false;
    bool m_boolDetailLeft = false;
    ListView* lvInHouse = nullptr;
    QRadioButton* m_options[6] = {};
    QPushButton* btnDisplay = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnClose = nullptr;
};

// Loads the view on the contract, shows it modally (through its modal hook) and unloads it.
void ShowGroupDetailView(const std::shared_ptr<clsGroupReservation>& group, const QString& invoiceStatus,
                         std::int16_t posPrinter, std::int16_t reportPrinter, QWidget* parent = nullptr);

} // namespace qb
