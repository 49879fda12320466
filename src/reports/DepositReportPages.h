#pragma once
// The contract deposit listings: one HTML page each, on a shared frame. The writers take the deposit
// window's choices as values and fill the page; an empty page means nothing is to be written.

#include "core/modGeneral/BranchTable.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>
#include <QStringList>

namespace qb {

struct DepositReportChoices {
    std::int32_t BranchId = AllBranchesId;
    QString BranchText;
    DateTime From;
    DateTime To;
    bool Historic = false;
};

QString GetReportStyleSheet();

// Each returns whether its query found rows; on False the page is left empty (the file stays).
bool WriteRaisedDepositsReport(const DepositReportChoices& c, ReportPage& page);
bool WriteAppliedDepositsReport(const DepositReportChoices& c, ReportPage& page);
bool WriteRefundedDepositsReport(const DepositReportChoices& c, ReportPage& page);
bool WritePaidDepositsReport(const DepositReportChoices& c, ReportPage& page);
// Always written, also without rows.
void WriteInvoicedNotAppliedReport(const DepositReportChoices& c, ReportPage& page);

namespace depositpage {

struct Column {
    QString Heading;
    int Width;
    bool Right;
};

// "<head>..." line, heading, description and the blue sub-heading block.
void WriteHead(ReportPage& page, const QString& headingLine, const QString& description);
void WriteSubHeading(ReportPage& page, const QString& subHeading);
void WriteListHead(ReportPage& page, const QString& tableLine, const std::vector<Column>& columns);
void WriteRow(ReportPage& page, const std::vector<Column>& columns, const QStringList& cells);
// The totals block: empty cells of the widths given, the caption cell, then one cell per total.
void WriteTotals(ReportPage& page, const QString& tableLine, const std::vector<int>& emptyWidths, int captionWidth,
                 const std::vector<std::pair<int, Currency>>& totals);
QString CustomerHeading();
QString StartHeading();
QString TableLine(int widthPercent = 100);
// " AND G.BranchId = n" unless all branches are chosen.
QString BranchCondition(const DepositReportChoices& c);

} // namespace depositpage

} // namespace qb
