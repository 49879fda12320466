#pragma once
// The universal pick list: told which kind of record to offer (ItemType), it fills a
// multi-column list, lets the user narrow it by typing, and hands the chosen row back through
// public fields. The caller sets the filters the kind reads, then ItemType (which loads the list
// at once and fails when the loader fails), shows the window modally and reads Code (empty when
// the user cancelled) and the other results.

#include "controls/ListView.h"
#include "controls/picklist/SelectAgentLists.h"
#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;
class frmSelectAgent;

// The list kind: assigning a text loads the list for it, reading gives the kind last assigned.
class SelectAgentKind {
public:
    explicit SelectAgentKind(frmSelectAgent& owner) : m_owner(owner) {}
    SelectAgentKind(const SelectAgentKind&) = delete;
    SelectAgentKind& operator=(const SelectAgentKind&) = delete;

    SelectAgentKind& operator=(const QString& kind);
    operator const QString&() const { return m_value; }
    const QString& value() const { return m_value; }
    friend bool operator==(const SelectAgentKind& a, const QString& b) { return a.m_value == b; }

private:
    friend class frmSelectAgent;
    frmSelectAgent& m_owner;
    QString m_value;
};

class frmSelectAgent : public QDialog, public SelectAgentFilters {
    Q_OBJECT
public:
    explicit frmSelectAgent(QWidget* parent = nullptr);
    ~frmSelectAgent() override;

    // Results, written by Accept.
    QString Code;
    QString PriceItem;
    QString PricePerson;
    QString Description;
    QString ExtraField;
    DateTime ShiftStart;
    DateTime ShiftEnd;
    QString Id;

    SelectAgentKind ItemType{*this};

    // The filters the loaders read are those of SelectAgentFilters: set them before ItemType.

    // The list's chosen row, or nullptr.
    ListItem* SelectedItem() const;

    // Loading the window sets up nothing beyond its controls: the list is filled by ItemType.
    void Form_Load();
    // The modal show, or the installed stand-in for the user.
    void ShowModal();

    void btnAccept_Click();
    void btnCancel_Click();
    void lvAgents_DblClick();
    void txtSearch_Change();
    void cboSearchBy_Click();
    void radCode_Click();
    void radDesc_Click();

    // Window width in twips; the list is 1650 twips narrower and the buttons sit to its right.
    void SetWindowWidth(int widthTwips);
    // The list's width in twips, the base of the loaders' percentage widths.
    double ListWidth() const { return m_listWidth; }

    ListView* lvAgents = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    QGroupBox* FrameRadio = nullptr;
    QComboBox* cboSearchBy = nullptr;
    QRadioButton* radCode = nullptr;
    QRadioButton* radDesc = nullptr;
    QGroupBox* frameSearch = nullptr;
    QLabel* lblSearchFor = nullptr;
    TextBox* txtSearch = nullptr;

    // Cancel: Escape and the close box come here too.
    void reject() override;

private:
    friend class SelectAgentKind;
    void setItemType(const QString& kind);
    void FillSearchByList();
    int ReadSearchIndex() const;
    void WriteSearchIndex(int position) const;
    QString searchIndexKey() const;
    void selectSearchBy(int index);
    void setListHeight(int heightTwips);
    void applyList(const SelectAgentList& list);

    bool m_zeroFill = false;
    int m_numberColumn = 0;
    double m_listWidth = 4845;
};

// The pick list of a kind shown modally; the code chosen, or empty when none was.
QString PickAgentCode(QWidget* parent, const QString& kind);

} // namespace qb
