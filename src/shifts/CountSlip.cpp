/*
 * Fills printable reports from JSON layouts and sends them to a printer. Both reports start in one
 * loader, which sets the caption, the time, the operator and the panel picture; the screen capture
 * is that part alone, and the count slip adds its header labels on top. Amounts arrive as display
 * text and mostly go through unchanged; the two differences and the sign of a shortage are worked
 * out here. The name lists at the end repeat the label names by hand, so a label added to the
 * filling must be added there too.
 */
#include "shifts/CountSlip.h"

#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "shifts/MoneyCount.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::unique_ptr<report::DataReport> load(const QString& name, const QImage& panel)
{
    // The name selects a Qt resource: DRMoneyCount is read from :/layouts/DRMoneyCount.json.
    auto report = std::make_unique<report::DataReport>(report::Layout::fromFile(u":/layouts/"_s + name + u".json"_s));
    report->Caption = u"Money Count"_s;
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"Id"_s, db::DataType::SmallInt);
    rs->open();
    report->setDataSource(rs);
    report->Sections(u"ReportFooter"_s).Controls(u"ImageFrame"_s).picture = panel;
    const QString now = Variant(clock::now()).toString();
    report::Section& header = report->Sections(u"ReportHeader"_s);
    header.Controls(u"lblDateValue"_s).setCaption(now);
    // With no current user the operator is left blank.
    header.Controls(u"lblOperatorValue"_s).setCaption(CurrentUser() ? CurrentUser()->UserName() : QString());
    return report;
}

// Turns both display texts back into amounts, subtracts and formats again: 500 less 100 gives 400.
// The result is negative when the second amount is the greater.
QString difference(const QString& from, const QString& less)
{
    return MoneyCount::FormatAmount(MoneyCount::ReadAmount(from) - MoneyCount::ReadAmount(less));
}

} // namespace

// Total 1 is Cash less Float and Total 2 is Physical less Vouchers; neither is taken from the
// window. ShiftTotal fills two labels.
std::unique_ptr<report::DataReport> CountSlip::CountSlipReport(const CountSlipTexts& t, const QImage& panel)
{
    auto report = load(u"DRMoneyCount"_s, panel);
    report::Section& header = report->Sections(u"ReportHeader"_s);
    // Looks in the ReportHeader section alone, so each label named below has to sit there in the
    // layout.
    const auto set = [&](const char* name, const QString& text) {
        header.Controls(QString::fromLatin1(name)).setCaption(text);
    };
    set("lblBranch", CurrentUser() ? GetBranchName(CurrentUser()->BranchID()) : QString());
    set("lblClosingTotalAmount", t.ShiftTotal);
    set("lblCashAmount", t.Cash);
    set("lblFloatAmount", t.Float);
    set("lblTotal1Amount", difference(t.Cash, t.Float));
    set("lblCreditCardAmount", t.CreditCard);
    set("lblChequeAmount", t.Cheque);
    set("lblBankTransferAmount", t.BankTransfer);
    set("lblOtherAmount", t.Other);
    set("lblTotal2Amount", difference(t.Physical, t.Vouchers));
    set("lblVouchersAmount", t.Vouchers);
    set("lblPhysicalAmount", t.Physical);
    // A shortage prints as a negative number in its plain form (-12.5); a surplus as shown.
    set("lblShortageAmount", t.Shortage ? Variant(-Variant(t.ShortageAmount).toDouble()).toString() : t.ShortageAmount);
    set("lblBalancingTotalAmount", t.ShiftTotalCash);
    set("lblAccountAmount", t.Account);
    set("lblInHouseAmount", t.InHouse);
    set("lblGroupAmount", t.Group);
    set("lblInvCNAmount", t.InvCN);
    set("lblShiftTotalAmount", t.ShiftTotal);
    set("lblCommentsValue", t.Comments);
    return report;
}

std::unique_ptr<report::DataReport> CountSlip::ScreenCaptureReport(const QImage& panel)
{
    return load(u"DRScreenCapture"_s, panel);
}

void CountSlip::PrintCountSlip(const CountSlipTexts& texts, const QImage& panel, const QString& printerName)
{
    // The report is a temporary destroyed at the end of this statement, so it exists just for the
    // length of the print call.
    PrintReportOnPrinter(*CountSlipReport(texts, panel), printerName);
}

void CountSlip::PrintScreenCapture(const QImage& panel, const QString& printerName)
{
    PrintReportOnPrinter(*ScreenCaptureReport(panel), printerName);
}

QStringList CountSlip::SectionNames() { return {u"ReportHeader"_s, u"ReportFooter"_s}; }

QStringList CountSlip::ScreenCaptureNames()
{
    return {u"ReportHeader.lblDateValue"_s, u"ReportHeader.lblOperatorValue"_s, u"ReportFooter.ImageFrame"_s};
}

QStringList CountSlip::CountSlipNames()
{
    // Starts from the capture's names because both reports pass through the same loader. The rest
    // get the section in front, as in ReportHeader.lblBranch.
    QStringList names = ScreenCaptureNames();
    for (const char* n : {"lblBranch", "lblClosingTotalAmount", "lblCashAmount", "lblFloatAmount", "lblTotal1Amount",
                          "lblCreditCardAmount", "lblChequeAmount", "lblBankTransferAmount", "lblOtherAmount",
                          "lblTotal2Amount", "lblVouchersAmount", "lblPhysicalAmount", "lblShortageAmount",
                          "lblBalancingTotalAmount", "lblAccountAmount", "lblInHouseAmount", "lblGroupAmount",
                          "lblInvCNAmount", "lblShiftTotalAmount", "lblCommentsValue"})
        names << u"ReportHeader."_s + QString::fromLatin1(n);
    return names;
}

} // namespace qb
