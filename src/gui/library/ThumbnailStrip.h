#pragma once

#include <QImage>
#include <QPixmap>
#include <QScrollArea>

#include <vector>

class QLabel;
class QMenu;
class QTimer;
class TPictureReader;
class TThumbnailStrip;

// One screenshot in the strip: its picture stretched to 160 by 120, the file it shows, and the mark
// 255 while it is the current one (the one the mouse moved over last). It paints the picture itself:
// a folder of screenshots makes many of these at once, and a styled label costs the window time.
class TThumbnail : public QWidget {
    Q_OBJECT
public:
    TThumbnail(const QString& file, TThumbnailStrip* strip, QWidget* parent);
    const QString& File() const { return m_file; }
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    // Null until the picture is read, and for a file that shows none.
    const QPixmap& pixmap() const { return m_picture; }
    void setPixmap(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_file;
    QPixmap m_picture;
    int m_tag = 0;
    TThumbnailStrip* m_strip;
};

// The strip of screenshots under the game list. Pictures are decoded on threads of the strip's own,
// so a folder of big or many screenshots never holds the window up; a file that is no picture, is
// cut off or is too big to show stays a blank thumbnail.
class TThumbnailStrip : public QScrollArea {
    Q_OBJECT
public:
    explicit TThumbnailStrip(QWidget* parent);

    // Every "*.png" of the folder, by name.
    void LoadThumbnails(const QString& folder);
    // Empties the strip: it shrinks to a line that says how to take screenshots.
    void ClearThumbnails();
    // The thumbnails made so far, in the strip's order.
    const QList<TThumbnail*>& Thumbnails() const { return m_thumbnails; }
    // True until every thumbnail of the last load is made and its picture shown.
    bool Loading() const { return m_listing || m_waiting > 0 || m_thumbnails.size() < m_files.size(); }

    void ThumbnailMouseMove(TThumbnail* thumbnail);
    void ShowPreview(const TThumbnail* thumbnail);

    void OpenPreviewClick();
    void DeleteScreenshotClick();
    void DeleteAllScreenshotsClick();

    QMenu* popDeleteImage;

signals:
    // Reload for the game list's selection: Refresh, and after Delete and Delete All.
    void refreshRequested();
    // The preview of a screenshot file.
    void previewRequested(const QString& file);
    // The screenshot is to be the game's cover.
    void coverChosen(const QString& file);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void clear();
    // The strip's height: a line of hint while it has no screenshots, a row of them otherwise.
    void showEmpty(bool empty);
    TThumbnail* current() const;
    void newRow();
    void discardOldRows();
    void showThumbnails(const QStringList& files);
    void makeThumbnails();
    void showPicture(int index, const QImage& picture);

    QWidget* m_row;
    QLabel* m_hint;
    TPictureReader* m_reader;
    QTimer* m_maker;
    QTimer* m_discarder;
    QList<QWidget*> m_oldRows; // rows of earlier loads, deleted a batch at a time
    bool m_listing = false;
    QStringList m_files;             // of the last load
    QList<TThumbnail*> m_thumbnails; // made so far
    std::vector<QImage> m_early;     // pictures read before their thumbnail was made
    int m_waiting = 0;               // pictures not read yet
};
