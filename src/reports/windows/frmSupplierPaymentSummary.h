#pragma once
// The options of the monthly payment summary: a month and a year and a range of items or of
// suppliers; Accept builds the summary of the kind the caller chose (SupplierType 0 landlord, 1
// municipality, 2 maintenance) and shows it in the report viewer, then the window closes.

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class crPaymentSummary;

class frmSupplierPaymentSummary : public QDialog {
    Q_OBJECT
public:
    explicit frmSupplierPaymentSummary(QWidget* parent = nullptr);
    ~frmSupplierPaymentSummary() override;

    std::int32_t SupplierType = 0;

    void Form_Load();
    void LoadMonths();
    void LoadYears();
    void LoadSearchKinds();
    void ApplySupplierType();
    void cboSearch_Click();
    void btnItem_Click(int index);
    void btnLandlord_Click(int index);
    void btnAccept_Click();
    void btnClose_Click();
    // False when no code lies in the range ("No results found." told).
    bool ReportByItemRange(crPaymentSummary& report);
    bool ReportBySupplierRange(crPaymentSummary& report);

    QGroupBox* fraMonth = nullptr;
    QLabel* lblMonth = nullptr;
    QComboBox* cboMonth = nullptr;
    QLabel* lblYear = nullptr;
    QComboBox* cboYear = nullptr;
    QLabel* lblSearch = nullptr;
    QComboBox* cboSearch = nullptr;
    QGroupBox* fraItem = nullptr;
    std::array<QLabel*, 2> lblItem{};
    std::array<TextBox*, 2> txtItem{};
    std::array<QPushButton*, 2> btnItem{};
    std::array<QLabel*, 2> lblItemDesc{};
    QGroupBox* fraLandlord = nullptr;
    std::array<QLabel*, 2> lblLandlord{};
    std::array<TextBox*, 2> txtLandlord{};
    std::array<QPushButton*, 2> btnLandlord{};
    std::array<QLabel*, 2> lblLandlordDesc{};
    std::array<QFrame*, 4> Shape{};   // Shape1 to Shape4
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;

private:
    std::unique_ptr<crPaymentSummary> m_report;
};

} // namespace qb
