#pragma once
// The list of users: "Registered Users" lists every user not removed with a mark for those
// signed in; "Release Locked Password" lists the users marked as signed in and lets a supervisor
// clear another user's mark (Log Off). The caption given before showing chooses the mode.

#include <QDialog>
#include <QString>

class QPushButton;
class QTreeWidget;

namespace qb {

class frmUserCorrespondence : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* RegisteredUsersCaption = "Registered Users";
    static constexpr const char* ReleaseCaption = "Release Locked Password";

    explicit frmUserCorrespondence(QWidget* parent = nullptr);

    // Mode from the caption, then the list filled again.
    void Form_Activate();
    void btnLogOff_Click();
    void lvwUsers_DblClick();
    void cmdClose_Click();

    int Mode() const { return m_mode; }

protected:
    bool event(QEvent* event) override;

private:
    void FillList();

    QTreeWidget* lvwUsers = nullptr;
    QPushButton* btnLogOff = nullptr;
    QPushButton* cmdClose = nullptr;
    int m_mode = 0;
};

// Loads the window with the caption, shows it modally and unloads it: the main window's
// "Active Users" button uses "Registered Users".
void ShowUserCorrespondence(const QString& caption);
void ShowRegisteredUsers();

} // namespace qb
