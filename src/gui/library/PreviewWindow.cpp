/*
 * Shows one picture file scaled to the window. ShowFile() and later resizes both go through
 * read(), which starts a new round of the reader. A new round drops the one before, so only the
 * picture for the latest file and size reaches the label and ends m_loading.
 */
#include "gui/library/PreviewWindow.h"

#include "gui/library/PictureReader.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

TfrmPreview::TfrmPreview(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), imPreview(new QLabel(this)),
      m_reader(new TPictureReader(1, this)) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    imPreview->setObjectName(QStringLiteral("imPreview"));
    imPreview->setAlignment(Qt::AlignCenter);
    // Otherwise the label's least size would follow its picture, and the window could not be made
    // smaller than the picture shown.
    imPreview->setMinimumSize(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imPreview);
    resize(628, 449);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connect(m_reader, &TPictureReader::pictureRead, this, [this](int, const QImage& picture) {
        // Read at the screen's pixels, shown at its size in the window's units.
        QPixmap shown = QPixmap::fromImage(picture);
        shown.setDevicePixelRatio(devicePixelRatioF());
        imPreview->setPixmap(shown);
        m_loading = false;
    });
}

void TfrmPreview::ShowFile(const QString& file) {
    m_file = file;
    imPreview->clear();
    show();
    raise();
    activateWindow();
    // A window that is already open gets no resize from show(), so the new file is read from here.
    read();
}

void TfrmPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_file.isEmpty())
        read();
}

void TfrmPreview::read() {
    m_loading = true;
    // The size is asked for in screen pixels: at a pixel ratio of 2, a label of 628 x 449 asks for
    // 1256 x 898.
    m_reader->Start({m_file}, imPreview->size() * devicePixelRatioF(), true);
}
