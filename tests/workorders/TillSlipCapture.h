#pragma once
// The work-order till slips as they are shown: every document handed to the preview is laid out
// and kept, with its pages saved as pictures under screenshots/workorder-slips for a reviewer.

#include "WorkOrderFixture.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "workorders/WorkOrderDocumentFrame.h"
#include "workorders/clsWorkOrder.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <vector>

namespace qb::test {

class TillSlipCapture : public WorkOrderDatabase {
protected:
    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        WorkOrderDatabase::SetUp();
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(QDate(2025, 6, 10), QTime(14, 5, 30)));
        Parameters() = std::make_shared<clsParameters>();
        Parameters()->setCompanyName(u"Quellbay Hire"_s);
        Parameters()->setTaxNumber(u"4710203"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setUserName(u"Thandi"_s);
        CurrentShiftNumber() = u"SFT00009"_s;
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
                          u"('C1', 'Builder', False), ('CORP', 'Big Corp', True)"_s);
        workOrder.setWONumber(41);
        workOrder.setCustCode(u"C1"_s);
        context.WorkOrder = &workOrder;
        context.POSPrinter = u"Screen Print"_s;
        report::setPreviewer([this](const report::PreviewRequest& r) { keep(r.report->layoutPages()); });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        clock::unpin();
        resetRegional();
        WorkOrderDatabase::TearDown();
    }

    // The caption of a control on the last document; null when it does not print.
    QString shown(const char* name, std::size_t document = SIZE_MAX) const
    {
        const report::Document& doc = printed.at(document == SIZE_MAX ? printed.size() - 1 : document);
        const report::PageItem* item = doc.pages.front().find(QString::fromLatin1(name));
        return item ? item->text : QString();
    }
    bool prints(const char* name) const { return printed.back().pages.front().find(QString::fromLatin1(name)) != nullptr; }

    clsWorkOrder workOrder;
    WorkOrderDocumentContext context;
    std::vector<report::Document> printed;

private:
    void keep(const report::Document& document)
    {
        printed.push_back(document);
        // Every document of the test keeps its own picture, also when the test clears the list.
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/workorder-slips");
        QDir().mkpath(folder);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const report::Page& page = document.pages.front();
        constexpr int dpi = 120;
        QImage picture(page.width * dpi / 1440, page.height * dpi / 1440, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        report::scaleToTwips(painter, dpi, dpi);
        report::paintPage(painter, page);
        painter.end();
        picture.save(folder + QStringLiteral("/%1-%2.png").arg(QString::fromLatin1(test->name())).arg(++m_shots));
    }

    int m_shots = 0;
};

} // namespace qb::test
