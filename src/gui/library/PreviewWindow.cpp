#include "gui/library/PreviewWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

TfrmPreview::TfrmPreview(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), imPreview(new QLabel(this)) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    imPreview->setObjectName(QStringLiteral("imPreview"));
    imPreview->setAlignment(Qt::AlignCenter);
    imPreview->setMinimumSize(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imPreview);
    resize(628, 449);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmPreview::ShowPicture(const QImage& picture) {
    m_picture = QPixmap::fromImage(picture);
    fit();
    show();
    raise();
    activateWindow();
}

void TfrmPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit();
}

void TfrmPreview::fit() {
    imPreview->setPixmap(m_picture.isNull()
                             ? QPixmap()
                             : m_picture.scaled(imPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
