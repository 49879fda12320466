#pragma once
// Hour readings of one hire contract's lines, on the customer or the supplier side: the line
// list with each line's last reading, the input of a reading for the selected line and date, and
// a reading mode in which a stored reading of the line is corrected.

#include "contracts/PlantHourReadingLines.h"
#include "platform/types/DateTime.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ListView;

class frmPlantHourReading : public QDialog {
    Q_OBJECT
public:
    explicit frmPlantHourReading(QWidget* parent = nullptr);

    // Sets the side, the caption and the site caption.
    void setIsSupplierSide(bool supplierSide);
    bool IsSupplierSide() const { return m_supplierSide; }
    // The line columns, filled afresh.
    void ItemColumnHeaders();
    // True once a reading was saved since the window opened.
    bool Accepted() const { return m_accepted; }
    bool InReadingMode() const { return m_readingMode; }

    // The header's contract number changed: its description follows.
    void lblVolume_Change();
    void txtSiteDesc_Change();
    void lvPlantItems_ItemClick();
    void txtHours_Change();
    void txtSearch_Change();
    void btnAccept_Click();
    void btnEdit_Click();
    void btnSearch_Click();
    // The close request: false keeps the window open (reading mode goes back to the lines).
    bool QueryUnload();

    QGroupBox* Frame1;
    QLabel* lblVolume;
    QLineEdit* txtVolumeDesc;
    QLabel* lblContract;
    QLabel* lblCustSuppCode;
    QLineEdit* txtCustSuppDesc;
    QLabel* lblDateStart;
    QLabel* lblDateEnd;
    QLabel* lblSiteH;
    QLabel* lblSite;
    QLineEdit* txtSiteDesc;
    QPushButton* btnSearch;
    QGroupBox* FrameSearch;
    QLineEdit* txtSearch;
    QGroupBox* FrameInput;
    QDateEdit* dtItemUsedDate;
    QLineEdit* txtActualHours;
    QLineEdit* txtBillableHours;
    QPushButton* btnEdit;
    ListView* lvPlantItems;
    QPushButton* btnAccept;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void LoadPlantItems();
    void ReadingColumnHeaders();
    void ShowItemReadings();
    void ResetInput();
    void LeaveReadingMode();
    std::int32_t contractNumber() const;
    void warnAlreadyCaptured();

    bool m_supplierSide = false;
    bool m_readingMode = false;
    bool m_accepted = false;
    QString m_selectedBooking;
    QString m_selectedItem;
    DateTime m_readingDate;
    std::vector<StoredHourReading> m_readings;
};

// What the opener puts in the header; a contract number fills the line list at once.
struct HourReadingHeader {
    bool SupplierSide = false;
    std::int32_t ContractNumber = 0;
    QString ContractID;
    QString CustomerCode;
    QString CustomerName;
    QString DateStart;
    QString DateEnd;
    QString SiteDescription;
};

// Opens the window modally; true when a reading was saved.
bool OpenPlantHourReadings(QWidget* parent, const HourReadingHeader& header = {});

} // namespace qb
