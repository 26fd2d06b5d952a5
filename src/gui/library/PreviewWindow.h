#pragma once

#include <QLabel>
#include <QWidget>

class TPictureReader;

// "Preview": a screenshot at the size of the window, its proportions kept, above other windows.
// The picture is read from its file at the size shown, away from the window's thread, and read
// again when the window changes its size. Closing it only hides it.
class TfrmPreview : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget* parent = nullptr);
    // Shows the screenshot file; its picture follows as soon as it is read.
    void ShowFile(const QString& file);
    // True until the picture of the file shown last is read.
    bool Loading() const { return m_loading; }

    QLabel* imPreview;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void read();

    TPictureReader* m_reader;
    QString m_file;
    bool m_loading = false;
};
