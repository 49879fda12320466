/*
 * Gives tests a filled company database, a ready work order and print context, and a previewer
 * that turns each print into a snapshot. SetUp writes the company row before it creates the
 * parameter object, then installs the previewer and fills the context. A test stores a header,
 * hangs lines on the Id it gets back, prints, and reads the snapshots in print order. The
 * snapshots own their pages, so they stay readable after the report has been unloaded or changed.
 */
#pragma once
// The work-order till documents under test: a company with a shift and its user, documents and
// their lines stored in TransactionHeader and TransactionLines, and every printed document caught
// from the preview with the state of its layout at that moment.

#include "core/BranchDetails.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/report/Pages.h"
#include "platform/report/Report.h"
#include "platform/types/Currency.h"
#include "support/ScriptedPromptsFixture.h"
#include "workorders/WorkOrderDocumentFrame.h"
#include "workorders/clsWorkOrder.h"
#include "WorkOrderFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <vector>

namespace qb::test {

// The previewer fills this by position in a braced list, so the order of the members matters and a
// new one belongs at the end.
struct PrintedDocument {
    QString layout;   // DataReport1 or DataReport2
    report::Document document;
    int headerHeight = 0;
    int headerLineTop = -1;   // Line1 of the report header; -1 when the layout has none there

    // Needs a document with at least one page, as front() on an empty list is undefined.
    const report::Page& page() const { return document.pages.front(); }
    // The printed text of an object; a null string when it is not printed.
    QString text(const char* object) const
    {
        // The first page holding the object wins, so a text repeated on later pages is not seen
        // here.
        for (const report::Page& p : document.pages)
            if (const report::PageItem* item = p.find(QString::fromLatin1(object)))
                return item->text;
        return QString();
    }
    // Needed beside text(), because a null string compares equal to an empty one: text() alone
    // cannot tell a missing object from one printed empty.
    bool printed(const char* object) const
    {
        for (const report::Page& p : document.pages)
            if (p.find(QString::fromLatin1(object)))
                return true;
        return false;
    }
    QString all() const { return document.texts().join(u'|'); }
};

class WorkOrderDocuments : public WorkOrderDatabase {
protected:
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        ExecuteCompanySql(
            QStringLiteral("UPDATE Parameter SET CompanyName = 'Quellbay Hire', Address1 = '1 Dock Road', "
                           "Tel = '021 555', Fax = '021 556', TaxNumber = '4010203040', "
                           "CustomInvoiceNote = '  Thank you  '"));
        Parameters() = std::make_shared<clsParameters>();
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->setCashSalesAcc(QStringLiteral("CASH"));
        // The user comes before the shift that refers to it, and SFT00003 is the shift that
        // document() files its headers under.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"));
        ExecuteCompanySql(
            QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"));
        ExecuteCompanySql(
            QStringLiteral("INSERT INTO Rates (Code, Description) VALUES ('A', 'Alpha'), ('B', 'Bravo')"));
        ExecuteCompanySql(
            QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Cape Builders')"));
        ExecuteCompanySql(
            QStringLiteral("INSERT INTO SupplierMaster (Number, Description) VALUES ('S1', 'Spares Ltd')"));
        WorkstationPrinters()[3] = QStringLiteral("Screen Print");
        // Runs while the print is under way and copies the name, pages and header measures at
        // once. A header without Line1 gives a null pointer, which is stored as -1.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            const report::Section& header = r.report->section(QStringLiteral("ReportHeader"));
            const report::ReportObject* line = header.findObject(QStringLiteral("Line1"));
            documents.push_back(
                {r.report->layout().name, r.report->layoutPages(), header.height, line ? line->top : -1});
        });
        workOrder.setWONumber(41);
        workOrder.setWOType(QStringLiteral("External"));
        workOrder.setCustCode(QStringLiteral("C1"));
        workOrder.setItemDescription(QStringLiteral("Compressor"));
        context.WorkOrder = &workOrder;
        context.POSPrinter = QStringLiteral("Screen Print");
        context.OrderNum = QStringLiteral("PO-77");
    }
    void TearDown() override
    {
        // The previewer holds a pointer to this fixture, so it is removed first; a later print
        // would otherwise write into a destroyed list.
        report::setPreviewer({});
        PastelParameters().reset();
        WorkOrderDatabase::TearDown();
    }

    static Currency cur(double v) { return Currency::fromDouble(v); }

    // A stored money document of work order 41; columns may be overridden ("PaymentDate = Null").
    static std::int32_t document(int type, int paymentType, double price1, const QString& suppCode = {},
                                 const QString& overrides = {})
    {
        // Table number 41 and customer C1 match the work order of SetUp. An empty supplier code is
        // stored as Null, not as an empty text.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, "
                                         "Price1, DocumentNum, InvoiceNum, CustCode, SuppCode, TableNum, DiscountPerc, "
                                         "PaymentDate) VALUES ('SFT00003', ?, ?, ?, 'DOC9', 'INV9', 'C1', ?, 41, 10, "
                                         "#15 March 2024#)"),
                          {Variant(type), Variant(paymentType), Variant(cur(price1)),
                           suppCode.isEmpty() ? Variant() : Variant(suppCode)});
        // The new header is found as the highest Id, which holds as long as Ids rise and no other
        // insert comes in between.
        const db::RecordsetPtr rs = OpenCompanyRecordset(QStringLiteral("SELECT MAX(Id) FROM TransactionHeader"),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const std::int32_t id = rs->field(0).value().toInt32();
        rs->close();
        // The overrides go into the SET clause as plain SQL, so text values need their own quotes.
        // The Id limits the change to the new header.
        if (!overrides.isEmpty())
            ExecuteCompanySql(QStringLiteral("UPDATE TransactionHeader SET %1 WHERE Id = %2").arg(overrides).arg(id));
        return id;
    }
    static void line(std::int32_t id, const char* rate, double qty, double incl, double taxPerc = 15,
                     double discount = 0, const QString& remark = {})
    {
        // The rate should be A or B if the line needs a description, as SetUp stores no other
        // rates. An empty remark becomes Null.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxPerc, "
                                         "Discount, Remark) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {Variant(id), Variant(QString::fromLatin1(rate)), Variant(cur(qty)), Variant(cur(incl)),
                           Variant(cur(taxPerc)), Variant(cur(discount)),
                           remark.isEmpty() ? Variant() : Variant(remark)});
    }

    // The detail rows as "qty|item|tax|price" texts, in print order.
    std::vector<QString> rows(const PrintedDocument& d) const
    {
        // Puts a row together from the n-th hit of each of the four objects on a page and stops at
        // the shortest list, so a row that lacks a field is left out at the end.
        std::vector<QString> out;
        for (const report::Page& p : d.document.pages) {
            const auto qty = p.findAll(QStringLiteral("txtQty"));
            const auto item = p.findAll(QStringLiteral("txtItemDesc"));
            const auto tax = p.findAll(QStringLiteral("txtTAX"));
            const auto price = p.findAll(QStringLiteral("txtPrice"));
            for (std::size_t i = 0; i < qty.size() && i < item.size() && i < tax.size() && i < price.size(); ++i)
                out.push_back(qty[i]->text.trimmed() + u'|' + item[i]->text.trimmed() + u'|' + tax[i]->text.trimmed() +
                              u'|' + price[i]->text.trimmed());
        }
        return out;
    }

    // The first page as a picture under screenshots/documents, to look at.
    static void keep(const PrintedDocument& d, const QString& name)
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/documents");
        QDir().mkpath(folder);
        const report::Page& page = d.page();
        constexpr int dpi = 120;
        // Page sizes are in twips, 1440 to the inch: a width of 12240 gives 12240 * 120 / 1440 =
        // 1020 pixels. Multiplying first matters, as 120 / 1440 is 0 in whole numbers.
        QImage picture(page.width * dpi / 1440, page.height * dpi / 1440, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        report::scaleToTwips(painter, dpi, dpi);
        report::paintPage(painter, page);
        painter.end();
        picture.save(folder + QStringLiteral("/%1.png").arg(name));
    }

    // The context points to this member, so it is declared first and outlives the context.
    clsWorkOrder workOrder;
    WorkOrderDocumentContext context;
    std::vector<PrintedDocument> documents;
};

}   // namespace qb::test
