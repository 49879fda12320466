#pragma once
// The report viewer window: the one modal preview of every report layout. Its viewer control
// rvReport fills the window; it pages through the report, with a group tree beside the page when
// that is switched on.

#include "platform/report/Pages.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;
class QTreeWidget;

namespace qb {

namespace report {
class Report;
} // namespace report

// The viewer control: a toolbar (first, previous, next and last page, the page number), the group
// tree and the page.
class ReportViewerControl : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewerControl(QWidget* parent = nullptr);

    void setReportSource(report::Report* report);
    // Lays the report out again and shows its first page.
    void ViewReport();
    void setDisplayGroupTree(bool display);
    bool displayGroupTree() const;

    int pageCount() const { return m_document.pageCount(); }
    int currentPage() const { return m_page; }   // 1-based; 0 when there is nothing to show
    void showPage(int page);
    const report::Document& document() const { return m_document; }

    void cmdFirst_Click() { showPage(1); }
    void cmdPrevious_Click() { showPage(m_page - 1); }
    void cmdNext_Click() { showPage(m_page + 1); }
    void cmdLast_Click() { showPage(pageCount()); }
    // Prints through the print dialog, where the user chooses the printer, copies and pages.
    void cmdPrint_Click();
    // Exports to a PDF file that the user names; a failure is told.
    void cmdExport_Click();
    // What the print dialog's choice leads to.
    bool printOn(QPrinter& printer);

private:
    void fillGroupTree();

    report::Report* m_report = nullptr;
    report::Document m_document;
    int m_page = 0;
    QToolButton* cmdFirst = nullptr;
    QToolButton* cmdPrevious = nullptr;
    QToolButton* cmdNext = nullptr;
    QToolButton* cmdLast = nullptr;
    QToolButton* cmdPrint = nullptr;
    QToolButton* cmdExport = nullptr;
    QLabel* lblPage = nullptr;
    QTreeWidget* tvwGroups = nullptr;
    QScrollArea* scrPage = nullptr;
    QLabel* imgPage = nullptr;
};

class frmCRViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmCRViewer(QWidget* parent = nullptr);

    void DisplayGroupTree(bool display);
    // The layout becomes the viewer's report source and is displayed at once.
    void setReport(report::Report* report);
    void ReportCaption(const QString& caption);

    ReportViewerControl* rvReport = nullptr;

    void Form_Load();
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Installs what the logic library shows through: the modal preview of every report (a viewer
// window with the request's caption and group-tree switch) and the desktop's opener for documents
// and addresses. main() calls it once the application object exists.
void InstallReportViewer();

} // namespace qb
