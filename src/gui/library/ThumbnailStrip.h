#pragma once

#include <QImage>
#include <QLabel>
#include <QScrollArea>

#include <atomic>
#include <memory>

class QAction;
class QMenu;
class TThumbnailStrip;

// One screenshot in the strip: its picture stretched to 160 by 120, the file it shows, and the mark
// 255 while it is the current one (the one the mouse moved over last).
class TThumbnail : public QLabel {
    Q_OBJECT
public:
    TThumbnail(const QString& file, TThumbnailStrip* strip, QWidget* parent);
    const QString& File() const { return m_file; }
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_file;
    int m_tag = 0;
    TThumbnailStrip* m_strip;
};

// The strip of screenshots under the game list. Pictures are decoded away from the window, so a
// folder of big or many screenshots never holds it up; a file that is no picture, is cut off or is
// too big to show stays a blank thumbnail.
class TThumbnailStrip : public QScrollArea {
    Q_OBJECT
public:
    explicit TThumbnailStrip(QWidget* parent);
    ~TThumbnailStrip() override;

    // Every "*.png" of the folder, by name.
    void LoadThumbnails(const QString& folder);
    void ClearThumbnails();
    QList<TThumbnail*> Thumbnails() const;
    // True until every picture of the last load is decoded.
    bool Loading() const { return m_waiting > 0; }

    void ThumbnailMouseMove(TThumbnail* thumbnail);
    void ShowPreview(const TThumbnail* thumbnail);

    void OpenPreviewClick();
    void DeleteScreenshotClick();
    void DeleteAllScreenshotsClick();

    QMenu* popDeleteImage;

    // The picture of a screenshot file scaled to `size` (stretched when `keepAspect` is false); null
    // when the file is no picture this strip shows.
    static QImage ReadPicture(const QString& file, const QSize& size, bool keepAspect);

signals:
    // Reload for the game list's selection: Refresh, and after Delete and Delete All.
    void refreshRequested();
    void previewRequested(const QImage& picture);

private:
    TThumbnail* current() const;
    void decodeInBackground(const QStringList& files);

    QWidget* m_row;
    // Counts the loads; pictures of an older one are dropped, and not even decoded once it is over.
    std::shared_ptr<std::atomic<int>> m_generation = std::make_shared<std::atomic<int>>(0);
    int m_waiting = 0;
};
