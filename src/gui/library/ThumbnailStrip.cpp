#include "gui/library/ThumbnailStrip.h"

#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>

namespace {

constexpr int kTop = 5;
constexpr int kFirstLeft = 5;
constexpr int kGap = 10;
const QSize kThumbnailSize(160, 120);
// No screenshot DOSBox takes comes near this; bigger files are not decoded at all.
constexpr qint64 kMostPixels = 4096LL * 4096LL;

} // namespace

TThumbnail::TThumbnail(const QString& file, TThumbnailStrip* strip, QWidget* parent)
    : QLabel(parent), m_file(file), m_strip(strip) {
    setFixedSize(kThumbnailSize);
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
}

void TThumbnail::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    m_strip->ThumbnailMouseMove(this);
}

void TThumbnail::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    m_strip->ShowPreview(this);
}

TThumbnailStrip::TThumbnailStrip(QWidget* parent) : QScrollArea(parent), m_row(new QWidget(this)) {
    setObjectName(QStringLiteral("sbPreview"));
    setFixedHeight(148);
    setBackgroundRole(QPalette::Window);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(m_row);
    setWidgetResizable(false);
    m_row->resize(0, kThumbnailSize.height() + 2 * kTop);

    popDeleteImage = new QMenu(this);
    popDeleteImage->setObjectName(QStringLiteral("popDeleteImage"));
    QAction* open = popDeleteImage->addAction(QStringLiteral("Open"), this, &TThumbnailStrip::OpenPreviewClick);
    popDeleteImage->setDefaultAction(open);
    popDeleteImage->addSeparator();
    popDeleteImage->addAction(QStringLiteral("Refresh"), this, &TThumbnailStrip::refreshRequested);
    popDeleteImage->addSeparator();
    popDeleteImage->addAction(QStringLiteral("Delete"), this, &TThumbnailStrip::DeleteScreenshotClick);
    popDeleteImage->addSeparator();
    popDeleteImage->addAction(QStringLiteral("Delete All"), this, &TThumbnailStrip::DeleteAllScreenshotsClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popDeleteImage->popup(mapToGlobal(at)); });
}

TThumbnailStrip::~TThumbnailStrip() { ++*m_generation; }

QImage TThumbnailStrip::ReadPicture(const QString& file, const QSize& size, bool keepAspect) {
    if (!QFileInfo(file).isFile())
        return {}; // a pipe or a device named like a picture is never opened
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    if (!full.isValid() || qint64(full.width()) * full.height() > kMostPixels)
        return {};
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return {};
    return picture.scaled(size, keepAspect ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TThumbnailStrip::ClearThumbnails() {
    ++*m_generation;
    m_waiting = 0;
    const QList<TThumbnail*> shown = Thumbnails();
    for (auto it = shown.crbegin(); it != shown.crend(); ++it)
        delete *it;
    m_row->resize(0, m_row->height());
}

QList<TThumbnail*> TThumbnailStrip::Thumbnails() const {
    return m_row->findChildren<TThumbnail*>(QString(), Qt::FindDirectChildrenOnly);
}

void TThumbnailStrip::LoadThumbnails(const QString& folder) {
    ClearThumbnails();
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.png")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase); // the order DOSBox numbered them in
    const QStringList names = dir.entryList();
    QStringList files;
    int left = kFirstLeft;
    for (const QString& name : names) {
        const QString file = dir.filePath(name);
        auto* thumbnail = new TThumbnail(file, this, m_row);
        thumbnail->move(left, kTop);
        thumbnail->show();
        left += kThumbnailSize.width() + kGap;
        files << file;
    }
    m_row->resize(qMax(0, left - kGap + kFirstLeft), m_row->height());
    decodeInBackground(files);
}

// Each picture is decoded on a worker thread and handed back to the strip through its event loop.
void TThumbnailStrip::decodeInBackground(const QStringList& files) {
    const int generation = *m_generation;
    const std::shared_ptr<std::atomic<int>> current = m_generation;
    m_waiting = static_cast<int>(files.size());
    QPointer<TThumbnailStrip> strip(this);
    for (int index = 0; index < files.size(); ++index) {
        const QString file = files[index];
        QThreadPool::globalInstance()->start([strip, file, index, generation, current] {
            if (*current != generation)
                return; // another game was selected meanwhile: its pictures come first
            const QImage picture = ReadPicture(file, kThumbnailSize, false);
            QMetaObject::invokeMethod(
                qApp,
                [strip, picture, index, generation] {
                    if (!strip || *strip->m_generation != generation)
                        return; // a later load or clear owns the strip now
                    const QList<TThumbnail*> shown = strip->Thumbnails();
                    if (index < shown.size() && !picture.isNull())
                        shown[index]->setPixmap(QPixmap::fromImage(picture));
                    --strip->m_waiting;
                },
                Qt::QueuedConnection);
        });
    }
}

void TThumbnailStrip::ThumbnailMouseMove(TThumbnail* thumbnail) {
    for (TThumbnail* shown : Thumbnails())
        shown->SetTag(0);
    thumbnail->SetTag(255);
}

TThumbnail* TThumbnailStrip::current() const {
    for (TThumbnail* shown : Thumbnails())
        if (shown->Tag() == 255)
            return shown;
    return nullptr;
}

void TThumbnailStrip::ShowPreview(const TThumbnail* thumbnail) {
    emit previewRequested(ReadPicture(thumbnail->File(), QSize(4096, 4096), true));
}

void TThumbnailStrip::OpenPreviewClick() {
    if (const TThumbnail* shown = current())
        ShowPreview(shown);
}

void TThumbnailStrip::DeleteScreenshotClick() {
    const TThumbnail* shown = current();
    if (!shown)
        return;
    QFile::remove(shown->File());
    emit refreshRequested();
}

void TThumbnailStrip::DeleteAllScreenshotsClick() {
    const QList<TThumbnail*> shown = Thumbnails();
    if (!shown.isEmpty() && ShowMessage(TMsgKind::Information, TMsg::con_DeleteAllScreenshots,
                                        QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
        for (const TThumbnail* thumbnail : shown)
            QFile::remove(thumbnail->File());
    emit refreshRequested();
}
