#pragma once
// The message box of the point-of-sale windows: large touch-screen buttons, a picture for the kind
// of message and a prompt whose height follows its number of wrapped lines. Sizes are kept in twips,
// as the layout is designed, and applied at 15 twips to the pixel.

#include <QDialog>
#include <QIcon>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;

namespace qb {

class frmPOSDialogBox : public QDialog {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 5430;
    static constexpr int ButtonWidth = 1470;
    static constexpr int ButtonHeight = 825;
    static constexpr int LineHeight = 230;
    static constexpr int PromptTop = 120;
    static constexpr int PromptLeft = 960;
    static constexpr int PromptWidth = 4200;

    explicit frmPOSDialogBox(QWidget* parent = nullptr);

    // Set by the caller before the box is shown.
    QString PosPrompt;
    QString PosMsgTitle;            // empty: the program's title
    std::int16_t PosMsgButton = 0;  // 0 Ok; 1 Ok, Cancel; 3 Yes, No, Cancel; 4 Yes, No; others none
    std::int16_t PosMsgPicture = 0; // 1 exclamation, 2 information, 3 question mark, 4 critical
    // The button that closed the box: Ok 1, Cancel 2, Yes 6, No 7, the close box 2; 0 until then.
    std::int16_t PosMsgResult = 0;

    // The layout of the load: prompt, caption, buttons, heights, picture.
    void Form_Load();
    // Form_Load, then the modal show (or the installed stand-in for the user); the result.
    std::int16_t ShowModal();

    void btnYes_Click();
    void btnNo_Click();
    void btnOk_Click();
    void btnCancel_Click();
    // The close box: result 2, and the box closes.
    void Form_QueryUnload();

    // The layout's figures in twips, as the load computed them.
    int LineCount() const { return m_lineCount; }
    int PromptHeight() const { return m_promptHeight; }
    int ButtonTop() const { return m_buttonTop; }
    int WindowHeight() const { return m_windowHeight; }
    // The left edge in twips of a shown button; -1 for a hidden one.
    int ButtonLeft(const QPushButton* button) const;
    // The key of the picture shown ("Exclamation" ...), empty when none is.
    QString PictureKey() const { return m_pictureKey; }

    QTextEdit* txtPrompt = nullptr;
    QLabel* ImgMsgBoxStyle = nullptr;
    QMap<QString, QIcon> ImageListMsgStyle;
    QPushButton* btnYes = nullptr;
    QPushButton* btnNo = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

public Q_SLOTS:
    void reject() override;

private:
    void finish(std::int16_t result);
    void placeButtons();
    int wrappedLineCount() const;

    int m_lineCount = 0;
    int m_promptHeight = 0;
    int m_buttonTop = 0;
    int m_windowHeight = 0;
    QMap<const QPushButton*, int> m_buttonLeft;
    QString m_pictureKey;
};

// Shows a point-of-sale message (no title of its own, so the box carries "Quellbay") and returns the
// button pressed.
std::int16_t POSMessageBox(const QString& prompt, std::int16_t picture, std::int16_t buttons);

} // namespace qb
