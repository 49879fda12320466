#pragma once
// Shows one picture file at its natural size in a scrollable area, modally; the picture gallery
// and the person window open it. Sizes and scroll values are twips.

#include <QDialog>
#include <QString>

class QLabel;
class QScrollBar;

namespace qb {

class frmImageViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmImageViewer(QWidget* parent = nullptr);

    // Set before the window loads.
    QString FilePath;

    // Loads the picture of FilePath and captions the window with its path and size; a file that
    // is missing raises error 53, one that is no picture error 481.
    void Form_Load();
    void Form_Resize();
    void scrollV_Change();
    void scrollH_Change();

    QWidget* pictureWindow = nullptr;
    QLabel* imagePicture = nullptr;
    QScrollBar* scrollV = nullptr;
    QScrollBar* scrollH = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Makes a viewer for the file, loads it and shows it modally; a file that cannot be shown is
// reported to the user instead.
void ShowImageViewer(const QString& filePath, QWidget* parent = nullptr);

} // namespace qb
