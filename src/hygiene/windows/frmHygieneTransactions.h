#pragma once
// "Hygiene Transactions": captures one item's service slip on the workbench. The caller loads the
// window once per run, then for each item writes MainID, siteNumber, SiteDescription,
// ItemDescription, BookingNum and NextSite and shows it modally; it reads CancelTrans, then
// ServiceDate and SlipNumber. Accept writes the consumption rows and a changed price per service
// as one whole; a failure writes neither and the window stays open. The date chosen stays for
// the next item. One quantity row per consumable: past eleven the rows scroll.

#include "hygiene/collHygieneConsumables.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class QDateEdit;
class QLabel;
class QPushButton;
class QScrollArea;
class QShowEvent;

namespace qb {

class TextBox;

class frmHygieneTransactions : public QDialog {
    Q_OBJECT
public:
    // Loads the window: the consumables read once, the date picker on today.
    explicit frmHygieneTransactions(QWidget* parent = nullptr);

    // Each showing: the rows back to "0", the site and item lines, the charge read afresh and the
    // slip number box emptied, shown only where a slip number is asked.
    void Form_Activate();
    void btnAccept_Click();
    void btnCancel_Click();
    void dpTransDate_Change();
    void reject() override;

    bool CancelTrans = false;
    bool AddPerSite = false;
    QString SiteDescription;
    std::int32_t MainID = 0;
    QString siteNumber;
    QString ItemDescription;
    DateTime ServiceDate;
    std::int32_t BookingNum = 0;
    bool NextSite = false;
    QString SlipNumber;

    // The quantity rows: at least eleven, one per consumable.
    int RowCount() const { return static_cast<int>(txtQty.size()); }
    TextBox& QtyBox(int row) const { return *txtQty[static_cast<std::size_t>(row)]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildRows();
    void NumberBox(TextBox& box);

    collHygieneConsumables m_consumables;
    Currency m_charge;

    QLabel* lblDate = nullptr;
    QDateEdit* dpTransDate = nullptr;
    QLabel* lblSlipNumber = nullptr;
    TextBox* txtSlipNumber = nullptr;
    QLabel* lblNextSite = nullptr;
    QLabel* lblSiteDescription = nullptr;
    QLabel* lblItemDescription = nullptr;
    QScrollArea* frameMain = nullptr;
    std::vector<QLabel*> lblCodeH;
    std::vector<QLabel*> lblDescription;
    std::vector<TextBox*> txtQty;
    TextBox* txtServiceCharge = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
