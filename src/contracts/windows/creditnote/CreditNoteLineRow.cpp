#include "contracts/windows/creditnote/CreditNoteLineRow.h"

#include "controls/TextBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QLabel* label(QWidget* parent, const QString& name, int minimumWidth = 0)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    if (minimumWidth > 0)
        l->setMinimumWidth(minimumWidth);
    return l;
}

QLabel* amountLabel(QWidget* parent, const QString& name, int width = 64)
{
    QLabel* l = label(parent, name, width);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

TextBox* amountBox(QWidget* parent, const QString& name, int width)
{
    auto* b = new TextBox(parent);
    b->setObjectName(name);
    b->setAlignment(Qt::AlignRight);
    b->setFixedWidth(width);
    return b;
}

} // namespace

CreditNoteLineRow AddCreditNoteLineRow(QWidget* frame, QGridLayout& grid, int gridRow, int k,
                                       const QString& balanceQtyName)
{
    const QString n = QString::number(k);
    CreditNoteLineRow r;
    r.lblNbr = label(frame, u"lblNbr_"_s + n, 18);
    r.lbRateCode = label(frame, u"lbRateCode_"_s + n, 64);
    r.lblDescription = label(frame, u"lblDescription_"_s + n, 140);
    r.lblLineCostCode = label(frame, u"lblLineCostCode_"_s + n);
    r.lblStore = label(frame, u"lblStore_"_s + n);
    r.lblTaxPerc = amountLabel(frame, u"lblTaxPerc_"_s + n, 40);
    r.lblQTY = amountLabel(frame, u"lblQTY_"_s + n, 40);
    r.lblInclAmount = amountLabel(frame, u"lblInclAmount_"_s + n);
    r.lblPrevCNInclAmount = amountLabel(frame, u"lblPrevCNInclAmount_"_s + n);
    r.lblPrevCNQTY = amountLabel(frame, u"lblPrevCNQTY_"_s + n, 40);
    r.lblLineInclBalance = amountLabel(frame, u"lblLineInclBalance_"_s + n);
    r.lblBalanceQTY = amountLabel(frame, balanceQtyName + u'_' + n, 40);
    r.txtAllocation = amountBox(frame, u"txtAllocation_"_s + n, 72);
    r.txtAllocationQty = amountBox(frame, u"txtAllocationQty_"_s + n, 52);
    r.lblNewTotal = amountLabel(frame, u"lblNewTotal_"_s + n);
    r.chkAllocate = new QCheckBox(frame);
    r.chkAllocate->setObjectName(u"chkAllocate_"_s + n);
    QWidget* cells[] = {r.lblNbr,         r.lbRateCode,          r.lblDescription, r.lblLineCostCode,
                        r.lblStore,       r.lblTaxPerc,          r.lblQTY,         r.lblInclAmount,
                        r.lblPrevCNInclAmount, r.lblPrevCNQTY,   r.lblLineInclBalance, r.lblBalanceQTY,
                        r.txtAllocation,  r.txtAllocationQty,    r.lblNewTotal,    r.chkAllocate};
    for (int c = 0; c < 16; ++c)
        grid.addWidget(cells[c], gridRow, c);
    return r;
}

} // namespace qb
