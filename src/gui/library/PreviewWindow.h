#pragma once

#include <QLabel>
#include <QWidget>

// "Preview": a screenshot at the size of the window, its proportions kept, above other windows.
// Closing it only hides it.
class TfrmPreview : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget* parent = nullptr);
    void ShowPicture(const QImage& picture);

    QLabel* imPreview;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    QPixmap m_picture;
};
