#pragma once

#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

// Saves a picture of the widget where VORTAN_SCREENSHOTS names a folder.
inline void SaveScreenshot(QWidget& widget, const QString& name) {
    const QString target = qEnvironmentVariable("VORTAN_SCREENSHOTS");
    if (!target.isEmpty())
        widget.grab().save(target + "/" + name + ".png");
}

// Shows every page of the page control in turn: each has room for what it holds, and a picture
// of the window on each page is saved as "<prefix>-<index>-<page>".
inline void CheckPagesFit(QWidget& window, QTabWidget* pages, const QString& prefix) {
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QWidget* page = pages->widget(i);
        EXPECT_TRUE(page->minimumSizeHint().width() <= page->width() &&
                    page->minimumSizeHint().height() <= page->height())
            << page->objectName().toStdString() << " needs " << page->minimumSizeHint().width() << "x"
            << page->minimumSizeHint().height() << ", has " << page->width() << "x" << page->height();
        SaveScreenshot(window, QStringLiteral("%1-%2-%3").arg(prefix).arg(i).arg(page->objectName()));
    }
}
