#pragma once

#include <QDialog>
#include <QLabel>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
struct TStore;

// A label that opens an address through the desktop: blue, underlined and yellow while the mouse
// is over it.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    TLinkLabel(const char* name, const QString& caption, const QString& address, QWidget* parent);
    const QString& Address() const { return m_address; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintAs(bool hovered);
    QString m_address;
};

// "About Vortan": the title picture, what the program is, where its library is kept and which
// DOSBox it writes for, and links to the pages it has.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    TfrmAbout(const TStore& store, QWidget* parent = nullptr);
    void Execute();

    QLabel* imTitle;
    QPlainTextEdit* mText;
    TLinkLabel* lblDosBoxHomepage;
    TLinkLabel* lblVortanhomepage;
    TLinkLabel* lblForum;
    TLinkLabel* lblContact;
    QGroupBox* gbLangInfo;
    QPushButton* Button1;
};

// The program's title picture, 321 by 233 pixels, drawn for it.
QPixmap TitlePicture();
