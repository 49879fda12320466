#pragma once
// The pictures of one folder as a grid of thumbnails, painted one per timer tick after the window
// appears: a picture is added (copied in under the date and time, never over another picture),
// the selected one removed, and a double-clicked one opened in the image viewer. In an item's
// web-image folder (".../WebImage/<code>") adding or removing marks the item's web image.
//
// The caller sets Dir and shows the window modally; ShowItemImageGallery does that for an item.

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QScrollBar;
class QTimer;
class QToolBar;

namespace qb {

class frmImageGallery : public QDialog {
    Q_OBJECT
public:
    explicit frmImageGallery(QWidget* parent = nullptr);

    // The folder shown, without a closing separator; set before the window is shown.
    QString Dir;

    // Run by the first show; tests call them in turn.
    void Form_Load();
    void Form_Activate();
    void timerPopulate_Timer();
    void pictureThumbnail_MouseMove(int index);
    void pictureThumbnails_MouseMove();
    void pictureThumbnail_MouseDown(int index);
    void pictureThumbnail_DblClick(int index);
    void scrollV_Change();
    // Button 2 adds a picture, button 3 removes the selected one; button 1 does nothing.
    void toolbarTop_ButtonClick(int index);

    const QStringList& Files() const { return m_files; }
    int SelectedIndex() const { return m_selected; }
    int HighlightedIndex() const { return m_highlighted; }
    int LoadedCount() const { return m_loaded; }
    int Columns() const { return m_columns; }
    // Elements 0 to the picture count - 1 (element 0 stands from design).
    QLabel* Thumbnail(int index) const { return pictureThumbnail.at(std::size_t(index)); }

    QToolBar* toolbarTop = nullptr;
    QAction* buttonAdd = nullptr;
    QAction* buttonRemove = nullptr;
    QWidget* pictureWindow = nullptr;
    QWidget* pictureThumbnails = nullptr;
    std::vector<QLabel*> pictureThumbnail;
    QScrollBar* scrollV = nullptr;
    QLabel* pictureFileCount = nullptr;
    QLabel* pictureFileSize = nullptr;
    QFrame* pictureProgressBar = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblProgressPerc = nullptr;
    QTimer* timerPopulate = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOutGallery();
    void arrangePanels();
    void setScrollRange();
    void addThumbnailElement();
    void placeThumbnails();
    void PaintThumbnail(int index);
    // Shows the thumbnail's unmarked picture with the one mark its state gives it.
    void showThumbnail(int index);
    void AddPicture();
    void RemovePicture(int index);
    void showFileCount(int count);
    void finishPopulation();

    QStringList m_files;
    std::vector<QPixmap> m_unmarked;
    int m_loaded = 0;
    int m_selected = -1;
    int m_highlighted = -1;
    bool m_activated = false;
    bool m_isLoaded = false;
    int m_columns = 1;
};

// Opens the gallery on the picture folder of an item under the workstation's images folder, or
// on its web-image folder, making the folder when missing. Tells the user and opens nothing when
// the images folder is not set or the code cannot name a folder; false then, or when the folder
// cannot be made.
bool ShowItemImageGallery(const QString& itemCode, bool webImage, QWidget* parent = nullptr);

} // namespace qb
