#pragma once
// The tender section of the counter payment windows: payment type, number and the card or bank
// list, mapped onto the widget-free TenderDetails whose options carry the copies' differences.

#include "pos/TenderDetails.h"
#include "pos/TillSlips.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace qb {

class TextBox;

class CounterTenderPanel : public QWidget {
public:
    // cardListName: the card list's name in the window ("cboCCType", "cboCreditCardType").
    CounterTenderPanel(TenderDetailsOptions options, const QString& cardListName, QWidget* parent);

    void LoadLists();
    void cboPaymentType_Click();
    // Back on "Cash" with both numbers empty and both lists on their first items.
    void Reset();
    void EnableFields(bool enabled);

    // The tender as it stands in the controls.
    TillTenderInput Input() const;
    TillSlipTender SlipTender() const;

    QLabel *lblPaymentType = nullptr, *lblPaymentNumber1 = nullptr, *lblPaymentNumber2 = nullptr;
    QComboBox *cboPaymentType = nullptr, *cardTypes = nullptr, *cboBankType = nullptr;
    TextBox *txtPaymentNumber1 = nullptr, *txtPaymentNumber2 = nullptr;

private:
    void showLayout();

    TenderDetails m_details;
};

} // namespace qb
