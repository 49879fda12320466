#pragma once
// The one design of the customer and supplier price history windows: the period, the removed
// off-hire days box, the site list and the two buttons. The caller sets the ReportType (0 price,
// 1 insurance, 2 price and insurance) and shows the window; Accept runs the report and shows it in
// the report viewer when it has rows, and the window stays for another run until Cancel.

#include "platform/report/Output.h"
#include "platform/types/DateTime.h"

#include <QDateEdit>
#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class PriceHistoryWindow : public QDialog {
    Q_OBJECT
public:
    // Stores the type and titles the window by it; the first setting loads the window.
    void setReportType(std::int32_t type);
    std::int32_t ReportType() const { return m_reportType; }

    virtual void Form_Load();
    void LoadSiteList();
    void DTPickerStart_Change();
    void DTPickerEnd_Change();
    void btnAccept_Click();
    void btnClose_Click();

    QGroupBox* FrameSalesHistory = nullptr;
    QLabel* lblStartDate = nullptr;
    QDateEdit* DTPickerStart = nullptr;
    QLabel* lblEndDate = nullptr;
    QDateEdit* DTPickerEnd = nullptr;
    QCheckBox* chkDisplayRemovedOHD = nullptr;
    QGroupBox* frameSite = nullptr;
    QComboBox* cboSite = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    struct Design {
        QString name;
        QString designTitle;
        std::array<QString, 3> titles;
        std::array<int, 3> heights;   // outer heights in twips
        int clientHeight = 0;
        int datesHeight = 0;
        int siteTop = 0;
    };
    PriceHistoryWindow(QWidget* parent, Design design);

    // The report of the type, run with the window's options.
    virtual void RunReport(std::int32_t type) = 0;

    // Sets the period and the off-hire option, lets the caller set the rest, builds the rows and
    // shows the layout when it has some.
    template <class L, class Fill> void ShowLayout(const QString& caption, Fill fill)
    {
        L layout;
        layout.dateFrom = DateTime::fromDate(DTPickerStart->date());
        layout.dateTo = DateTime::fromDate(DTPickerEnd->date());
        fill(layout);
        layout.DisplayRemovedOHD = removedOffHireDays();
        layout.GenerateReport();
        if (layout.DisplayReport())
            report::showPreview({&layout, caption, false});
    }

    void setOuterHeight(int twips);
    bool removedOffHireDays() const;

private:
    Design m_design;
    std::int32_t m_reportType = 0;
    bool m_loaded = false;
};

} // namespace qb
