#pragma once
// The seasons set-up: the seasons by start date; a new season follows the last one, and a season
// that lies wholly ahead may have its name and one of its dates changed, which moves the
// neighbouring season's boundary with it.

#include "items/SeasonSetup.h"

#include <QDialog>

#include <optional>
#include <vector>

class QDateEdit;
class QPushButton;

namespace qb {

class ListView;
class TextBox;

class frmSetupSeason : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupSeason(QWidget* parent = nullptr);
    ~frmSetupSeason() override;

    void ListViewSeasons_Click(int position);
    void cmdSeasonAdd_Click();
    void cmdEditSeasons_Click();
    void DTStartS_Change();
    void DTEndS_Change();
    void cmdApply_Click();
    void cmdClose_Click();

    ListView* ListViewSeasons = nullptr;
    TextBox* txtDesc = nullptr;
    QDateEdit* DTStartS = nullptr;
    QDateEdit* DTEndS = nullptr;
    QPushButton* cmdSeasonAdd = nullptr;
    QPushButton* cmdEditSeasons = nullptr;
    QPushButton* cmdDelSeason = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void FillList();
    void showRow(int index);
    void setPickers(const QDate& start, const QDate& end);
    void restoreListed();
    void setEditing(bool enabled);
    bool dateChangeRefused(const QDate& start, const QDate& end);

    std::vector<SeasonRow> m_rows;
    int m_row = -1;
    std::optional<int> m_neighbour;
    bool m_editing = false;
    bool m_settingDates = false;
    QDate m_editStart;
    QDate m_editEnd;
};

// The seasons set-up, shown modally over the parent.
void OpenSeasonSetup(QWidget* parent);

} // namespace qb
