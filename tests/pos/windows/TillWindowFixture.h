#pragma once
// What the till window tests share: Ann on the open shift SFT00003, the date pinned, printers
// that include "Screen Print", and the slips previewed on screen kept as their page texts.

#include "core/BranchDetails.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "pos/PosFixture.h"
#include "pos/windows/TillTenderPanel.h"

#include "controls/TextBox.h"

namespace qb::test {

class TillWindowFixture : public PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2026, 3, 12), QTime(10, 0)));
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES "
                                         "('SFT00003', 7, True)"));
        WorkstationPrinters() = {QStringLiteral("General"), QStringLiteral("Till"), QStringLiteral("PDF"),
                                 QStringLiteral("Screen Print")};
        report::setPreviewer([this](const report::PreviewRequest& r) { m_slips << r.report->layoutPages().texts(); });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        WorkstationPrinters() = {};
        CurrentBranchDetails() = {};
        clock::unpin();
    }

    static void receive(TillTenderPanel& t, const char* amount)
    {
        t.txtPaymentReceived_GotFocus();
        t.txtPaymentReceived->setText(QString::fromUtf8(amount));
    }
    static double number(const QString& sql) { return text(sql).toDouble(); }

    QList<QStringList> m_slips;
};

} // namespace qb::test
