/*
 * Shows one folder's screenshots as a row of thumbnails that scrolls sideways. LoadThumbnails()
 * empties the strip and sets the reader to work; its list of files sizes the row, and thumbnails
 * are then made in batches while pictures arrive one by one, each going to its thumbnail or
 * waiting in m_early. Thumbnails, m_files and m_early share one index, so clear() resets all three
 * together. Mouse moves mark the current thumbnail for the menu commands, and signals ask the
 * strip's user to reload, preview or set a cover.
 */
#include "gui/library/ThumbnailStrip.h"

#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/library/PictureReader.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

constexpr int kTop = 5;
constexpr int kFirstLeft = 5;
constexpr int kGap = 10;
const QSize kThumbnailSize(160, 120);
// Thumbnails made in one event.
constexpr qsizetype kBatch = 16;

} // namespace

TThumbnail::TThumbnail(const QString& file, TThumbnailStrip* strip, QWidget* parent)
    : QWidget(parent), m_file(file), m_strip(strip) {
    setFixedSize(kThumbnailSize);
    setCursor(Qt::PointingHandCursor);
    // Without tracking, moves arrive only while a button is held, and the mark would not follow a
    // hovering mouse.
    setMouseTracking(true);
}

void TThumbnail::setPixmap(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void TThumbnail::paintEvent(QPaintEvent*) {
    if (!m_picture.isNull())
        QPainter(this).drawPixmap(rect(), m_picture);
}

void TThumbnail::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    m_strip->ThumbnailMouseMove(this);
}

void TThumbnail::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    m_strip->ShowPreview(this);
}

TThumbnailStrip::TThumbnailStrip(QWidget* parent)
    : QScrollArea(parent),
      // One processor stays free for the window.
      m_reader(new TPictureReader(qMax(1, QThread::idealThreadCount() - 1), this)), m_maker(new QTimer(this)),
      m_discarder(new QTimer(this)) {
    setObjectName(QStringLiteral("sbPreview"));
    setBackgroundRole(QPalette::Window);
    m_hint = new QLabel(
        QStringLiteral("Screenshots of the selected game show here: press Ctrl+F5 while it runs in DOSBox."), this);
    m_hint->setObjectName(QStringLiteral("lblNoScreenshots"));
    m_hint->setForegroundRole(QPalette::PlaceholderText);
    m_hint->setContentsMargins(kFirstLeft, 0, kFirstLeft, 0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    newRow();

    popDeleteImage = new QMenu(this);
    popDeleteImage->setObjectName(QStringLiteral("popDeleteImage"));
    QAction* open = popDeleteImage->addAction(QStringLiteral("Open"), this, &TThumbnailStrip::OpenPreviewClick);
    popDeleteImage->setDefaultAction(open);
    popDeleteImage
        ->addAction(QStringLiteral("Use as Cover"), this,
                    [this] {
                        if (const TThumbnail* shown = current())
                            emit coverChosen(shown->File());
                    })
        ->setObjectName(QStringLiteral("miUseAsCover"));
    popDeleteImage->addSeparator();
    popDeleteImage->addAction(QStringLiteral("Refresh"), this, &TThumbnailStrip::refreshRequested);
    popDeleteImage->addSeparator();
    popDeleteImage->addAction(QStringLiteral("Delete"), this, &TThumbnailStrip::DeleteScreenshotClick);
    popDeleteImage->addSeparator();
    popDeleteImage->addAction(QStringLiteral("Delete All"), this, &TThumbnailStrip::DeleteAllScreenshotsClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popDeleteImage->popup(mapToGlobal(at)); });
    // Neither timer is given an interval, so each fires as soon as the events already waiting are
    // handled. m_maker is started again by makeThumbnails() as needed; m_discarder repeats until
    // discardOldRows() stops it.
    m_maker->setSingleShot(true);
    connect(m_maker, &QTimer::timeout, this, &TThumbnailStrip::makeThumbnails);
    connect(m_discarder, &QTimer::timeout, this, &TThumbnailStrip::discardOldRows);
    connect(m_reader, &TPictureReader::listed, this, &TThumbnailStrip::showThumbnails);
    connect(m_reader, &TPictureReader::pictureRead, this, &TThumbnailStrip::showPicture);
    showEmpty(true);
}

void TThumbnailStrip::showEmpty(bool empty) {
    m_hint->setVisible(empty);
    // A line that says how to take screenshots, instead of a strip of nothing.
    const int height = empty ? m_hint->sizeHint().height() + 2 * kTop : kThumbnailSize.height() + 2 * kTop;
    // A row of thumbnails needs 120 + 2 * 5 = 130 pixels. Room for the horizontal scroll bar is
    // added even when few thumbnails need none, so the height does not depend on their number.
    setFixedHeight(height + 2 * frameWidth() + (empty ? 0 : horizontalScrollBar()->sizeHint().height()));
    if (empty)
        m_hint->setGeometry(frameWidth(), frameWidth() + kTop, width() - 2 * frameWidth(), m_hint->sizeHint().height());
}

void TThumbnailStrip::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (m_hint->isVisible())
        m_hint->resize(width() - 2 * frameWidth(), m_hint->height());
}

void TThumbnailStrip::ClearThumbnails() {
    clear();
    showEmpty(true);
}

// Cancels the reader before emptying the lists that its results are indexed into. Up to 16
// thumbnails are deleted here and their row is used again; from 17 on they leave with their row,
// and a new row takes its place.
void TThumbnailStrip::clear() {
    m_reader->Cancel();
    m_maker->stop();
    m_listing = false;
    m_waiting = 0;
    m_files.clear();
    m_early.clear();
    if (m_thumbnails.size() <= kBatch) {
        while (!m_thumbnails.isEmpty())
            delete m_thumbnails.takeLast();
        m_row->resize(0, m_row->height());
        return;
    }
    // Thousands of thumbnails take a while to delete: their row leaves the strip at once and is
    // deleted a batch at a time.
    m_oldRows.append(takeWidget());
    m_thumbnails.clear();
    newRow();
    m_discarder->start();
}

void TThumbnailStrip::newRow() {
    m_row = new QWidget;
    m_row->resize(0, kThumbnailSize.height() + 2 * kTop);
    setWidget(m_row);
}

// Deletes up to 64 thumbnails of the oldest row, from its end, and the row itself with the last of
// them. A row of 150 goes in three events: 150 to 86, 86 to 22, then the last 22 and the row.
void TThumbnailStrip::discardOldRows() {
    QWidget* row = m_oldRows.first();
    const QList<TThumbnail*> left = row->findChildren<TThumbnail*>(QString(), Qt::FindDirectChildrenOnly);
    for (qsizetype i = left.size() - 1; i >= qMax<qsizetype>(0, left.size() - kBatch * 4); --i)
        delete left[i];
    if (left.size() <= kBatch * 4)
        delete m_oldRows.takeFirst();
    if (m_oldRows.isEmpty())
        m_discarder->stop();
}

void TThumbnailStrip::LoadThumbnails(const QString& folder) {
    clear(); // the strip keeps its height until the folder is listed
    m_listing = true;
    // By name: the order DOSBox numbered them in.
    // At the screen's pixels: drawn into the thumbnail's size, sharp on a screen of any pixel ratio.
    m_reader->StartFolder(folder, QStringLiteral("*.png"), kThumbnailSize * devicePixelRatioF(), false);
}

void TThumbnailStrip::showThumbnails(const QStringList& files) {
    m_listing = false;
    m_files = files;
    showEmpty(files.isEmpty());
    m_early.assign(static_cast<size_t>(files.size()), QImage());
    m_waiting = static_cast<int>(files.size());
    const int step = kThumbnailSize.width() + kGap;
    // Three files give 2 * 5 + 3 * 170 - 10 = 510 pixels: two margins of 5, three widths of 160
    // and two gaps of 10.
    m_row->resize(files.isEmpty() ? 0 : 2 * kFirstLeft + static_cast<int>(files.size()) * step - kGap, m_row->height());
    makeThumbnails();
}

// A batch at a time, each in an event of its own: a folder of thousands of screenshots does not
// hold the window while their thumbnails are made.
void TThumbnailStrip::makeThumbnails() {
    // The number of thumbnails made is also the next index, so each call goes on where the last
    // one stopped. With 40 files the calls end at 16, 32 and 40, and the third leaves the timer
    // alone.
    const qsizetype end = qMin(m_thumbnails.size() + kBatch, m_files.size());
    while (m_thumbnails.size() < end) {
        const qsizetype index = m_thumbnails.size();
        auto* thumbnail = new TThumbnail(m_files[index], this, m_row);
        thumbnail->move(kFirstLeft + static_cast<int>(index) * (kThumbnailSize.width() + kGap), kTop);
        // The exchange leaves a null image behind, so m_early does not go on holding a picture
        // that its thumbnail now has.
        if (QImage& early = m_early[static_cast<size_t>(index)]; !early.isNull())
            thumbnail->setPixmap(QPixmap::fromImage(std::exchange(early, QImage())));
        // A child created after its parent is on screen stays hidden until it is shown explicitly.
        thumbnail->show();
        m_thumbnails.append(thumbnail);
    }
    if (m_thumbnails.size() < m_files.size())
        m_maker->start();
}

void TThumbnailStrip::showPicture(int index, const QImage& picture) {
    // Counted before the null test: a file that gave no picture is finished too, and Loading()
    // would otherwise stay true for good.
    --m_waiting;
    if (picture.isNull())
        return;
    if (index < m_thumbnails.size())
        m_thumbnails[index]->setPixmap(QPixmap::fromImage(picture));
    else
        m_early[static_cast<size_t>(index)] = picture; // shown when its thumbnail is made
}

void TThumbnailStrip::ThumbnailMouseMove(TThumbnail* thumbnail) {
    // Clearing all marks first keeps at most one thumbnail at 255, so current() has a single
    // answer.
    for (TThumbnail* shown : Thumbnails())
        shown->SetTag(0);
    thumbnail->SetTag(255);
}

// Null until the mouse has moved over a thumbnail of this load, as new ones start with tag 0.
// Open, Use as Cover and Delete then do nothing.
TThumbnail* TThumbnailStrip::current() const {
    for (TThumbnail* shown : Thumbnails())
        if (shown->Tag() == 255)
            return shown;
    return nullptr;
}

void TThumbnailStrip::ShowPreview(const TThumbnail* thumbnail) { emit previewRequested(thumbnail->File()); }

void TThumbnailStrip::OpenPreviewClick() {
    if (const TThumbnail* shown = current())
        ShowPreview(shown);
}

void TThumbnailStrip::DeleteScreenshotClick() {
    const TThumbnail* shown = current();
    if (!shown)
        return;
    // The thumbnail itself stays until the folder is loaded again. `shown` must not be used after
    // the signal, because a reload deletes it.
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
