/*
 * Fills a dialog with one customer's unallocated fund rows and their total. The constructor only
 * creates and arranges the controls, while Form_Load does everything that depends on CustCode, so
 * that field must be set before the call. Form_Load runs its steps in a fixed order: captions,
 * grid columns, position of the total labels, then the query. The labels take their place from the
 * column widths, and the loader appends rows to the grid that has just been set up. The loader
 * also returns the sum, which Form_Load shows under the grid.
 */
#include "pos/windows/frmUnallocatedFunds.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "controls/ctlFlexGrid.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The value is above the largest positive 32-bit signed number, so the cast wraps it to a negative
// one with the same bits.
constexpr std::int32_t ButtonFace = static_cast<std::int32_t>(0x8000000Fu);
constexpr std::int16_t AlignLeft = 1;
constexpr std::int16_t AlignRight = 7;
constexpr std::int32_t GridLeft = 10;

} // namespace

frmUnallocatedFunds::frmUnallocatedFunds(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmUnallocatedFunds"_s);
    setWindowTitle(u"Unallocated Funds History"_s);
    resize(px(6600), px(6000));
    auto* layout = new QVBoxLayout(this);
    auto* heads = new QGridLayout;
    controls::make(lblCustCodeH, u"lblCustCodeH"_s, this);
    controls::make(lblCustCode, u"lblCustCode"_s, this);
    controls::make(lblCustDescH, u"lblCustDescH"_s, this);
    controls::make(lblCustDesc, u"lblCustDesc"_s, this);
    heads->addWidget(lblCustCodeH, 0, 0);
    heads->addWidget(lblCustCode, 0, 1);
    heads->addWidget(lblCustDescH, 1, 0);
    heads->addWidget(lblCustDesc, 1, 1);
    heads->setColumnStretch(1, 1);
    layout->addLayout(heads);
    controls::make(fgHistory, u"fgHistory"_s, this);
    layout->addWidget(fgHistory, 1);
    // The total sits under the grid's document-number and amount columns.
    auto* totals = new QWidget(this);
    totals->setFixedHeight(24);
    // Both total labels are children of a plain widget that has no layout, so nothing positions
    // them until Form_Load sets their geometry.
    controls::make(lblHistoryTotalH, u"lblHistoryTotalH"_s, totals, u"Total :"_s);
    controls::make(lblHistoryTotal, u"lblHistoryTotal"_s, totals);
    lblHistoryTotalH->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHistoryTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(totals);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    controls::make(btnClose, u"btnClose"_s, this, u"Close"_s);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnClose, &QPushButton::clicked, this, &frmUnallocatedFunds::btnClose_Click);
}

void frmUnallocatedFunds::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    ApplyCustomerCaptions();
    lblCustCode->setText(CustCode);
    lblCustDesc->setText(GetCustomerDescription(CustCode));
    SetupHistoryGrid();
    // The grid can still report x = 0 before the dialog's layout has run, and GridLeft then stands
    // in for its left edge.
    const int left = fgHistory->x() > 0 ? fgHistory->x() : GridLeft;
    lblHistoryTotalH->setGeometry(left + px(fgHistory->ColPos(1)), 0, px(fgHistory->ColWidth(1)), 24);
    lblHistoryTotal->setGeometry(left + px(fgHistory->ColPos(2)), 0, px(fgHistory->ColWidth(2)), 24);
    // This call both appends the rows to the grid and gives the total, so calling it a second time
    // just to get the sum would list the rows twice.
    lblHistoryTotal->setText(vbFormat(Variant(LoadUnallocatedFundsHistory()), u"0.00"_s));
}

void frmUnallocatedFunds::ApplyCustomerCaptions()
{
    // Without a captions object the word is empty and the labels read only " Code :" and "
    // Description :".
    const QString word = Captions() ? Captions()->CustomerCaption() : QString();
    lblCustCodeH->setText(word + u" Code :"_s);
    lblCustDescH->setText(word + u" Description :"_s);
}

void frmUnallocatedFunds::SetupHistoryGrid()
{
    ctlFlexGrid& g = *fgHistory;
    g.setCols(4);
    // Only the heading row exists at first, and it is also the fixed row; the loader's AddItem
    // calls add the records below it.
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setAppearance(0);
    g.setBorderStyle(1);
    g.setScrollBars(2);
    g.setBackColor(ButtonFace);
    g.setBackColorBkg(ButtonFace);
    g.setBackColorFixed(ButtonFace);
    g.setGridLines(0);
    g.setGridLinesFixed(0);
    // The fourth column has no heading and receives no data, as the loader passes three fields a
    // row.
    const char* const headings[] = {"Date", "Document Number", "Amount", ""};
    const std::int32_t widths[] = {1700, 1700, 1700, 1000};
    for (int c = 0; c < 4; ++c) {
        g.setTextMatrix(0, c, QString::fromLatin1(headings[c]));
        g.setColWidth(c, widths[c]);
    }
    g.setColAlignment(0, AlignLeft);
    g.setColAlignment(1, AlignLeft);
    g.setColAlignment(2, AlignRight);
}

Currency frmUnallocatedFunds::LoadUnallocatedFundsHistory()
{
    // The inner join leaves out a funds row whose transaction header does not exist, so the list
    // and the total cover the same rows.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT CustomerUnallocatedFunds.Amount, TransactionHeader.CreationTimeStamp, TransactionHeader.DocumentNum "
        "FROM CustomerUnallocatedFunds INNER JOIN TransactionHeader ON CustomerUnallocatedFunds.TransactionId = "
        "TransactionHeader.Id WHERE CustomerUnallocatedFunds.[Number] LIKE '"_s +
            SqlLikeKey(CustCode) + u"'"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Currency total;
    for (; !rs->eof(); rs->moveNext()) {
        // The amount is read once and used for both the cell and the sum, so rows of 100.00 and
        // 25.50 show a total of 125.50.
        const Currency amount = fields::readMoney(rs->value(u"Amount"_s));
        // Tabs separate the columns, so the order here must match the headings: date, document
        // number, amount.
        fgHistory->AddItem(vbFormat(rs->value(u"CreationTimeStamp"_s), u"Short Date"_s) + u"\t"_s +
                           fields::readText(rs->value(u"DocumentNum"_s)) + u"\t"_s +
                           vbFormat(Variant(amount), u"0.00"_s));
        total += amount;
    }
    rs->close();
    return total;
}

void frmUnallocatedFunds::btnClose_Click() { accept(); }

} // namespace qb
