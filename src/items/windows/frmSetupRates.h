#pragma once
// The charges list: the company's charges other than hire items' own, found by typing, sorted by
// code, description or amount, added and edited through the charge window and deleted here when
// nothing uses them. A caller may switch it to pick mode and read back the chosen code.

#include "items/collRates.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

namespace qb {

class ListView;
class TextBox;
class frmAddRate;

class frmSetupRates : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupRates(QWidget* parent = nullptr);
    ~frmSetupRates() override;

    // Pick mode: only the list, the search and sort boxes, Close and Select.
    void AdjustForExternalUse();
    bool SelectOnDoubleClick = false;
    const QString& SelectedCharge() const { return m_selectedCharge; }
    // The 1-based position Edit and Delete act on; 0 for none.
    std::int16_t ChosenPosition() const { return m_chosen; }
    const collRates& Charges() const { return m_rates; }

    void Form_Activate();
    void lvRates_ItemClick(int position);
    void lvRates_DblClick();
    void lvRates_KeyDown(int keyCode);
    void txtSearchFor_Change();
    void cboSortBy_Click();
    void btnAddNew_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnSelect_Click();
    void btnClose_Click();
    void reject() override;

    ListView* lvRates = nullptr;
    TextBox* txtSearchFor = nullptr;
    QComboBox* cboSortBy = nullptr;
    TextBox* txtCode = nullptr;
    TextBox* txtDescription = nullptr;
    TextBox* txtRate = nullptr;
    QLabel* lblCode = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblRates = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnSelect = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reload(int sortIndex);
    void ShowCharge(int position);
    void ClearDetails();
    bool accountingRefuses();
    void openChargeWindow(std::shared_ptr<clsRate> rate);

    collRates m_rates;
    std::int16_t m_chosen = 0;
    QString m_selectedCharge;
    frmAddRate* m_addRate = nullptr;
};

// The charges list in maintenance mode, shown modally over the parent.
void OpenChargesList(QWidget* parent);

} // namespace qb
