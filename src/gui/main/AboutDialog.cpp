/*
 * Builds the About dialog, the link labels in it and the painted title picture. The constructor
 * reads the store once, for the DOSBox found and the library folder, and keeps no reference to it.
 * Each link label looks after its own hover look and opens its address itself, so the dialog
 * connects nothing but the OK button.
 */
#include "gui/main/AboutDialog.h"

#include "core/settings/AppInfo.h"
#include "core/settings/Store.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TLinkLabel::TLinkLabel(const char* name, const QString& caption, const QString& address, QWidget* parent)
    : QLabel(caption, parent), m_address(address) {
    setObjectName(QString::fromLatin1(name));
    setCursor(Qt::PointingHandCursor);
    paintAs(false);
    // An explicitly hidden child stays hidden when the dialog is shown, and the layout gives it no
    // space, so the other links close up.
    setVisible(!address.isEmpty()); // no link to a page that does not exist
}

// Works on copies of the current font and palette and changes only the underline and the text
// colour, so the rest of the label's look is kept. The constructor calls it once to set the
// resting state.
void TLinkLabel::paintAs(bool hovered) {
    QFont shown = font();
    shown.setUnderline(hovered);
    setFont(shown);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, hovered ? Qt::yellow : Qt::blue);
    setPalette(colours);
}

void TLinkLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    paintAs(true);
}

void TLinkLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    paintAs(false);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The label still gets the release when the mouse was dragged off it with the button down, so
    // the position is tested: letting go outside cancels the click. An "@" anywhere marks the
    // address as a mail address and puts the mailto scheme before it, so a page's address given
    // here must not contain one.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OpenThroughDesktop(m_address.contains(QLatin1Char('@')) ? QUrl(QStringLiteral("mailto:") + m_address)
                                                                : QUrl(m_address));
}

QPixmap TitlePicture() {
    // A new pixmap has undefined contents; the sky gradient below must cover all of it before
    // anything else is drawn.
    QPixmap picture(321, 233);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 233);
    sky.setColorAt(0, QColor(12, 18, 64));
    sky.setColorAt(1, QColor(40, 90, 160));
    painter.fillRect(picture.rect(), sky);
    // A monitor with a DOS prompt.
    painter.setPen(QPen(QColor(200, 200, 190), 3));
    painter.setBrush(QColor(30, 30, 30));
    painter.drawRoundedRect(QRectF(28, 92, 120, 88), 6, 6);
    // The monitor's foot: it spans 60 to 116 across and so has its middle at 88, like the screen
    // above it, which spans 28 to 148. fillRect() uses neither the pen nor the brush set before.
    painter.fillRect(QRectF(60, 180, 56, 12), QColor(200, 200, 190));
    painter.setPen(QColor(170, 170, 170));
    QFont prompt(QStringLiteral("Monospace"));
    // Where no font named "Monospace" is installed, the hint asks for a typewriter-like one
    // instead.
    prompt.setStyleHint(QFont::TypeWriter);
    prompt.setPixelSize(14);
    painter.setFont(prompt);
    painter.drawText(QPointF(40, 118), QStringLiteral("C:\\>GAME_"));
    painter.drawText(QPointF(40, 138), QStringLiteral("C:\\>"));
    // The name.
    QFont title(QStringLiteral("Sans Serif"));
    // Sizes are in pixels, not points, so the text keeps its proportion to the fixed picture
    // whatever the screen's resolution. The title's box ends at 18 + 66 = 84, above the monitor's
    // top edge at 92.
    title.setPixelSize(54);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(255, 210, 60));
    painter.drawText(QRectF(0, 18, 321, 66), Qt::AlignCenter, QStringLiteral("Vortan"));
    QFont subtitle(QStringLiteral("Sans Serif"));
    subtitle.setPixelSize(15);
    painter.setFont(subtitle);
    painter.setPen(Qt::white);
    // The box starts at 160, right of the monitor, whose edge is at 148.
    painter.drawText(QRectF(160, 100, 150, 80), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("your DOS games,\nready to play\nin DOSBox"));
    return picture;
}

TfrmAbout::TfrmAbout(const TStore& store, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Vortan ") + VersionText());
    setFixedSize(572, 381);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    imTitle = new QLabel(frame);
    imTitle->setObjectName(QStringLiteral("imTitle"));
    imTitle->setPixmap(TitlePicture());
    imTitle->setFixedSize(321, 233);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(imTitle);

    mText = new QPlainTextEdit(this);
    mText->setObjectName(QStringLiteral("mText"));
    mText->setReadOnly(true);
    mText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mText->setFont(QFont(QStringLiteral("Verdana")));
    mText->setBackgroundRole(QPalette::Window);
    // Both values go into one arg() call, which replaces the markers in a single pass: a "%2"
    // inside the DOSBox text or the folder's path would not be taken for a marker.
    mText->setPlainText(
        QStringLiteral("Vortan v2 for DOSBox 0.62\n\n"
                       "Vortan is not an MS-DOS emulator. It keeps your DOS games as profiles, writes a DOSBox "
                       "configuration for each and starts DOSBox on it; DOSBox does the emulating.\n\n"
                       "DOSBox found: %1\n\nYour library is kept in %2\n\n"
                       "Thanks to the DOSBox Team, and to everybody who keeps old games playable.")
            .arg(store.DOSBox.Text(), QDir::toNativeSeparators(store.ProgramDir)));

    lblDosBoxHomepage =
        new TLinkLabel("lblDosBoxHomepage", QStringLiteral("Visit the DOSBox homepage"), DOSBoxHomePageAddress, this);
    lblVortanhomepage =
        new TLinkLabel("lblVortanhomepage", QStringLiteral("Visit Vortan homepage"), HomePageAddress, this);
    lblForum = new TLinkLabel("lblForum", QStringLiteral("Visit the Vortan forum"), ForumAddress, this);
    lblContact = new TLinkLabel("lblContact", QStringLiteral("Contact me"), ContactMailAddress, this);

    gbLangInfo = new QGroupBox(QStringLiteral("Language Info"), this);
    gbLangInfo->setObjectName(QStringLiteral("gbLangInfo"));
    auto* langLayout = new QGridLayout(gbLangInfo);
    langLayout->addWidget(FormBuilder::Label(gbLangInfo, "lblLanguageCaption", "Language:"), 0, 0);
    langLayout->addWidget(FormBuilder::Label(gbLangInfo, "lblLanguage", "Lang"), 0, 1);
    langLayout->addWidget(FormBuilder::Label(gbLangInfo, "lblAuthorCaption", "Author:"), 1, 0);
    langLayout->addWidget(FormBuilder::Label(gbLangInfo, "lblAuthor", "Author"), 1, 1);
    gbLangInfo->hide();

    Button1 = FormBuilder::Button(this, "Button1", "OK");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* links = new QVBoxLayout;
    for (QLabel* link : {static_cast<QLabel*>(lblDosBoxHomepage), static_cast<QLabel*>(lblVortanhomepage),
                         static_cast<QLabel*>(lblForum), static_cast<QLabel*>(lblContact)})
        links->addWidget(link);
    // Takes up the spare height, so the links stay together under the picture.
    links->addStretch();
    auto* layout = new QGridLayout(this);
    // Aligned to the corner, so the sunken frame keeps to the picture's size when its cell is
    // larger.
    layout->addWidget(frame, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    // Spans two rows, beside both the picture and the links; column 1 also gets the spare width.
    layout->addWidget(mText, 0, 1, 2, 1);
    layout->addLayout(links, 1, 0);
    layout->addWidget(gbLangInfo, 2, 0);
    layout->addWidget(FormBuilder::Buttons(this, {{Button1, QDialogButtonBox::AcceptRole}}), 2, 1);
    layout->setColumnStretch(1, 1);
}

// Nothing is returned, as the dialog asks the user for nothing.
void TfrmAbout::Execute() { Ui().Execute(*this); }
